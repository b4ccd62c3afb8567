#include "calc/run/entry_points.h"

#include "calc/run/run_codes.h"

namespace halvo::run {

// The node record check is not built yet: every call is refused as unnamed.
std::int32_t checkNodeRecord(std::string_view, std::int32_t, std::int32_t& warning) {
    warning = 0;
    return code::kCheckInvalidName;
}

}  // namespace halvo::run
