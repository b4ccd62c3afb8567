// Implicit-phase states whose region 3 or region 5 inversion used to end off
// the equation's root: the gap between the region 3 and region 2 equations
// on the 2-3 boundary, near-critical densities by (P, T), region 5 by (P, s)
// and (P, h). The expected values are the roots of the equations with the
// six-digit coefficient tables, found by Newton iteration in 40-digit
// decimal arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/properties/if97_basic.h"
#include "property_call.h"

namespace halvo::properties {
namespace {

using testing::kUntouched;
using testing::PropertyCall;

constexpr int kImplicit = 0;
constexpr int kCodePT = 21;
constexpr int kCodePS = 24;
constexpr int kCodePH = 25;

PropertyCall implicitCall(int icode) {
    PropertyCall c;
    c.phase = kImplicit;
    c.icode = icode;
    c.iunit = -1;  // no message unit: the texts have tests of their own
    return c;
}

// Which equation gave a state: region 3 writes F and not G, regions 2 and 5
// write G and not F.
int regionOf(const PropertyCall& c) {
    if (c.f != kUntouched && c.g == kUntouched) return 3;
    if (c.g != kUntouched && c.f == kUntouched) return 2;
    return 0;
}

// On the 2-3 boundary the region 3 value of h or s lies below the region 2
// value at these pressures (the six-digit tables leave a gap of up to
// 0.03 K there). A state in the gap has its region 3 root above the boundary
// temperature and its region 2 root below it: it takes the root of the
// region whose boundary value is nearer. The given values lie at 25, 45, 55
// and 75 % of the gap from the region 3 value; the last two rows are the
// states that returned 703 (their region 3 roots lie 0.0138 K and 0.0110 K
// above the boundary temperature of 577.12563 degC).
TEST(ImplicitPhaseStates, GapBetweenRegions3And2OnTheBoundaryTakesTheNearerRegionsRoot) {
    const struct {
        double p;
        double given;
        bool byEntropy;
        int region;
        double t;
    } cases[] = {
        {60e6, 2658388.580, false, 3, 512.025830},  // boundary temperature 512.018355
        {60e6, 2658431.146, false, 3, 512.031811},
        {60e6, 2658452.429, false, 2, 512.004890},
        {60e6, 2658494.995, false, 2, 512.010874},
        {60e6, 5048.562033, true, 3, 512.025496},
        {60e6, 5048.613819, true, 3, 512.031209},
        {60e6, 5048.639712, true, 2, 512.005493},
        {60e6, 5048.691499, true, 2, 512.011209},
        {92e6, 2781197.409, false, 3, 576.172280},  // boundary temperature 576.167406
        {92e6, 2781218.809, false, 3, 576.176180},
        {92e6, 2781229.509, false, 2, 576.158628},
        {92e6, 2781250.909, false, 2, 576.162529},
        {92e6, 5085.420986, true, 3, 576.171842},
        {92e6, 5085.443919, true, 3, 576.175391},
        {92e6, 5085.455385, true, 2, 576.159417},
        {92e6, 5085.478317, true, 2, 576.162967},
        {100e6, 2812890.782, false, 3, 590.003437},  // boundary temperature 590.000467
        {100e6, 2812903.294, false, 3, 590.005814},
        {100e6, 2812909.551, false, 2, 589.995123},
        {100e6, 2812922.063, false, 2, 589.997498},
        {100e6, 5097.928276, true, 3, 590.003022},
        {100e6, 5097.940745, true, 3, 590.005066},
        {100e6, 5097.946980, true, 2, 589.995870},
        {100e6, 5097.959449, true, 2, 589.997913},
        {92541589.88, 2783393.817, false, 2, 577.119482},
        {92541589.88, 5086.29492, true, 2, 577.118432},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << " Pa, " << (c.byEntropy ? "s " : "h ")
                                          << c.given);
        PropertyCall call = implicitCall(c.byEntropy ? kCodePS : kCodePH);
        call.p = c.p;
        (c.byEntropy ? call.s : call.h) = c.given;
        call.run();
        ASSERT_EQ(call.ierr, 0);
        EXPECT_EQ(regionOf(call), c.region);
        EXPECT_NEAR(call.t, c.t, 1e-3);
        EXPECT_NEAR(c.byEntropy ? call.s : call.h, c.given, 1e-9 * c.given);
        EXPECT_NEAR(call.p, c.p, 1e-9 * c.p);
    }
}

// Region 3 by (P, T) gives the density at which the equation meets the
// pressure to its rounding level: 0.7 % below the root, where the zero
// finder stops, is no longer taken.
TEST(ImplicitPhaseStates, Region3ByPressureAndTemperatureIsTheEquationsRoot) {
    PropertyCall call = implicitCall(kCodePT);
    call.p = 21991561.52;
    call.t = 373.684209;
    call.run();
    ASSERT_EQ(call.ierr, 0);
    EXPECT_NEAR(call.v, 3.587920731e-3, 1e-12);
    EXPECT_NEAR(call.p, 21991561.52, 1e-12 * 21991561.52);  // P recomputed from the density
}

// Near the critical point every (P, T) state that comes back is a root of
// the equation, whose recomputed pressure is the given one.
TEST(ImplicitPhaseStates, NearCriticalStatesByPressureAndTemperatureMeetThePressure) {
    int states = 0;
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const double p = 21.9e6 + i * 0.005e6;
            const double t = 373.6 + j * 0.01;
            SCOPED_TRACE(::testing::Message() << p << " Pa " << t << " degC");
            PropertyCall call = implicitCall(kCodePT);
            call.p = p;
            call.t = t;
            call.run();
            if (call.ierr != 0) continue;
            ++states;
            EXPECT_NEAR(call.p, p, 1e-12 * p);
            EXPECT_GT(call.cp, 0.0);
        }
    }
    EXPECT_GT(states, 1500);
}

