// Compressible plane jet of a circumferential break with close pipe ends.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>

#include "calc/models/cjetpln.h"
#include "calc/models/jet_steps.h"
#include "calc/models/table_interpolation.h"
#include "jet_test_nodes.h"

namespace halvo::models {
namespace {

using testing::JetTestNode;
using testing::Medium;

// Plane sheets from a gap all around the pipe: the exit area is the gap's.
const JetTestNode kPlaneNodes[] = {
    {"saturated steam, near target", Medium::SaturatedSteam, 4, 0.325, 0.0102, 1.0e5, 7.1e6, 286.0, 6.0e6, 108.0, 89700.0, 0.02},
    {"saturated steam, far target", Medium::SaturatedSteam, 4, 0.325, 0.0102, 1.0e5, 7.1e6, 286.0, 6.0e6, 108.0, 89700.0, 1.5},
    {"superheated steam", Medium::SuperheatedSteam, 4, 0.2, 0.0063, 1.0e5, 4.0e6, 400.0, 3.5e6, 30.5, 31700.0, 0.1},
    {"subcooled flashing water", Medium::Water, 4, 0.1, 0.0031, 1.0e5, 15.1e6, 300.0, 12.0e6, 124.0, 62000.0, 0.05},
    {"strongly subcooled water", Medium::Water, 4, 0.1, 0.0031, 1.0e5, 15.1e6, 200.0, 12.0e6, 155.0, 62000.0, 0.05},
    {"strongly subcooled water, wide gap", Medium::Water, 4, 0.1, 0.0062, 1.0e5, 15.1e6, 200.0, 12.0e6, 310.0, 124000.0, 0.05},
    {"barely flashing water", Medium::Water, 4, 0.1, 0.0031, 1.0e5, 15.1e6, 105.0, 12.0e6, 450.0, 93000.0, 0.03},
};

constexpr double kPi = 3.1415998935699463;

struct PlaneRun {
    JetNodeInputs in;
    CompressibleJetScalars out;
    JetSections jet{20, 12};
    int NCORE = 0;
    int IERR = -1;
};

PlaneRun planeJet(const JetTestNode& node, int points = 12) {
    PlaneRun r;
    r.jet = JetSections(20, points);
    r.in = testing::jetInputs(node);
    CJETPLN(r.in, r.out, r.jet, r.NCORE, r.IERR, 0);
    return r;
}

double exitHalfWidth(const JetTestNode& node) { return 0.5 * node.AREA_C / (2 * kPi * 0.5 * node.DIAM_EXT); }

TEST(PlaneJet, SectionsAreRingsOfTheirHalfWidth) {
    for (const JetTestNode& node : kPlaneNodes) {
        SCOPED_TRACE(node.name);
        const PlaneRun r = planeJet(node);
        ASSERT_EQ(r.IERR, 0);
        for (int i = 1; i <= 20; ++i) {
            const double ring = 2 * kPi * (node.DIAM_EXT + 2 * r.jet.X_JET(i));
            EXPECT_NEAR(r.jet.F_JET(i), ring * r.jet.R_JET(i), 1e-12 * r.jet.F_JET(i)) << i;
            EXPECT_EQ(r.jet.RAD_SEC(i, 1), 0.0) << i;  // the mid-plane
            EXPECT_DOUBLE_EQ(r.jet.RAD_SEC(i, 12), r.jet.R_JET(i)) << i;  // the edge
        }
    }
}

// 2 pi (D + 2x) times the integral of the excess pressure across the sheet is
// the thrust in every section. Uniform and linear profiles integrate exactly
// on 12 points. The core and transition layers are checked on 1600 points:
// the pressure of a core section may jump at the core's edge, and the
// trapezoid across that jump is what is left of the difference.
TEST(PlaneJet, EverySectionCarriesTheThrust) {
    for (const JetTestNode& node : kPlaneNodes) {
        SCOPED_TRACE(node.name);
        const PlaneRun coarse = planeJet(node);
        const PlaneRun fine = planeJet(node, 1600);
        ASSERT_EQ(coarse.IERR, 0);
        ASSERT_EQ(fine.IERR, 0);
        const JetArray coarseForce = planeSectionForces(coarse.jet, node.DIAM_EXT);
        const JetArray fineForce = planeSectionForces(fine.jet, node.DIAM_EXT);
        for (int i = 1; i <= 20; ++i) {
            const bool inTransition = coarse.jet.X_JET(i) > coarse.out.X_CORE && coarse.jet.X_JET(i) < coarse.out.X_ASMP;
            bool clipped = false;
            for (int j = 1; j < 1600; ++j) clipped = clipped || (inTransition && fine.jet.PRES_SEC(i, j) == 0.0);
            if (clipped) continue;
            EXPECT_NEAR(fineForce(i) / node.THRUST, 1.0, 0.005) << i;
            if (coarse.jet.X_JET(i) >= coarse.out.X_ASMP || coarse.out.X_CORE > coarse.out.X_ASMP) {
                EXPECT_NEAR(coarseForce(i) / node.THRUST, 1.0, 1e-9) << i;
            }
        }
    }
}

TEST(PlaneJet, CoreLengthAndAsymptoticSection) {
    for (const JetTestNode& node : kPlaneNodes) {
        SCOPED_TRACE(node.name);
        const PlaneRun r = planeJet(node);
        ASSERT_EQ(r.IERR, 0);
        const double bE = exitHalfWidth(node);
        const double rp = 0.5 * node.DIAM_EXT;
        if (r.out.TC_SUBCOL <= 0.0) {
            EXPECT_EQ(r.out.X_CORE, bE);
        } else {
            EXPECT_DOUBLE_EQ(r.out.X_CORE,
                             std::min(rp, 2 * bE * (0.3499999940395355 * std::sqrt(r.out.TC_SUBCOL) + 0.5)));
        }
        // A sheet whose half-width grows as b_E + x reaches the asymptotic area at X_ASMP.
        const double x = r.out.X_ASMP;
        EXPECT_NEAR(2 * kPi * (node.DIAM_EXT + 2 * x) * (bE + x), r.out.AREA_ASMP, 1e-9 * r.out.AREA_ASMP);
        EXPECT_DOUBLE_EQ(r.out.AREA_CORE, jetAreaLaw(r.out.X_CORE, r.out));
        const double jetLength = std::max({3 * node.TARG_DIST, 2 * r.out.X_CORE, 2 * x,
                                           50 * 0.5 * r.out.AREA_JETC / (2 * kPi * rp)});
        EXPECT_DOUBLE_EQ(r.out.JET_LEN, jetLength);
    }
    EXPECT_EQ(planeJet(kPlaneNodes[5]).out.X_CORE, 0.05);  // capped at the pipe radius
}

TEST(PlaneJet, FarZoneWidensAtTenDegreesAndNoCoreRemains) {
    for (const JetTestNode& node : kPlaneNodes) {
        SCOPED_TRACE(node.name);
        const PlaneRun r = planeJet(node);
        ASSERT_EQ(r.IERR, 0);
        for (int i = 2; i <= 20; ++i) {
            if (r.jet.X_JET(i - 1) < r.out.X_ASMP) continue;
            EXPECT_NEAR(r.jet.R_JET(i) - r.jet.R_JET(i - 1), std::tan(kPi / 18) * (r.jet.X_JET(i) - r.jet.X_JET(i - 1)),
                        1e-12) << i;
            EXPECT_EQ(r.jet.R_CORE(i), 0.0) << i;
        }
    }
}

TEST(PlaneJet, ProfilesOfEachZone) {
    // Core zone: the core keeps p_c, the first section is uniform, and the
    // core closes at X_CORE with two points on the mid-plane.
    const JetTestNode& steam = kPlaneNodes[0];
    const PlaneRun r = planeJet(steam);
    ASSERT_EQ(r.IERR, 0);
    const double pc = steam.THRUST / r.out.AREA_JETC;
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(r.jet.PRES_SEC(1, j), pc);
    EXPECT_EQ(r.jet.R_CORE(1), r.jet.R_JET(1));
    EXPECT_EQ(r.jet.X_JET(3), r.out.X_CORE);
    EXPECT_EQ(r.jet.R_CORE(3), 0.0);
    EXPECT_EQ(r.jet.RAD_SEC(3, 2), 0.0);
    EXPECT_EQ(r.jet.PRES_SEC(3, 2), pc);
    // Far zone: linear from twice the mean pressure on the mid-plane to 0 at the edge.
    EXPECT_DOUBLE_EQ(r.jet.P_JET_AX(15), 2 * steam.THRUST / r.jet.F_JET(15));
    EXPECT_NEAR(r.jet.PRES_SEC(15, 12), 0.0, 1e-9 * r.jet.P_JET_AX(15));

    // A core that outlasts the expansion gives uniform sections everywhere.
    const JetTestNode& water = kPlaneNodes[6];
    const PlaneRun u = planeJet(water);
    ASSERT_EQ(u.IERR, 0);
    ASSERT_GT(u.out.X_CORE, u.out.X_ASMP);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_DOUBLE_EQ(u.jet.P_JET_AX(i), water.THRUST / u.jet.F_JET(i)) << i;
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(u.jet.PRES_SEC(i, j), u.jet.P_JET_AX(i)) << i;
        EXPECT_EQ(u.jet.R_CORE(i), 0.0) << i;
    }
}

TEST(PlaneJet, TargetSectionAndItsThermalState) {
    struct Case {
        double distance;
        int ncore;
    };
    const JetTestNode& steam = kPlaneNodes[0];
    const PlaneRun base = planeJet(steam);
    for (const Case c : {Case{0.5 * base.out.X_CORE, 3}, Case{0.5 * (base.out.X_CORE + base.out.X_ASMP), 7},
                         Case{2 * base.out.X_ASMP, 12}}) {
        JetTestNode node = steam;
        node.TARG_DIST = c.distance;
        const PlaneRun r = planeJet(node);
        ASSERT_EQ(r.IERR, 0);
        EXPECT_EQ(r.NCORE, c.ncore);
        EXPECT_DOUBLE_EQ(r.jet.X_JET(r.NCORE), c.distance);
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(r.jet.RAD_TRG(j), r.jet.RAD_SEC(r.NCORE, j));
            EXPECT_EQ(r.jet.PRES_TRG(j), r.jet.PRES_SEC(r.NCORE, j));
            EXPECT_EQ(r.jet.TEMP_TRG(j), r.jet.TEMP_SEC(r.NCORE, j));
            EXPECT_EQ(r.jet.WET_TRG(j), r.jet.WET_SEC(r.NCORE, j));
            EXPECT_GE(r.jet.WET_TRG(j), 0.0);
            EXPECT_LE(r.jet.WET_TRG(j), 1.0);
        }
    }
}

TEST(PlaneJet, PropertyFailureEndsTheRoutineWithItsCode) {
    JetTestNode node = kPlaneNodes[0];
    node.PC_TOT = 2.0e9;  // beyond the range of the property routine
    PlaneRun r = planeJet(node);
    EXPECT_NE(r.IERR, 0);
}

}  // namespace
}  // namespace halvo::models
