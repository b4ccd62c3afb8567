#pragma once
// The property library's one error reporter: it stores the code in
// WSPCOM.IERRW and writes the code's message block to the message unit of the
// current WATERSTEAMPROP call (WSPCOM.IUNITW).

namespace halvo::properties {

// phase and icode are the values shown in the block; v1..v3 are read only as
// far as the code's layout uses them. A code without a text only sets IERRW.
void WSPERR(int phase, int icode, int ierrno, double v1, double v2, double v3);

}  // namespace halvo::properties
