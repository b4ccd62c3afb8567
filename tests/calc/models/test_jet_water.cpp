// Constant-area water jets: circular, annular and plane.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/models/jet_properties.h"
#include "calc/models/jet_steps.h"
#include "calc/models/table_interpolation.h"
#include "calc/models/wjet.h"
#include "jet_test_nodes.h"

namespace halvo::models {
namespace {

// Sentinel that stands in for values left behind by an earlier node, so a test can tell whether
// the routine under test overwrote an array or left it as it was.
constexpr double kPreviousNode = -99.0;  // what a previous node left in the arrays

// Builds a 20-section, 12-point set with four of its arrays preset to -99. Every later check on
// those arrays then shows that the water jet wrote them itself rather than keeping stale values.
JetSections arraysOfAPreviousNode() {
    JetSections jet(20, 12);
    jet.R_CORE.fill(kPreviousNode);
    jet.P_JET_AX.fill(kPreviousNode);
    jet.TEMP_SEC.fill(kPreviousNode);
    jet.WET_SEC.fill(kPreviousNode);
    return jet;
}

TEST(WaterJet, KeepsTheExitAreaWithTheTargetOnSection5) {
    // Type 1 runs the circular node and type 3 the annular one. Both must be water (JMED 2).
    for (int jtype : {1, 3}) {
        SCOPED_TRACE(jtype);
        const char* name = jtype == 1 ? "cold water, circular" : "cold water, annular";
        JetNodeInputs in = testing::jetInputs(testing::jetTestNode(name));
        ASSERT_EQ(in.JMED, 2);
        JetSections jet = arraysOfAPreviousNode();
        double jetLength = 0.0;
        int ncore = 0, ierr = -1;
        WJETAXI(in, jetLength, jet, ncore, ierr, 0);
        ASSERT_EQ(ierr, 0);
        const double R_P = 0.5 * in.DIAM_EXT;
        // The annular outer radius adds the inner radius R_P in quadrature so that the ring area
        // still equals AREA_C. For example, AREA_C = 0.01π with R_P = 0 gives R = 0.1.
        const double R = jtype == 3 ? std::sqrt(in.AREA_C / jet::kPi + R_P * R_P) : std::sqrt(in.AREA_C / jet::kPi);
        EXPECT_EQ(ncore, 5);
        // The jet reaches three target distances or 50 exit radii, whichever is longer.
        EXPECT_EQ(jetLength, std::max(3.0 * in.TARG_DIST, 50.0 * R));
        EXPECT_NEAR(jet.X_JET(5), in.TARG_DIST, 1e-15);
        EXPECT_NEAR(jet.X_JET(20), jetLength, 1e-12);
        // Thrust over exit area gives one uniform excess pressure, used for every section and
        // point.
        const double p = in.THRUST / in.AREA_C;
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(jet.F_JET(i), in.AREA_C);
            EXPECT_EQ(jet.R_JET(i), R);
            EXPECT_EQ(jet.RAD_SEC(i, 1), jtype == 3 ? R_P : 0.0);
            EXPECT_NEAR(jet.RAD_SEC(i, 12), R, 1e-15);
            for (int j = 1; j <= 12; ++j) EXPECT_EQ(jet.PRES_SEC(i, j), p);
        }
        // The arrays the water jet has no model for are this node's own:
        // no core, the uniform pressure on the axis, the liquid state everywhere.
        int propertyError = 0;
        // The liquid temperature is taken at the absolute pressure, excess plus ambient, and the
        // node's stagnation enthalpy.
        const double T = liquidAt(p + in.PAMB, in.ENTALP0, propertyError, 0).T;
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(jet.R_CORE(i), 0.0);
            EXPECT_EQ(jet.P_JET_AX(i), p);
            for (int j = 1; j <= 12; ++j) {
                EXPECT_EQ(jet.TEMP_SEC(i, j), T);
                EXPECT_EQ(jet.WET_SEC(i, j), 1.0);
            }
        }
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(jet.RAD_TRG(j), jet.RAD_SEC(5, j));
            EXPECT_EQ(jet.PRES_TRG(j), p);
            EXPECT_EQ(jet.TEMP_TRG(j), T);
            EXPECT_EQ(jet.WET_TRG(j), 1.0);
        }
    }
}

// With a 25 MPa excess, the temperature is evaluated at 22 MPa, yet the stored target pressure
// stays at 25 MPa.
TEST(WaterJet, TargetTemperatureIsTakenAtMost22MPa) {
    JetNodeInputs in = testing::jetInputs(testing::jetTestNode("cold water, circular"));
    in.THRUST = 25.0e6 * in.AREA_C;  // excess pressure 25 MPa
    JetSections jet(20, 12);
    double jetLength = 0.0;
    int ncore = 0, ierr = -1;
    WJETAXI(in, jetLength, jet, ncore, ierr, 0);
    ASSERT_EQ(ierr, 0);
    int propertyError = 0;
    EXPECT_EQ(jet.TEMP_TRG(1), liquidAt(2.2e7, in.ENTALP0, propertyError, 0).T);
    EXPECT_NE(jet.TEMP_TRG(1), liquidAt(25.0e6 + in.PAMB, in.ENTALP0, propertyError, 0).T);
    EXPECT_EQ(jet.PRES_TRG(1), 25.0e6);  // the stored pressure is not capped
}

TEST(WaterJet, PlaneSheetThinsAtConstantAreaAndCarriesTheThrustOnEveryRing) {
    JetNodeInputs in = testing::jetInputs(testing::jetTestNode("cold water, circular"));
    in.JTYPE = 4;
    JetSections jet = arraysOfAPreviousNode();
    double jetLength = 0.0;
    int ncore = 0, ierr = -1;
    WJETPLN(in, jetLength, jet, ncore, ierr, 0);
    ASSERT_EQ(ierr, 0);
    const double D = in.DIAM_EXT;
    // The exit half-width is half the area spread over the circumference πD of the exit.
    const double b_E = 0.5 * in.AREA_C / (2.0 * jet::kPi * 0.5 * D);
    EXPECT_EQ(ncore, 5);
    EXPECT_EQ(jetLength, std::max(3.0 * in.TARG_DIST, 50.0 * b_E));
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const double x = jet.X_JET(i);
        // The circumference grows as π(D + 2x), so the half-width must shrink to keep the area
        // constant.
        EXPECT_DOUBLE_EQ(jet.R_JET(i), 0.5 * in.AREA_C / (jet::kPi * (D + 2.0 * x)));
        if (i > 1) {
            EXPECT_LT(jet.R_JET(i), jet.R_JET(i - 1));
        }
        const std::vector<double> y = jet.RAD_SEC.section(i);
        const std::vector<double> p = jet.PRES_SEC.section(i);
        // The ring circumference times the pressure integrated across the half-width must return
        // the thrust in every section.
        const double ring = (jet::kPi + jet::kPi) * (D + 2.0 * x) * DTRAPZ(12, y, p, 1, 12);
        EXPECT_NEAR(ring / in.THRUST, 1.0, 1e-12);
        EXPECT_EQ(jet.R_CORE(i), 0.0);
        EXPECT_EQ(jet.WET_SEC(i, 6), 1.0);
    }
}

}  // namespace
}  // namespace halvo::models
