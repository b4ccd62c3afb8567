#pragma once
// The system solve of a steam outflow model (with or without flow limiter)
// from its seeds, with the stage's verdict: a solution, or the code that
// ends the run with its line written to the error file.

#include <array>
#include <optional>

#include "calc/run/solver_settings.h"

namespace halvo::run {

// The section of a steam line that is critical at its solution. Where a flow
// limiter's exits cannot be fed by the opening ahead of them, or the opening
// passes more than the pipe can feed, the model has no root; the section
// that chokes first is then held at lambda = 1 (both, behind an opening of
// the bore's area), the flow rate is what it passes, and fnorm is that of
// the pipe friction and the continuity from the pipe end to the opening
// (the friction alone where both are held). The exits pass that flow below
// their balance.
enum class CriticalSection {
    Exit,               // the model's own critical exit (a sonic pipe end held at lambda2 = 1)
    Opening,            // the rupture opening ahead of the limiter (lambda3 = 1)
    PipeEnd,            // the pipe end behind an opening larger than the bore (lambda2 = 1)
    OpeningAndPipeEnd,  // both, the opening of the bore's area (lambda2 = lambda3 = 1)
};

struct SteamSolution {
    int code = 0;                    // 0, or the code that ends the run
    std::array<double, 3> lambda{};  // lambda1, lambda2 (and lambda3 with a limiter)
    double fnorm = 0.0;              // sum of squares of the residuals solved at lambda
    CriticalSection critical = CriticalSection::Exit;
};

// FLOWCOM, STEAMCOM and NBLEED are set for the node's model; k is its
// isentropic exponent, seeds the model's seeds, none where they cannot be
// formed (only with a limiter: the solve then begins at the line's further
// start). A section whose continuity asks for the flow function of a sonic
// section (at least q(0.999)) is sonic: a limiter line holds it at
// lambda = 1. A solve counts where its residuals are at the level of a root,
// whatever the solver's own verdict, or where the solver took it for
// converged and a root lies within ERRREL of its end, on the subsonic branch
// (a sonic exit without limiter up to 1.05); a solve from the seeds that
// ends elsewhere goes on to the line's further start. The result fields of
// FLOWCOM hold the model's values at the solution.
SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::optional<std::array<double, 3>>& seeds);

}  // namespace halvo::run
