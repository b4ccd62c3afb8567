#pragma once

#include <functional>
#include <span>

// Zero finder for a real function of one real variable (Muller iteration).

namespace halvo::numkit {

using ZeroFunction = std::function<double(double)>;

// Finds nroot zeros of f, the i-th starting from xguess[i] (Muller iteration in real
// arithmetic). A zero x is accepted when |f(x)| < errabs, or when two successive iterates
// differ by less than errrel*|x|. Zeros after the first are found on f deflated by the
// earlier ones; a zero closer than eps to an earlier one is searched again from x + eta.
// info[i] receives the iterations (residual calls) spent on zero i; itmax bounds each zero.
// Returns in x[0] its best approximation, also when ITMAX is reached: then status {3, 1}.
// Arguments out of range (nroot < 1, itmax < 1, spans shorter than nroot): status {5, 1},
// x untouched.
void DZREAL(const ZeroFunction& f, double errabs, double errrel, double eps, double eta,
            int nroot, int itmax, std::span<const double> xguess, std::span<double> x,
            std::span<int> info);

}  // namespace halvo::numkit
