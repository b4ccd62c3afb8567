#include "calc/numkit/system_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {
namespace {

struct SystemResult {
    std::vector<double> x;
    double fnorm;
    KitStatus status;
};

SystemResult solve(const SystemFunction& fcn, std::vector<double> guess, int itmax = 100,
                   double errrel = 1e-10) {
    std::vector<double> x(guess.size(), NAN);
    double fnorm = NAN;
    setLastStatus({9, 9});
    DNEQNF(fcn, errrel, static_cast<int>(guess.size()), itmax, guess, x, fnorm);
    return {x, fnorm, lastStatus()};
}

struct SolvableCase {
    const char* name;
    SystemFunction fcn;
    std::vector<double> guess;
    std::vector<double> solution;
    std::vector<double> tolerance;
};

TEST(SystemSolver, SolvesKnownSystems) {
    const std::vector<SolvableCase> cases = {
        {"circle and diagonal: x0^2 + x1^2 = 4, x0 = x1",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
             f[1] = x[0] - x[1];
             return true;
         },
         {1.0, 0.5}, {std::sqrt(2.0), std::sqrt(2.0)}, {1e-9, 1e-9}},
        {"three unknowns of different scales: a pressure, a fraction, an exponent-like value",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = 1.0 - x[0] / 2.0e5;
             f[1] = x[1] * x[2] - 1.5;
             f[2] = std::exp(x[1]) - x[2] + 3.0 - std::exp(0.5);
             return true;
         },
         {1.5e5, 0.3, 2.0}, {2.0e5, 0.5, 3.0}, {1e-4, 1e-9, 1e-9}},
    };
    for (const SolvableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = solve(c.fcn, c.guess);
        EXPECT_EQ(r.status.type, 0);
        EXPECT_EQ(r.status.code, 0);
        for (std::size_t i = 0; i < c.solution.size(); ++i) EXPECT_NEAR(r.x[i], c.solution[i], c.tolerance[i]) << i;
        EXPECT_LT(r.fnorm, 1e-16);
    }
}

// A linear system's Jacobian is constant: the scaling of the convergence test
// is its column norms, whatever the start.
TEST(SystemSolver, GivesTheScalingOfItsConvergenceTest) {
    const SystemFunction linear = [](std::span<const double> x, std::span<double> f) {
        f[0] = 3.0 * x[0] - 1.0;
        f[1] = 4.0 * x[0] + 0.5 * x[1] - 2.0;
        return true;
    };
    const std::vector<double> guess{5.0, -7.0};
    std::vector<double> x(2), scale(2, NAN);
    double fnorm = NAN;
    DNEQNF(linear, 1e-10, 2, 100, guess, x, fnorm, scale);
    EXPECT_EQ(lastStatus().type, kNoError);
    EXPECT_NEAR(scale[0], 5.0, 1e-6);
    EXPECT_NEAR(scale[1], 0.5, 1e-6);
    EXPECT_NEAR(x[0], 1.0 / 3.0, 1e-9);
}

TEST(SystemSolver, FnormIsSumOfSquaresAtReturnedX) {
    // No solution: x0 + x1 = 1 and x0 + x1 = 3 are inconsistent; the best point leaves 1 and -1.
    const auto r = solve(
        [](std::span<const double> x, std::span<double> f) {
            f[0] = x[0] + x[1] - 1.0;
            f[1] = x[0] + x[1] - 3.0;
            return true;
        },
        {0.0, 0.0});
    EXPECT_EQ(r.status.type, 4);
    const double s = r.x[0] + r.x[1];
    EXPECT_NEAR(r.fnorm, (s - 1.0) * (s - 1.0) + (s - 3.0) * (s - 3.0), 1e-12);
}

struct FailureCase {
    const char* name;
    SystemFunction fcn;
    std::vector<double> guess;
    int itmax;
    double errrel;
    int code;
};

TEST(SystemSolver, ClassifiesFailures) {
    const std::vector<FailureCase> cases = {
        {"iteration limit",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = std::exp(x[0]) - 1e6;
             f[1] = x[1] - 1.0;
             return true;
         },
         {-50.0, 0.0}, 10, 1e-10, 1},
        {"relative error criterion too small",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = x[0] - 1.0;
             f[1] = x[1] * x[1] - 2.0;
             return true;
         },
         {3.0, 3.0}, 200, 0.0, 2},
        // Singular Jacobian everywhere: both equations depend on x0 + x1 only.
        {"singular Jacobian",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = x[0] + x[1] - 1.0;
             f[1] = x[0] + x[1] - 3.0;
             return true;
         },
         {0.0, 0.0}, 200, 1e-10, 3},
        // Hopeless start: x0^2 + 1 has no zero, the residual norm cannot go below 1.
        {"hopeless start",
         [](std::span<const double> x, std::span<double> f) {
             f[0] = x[0] * x[0] + 1.0;
             f[1] = x[1] - 2.0;
             return true;
         },
         {5.0, 0.0}, 200, 1e-10, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = solve(c.fcn, c.guess, c.itmax, c.errrel);
        EXPECT_EQ(r.status.type, 4);
        EXPECT_EQ(r.status.code, c.code);
        EXPECT_EQ(N1RTY(1), 4);
        EXPECT_EQ(IERCD(), c.code);
        for (double v : r.x) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(SystemSolver, ResidualMayAbortTheSolve) {
    int calls = 0;
    const auto r = solve(
        [&calls](std::span<const double> x, std::span<double> f) {
            f[0] = x[0] - 1.0;
            f[1] = x[1] - 1.0;
            return ++calls < 3;
        },
        {0.0, 0.0});
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(r.status.type, 4);
    EXPECT_EQ(r.status.code, 4);
}

// The first Newton step from x0 = 100 lands where sqrt(x0) is not a number;
// that trial is a failed step, and the solve goes on with smaller steps.
TEST(SystemSolver, TrialPointWhoseResidualIsNotANumberIsAFailedStep) {
    const auto r = solve(
        [](std::span<const double> x, std::span<double> f) {
            f[0] = std::sqrt(x[0]) - 2.0;
            f[1] = x[1] - 1.0;
            return true;
        },
        {100.0, 0.0});
    EXPECT_EQ(r.status.type, 0);
    EXPECT_NEAR(r.x[0], 4.0, 1e-8);
    EXPECT_NEAR(r.x[1], 1.0, 1e-8);
    EXPECT_LT(r.fnorm, 1e-16);

    // Not a number everywhere: the solve ends as one its residual ended, within
    // its call limit, at its start.
    int calls = 0;
    const auto never = solve(
        [&calls](std::span<const double>, std::span<double> f) {
            ++calls;
            f[0] = NAN;
            f[1] = 0.0;
            return true;
        },
        {3.0, 5.0}, 20);
    EXPECT_EQ(never.status.type, 4);
    EXPECT_EQ(never.status.code, 4);
    EXPECT_LE(calls, 20);
    EXPECT_EQ(never.x, (std::vector<double>{3.0, 5.0}));
}

TEST(SystemSolver, RefusesArgumentsOutOfRange) {
    std::vector<double> guess{1.0, 2.0};
    std::vector<double> x(2, 0.0);
    double fnorm = 0.0;
    const SystemFunction fcn = [](std::span<const double>, std::span<double>) { return true; };
    DNEQNF(fcn, 1e-6, 3, 100, guess, x, fnorm);
    EXPECT_EQ(N1RTY(1), 5);
    DNEQNF(fcn, 1e-6, 2, 0, guess, x, fnorm);
    EXPECT_EQ(N1RTY(1), 5);
}

}  // namespace
}  // namespace halvo::numkit
