#pragma once

#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

#include "calc/numkit/kit_status.h"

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

// DTWODQ for an integrand given by its columns: columnAt(x) returns the integrand along y
// at x, a callable double(double y), made once for each inner integral; g and h are
// callables double(double x). A column that is also callable as
// column(std::span<const double> ys, std::span<double> values) gets all nodes of a rule
// in one call. Integrands that prepare work per x (an interpolation
// reduced to one column) and need no indirect call per point use this form. Same rule,
// tolerances, limits, results and status as DTWODQ.
template <class Columns, class Lower, class Upper>
void integrateByColumns(Columns&& columnAt, double a, double b, Lower&& g, Upper&& h,
                        double errabs, double errrel, int irule,
                        double& result, double& errest);

namespace quadrature_detail {

inline constexpr int kRuleKronrod21 = 2;
inline constexpr int kKronrodPoints = 21;
inline constexpr int kGaussPoints = 10;
inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
inline constexpr double kTiny = std::numeric_limits<double>::min();

// Outcome of one one-dimensional integral, ordered by severity.
enum class Outcome { converged, intervalTooSmall, limitReached, notFinite };

inline Outcome worse(Outcome a, Outcome b) { return a > b ? a : b; }

// Value of the integrand at one node, with the error of that value when it is itself an
// integral (the inner integrals of the outer rule).
struct Sample {
    double value;
    double error;
    Outcome outcome;
};

struct RuleEstimate {
    double integral;
    double error;          // of the rule on this interval
    double sampleError;    // carried in from the integrand's own errors
    Outcome outcome;       // worst outcome among the samples
};

using Abscissae = std::array<double, kKronrodPoints>;
using Samples = std::array<Sample, kKronrodPoints>;

// Gauss-Kronrod 10/21 on [lo, hi], with the error estimate of QUADPACK: the Kronrod-Gauss
// difference scaled against the mean deviation of the integrand, and never below what
// rounding of the sum allows. sampleAll(xs, samples) samples the integrand at all nodes
// of the rule at once, in their order: the centre, then each pair right and left outward.
template <class Sampler>
RuleEstimate kronrod21(Sampler& sampleAll, double lo, double hi) {
    using Kronrod = boost::math::quadrature::gauss_kronrod<double, kKronrodPoints>;
    using Gauss = boost::math::quadrature::gauss<double, kGaussPoints>;
    const auto& nodes = Kronrod::abscissa();  // nodes[0] = 0; odd indices are the Gauss nodes
    const auto& kronrodWeights = Kronrod::weights();
    const auto& gaussWeights = Gauss::weights();

    const double centre = 0.5 * (lo + hi);
    const double half = 0.5 * (hi - lo);
    Abscissae xs;
    xs[0] = centre;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        xs[2 * i - 1] = centre + half * nodes[i];
        xs[2 * i] = centre - half * nodes[i];
    }
    Samples samples;
    sampleAll(xs, samples);
    std::array<double, kKronrodPoints> values{};
    Outcome outcome = Outcome::converged;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        values[k] = samples[k].value;
        outcome = worse(outcome, samples[k].outcome);
    }

    const Sample& mid = samples[0];
    double kronrod = mid.value * kronrodWeights[0];
    double gauss = 0.0;
    double absolute = std::abs(kronrod);
    double sampleError = kronrodWeights[0] * mid.error;
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        const Sample& right = samples[2 * i - 1];
        const Sample& left = samples[2 * i];
        const double pair = right.value + left.value;
        kronrod += kronrodWeights[i] * pair;
        absolute += kronrodWeights[i] * (std::abs(right.value) + std::abs(left.value));
        sampleError += kronrodWeights[i] * (right.error + left.error);
        if (i % 2 == 1) gauss += gaussWeights[i / 2] * pair;
    }
    if (outcome == Outcome::notFinite || !std::isfinite(kronrod))
        return {NAN, NAN, NAN, Outcome::notFinite};

    const double mean = 0.5 * kronrod;
    double deviation = kronrodWeights[0] * std::abs(values[0] - mean);
    for (std::size_t i = 1; i < nodes.size(); ++i)
        deviation += kronrodWeights[i] *
                     (std::abs(values[2 * i - 1] - mean) + std::abs(values[2 * i] - mean));

    const double scale = std::abs(half);
    double error = std::abs((kronrod - gauss) * half);
    const double deviationScaled = deviation * scale;
    if (deviationScaled != 0.0 && error != 0.0)
        error = deviationScaled * std::min(1.0, std::pow(200.0 * error / deviationScaled, 1.5));
    const double absoluteScaled = absolute * scale;
    if (absoluteScaled > kTiny / (50.0 * kEpsilon))
        error = std::max(50.0 * kEpsilon * absoluteScaled, error);
    return {kronrod * half, error, sampleError * scale, outcome};
}

