#pragma once
// The two C entries of the calculation library libHalvo_DLL.so, the only
// link between the program and the library. Arguments are by pointer except
// the path length; the path is the file system's bytes, not terminated.

#include <cstdint>

extern "C" {

// One whole calculation for the input file at `path`; `*ierr` receives 0 or
// the code of the first error; `*idummy` is set to 0.
void HALVO_DLL(const char* path, std::int32_t pathLen, std::int32_t* ierr, std::int32_t* idummy);

// Checks the one node record in the file at `path`, with messages in
// `*lang` (0 English, 1 Russian); `*ierr` receives the first error and
// `*iwarn` the warning code.
void ERRORINPUT(const char* path, std::int32_t pathLen, const std::int32_t* lang, std::int32_t* ierr,
                std::int32_t* iwarn);
}
