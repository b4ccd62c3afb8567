#include "calc/numkit/akima_curve.h"

#include <algorithm>
#include <cmath>

namespace halvo::numkit {

namespace {

// Secant slope of interval k, extended beyond both ends by linear extrapolation of the
// secants, as Akima's method prescribes (two phantom intervals each side).
double secant(std::span<const double> nodes, std::span<const double> values, int k) {
    const int last = static_cast<int>(nodes.size()) - 2;  // index of the last real interval
    const auto real = [&](int i) { return (values[i + 1] - values[i]) / (nodes[i + 1] - nodes[i]); };
    if (k < 0) {
        const double m0 = real(0);
        const double m1 = last >= 1 ? real(1) : m0;
        const double mMinus1 = 2.0 * m0 - m1;
        return k == -1 ? mMinus1 : 2.0 * mMinus1 - m0;
    }
    if (k > last) {
        const double mn = real(last);
        const double mn1 = last >= 1 ? real(last - 1) : mn;
        const double mPlus1 = 2.0 * mn - mn1;
        return k == last + 1 ? mPlus1 : 2.0 * mPlus1 - mn;
    }
    return real(k);
}

// Slope at node i from the four secants around it (modified Akima weights).
double slopeAt(std::span<const double> nodes, std::span<const double> values, int i) {
    const double m2 = secant(nodes, values, i - 2);
    const double m1 = secant(nodes, values, i - 1);
    const double p0 = secant(nodes, values, i);
    const double p1 = secant(nodes, values, i + 1);
    const double wLeft = std::abs(p1 - p0) + 0.5 * std::abs(p1 + p0);
    const double wRight = std::abs(m1 - m2) + 0.5 * std::abs(m1 + m2);
    const double total = wLeft + wRight;
    return total == 0.0 ? 0.0 : (wLeft * m1 + wRight * p0) / total;
}

}  // namespace

double akimaValue(std::span<const double> nodes, std::span<const double> values, double t) {
    const int n = static_cast<int>(nodes.size());
    if (n == 1 || t <= nodes.front()) return values.front();
    if (t >= nodes.back()) return values.back();
    if (n == 2) {
        const double s = (t - nodes[0]) / (nodes[1] - nodes[0]);
        return values[0] + s * (values[1] - values[0]);
    }
    // Interval k with nodes[k] <= t < nodes[k + 1].
    const int k = static_cast<int>(std::upper_bound(nodes.begin(), nodes.end(), t) - nodes.begin()) - 1;
    const double width = nodes[k + 1] - nodes[k];
    const double s = (t - nodes[k]) / width;
    const double d0 = slopeAt(nodes, values, k) * width;
    const double d1 = slopeAt(nodes, values, k + 1) * width;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2.0 * s3 - 3.0 * s2 + 1.0) * values[k] + (s3 - 2.0 * s2 + s) * d0 +
           (-2.0 * s3 + 3.0 * s2) * values[k + 1] + (s3 - s2) * d1;
}

}  // namespace halvo::numkit
