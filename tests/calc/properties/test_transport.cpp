#include "calc/properties/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/properties/if97_basic.h"
#include "calc/properties/property_records.h"
#include "message_capture.h"

namespace halvo::properties {
namespace {

using testing::MessageCapture;

TEST(Viscosity, LiquidAndSteamValues) {
    WSPCOM.IERRW = 0;
    // liquid water at 25 degC and 0.1 MPa
    EXPECT_NEAR(WSPVISC(997.047, 25.0, 0.101325e6), 8.90e-4, 0.005e-4);
    // dilute steam at 600 degC: the dilute-gas term dominates (about 32.6 uPa s)
    EXPECT_NEAR(WSPVISC(1.0, 600.0, 0.2e6), 32.6e-6, 0.2e-6);
    EXPECT_EQ(WSPCOM.IERRW, 0);
}

TEST(Viscosity, OutsideRangeGives6003AndZero) {
    const double rho = 1.0;
    const struct {
        double t, p;
    } cases[] = {{950.0, 1.0e6}, {-1.0, 1.0e6}, {100.0, 501.0e6}, {700.0, 301.0e6}};
    for (const auto& c : cases) {
        MessageCapture capture;
        WSPCOM.IERRW = 0;
        EXPECT_EQ(WSPVISC(rho, c.t, c.p), 0.0) << c.t;
        EXPECT_EQ(WSPCOM.IERRW, 6003) << c.t;
    }
}

TEST(Conductivity, LiquidAndSteamValues) {
    WSPCOM.IERRW = 0;
    const If97State water = if97Region1(0.1e6, 25.0);
    EXPECT_NEAR(WSPCOND(1.0 / water.v, 25.0, 0.1e6), 0.607, 0.003);
    const If97State steam = if97Region2(0.1e6, 200.0);
    EXPECT_NEAR(WSPCOND(1.0 / steam.v, 200.0, 0.1e6), 0.0334, 0.0005);
    // 0 degC (273.15 K) is inside the first band
    const If97State cold = if97Region1(0.1e6, 0.0);
    EXPECT_GT(WSPCOND(1.0 / cold.v, 0.0, 0.1e6), 0.55);
    EXPECT_EQ(WSPCOM.IERRW, 0);
}

TEST(Conductivity, OutsideRangeGives6001WhileViscosityStaysValid) {
    MessageCapture capture;
    WSPCOM.IERRW = 0;
    const double rho = 2.0;
    EXPECT_EQ(WSPCOND(rho, 850.0, 1.0e6), 0.0);
    EXPECT_EQ(WSPCOM.IERRW, 6001);
    WSPCOM.IERRW = 0;
    EXPECT_GT(WSPVISC(rho, 850.0, 1.0e6), 0.0);
    EXPECT_EQ(WSPCOM.IERRW, 0);
}

TEST(Transport, DensityThatIsNoNumberIsRefused) {
    const double densities[] = {0.0, -1.0, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
    for (double rho : densities) {
        MessageCapture capture;
        WSPCOM.IERRW = 0;
        EXPECT_EQ(WSPVISC(rho, 100.0, 1.0e6), 0.0);
        EXPECT_EQ(WSPCOM.IERRW, 6003);
        WSPCOM.IERRW = 0;
        EXPECT_EQ(WSPCOND(rho, 100.0, 1.0e6), 0.0);
        EXPECT_EQ(WSPCOM.IERRW, 6001);
    }
}

TEST(Conductivity, SaturatedStatesAreToldByTheirDensity) {
    const double t = 300.0;
    const double ps = if97SaturationPressure(t);
    const double rhoVapour = 1.0 / if97Region2(ps, t).v;
    const double rhoLiquid = 1.0 / if97Region1(ps, t).v;

    WSPCOM.IERRW = 0;
    const double onLine = WSPCOND(rhoVapour, t, ps);
    // just below the line the search itself gives region 2
    const double justBelow = WSPCOND(1.0 / if97Region2(0.998 * ps, t).v, t, 0.998 * ps);
    EXPECT_EQ(WSPCOM.IERRW, 0);
    EXPECT_NEAR(onLine, justBelow, 0.01 * justBelow);
    EXPECT_GT(WSPCOND(rhoLiquid, t, ps), 5.0 * onLine);
    EXPECT_EQ(WSPCOM.IERRW, 0);

    MessageCapture capture;
    const double between = 0.5 * (rhoLiquid + rhoVapour);
    EXPECT_EQ(WSPCOND(between, t, ps), 0.0);
    EXPECT_EQ(WSPCOM.IERRW, 6002);
}

TEST(Conductivity, CriticalEnhancementNearTheCriticalPoint) {
    // Near the critical density above the critical temperature the
    // enhancement adds substantially to the background.
    WSPCOM.IERRW = 0;
    const double t = 380.0;
    const double rho = 322.0;
    const If97State state = if97Region3(rho, t);
    const double withEnhancement = WSPCOND(rho, t, state.p);
    EXPECT_EQ(WSPCOM.IERRW, 0);
    EXPECT_GT(withEnhancement, 0.2);
    EXPECT_LT(withEnhancement, 1.0);
}

TEST(SurfaceTension, ValuesAndTheSubstitutionAboveCritical) {
    EXPECT_NEAR(WSPSIGMA(25.0), 0.0720, 0.0001);
    EXPECT_NEAR(WSPSIGMA(100.0), 0.0589, 0.0001);
    EXPECT_NEAR(WSPSIGMA(400.0), 3.7e-6, 0.1e-6);
    EXPECT_EQ(WSPSIGMA(400.0), WSPSIGMA(373.85));
    // between the critical temperature and 374 degC there is no surface
    for (double t : {373.95, 373.97, 374.0}) {
        EXPECT_EQ(WSPSIGMA(t), 0.0) << t;
    }
}

}  // namespace
}  // namespace halvo::properties
