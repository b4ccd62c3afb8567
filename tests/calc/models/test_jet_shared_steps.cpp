// The steps the compressible jets share: grid layout, section placement,
// profile points and the thermal state at (P, h0).

#include <gtest/gtest.h>

#include <cmath>

#include "calc/models/jet_steps.h"
#include "calc/properties/water_steam_prop.h"

namespace halvo::models {
namespace {

TEST(JetGrid, StoresTheSectionIndexFastest) {
    SectionGrid grid(20, 12);
    grid(3, 1) = 1.0;
    grid(1, 2) = 2.0;
    grid(20, 12) = 3.0;
    EXPECT_EQ(grid.values()[2], 1.0);
    EXPECT_EQ(grid.values()[20], 2.0);
    EXPECT_EQ(grid.values()[239], 3.0);
    EXPECT_EQ(grid.section(1)[1], 2.0);
}

struct Placement {
    double target, core, asymptotic;
    int ncore, kCore, kAsymptotic;
};

TEST(JetSectionPlacement, PutsTargetCoreAndAsymptoticSectionOnSections3_7_12) {
    const Placement cases[] = {
        {0.1, 0.2, 0.5, 3, 7, 12},   // target before both
        {0.3, 0.2, 0.5, 7, 3, 12},   // target between, core first
        {0.3, 0.5, 0.2, 7, 12, 3},   // target between, asymptotic section first
        {0.9, 0.2, 0.5, 12, 3, 7},   // target beyond both
        {0.1, 0.4, 0.4, 3, 12, 7},   // core and asymptotic section together: X_ASMP takes the lower index
        {0.2, 0.2, 0.5, 7, 3, 12},   // target on the core end
    };
    const double jetLength = 3.0;
    for (const Placement& c : cases) {
        JetArray x(20);
        const JetSectionPlacement p = placeJetSections(c.target, c.core, c.asymptotic, jetLength, x);
        SCOPED_TRACE(c.target);
        EXPECT_EQ(p.NCORE, c.ncore);
        EXPECT_EQ(p.K_C, c.kCore);
        EXPECT_EQ(p.K_A, c.kAsymptotic);
        EXPECT_EQ(x(1), 0.0);
        EXPECT_NEAR(x(p.NCORE), c.target, 1e-15);
        EXPECT_NEAR(x(p.K_C), c.core, 1e-15);
        EXPECT_NEAR(x(p.K_A), c.asymptotic, 1e-15);
        EXPECT_NEAR(x(20), jetLength, 1e-14);
        for (int i = 2; i <= 20; ++i) EXPECT_GE(x(i), x(i - 1)) << i;
        // Equal steps inside each stretch.
        EXPECT_NEAR(x(5) - x(4), x(7) - x(6), 1e-15);
        EXPECT_NEAR(x(9) - x(8), x(12) - x(11), 1e-15);
    }
}

TEST(JetSectionPlacement, CoincidingDistancesShareOneCoordinate) {
    JetArray x(20);
    const JetSectionPlacement p = placeJetSections(0.2, 0.2, 0.5, 3.0, x);
    // Target (7) on the core end (3): sections 3 to 7 all lie at 0.2.
    ASSERT_EQ(p.NCORE, 7);
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(x(i), 0.2) << i;
}

TEST(JetProfilePoints, StandardAndCorePointsSpanTheSection) {
    SectionGrid r(20, 12);
    setStandardProfilePoints(r, 4, 0.1, 1.1);
    EXPECT_EQ(r(4, 1), 0.1);
    EXPECT_NEAR(r(4, 2), 0.15, 1e-9);
    EXPECT_NEAR(r(4, 12), 1.1, 1e-15);
    EXPECT_NEAR(r(4, 3) - r(4, 2), (1.1 - 0.15) / 10.0, 1e-9);

    setCoreProfilePoints(r, 2, 0.0, 0.4, 1.0, 5);
    EXPECT_EQ(r(2, 1), 0.0);
    EXPECT_NEAR(r(2, 5), 0.4, 1e-15);
    EXPECT_NEAR(r(2, 6) - r(2, 5), 0.6 / 7.0, 1e-15);
    EXPECT_NEAR(r(2, 12), 1.0, 1e-15);
}

TEST(JetProfilePoints, CorePointCountFollowsTheCoreShare) {
    // The thresholds are single-precision values: 0.7 and 0.9 in double lie
    // just above theirs, 0.2 just below its own.
    const std::pair<double, int> cases[] = {{0.0, 2},        {0.2, 2}, {jet::k0_2, 2}, {0.21, 5},     {0.5, 5},
                                            {0.51, 7},       {jet::k0_7, 7}, {0.7, 9}, {jet::k0_9, 9}, {0.9, 11},
                                            {1.0, 11}};
    for (const auto& [q, n] : cases) EXPECT_EQ(jetCorePointCount(q), n) << q;
}

TEST(JetExpansionFactor, SubcoolingAbove0_1KgivesTwo) {
    EXPECT_EQ(jetExpansionFactor(0.0), jet::k1_26);
    EXPECT_EQ(jetExpansionFactor(0.1), jet::k1_26);
    EXPECT_EQ(jetExpansionFactor(0.1001), 2.0);
}

// Saturated enthalpies at pressure P through the property routine.
struct Saturation {
    double liquid, vapour, temperature;
};
Saturation saturationAt(double P) {
    double x = 0.0, t = 0.0, g = 0.0, f = 0.0, v = 0.0, u = 0.0, s = 0.0, h = 0.0, cp = 0.0, cv = 0.0, w = 0.0;
    double visc = 0.0, cond = 0.0, sigma = 0.0;
    int ierr = 0;
    properties::WATERSTEAMPROP(1, 2, x, P, t, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, 0);
    const double hLiquid = h;
    properties::WATERSTEAMPROP(2, 2, x, P, t, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, 0);
    return {hLiquid, h, t};
}

TEST(JetThermalState, GivesWetnessAndTemperatureByDryness) {
    const double P = 1.0e6;
    const Saturation sat = saturationAt(P);
    const double hMid = 0.5 * (sat.liquid + sat.vapour);
    struct Case {
        double h;
        double wetness;
    };
    const Case cases[] = {{sat.liquid - 50e3, 1.0}, {hMid, 0.5}, {sat.vapour, 0.0}, {sat.vapour + 200e3, 0.0}};
    for (const Case& c : cases) {
        int ierr = -1;
        const JetThermalState st = jetThermalState(P, c.h, ierr, 0);
        ASSERT_EQ(ierr, 0);
        EXPECT_NEAR(st.wetness, c.wetness, 1e-12) << c.h;
        EXPECT_EQ(st.saturationTemperature, sat.temperature);
        EXPECT_GT(st.density, 0.0);
    }
    int ierr = 0;
    EXPECT_LT(jetThermalState(P, sat.liquid - 50e3, ierr, 0).temperature, sat.temperature - 5.0);
    EXPECT_EQ(jetThermalState(P, hMid, ierr, 0).temperature, sat.temperature);
    EXPECT_GT(jetThermalState(P, sat.vapour + 200e3, ierr, 0).temperature, sat.temperature + 50.0);
    // A dryness of exactly 1 takes the steam temperature, which is the saturation temperature.
    EXPECT_NEAR(jetThermalState(P, sat.vapour, ierr, 0).temperature, sat.temperature, 1e-3);
}

}  // namespace
}  // namespace halvo::models
