#pragma once
// Return codes of the two entries that the run frame itself raises. The stage
// codes (656, 7xx, 8xx) and the property codes belong to their stages.

#include <cstdint>

namespace halvo::run::code {

inline constexpr std::int32_t kSuccess = 0;
inline constexpr std::int32_t kCaseNameRefused = 400;    // SETFILES refuses the path
inline constexpr std::int32_t kCheckInvalidName = 401;   // ERRORINPUT: no case name
inline constexpr std::int32_t kCheckFileMissing = 402;   // ERRORINPUT: record file cannot be opened
inline constexpr std::int32_t kCheckUnreadable = 403;    // ERRORINPUT: a value of the wrong type
inline constexpr std::int32_t kInvalidCaseName = 601;
inline constexpr std::int32_t kInputNotFound = 602;
inline constexpr std::int32_t kInputInvalid = 603;
inline constexpr std::int32_t kResultFileFailed = 604;   // a result file cannot be created or written
inline constexpr std::int32_t kTooManyNodes = 655;
inline constexpr std::int32_t kInternalFailure = 699;    // an unexpected failure caught at the entry

}  // namespace halvo::run::code
