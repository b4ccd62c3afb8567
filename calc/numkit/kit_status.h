#pragma once

// The numerical kit's error status. Every kit routine sets it on return; callers
// query it the way the calculation stages expect (type of the last error and its code).
// The kit never prints and never stops the program.

namespace halvo::numkit {

// type 0: no error; 3: warning (a result is still returned); 4: fatal for the call;
// 5: terminal (the call was refused: its arguments are out of range).
struct KitStatus {
    int type = 0;
    int code = 0;
};

// Status types.
inline constexpr int kNoError = 0;
inline constexpr int kWarning = 3;
inline constexpr int kFatal = 4;
inline constexpr int kTerminal = 5;

KitStatus lastStatus();                // the kit's last status, set by every routine call
void setLastStatus(KitStatus status);  // used by the routines themselves

void ERSET(int iersvr, int ipact, int isact);  // accepted for form: the kit never prints or stops
int N1RTY(int iopt);                           // type of the last error (iopt = 1)
int IERCD();                                   // code of the last error

}  // namespace halvo::numkit
