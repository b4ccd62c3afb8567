#include "calc/models/isenexp.h"

#include <gtest/gtest.h>

#include "calc/models/property_call.h"
#include "calc/properties/water_steam_prop.h"
#include "error_capture.h"

namespace halvo::models {
namespace {

constexpr int kUnit = 15;

// The exponent of a state from its speed of sound: k = w^2/(p v).
double exponentFromSoundSpeed(int icode, double p, double t) {
    double x = 0, g = 0, f = 0, v = 0, u = 0, s = 0, h = 0, cp = 0, cv = 0, w = 0, visc = 0, cond = 0, sigma = 0;
    int ierr = 0;
    properties::WATERSTEAMPROP(kSteam, icode, x, p, t, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, kUnit);
    EXPECT_EQ(ierr, 0);
    return w * w / (p * v);
}

TEST(IsentropicExponent, AgreesWithTheSpeedOfSound) {
    testing::MessageCapture messages(kUnit);
    struct Case {
        double p, t;
    };
    for (const Case c : {Case{1.0e6, 300.0}, Case{7.0e6, 400.0}, Case{0.2e6, 150.0}, Case{16.0e6, 500.0}}) {
        int ierr = -1;
        const double k = ISENEXP(kSuperheatedSteam, c.p, c.t, ierr, kUnit);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(k, exponentFromSoundSpeed(kStateByPT, c.p, c.t), 0.01 * k) << c.p << " " << c.t;
        EXPECT_GT(k, 1.1);
        EXPECT_LT(k, 1.4);
    }
    for (double p : {0.5e6, 3.0e6, 10.0e6}) {
        int ierr = -1;
        const double k = ISENEXP(kSaturatedSteam, p, 0.0, ierr, kUnit);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(k, exponentFromSoundSpeed(kSaturationByP, p, 0.0), 0.015 * k) << p;
    }
}

TEST(IsentropicExponent, SuperheatedAtOrBelowSaturationIsSaturatedVapour) {
    testing::MessageCapture messages(kUnit);
    const double p = 4.0e6;
    const PropertyState saturation = waterSteam({.phase = kSteam, .icode = kSaturationByP, .P = p}, kUnit);
    int ierr = -1;
    const double saturated = ISENEXP(kSaturatedSteam, p, 0.0, ierr, kUnit);
    EXPECT_EQ(ISENEXP(kSuperheatedSteam, p, saturation.T, ierr, kUnit), saturated);
    EXPECT_EQ(ISENEXP(kSuperheatedSteam, p, saturation.T - 50.0, ierr, kUnit), saturated);
    EXPECT_NE(ISENEXP(kSuperheatedSteam, p, saturation.T + 1.0, ierr, kUnit), saturated);
    EXPECT_EQ(ierr, 0);
}

TEST(IsentropicExponent, PropertyFailureIsReported) {
    testing::MessageCapture messages(kUnit);
    int ierr = 0;
    ISENEXP(kSaturatedSteam, 30.0e6, 0.0, ierr, kUnit);  // no saturation above the critical point
    EXPECT_NE(ierr, 0);
    EXPECT_NE(messages.text().find("ERROR"), std::string::npos);
}

}  // namespace
}  // namespace halvo::models
