#pragma once
// Codes and error-file texts of the outflow stage.

#include <string>
#include <string_view>

#include "calc/run/file_com.h"
#include "calc/textio/unit_table.h"

namespace halvo::run::outflow {

inline constexpr int kMediumUndefined = 656;
inline constexpr int kSolverIterations = 701;
inline constexpr int kSolverErrRel = 702;
inline constexpr int kSolverNoProgress = 703;
inline constexpr int kZeroFinderFailed = 704;
inline constexpr int kSolverNoRoot = 713;  // a steam solve that ends away from every root
inline constexpr int kResidualFailedFirst = 761;  // 761 + n - 1 for FCNFLOn

inline constexpr std::string_view kMediumUndefinedText = " !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED";
inline constexpr std::string_view kSolverIterationsText =
    " !ERROR 701 DNEQNF:MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED";
inline constexpr std::string_view kSolverErrRelText = " !ERROR 702 DNEQNF: ERRREL IS TOO SMALL";
inline constexpr std::string_view kSolverNoProgressText =
    " !ERROR 703 DNEQNF: ITERATION HAS NOT MADE GOOD PROGRESS";
inline constexpr std::string_view kSolverNoRootText =
    " !ERROR 713 DNEQNF: SOLVE ENDED AWAY FROM A ROOT OF THE OUTFLOW MODEL";
inline constexpr std::string_view kZeroFinderFailedText =
    " !ERROR 704 DZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED";

// Writes the error line of residual FCNFLOn that met a failed call inside a
// solve and returns its code 761-767.
inline int reportResidualFailure(int residual) {
    const int code = kResidualFailedFirst + residual - 1;
    io::units().writeLine(kErrorUnit, " !ERROR " + std::to_string(code) + " FCNFLO" + std::to_string(residual) +
                                          ": INTERNAL ERROR IN FUNCTION");
    return code;
}

}  // namespace halvo::run::outflow
