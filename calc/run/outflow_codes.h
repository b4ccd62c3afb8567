#pragma once
// Codes and error-file texts of the outflow stage.

#include <string_view>

namespace halvo::run::outflow {

inline constexpr int kMediumUndefined = 656;
inline constexpr int kSolverIterations = 701;
inline constexpr int kSolverErrRel = 702;
inline constexpr int kSolverNoProgress = 703;
inline constexpr int kZeroFinderFailed = 704;
inline constexpr int kResidualFailedFirst = 761;  // 761 + n - 1 for FCNFLOn
// Flashing water (hot water that flashes in the rupture) has no model in this
// build: such a node ends the run instead of being given numbers.
inline constexpr int kFlashingNotAvailable = 690;

inline constexpr std::string_view kMediumUndefinedText = " !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED";
inline constexpr std::string_view kSolverIterationsText =
    " !ERROR 701 DNEQNF:MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED";
inline constexpr std::string_view kSolverErrRelText = " !ERROR 702 DNEQNF: ERRREL IS TOO SMALL";
inline constexpr std::string_view kSolverNoProgressText =
    " !ERROR 703 DNEQNF: ITERATION HAS NOT MADE GOOD PROGRESS";
inline constexpr std::string_view kZeroFinderFailedText =
    " !ERROR 704 DZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED";
inline constexpr std::string_view kFlashingNotAvailableText = " !ERROR 690 MAIN:FLASHING WATER OUTFLOW NOT AVAILABLE";

}  // namespace halvo::run::outflow
