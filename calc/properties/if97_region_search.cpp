// Region of a (p, T), (p, h) or (p, s) state for the implicit phase.
#include "calc/properties/if97_region_search.h"

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_input_codes.h"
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

bool onSaturationLine(double p)
{
    return p >= kTriplePointPressure && p <= kCriticalPressure;
}

// Which quantity a (p, h) or (p, s) search compares.
enum class Given { Enthalpy, Entropy };

double quantity(const If97State& st, Given given)
{
    return given == Given::Enthalpy ? st.h : st.s;
}

// The common part of the (p, h) and (p, s) searches: region 1, 2, 3 or 5, or
// 0 when none holds the state (after reporting it).
int searchByPressureAnd(double p, double x, Given given)
{
    const int inputCode = given == Given::Enthalpy ? kInputCodePH : kInputCodePS;
    if (p <= kHighTemperatureMaxPressure) {
        const double low = quantity(if97Region5(p, kRegion25Temperature), given);
        const double high = quantity(if97Region5(p, kRegion5MaxTemperature), given);
        if (low <= x && x <= high) return 5;
    }
    if (onSaturationLine(p)) {
        const double tSat = if97SaturationTemperature(p);
        const double liquid = quantity(if97Region1(p, tSat), given);
        const double vapour = quantity(if97Region2(p, tSat), given);
        if (x <= liquid) return 1;
        if (x >= vapour) return 2;
        WSPERR(kImplicitPhase, inputCode, given == Given::Enthalpy ? kWetByEnthalpy : kWetByEntropy,
               liquid, vapour, x);
        return 0;
    }
    if (p > kCriticalPressure) {
        const double boundary13 = quantity(if97Region1(p, kRegion13Temperature), given);
        const double boundary23 = quantity(if97Region2(p, if97B23Temperature(p)), given);
        if (x <= boundary13) return 1;
        if (x <= boundary23) return 3;
        return 2;
    }
    // Below the triple-point pressure and outside region 5: no region of IF97
    // holds the state, which is an error rather than a silent empty result.
    WSPERR(kImplicitPhase, inputCode, kOutsideRange, p, x, x);
    return 0;
}
}  // namespace

void IF97RGPT(const double& P, const double& T, int& REGION)
{
    const bool inRange = P > 0.0 && ((T >= 0.0 && T <= kRegion25Temperature &&
                                      P <= kLowTemperatureMaxPressure) ||
                                     (T > kRegion25Temperature && T <= kRegion5MaxTemperature &&
                                      P <= kHighTemperatureMaxPressure));
    // Below 350 degC a pressure under the triple-point pressure lies outside
    // IF97 as well.
    if (!inRange || (T <= kRegion13Temperature && P < kTriplePointPressure)) {
        WSPERR(kImplicitPhase, kInputCodePT, kOutsideRange, P, T, T);
        return;
    }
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
