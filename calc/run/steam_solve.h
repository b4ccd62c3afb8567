#pragma once
// The system solve of a steam outflow model (with or without flow limiter)
// from its seeds, with the stage's verdict: a solution, or the code that
// ends the run with its line written to the error file.

#include <array>

#include "calc/numkit/kit_status.h"
#include "calc/run/solver_settings.h"

namespace halvo::run {

struct SteamSolution {
    int code = 0;                  // 0, or the code that ends the run
    std::array<double, 3> lambda{};  // lambda1, lambda2 (and lambda3 with a limiter)
    double fnorm = 0.0;            // sum of squares of the residuals at lambda
};

// True for a solve that the solver ended for lack of progress with its
// residuals at the level of a root: a solution all the same.
bool stalledAtRoot(numkit::KitStatus status, double fnorm);

// FLOWCOM, STEAMCOM and NBLEED are set for the node's model; k is its
// isentropic exponent, seeds the specified starting coefficients. The
// result fields of FLOWCOM hold what the last residual evaluation wrote.
SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::array<double, 3>& seeds);

}  // namespace halvo::run
