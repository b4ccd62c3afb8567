#include "calc/numkit/grid_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {
namespace {

// A grid with uneven spacing and a leading dimension larger than the x count.
struct Grid {
    std::vector<double> x{0.0, 0.3, 1.0, 1.2, 2.5};
    std::vector<double> y{-1.0, 0.0, 0.4, 2.0};
    int ldf = 7;
    std::vector<double> f;

    template <class Fn>
    explicit Grid(Fn fn) : f(static_cast<std::size_t>(ldf) * 4, -999.0) {
        for (std::size_t j = 0; j < y.size(); ++j)
            for (std::size_t i = 0; i < x.size(); ++i) f[i + j * ldf] = fn(x[i], y[j]);
    }
    double at(double px, double py, bool check = true) const {
        return DQD2VL(px, py, static_cast<int>(x.size()), x, static_cast<int>(y.size()), y, f,
                      ldf, check);
    }
};

double biquadratic(double x, double y) {
    return 1.0 + 2.0 * x - 3.0 * y + 0.5 * x * x - y * y + 0.7 * x * y + 0.2 * x * x * y * y;
}

TEST(GridInterpolation, ExactOnBiquadratics) {
    const Grid grid(biquadratic);
    // Grid points, points between them and points beyond the grid (extrapolation by the
    // end parabolas is exact as well).
    const double points[][2] = {{0.0, -1.0}, {2.5, 2.0}, {0.15, -0.5}, {1.1, 0.2},
                                {0.65, 1.7}, {2.0, 1.0}, {-0.5, 3.0}, {3.0, -2.0}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "(" << p[0] << ", " << p[1] << ")");
        EXPECT_NEAR(grid.at(p[0], p[1]), biquadratic(p[0], p[1]), 1e-12);
        EXPECT_EQ(N1RTY(1), 0);
    }
}

TEST(GridInterpolation, SmoothFunctionToThirdOrder) {
    // 21 x 21 nodes on [0, 1]^2: the error of a quadratic scheme is of order f''' h^3.
    std::vector<double> nodes(21);
    for (int i = 0; i < 21; ++i) nodes[i] = i / 20.0;
    std::vector<double> f(21 * 21);
    for (int j = 0; j < 21; ++j)
        for (int i = 0; i < 21; ++i) f[i + 21 * j] = std::sin(3.0 * nodes[i]) * std::exp(nodes[j]);
    for (double x : {0.013, 0.37, 0.88})
        for (double y : {0.021, 0.5, 0.97})
            EXPECT_NEAR(DQD2VL(x, y, 21, nodes, 21, nodes, f, 21, true),
                        std::sin(3.0 * x) * std::exp(y), 1e-3);
}

TEST(GridInterpolation, CheckedGridMustIncreaseStrictly) {
    Grid grid(biquadratic);
    grid.x[2] = grid.x[1];
    EXPECT_TRUE(std::isnan(grid.at(0.5, 0.5)));
    EXPECT_EQ(N1RTY(1), 4);
    EXPECT_EQ(IERCD(), 6);

    Grid other(biquadratic);
    other.y = {-1.0, 0.5, 0.4, 2.0};
    other.at(0.5, 0.5);
    EXPECT_EQ(N1RTY(1), 4);
    EXPECT_EQ(IERCD(), 7);
    // Without the check the call goes through (the grid is the caller's responsibility).
    EXPECT_TRUE(std::isfinite(other.at(0.5, 0.5, false)));
    EXPECT_EQ(N1RTY(1), 0);
}

TEST(GridInterpolation, FewerThanThreeNodesInterpolatesAtLowerOrderWithAWarning) {
    const std::vector<double> x{0.0, 1.0};
    const std::vector<double> y{0.0, 1.0, 2.0};
    std::vector<double> f(6);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) f[i + 2 * j] = 2.0 * x[i] + y[j] * y[j];
    EXPECT_NEAR(DQD2VL(0.25, 1.5, 2, x, 3, y, f, 2, true), 0.5 + 2.25, 1e-12);
    EXPECT_EQ(N1RTY(1), 3);
    EXPECT_EQ(IERCD(), 1);
    // The same function with the axes swapped: quadratic along the three x nodes, straight
    // along the two y nodes.
    std::vector<double> swapped(6);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) swapped[i + 3 * j] = 2.0 * x[j] + y[i] * y[i];
    EXPECT_NEAR(DQD2VL(1.5, 0.25, 3, y, 2, x, swapped, 3, true), 2.25 + 0.5, 1e-12);
    EXPECT_EQ(N1RTY(1), 3);
    EXPECT_EQ(IERCD(), 2);
}

TEST(GridInterpolation, RefusesInconsistentSizes) {
    const Grid grid(biquadratic);
    EXPECT_TRUE(std::isnan(DQD2VL(0.5, 0.5, 5, grid.x, 4, grid.y, grid.f, 4, true)));
    EXPECT_EQ(N1RTY(1), 5);
    EXPECT_TRUE(std::isnan(DQD2VL(0.5, 0.5, 6, grid.x, 4, grid.y, grid.f, 7, true)));
    EXPECT_EQ(N1RTY(1), 5);
}

}  // namespace
}  // namespace halvo::numkit
