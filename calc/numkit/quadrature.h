#pragma once

#include <functional>

// Adaptive iterated quadrature over a region with variable inner limits.

namespace halvo::numkit {

using Integrand2D = std::function<double(double x, double y)>;
using LimitFunction = std::function<double(double x)>;

// Largest number of subintervals of each one-dimensional integral (the outer one and
// every inner one).
inline constexpr int kMaxSubintervals = 500;

// Integral of f(x, y) for x from a to b and y from g(x) to h(x). Each one-dimensional
// integral is subdivided adaptively (always the subinterval of largest error estimate,
// Gauss-Kronrod 10/21 points on each) until its error estimate is at most
// max(errabs, errrel*|integral|). irule selects the rule; 2 (Gauss-Kronrod 10/21) is the
// only one provided. errest estimates the error of result.
// Status: {4, 1} the maximum number of subintervals is reached (result is the current
// estimate); {4, 2} the integrand or a limit is not finite somewhere (result NaN);
// {4, 3} a subinterval became too small to split before the tolerance was met (result is
// the current estimate);
// {5, 1} irule other than 2 or a negative tolerance (result and errest NaN).
void DTWODQ(const Integrand2D& f, double a, double b, const LimitFunction& g,
            const LimitFunction& h, double errabs, double errrel, int irule, double& result,
            double& errest);

}  // namespace halvo::numkit
