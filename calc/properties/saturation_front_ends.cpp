#include "calc/properties/saturation_front_ends.h"

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/property_records.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {
namespace {

constexpr int kLiquid = 1;
constexpr int kVapour = 2;

// Pressures at which the state is fixed where the inversions are not used.
constexpr double kLowFixedPressure = 620.0;     // Pa
constexpr double kHighFixedPressure = 22.0e6;   // Pa

// Input bands of the saturation inversions; outside them the pressure is fixed.
constexpr double kLiquidEntropyLow = 10.0, kLiquidEntropyHigh = 4100.0;     // J/(kg K)
constexpr double kVapourEntropyLow = 4800.0, kVapourEntropyHigh = 8500.0;   // J/(kg K)
constexpr double kLiquidEnthalpyLow = 800.0, kLiquidEnthalpyHigh = 1.9e6;   // J/kg

If97State saturatedState(int phase, double p, double t) {
    return phase == kLiquid ? if97Region1(p, t) : if97Region2(p, t);
}

// Pressure of saturated liquid or vapour with entropy S; false after an error.
bool pressureOfSaturationEntropy(int phase, double s, double& p) {
    const double t1 = if97SaturationTemperature(kSaturationMinPressure);
    const double t2 = if97SaturationTemperature(kSaturationMaxPressure);
    double lower = 0.0, upper = 0.0;
    if (phase == kLiquid) {
        lower = if97Region1(kSaturationMinPressure, t1).s;
        upper = if97Region1(kSaturationMaxPressure, t2).s;
    } else {
        lower = if97Region2(kSaturationMaxPressure, t2).s;
        upper = if97Region2(kSaturationMinPressure, t1).s;
    }
    if (!(s >= lower && s <= upper)) {
        WSPERR(phase, 4, 4003, lower, upper, s);
        return false;
    }
    if (phase == kLiquid) {
        if (s < kLiquidEntropyLow) p = kLowFixedPressure;
        else if (s > kLiquidEntropyHigh) p = kHighFixedPressure;
        else IF97PSS(phase, s, p);
    } else {
        if (s < kVapourEntropyLow) p = kHighFixedPressure;
        else if (s > kVapourEntropyHigh) p = kLowFixedPressure;
        else IF97PSS(phase, s, p);
    }
    return WSPCOM.IERRW == 0;
}

// Pressure of saturated liquid with enthalpy H; false after an error.
bool pressureOfSaturationEnthalpy(double h, double& p) {
    const double t1 = if97SaturationTemperature(kSaturationMinPressure);
    const double t2 = if97SaturationTemperature(kSaturationMaxPressure);
    const double lower = if97Region1(kSaturationMinPressure, t1).h;
    const double upper = if97Region1(kSaturationMaxPressure, t2).h;
    if (!(h >= lower && h <= upper)) {
        WSPERR(kLiquid, 5, 4004, lower, upper, h);
        return false;
    }
    if (h < kLiquidEnthalpyLow) p = kLowFixedPressure;
    else if (h > kLiquidEnthalpyHigh) p = kHighFixedPressure;
    else IF97PSH(kLiquid, h, p);
    return WSPCOM.IERRW == 0;
}

}  // namespace

bool saturationTemperatureInRange(double t) {
    const double kelvin = t + kKelvinOffset;
    return kelvin >= kSaturationMinTemperature + kKelvinOffset &&
           kelvin <= kSaturationMaxTemperature + kKelvinOffset;
}

bool saturationPressureInRange(double p) {
    return p >= kSaturationMinPressure && p <= kSaturationMaxPressure;
}

bool checkSaturationTemperature(int phase, int icode, double t) {
    if (saturationTemperatureInRange(t)) return true;
    WSPERR(phase, icode, 4001, kSaturationMinTemperature, kSaturationMaxTemperature, t);
    return false;
}

bool checkSaturationPressure(int phase, int icode, double p) {
    if (saturationPressureInRange(p)) return true;
    WSPERR(phase, icode, 4002, kSaturationMinPressure, kSaturationMaxPressure, p);
    return false;
}

void WSPSAT(const int& PHASE, const int& KIND, double& P, double& T, double& G, double& V,
            double& U, double& S, double& H, double& CP, double& CV, double& W) {
    const bool explicitPhase = PHASE == kLiquid || PHASE == kVapour;
    switch (KIND) {
        case 1:
            if (!checkSaturationTemperature(PHASE, KIND, T)) return;
            P = if97SaturationPressure(T);
            break;
        case 2:
            if (!checkSaturationPressure(PHASE, KIND, P)) return;
            T = if97SaturationTemperature(P);
            break;
        case 4: {
            if (!explicitPhase) return;
            double p = 0.0;
            if (!pressureOfSaturationEntropy(PHASE, S, p)) return;
            P = p;
            T = if97SaturationTemperature(P);
            break;
        }
        case 5: {
            if (!explicitPhase) return;
            if (PHASE == kVapour) {
                WSPERR(PHASE, KIND, 4014, 0.0, 0.0, 0.0);
                return;
            }
            double p = 0.0;
            if (!pressureOfSaturationEnthalpy(H, p)) return;
            P = p;
            T = if97SaturationTemperature(P);
            break;
        }
        default:
            return;
    }
    if (explicitPhase) writeGibbsState(saturatedState(PHASE, P, T), G, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
