#pragma once

#include <functional>
#include <span>

// Solver for a system of n nonlinear equations in n unknowns (modified Powell hybrid
// method with a forward-difference Jacobian).

namespace halvo::numkit {

// Fills f from x; returns false to abort the solve (the caller then checks its own flag).
using SystemFunction = std::function<bool(std::span<const double> x, std::span<double> f)>;

// Solves fcn(x) = 0 from xguess; errrel is the relative tolerance on x, itmax the
// iteration limit (one iteration = one residual call). fnorm is the sum of squares of
// the residual at the returned x.
// Returns its last iterate in x. Failures: status {4, 1} iteration limit, {4, 2} ERRREL too
// small, {4, 3} no good progress; success {0, 0}.
void DNEQNF(const SystemFunction& fcn, double errrel, int n, int itmax,
            std::span<const double> xguess, std::span<double> x, double& fnorm);

}  // namespace halvo::numkit
