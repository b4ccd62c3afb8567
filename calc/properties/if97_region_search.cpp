// Region of a (p, T), (p, h) or (p, s) state for the implicit phase.
#include "calc/properties/if97_region_search.h"

#include <cmath>

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_input_codes.h"
#include "calc/properties/if97_region3_states.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {

namespace {
constexpr int kOutsideRange = 1003;
constexpr int kWetByEntropy = 2003;
constexpr int kWetByEnthalpy = 3004;

constexpr double kTriplePointPressure = 611.213;       // Pa, lowest pressure of the saturation line
constexpr double kLowTemperatureMaxPressure = 100e6;   // Pa, up to 800 degC
constexpr double kHighTemperatureMaxPressure = 10e6;   // Pa, above 800 degC (region 5)
constexpr double kRegion13Temperature = 350.0;         // degC (623.15 K)
constexpr double kRegion23MaxTemperature = 590.0;      // degC (863.15 K)
constexpr double kRegion25Temperature = 800.0;         // degC (1073.15 K)
constexpr double kRegion5MaxTemperature = 2000.0;      // degC (2273.15 K)
constexpr double kSubregion2aMaxPressure = 4e6;        // Pa
constexpr double kSubregion2bMinPressureForBC = 6.55e6;  // Pa, 2b below it whatever the enthalpy
constexpr double kSubregion2bcEntropy = 5850.0;        // J/(kg K)
// Relative distance below the region 2 value on the 2-3 boundary beyond which
// a state lies below the region 3 value there too: ten times the largest gap.
constexpr double kBoundaryGapBound = 1e-3;

// Which quantity a (p, h) or (p, s) search compares.
enum class Given { Enthalpy, Entropy };

double quantity(const If97State& st, Given given)
{
    return given == Given::Enthalpy ? st.h : st.s;
}

void reportWetState(Given given, double liquid, double vapour, double x)
{
    const int inputCode = given == Given::Enthalpy ? kInputCodePH : kInputCodePS;
    WSPERR(kImplicitPhase, inputCode, given == Given::Enthalpy ? kWetByEnthalpy : kWetByEntropy,
           liquid, vapour, x);
}

// The six-digit tables leave the region 3 and region 2 equations slightly
// apart on the 2-3 boundary: at most pressures the region 3 value there lies
// below the region 2 one, and a state between the two has its region 3 root
// above the boundary temperature and its region 2 root below it. True for
// such a state whose value lies nearer the region 2 value, so that the root
// taken lies at most half the gap outside its region.
bool nearerRegion2InBoundaryGap(double p, double t23, double x, double region2Value, Given given)
{
    // Cheap test first: the gap is at most about 1e-4 of the value (213 J/kg
    // in h, 0.26 J/(kg K) in s between 16.5 and 100 MPa).
    if (region2Value - x > kBoundaryGapBound * std::fabs(region2Value)) return false;
    const auto region3 = if97::region3StateAt(p, t23, if97::DensitySide::FromPressure);
    if (!region3) return false;
    const double region3Value = quantity(*region3, given);
    return x > region3Value && region2Value - x < x - region3Value;
}

// Above the saturation pressure of 350 degC the states between region 1 at
// 350 degC and region 2 on the 2-3 boundary belong to region 3 (apart from
// the upper part of the gap on the boundary, which goes to region 2),
// outside the two-phase range that the region 3 saturated states bound (up
// to the critical pressure). 0 after reporting a wet state.
int searchAbove13Boundary(double p, double x, Given given)
{
    if (x <= quantity(if97Region1(p, kRegion13Temperature), given)) return 1;
    const double t23 = if97B23Temperature(p);
    const double region2Value = quantity(if97Region2(p, t23), given);
    if (x > region2Value || nearerRegion2InBoundaryGap(p, t23, x, region2Value, given)) return 2;
    if (p > kCriticalPressure) return 3;
    // Where the saturated densities cannot be told apart (at the critical
    // point) the two-phase range is empty.
    if (const auto saturation = if97::region3Saturation(p)) {
        const double liquid = quantity(saturation->liquid, given);
        const double vapour = quantity(saturation->vapour, given);
        if (liquid < x && x < vapour) {
            reportWetState(given, liquid, vapour, x);
            return 0;
        }
    }
    return 3;
}

// The common part of the (p, h) and (p, s) searches: region 1, 2, 3 or 5, or
// 0 when none holds the state (after reporting a wet state).
int searchByPressureAnd(double p, double x, Given given)
{
    if (p <= kHighTemperatureMaxPressure) {
        const double low = quantity(if97Region5(p, kRegion25Temperature), given);
        const double high = quantity(if97Region5(p, kRegion5MaxTemperature), given);
        if (low <= x && x <= high) return 5;
    }
    if (p > if97SaturationPressure(kRegion13Temperature)) return searchAbove13Boundary(p, x, given);
    if (p < kTriplePointPressure) return 0;
    const double tSat = if97SaturationTemperature(p);
    const double liquid = quantity(if97Region1(p, tSat), given);
    const double vapour = quantity(if97Region2(p, tSat), given);
    if (x <= liquid) return 1;
    if (x >= vapour) return 2;
    reportWetState(given, liquid, vapour, x);
    return 0;
}
}  // namespace

void IF97RGPT(const double& P, const double& T, int& REGION)
{
    const bool inRange = P > 0.0 && ((T >= 0.0 && T <= kRegion25Temperature &&
                                      P <= kLowTemperatureMaxPressure) ||
                                     (T > kRegion25Temperature && T <= kRegion5MaxTemperature &&
                                      P <= kHighTemperatureMaxPressure));
    if (!inRange) {
        WSPERR(kImplicitPhase, kInputCodePT, kOutsideRange, P, T, T);
        return;
    }
    // Below the triple-point pressure up to 350 degC: no region, no report.
    if (T <= kRegion13Temperature && P < kTriplePointPressure) return;
    if (T <= kRegion13Temperature) {
        if (P > kCriticalPressure) {
            REGION = 1;
            return;
        }
        const double pSat = if97SaturationPressure(T);
        if (P <= 0.999 * pSat) REGION = 2;
        else if (P < 1.001 * pSat) REGION = 4;
        else REGION = 1;
    } else if (T <= kRegion23MaxTemperature) {
        REGION = P <= if97B23Pressure(T) ? 2 : 3;
    } else {
        REGION = T <= kRegion25Temperature ? 2 : 5;
    }
}

void IF97RGPH(const double& P, const double& H, int& REGION, int& SUBREGION)
{
    const int region = searchByPressureAnd(P, H, Given::Enthalpy);
    if (region == 0) return;
    REGION = region;
    if (region != 2) return;
    if (P <= kSubregion2aMaxPressure) SUBREGION = kSubregion2a;
    else if (P <= kSubregion2bMinPressureForBC) SUBREGION = kSubregion2b;
    else SUBREGION = H >= if97B2bcEnthalpy(P) ? kSubregion2b : kSubregion2c;
}

void IF97RGPS(const double& P, const double& S, int& REGION, int& SUBREGION)
{
    const int region = searchByPressureAnd(P, S, Given::Entropy);
    if (region == 0) return;
    REGION = region;
    if (region != 2) return;
    if (P <= kSubregion2aMaxPressure) SUBREGION = kSubregion2a;
    else SUBREGION = S >= kSubregion2bcEntropy ? kSubregion2b : kSubregion2c;
}

}  // namespace halvo::properties
