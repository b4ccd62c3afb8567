#include "calc/run/entry_points.h"

#include "calc/run/run_codes.h"

namespace halvo::run {

std::int32_t runCalculation(std::string_view) { return code::kInvalidCaseName; }

std::int32_t checkNodeRecord(std::string_view, std::int32_t, std::int32_t& warning) {
    warning = 0;
    return code::kCheckInvalidName;
}

}  // namespace halvo::run
