// The two C entries of libHalvo_DLL.so. Arguments are by pointer except the
// path length; no exception leaves these functions.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/run/entry_points.h"
#include "calc/run/run_codes.h"

namespace {

// The path as given: never read past its length, and refused when the length
// is negative, the pointer is null or the text holds a NUL byte.
bool acceptPath(const char* path, std::int32_t pathLen, std::string_view& text) {
    if (path == nullptr || pathLen < 0) return false;
    text = std::string_view(path, static_cast<std::size_t>(pathLen));
    return text.find('\0') == std::string_view::npos;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void HALVO_DLL(const char* path, std::int32_t pathLen,
                                                                  std::int32_t* ierr, std::int32_t* idummy) {
    if (idummy != nullptr) *idummy = 0;
    if (ierr == nullptr) return;
    *ierr = 0;
    std::string_view text;
    if (!acceptPath(path, pathLen, text)) {
        *ierr = halvo::run::code::kInvalidCaseName;
        return;
    }
    try {
        *ierr = halvo::run::runCalculation(text);
    } catch (...) {
        *ierr = halvo::run::code::kInternalFailure;
    }
}

extern "C" __attribute__((visibility("default"))) void ERRORINPUT(const char* path, std::int32_t pathLen,
                                                                   const std::int32_t* lang, std::int32_t* ierr,
                                                                   std::int32_t* iwarn) {
    if (iwarn != nullptr) *iwarn = 0;
    if (ierr == nullptr) return;
    *ierr = 0;
    std::string_view text;
    if (!acceptPath(path, pathLen, text) || iwarn == nullptr) {
        *ierr = halvo::run::code::kCheckInvalidName;
        return;
    }
    try {
        *ierr = halvo::run::checkNodeRecord(text, lang != nullptr ? *lang : 0, *iwarn);
    } catch (...) {
        *ierr = halvo::run::code::kInternalFailure;
    }
}