struct Subinterval {
    double lo;
    double hi;
    RuleEstimate estimate;
};

struct Integral {
    double value;
    double error;
    Outcome outcome;
};

inline bool tooSmallToSplit(double lo, double hi) {
    const double mid = 0.5 * (lo + hi);
    const double big = std::max(std::abs(lo), std::abs(hi));
    return !(std::min(lo, hi) < mid && mid < std::max(lo, hi)) ||
           std::abs(hi - lo) <= 100.0 * kEpsilon * big + 1000.0 * kTiny;
}

// Globally adaptive integration over [lo, hi]: the subinterval of largest error estimate
// is halved until the summed estimate meets the tolerance or the limit is reached.
template <class Sampler>
Integral adaptiveIntegral(Sampler& sample, double lo, double hi, double errabs,
                          double errrel) {
    if (lo == hi) return {0.0, 0.0, Outcome::converged};
    std::array<Subinterval, kMaxSubintervals> parts;
    parts[0] = {lo, hi, kronrod21(sample, lo, hi)};
    int count = 1;

    while (true) {
        double value = 0.0;
        double error = 0.0;
        double sampleError = 0.0;
        int worst = 0;
        Outcome carried = Outcome::converged;
        for (int i = 0; i < count; ++i) {
            const RuleEstimate& e = parts[i].estimate;
            carried = worse(carried, e.outcome);
            value += e.integral;
            error += e.error;
            sampleError += e.sampleError;
            if (e.error > parts[worst].estimate.error) worst = i;
        }
        if (carried == Outcome::notFinite || !std::isfinite(value))
            return {NAN, NAN, Outcome::notFinite};
        const Integral current{value, error + sampleError, carried};
        if (error <= std::max(errabs, errrel * std::abs(value))) return current;
        if (count == kMaxSubintervals)
            return {value, error + sampleError, worse(carried, Outcome::limitReached)};
        const Subinterval split = parts[worst];
        if (tooSmallToSplit(split.lo, split.hi))
            return {value, error + sampleError, worse(carried, Outcome::intervalTooSmall)};

        const double mid = 0.5 * (split.lo + split.hi);
        parts[worst] = {split.lo, mid, kronrod21(sample, split.lo, mid)};
        parts[count] = {mid, split.hi, kronrod21(sample, mid, split.hi)};
        ++count;
    }
}

KitStatus statusOf(Outcome outcome);

}  // namespace quadrature_detail

template <class Columns, class Lower, class Upper>
void integrateByColumns(Columns&& columnAt, double a, double b, Lower&& g, Upper&& h,
                        double errabs, double errrel, int irule,
                        double& result, double& errest) {
    using namespace quadrature_detail;
    if (irule != kRuleKronrod21 || !(errabs >= 0.0) || !(errrel >= 0.0)) {
        result = NAN;
        errest = NAN;
        setLastStatus({kTerminal, 1});
        return;
    }

    // Each outer node is the inner integral over y at that x.
    const auto innerIntegral = [&](double x) -> Sample {
        const double lo = g(x);
        const double hi = h(x);
        if (!std::isfinite(lo) || !std::isfinite(hi)) return {NAN, NAN, Outcome::notFinite};
        if (lo == hi) return {0.0, 0.0, Outcome::converged};
        auto&& column = columnAt(x);
        auto atNodes = [&column](const Abscissae& ys, Samples& samples) {
            std::array<double, kKronrodPoints> values;
            if constexpr (requires { column(std::span<const double>(ys), std::span<double>(values)); }) {
                column(std::span<const double>(ys), std::span<double>(values));
            } else {
                for (std::size_t k = 0; k < ys.size(); ++k) values[k] = column(ys[k]);
            }
            for (std::size_t k = 0; k < ys.size(); ++k)
                samples[k] = {values[k], 0.0,
                              std::isfinite(values[k]) ? Outcome::converged : Outcome::notFinite};
        };
        const Integral inner = adaptiveIntegral(atNodes, lo, hi, errabs, errrel);
        return {inner.value, inner.error, inner.outcome};
    };
    auto atOuterNodes = [&innerIntegral](const Abscissae& xs, Samples& samples) {
        for (std::size_t k = 0; k < xs.size(); ++k) samples[k] = innerIntegral(xs[k]);
    };

    const Integral outer = adaptiveIntegral(atOuterNodes, a, b, errabs, errrel);
    result = outer.value;
    errest = outer.error;
    setLastStatus(statusOf(outer.outcome));
}

}  // namespace halvo::numkit
