#pragma once
// The system solve of a steam outflow model (with or without flow limiter)
// from its seeds, with the stage's verdict: a solution, or the code that
// ends the run with its line written to the error file.

#include <array>

#include "calc/run/solver_settings.h"

namespace halvo::run {

struct SteamSolution {
    int code = 0;                    // 0, or the code that ends the run
    std::array<double, 3> lambda{};  // lambda1, lambda2 (and lambda3 with a limiter)
    double fnorm = 0.0;              // sum of squares of the residuals solved at lambda
    // With a flow limiter whose exits are larger than the rupture opening can
    // feed: the opening is the critical section (lambda3 = 1), the flow rate
    // is what it passes, and fnorm is that of the pipe friction and the
    // continuity up to the opening.
    bool criticalOpening = false;
};

// FLOWCOM, STEAMCOM and NBLEED are set for the node's model; k is its
// isentropic exponent, seeds the model's seeds. A solve counts where its
// residuals are at the level of a root, whatever the solver's own verdict,
// or where the solver took it for converged and a root lies within ERRREL of
// its end; a solve that ends elsewhere goes on to the line's further start.
// The result fields of FLOWCOM hold the model's values at the solution.
SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::array<double, 3>& seeds);

}  // namespace halvo::run
