#include "calc/numkit/grid_interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {

// The up to three consecutive grid points used along one axis and the Lagrange weights of
// the interpolating polynomial through them at the wanted coordinate.
struct Stencil {
    int first = 0;
    int count = 0;
    std::array<double, 3> weight{};
};

bool strictlyIncreasing(std::span<const double> values) {
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!(values[i - 1] < values[i])) return false;
    return true;
}

Stencil stencilAt(double t, std::span<const double> nodes) {
    const int n = static_cast<int>(nodes.size());
    Stencil s;
    s.count = std::min(n, 3);
    // Centre the stencil on the node nearest to t, kept inside the grid.
    int nearest = 0;
    if (n > 1) {
        const auto upper = std::upper_bound(nodes.begin(), nodes.end(), t) - nodes.begin();
        const int above = static_cast<int>(std::clamp<std::ptrdiff_t>(upper, 1, n - 1));
        nearest = std::abs(t - nodes[above - 1]) <= std::abs(nodes[above] - t) ? above - 1 : above;
    }
    s.first = std::clamp(nearest - 1, 0, n - s.count);
    for (int i = 0; i < s.count; ++i) {
        double w = 1.0;
        for (int j = 0; j < s.count; ++j)
            if (j != i)
                w *= (t - nodes[s.first + j]) / (nodes[s.first + i] - nodes[s.first + j]);
        s.weight[i] = w;
    }
    return s;
}

}  // namespace

double DQD2VL(double x, double y, int nxdata, std::span<const double> xdata, int nydata,
              std::span<const double> ydata, std::span<const double> fdata, int ldf,
              bool check) {
    const auto nx = static_cast<std::size_t>(std::max(nxdata, 0));
    const auto ny = static_cast<std::size_t>(std::max(nydata, 0));
    if (nxdata < 1 || nydata < 1 || ldf < nxdata || xdata.size() < nx || ydata.size() < ny ||
        fdata.size() < static_cast<std::size_t>(ldf) * (ny - 1) + nx) {
        setLastStatus({kTerminal, 1});
        return NAN;
    }
    const auto xs = xdata.first(nx);
    const auto ys = ydata.first(ny);
    if (check && !strictlyIncreasing(xs)) {
        setLastStatus({kFatal, 6});
        return NAN;
    }
    if (check && !strictlyIncreasing(ys)) {
        setLastStatus({kFatal, 7});
        return NAN;
    }

    const Stencil sx = stencilAt(x, xs);
    const Stencil sy = stencilAt(y, ys);
    double value = 0.0;
    for (int j = 0; j < sy.count; ++j) {
        double row = 0.0;
        for (int i = 0; i < sx.count; ++i)
            row += sx.weight[i] * fdata[static_cast<std::size_t>(sx.first + i) +
                                        static_cast<std::size_t>(sy.first + j) * ldf];
        value += sy.weight[j] * row;
    }

    if (nxdata < 3)
        setLastStatus({kWarning, 1});
    else if (nydata < 3)
        setLastStatus({kWarning, 2});
    else
        setLastStatus({});
    return value;
}

}  // namespace halvo::numkit