// At 22.03 MPa and 373.825996 degC the pressure lies below the saturation
// pressure (22.0327 MPa), so the state is vapour; but the equation's
// isotherm stays below 22.029 MPa on the vapour side, and its only root is
// the liquid density 367.44 kg/m3. The zero finder stops at 286.5 kg/m3,
// next to the vapour spinodal, which is no root: no state is given (V holds
// the region 2 volume on the 2-3 boundary, the inversion's start).
TEST(ImplicitPhaseStates, Region3VapourDensityThatIsNoRootIsRefused) {
    PropertyCall call = implicitCall(kCodePT);
    call.p = 22.03e6;
    call.t = 373.825996;
    call.run();
    EXPECT_EQ(call.ierr, 704);
    EXPECT_EQ(call.p, 22.03e6);
    EXPECT_EQ(call.v, if97Region2(22.03e6, if97B23Temperature(22.03e6)).v);
    EXPECT_EQ(call.h, kUntouched);
    EXPECT_EQ(call.f, kUntouched);
}

// Below the critical pressure the implicit (P, h) and (P, s) searches bound
// the two-phase range by the region 3 roots at the saturation temperature:
// at 21.95 MPa h' = 1 991 349 and h'' = 2 169 378 J/kg, s' = 4263.85 and
// s'' = 4539.14 J/(kg K); at 21.725 MPa h'' = 2 242 779 J/kg. Up to 21.96 MPa
// the states just outside are liquid or vapour (they were reported wet while
// the bounds were the zero finder's densities); above it the isotherm of the
// saturation temperature stays just short of the pressure on the vapour
// side, and the wet states are still reported as wet.
TEST(ImplicitPhaseStates, TwoPhaseRangeNearTheCriticalPressure) {
    const struct {
        int icode;
        double p;
        double given;
        int ierr;
    } cases[] = {
        {kCodePH, 21.95e6, 1990000.0, 0},    {kCodePH, 21.95e6, 2170000.0, 0},
        {kCodePS, 21.95e6, 4262.0, 0},       {kCodePS, 21.95e6, 4541.0, 0},
        {kCodePH, 21.725e6, 2242000.0, 3004}, {kCodePH, 21.975e6, 2050000.0, 3004},
        {kCodePS, 21.975e6, 4290.0, 2003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.icode << " " << c.p << " Pa " << c.given);
        PropertyCall call = implicitCall(c.icode);
        call.p = c.p;
        (c.icode == kCodePS ? call.s : call.h) = c.given;
        call.run();
        EXPECT_EQ(call.ierr, c.ierr);
        if (c.ierr == 0) {
            EXPECT_NEAR(call.p, c.p, 1e-5 * c.p);  // the system solver's step tolerance
        }
    }
}

// Region 5 by (P, s) and (P, h): the temperature is the equation's root, not
// the zero finder's (it stopped 0.88 K short at the first state).
TEST(ImplicitPhaseStates, Region5ByPressureAndEntropyOrEnthalpyIsTheEquationsRoot) {
    const struct {
        int icode;
        double p;
        double given;
        double t;
    } cases[] = {
        {kCodePS, 96961.58, 11563.652, 1997.786715},
        {kCodePH, 96961.58, 7370000.0, 1997.626879},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.icode << " " << c.p << " Pa " << c.given);
        PropertyCall call = implicitCall(c.icode);
        call.p = c.p;
        (c.icode == kCodePS ? call.s : call.h) = c.given;
        call.run();
        ASSERT_EQ(call.ierr, 0);
        EXPECT_NEAR(call.t, c.t, 1e-5);
        EXPECT_EQ(call.v, if97Region5(c.p, call.t).v);
    }
}

}  // namespace
}  // namespace halvo::properties
