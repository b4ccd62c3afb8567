#pragma once
// The library's two entries as C++ functions; the exported C symbols forward
// to them and catch everything.

#include <cstdint>
#include <string_view>

namespace halvo::run {

// One whole calculation for the input file named by `path`; returns the run's code.
std::int32_t runCalculation(std::string_view path);

// Checks one node record file; returns the first error and sets `warning`.
std::int32_t checkNodeRecord(std::string_view path, std::int32_t language, std::int32_t& warning);

}  // namespace halvo::run
