#pragma once

#include <functional>
#include <span>

// Solver for a system of n nonlinear equations in n unknowns (modified Powell hybrid
// method with a forward-difference Jacobian).

namespace halvo::numkit {

// Fills f from x; returns false to abort the solve (the caller then checks its own flag).
using SystemFunction = std::function<bool(std::span<const double> x, std::span<double> f)>;

// Solves fcn(x) = 0 from xguess. errrel is the relative tolerance between two successive
// iterates; itmax limits the residual calls, those of the difference Jacobian included.
// fnorm is the sum of squares f(1)^2 + ... + f(n)^2 at the returned x.
// Returns its last iterate in x. Failures: status {4, 1} iteration limit, {4, 2} ERRREL too
// small, {4, 3} no good progress; success {0, 0}. A residual that returns false ends the
// solve with {4, 4}. A trial point whose residual is not finite is a failed step: the solve
// goes on from its last iterate with a tenfold smaller step bound, up to five times, and
// ends with {4, 4} when the residual stays not finite. Arguments out of range (n < 1,
// itmax < 1, errrel < 0, spans shorter than n): {5, 1}, x untouched.
void DNEQNF(const SystemFunction& fcn, double errrel, int n, int itmax,
            std::span<const double> xguess, std::span<double> x, double& fnorm);

// The same solve, also giving the variable scaling of its convergence test: the
// solve's step bound and relative error are those of D x, D = diag(scale), whose
// entries are the largest column norms of the Jacobians it formed (n values;
// 1 for an unknown whose first column was zero).
void DNEQNF(const SystemFunction& fcn, double errrel, int n, int itmax,
            std::span<const double> xguess, std::span<double> x, double& fnorm, std::span<double> scale);

}  // namespace halvo::numkit
