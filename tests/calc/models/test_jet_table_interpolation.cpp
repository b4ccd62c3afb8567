// Table interpolation and the trapezoidal rule used by the jet stage and the
// target-load routines.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/models/table_interpolation.h"

namespace halvo::models {
namespace {

constexpr double kUnchanged = -777.0;

struct Lookup {
    double y = kUnchanged;
    int ierr = -1;
};

Lookup lookup(double x, const std::vector<double>& arg, const std::vector<double>& val) {
    Lookup result;
    DINTLIN(x, arg, val, result.y, static_cast<int>(arg.size()), result.ierr);
    return result;
}

TEST(TableInterpolation, RefusesShortTablesAndCoincidingArgumentsLeavingTheValue) {
    struct Case {
        std::vector<double> arg;
        int ierr;
    };
    const Case cases[] = {
        {{1.0}, kTableTooShort},
        {{2.0, 2.0}, kCoincidingArguments},
        {{1.0, 2.0, 3.0, 4.0, 2.0}, kCoincidingArguments},
    };
    for (const Case& c : cases) {
        const std::vector<double> val(c.arg.size(), 5.0);
        const Lookup r = lookup(2.0, c.arg, val);
        EXPECT_EQ(r.ierr, c.ierr) << c.arg.size();
        EXPECT_EQ(r.y, kUnchanged);
    }
}

TEST(TableInterpolation, InterpolatesHitsAndClampsWithoutExtrapolating) {
    const std::vector<double> arg{0.0, 1.0, 3.0, 6.0};
    const std::vector<double> val{10.0, 20.0, 0.0, 30.0};
    struct Case {
        double x;
        double y;
    };
    const Case cases[] = {
        {0.5, 15.0},                 // inside the first interval
        {2.0, 10.0},                 // inside the falling interval
        {4.5, 15.0},                 // inside the last interval
        {1.0 * (1.0 + 5e-6), 20.0},  // within the relative hit tolerance: the table value itself
        {3.0 * (1.0 - 5e-6), 0.0},
        {-1.0, 10.0},                // below the table
        {100.0, 30.0},               // above the table
        {0.0, 10.0},                 // an exact hit on a zero argument
    };
    for (const Case& c : cases) {
        const Lookup r = lookup(c.x, arg, val);
        EXPECT_EQ(r.ierr, 0);
        EXPECT_DOUBLE_EQ(r.y, c.y) << "x = " << c.x;
    }
    // Just outside the tolerance the value is interpolated, not the table entry.
    const double x = 1.0 * (1.0 + 2e-5);
    EXPECT_NE(lookup(x, arg, val).y, 20.0);
    EXPECT_NEAR(lookup(x, arg, val).y, 20.0 - 10.0 * 2e-5, 1e-12);
}

TEST(TableInterpolation, ZeroPointUsesAnAbsoluteTolerance) {
    // 2e-6 is far from zero relatively, but within the absolute tolerance.
    EXPECT_EQ(lookup(0.0, {2e-6, 1.0}, {7.0, 9.0}).y, 7.0);
    EXPECT_EQ(lookup(0.0, {0.0, 1.0}, {7.0, 9.0}).y, 7.0);
    // Zero between two entries that are no hit is interpolated.
    EXPECT_EQ(lookup(0.0, {-1.0, 1.0}, {0.0, 2.0}).y, 1.0);
}

TEST(TableInterpolation, IsContinuousAcrossAnInteriorTableArgument) {
    // Points 1e-4 either side of 2.0 are no table hits; each lies in one interval.
    const std::vector<double> arg{1.0, 2.0, 4.0};
    const std::vector<double> val{1.0, 3.0, 3.0};
    const double justBelow = lookup(2.0 - 1e-4, arg, val).y;
    const double justAbove = lookup(2.0 + 1e-4, arg, val).y;
    EXPECT_NEAR(justBelow, 3.0 - 2e-4, 1e-12);
    EXPECT_NEAR(justAbove, 3.0, 1e-12);
}

TEST(TableInterpolation, NanPointLeavesTheValueUnchanged) {
    const Lookup r = lookup(std::numeric_limits<double>::quiet_NaN(), {0.0, 1.0}, {1.0, 2.0});
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.y, kUnchanged);
}

TEST(TrapezoidalRule, SumsTrapezoidsBetweenTheIndices) {
    const std::vector<double> x{0.0, 1.0, 3.0};
    const std::vector<double> y{0.0, 2.0, 2.0};
    EXPECT_DOUBLE_EQ(DTRAPZ(3, x, y, 1, 3), 5.0);  // 1 + 4
    EXPECT_DOUBLE_EQ(DTRAPZ(3, x, y, 2, 3), 4.0);
    EXPECT_EQ(DTRAPZ(3, x, y, 2, 2), 0.0);
    EXPECT_EQ(DTRAPZ(3, x, y, 3, 1), 0.0);
}

}  // namespace
}  // namespace halvo::models
