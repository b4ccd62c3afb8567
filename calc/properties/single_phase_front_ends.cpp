#include "calc/properties/single_phase_front_ends.h"

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_input_codes.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_region_search.h"
#include "calc/properties/if97_solve.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_temperature_refinement.h"
#include "calc/properties/property_records.h"
#include "calc/properties/saturation_front_ends.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {
namespace {

constexpr int kOutsideRange = 1003;

constexpr double kExplicitPressureCeiling = 22.064e6;  // Pa
constexpr double kLiquidTemperatureTolerance = 1.01;   // times Tsat in degC
constexpr double kSteamTemperatureTolerance = 0.99;
constexpr double kLiquidPropertyTolerance = 1.001;     // times h' or s'
constexpr double kSteamPropertyTolerance = 0.999;      // times h'' or s''
constexpr double kSubregion2aCeiling = 4.0e6;          // Pa
constexpr double kSubregion2bcPressure = 6.55e6;       // Pa, (p, h) split
constexpr double kSubregion2bcEntropy = 5850.0;        // J/(kg K), (p, s) split

double region2BackwardTemperatureByEnthalpy(int subregion, double p, double h) {
    if (subregion == kSubregion2a) return if97T2aph(p, h);
    if (subregion == kSubregion2b) return if97T2bph(p, h);
    return if97T2cph(p, h);
}

double region2BackwardTemperatureByEntropy(int subregion, double p, double s) {
    if (subregion == kSubregion2a) return if97T2aps(p, s);
    if (subregion == kSubregion2b) return if97T2bps(p, s);
    return if97T2cps(p, s);
}

int steamSubregionByEnthalpy(double p, double h) {
    if (p <= kSubregion2aCeiling) return kSubregion2a;
    if (p <= kSubregion2bcPressure) return kSubregion2b;
    return h >= if97B2bcEnthalpy(p) ? kSubregion2b : kSubregion2c;
}

int steamSubregionByEntropy(double p, double s) {
    if (p <= kSubregion2aCeiling) return kSubregion2a;
    return s >= kSubregion2bcEntropy ? kSubregion2b : kSubregion2c;
}

bool explicitPressureAccepted(int phase, int icode, double p) {
    if (p <= kExplicitPressureCeiling) return true;
    WSPERR(phase, icode, 1001, kExplicitPressureCeiling, 0.0, p);
    return false;
}

// Region 1 or 2 by (p, h): T from the backward equation, refined; H is kept.
// False when no state of the region has the enthalpy.
bool regionStateByEnthalpy(int region, int subregion, double p, double h, double& T, double& G,
                           double& V, double& U, double& S, double& CP, double& CV, double& W) {
    const double guess = region == 1 ? if97T1ph(p, h) : region2BackwardTemperatureByEnthalpy(subregion, p, h);
    const auto state = if97::refinedGibbsState(region, p, h, guess, false);
    if (!state) return false;
    double unusedH = 0.0;
    T = state->t;
    writeGibbsState(*state, G, V, U, S, unusedH, CP, CV, W);
    return true;
}

// Region 1 or 2 by (p, s): T from the backward equation, refined; S is rewritten.
// False when no state of the region has the entropy.
bool regionStateByEntropy(int region, int subregion, double p, double s, double& T, double& G,
                          double& V, double& U, double& S, double& H, double& CP, double& CV,
                          double& W) {
    const double guess = region == 1 ? if97T1ps(p, s) : region2BackwardTemperatureByEntropy(subregion, p, s);
    const auto state = if97::refinedGibbsState(region, p, s, guess, true);
    if (!state) return false;
    T = state->t;
    writeGibbsState(*state, G, V, U, S, H, CP, CV, W);
    return true;
}

// The implicit phase found no region and reported nothing: the state lies
// outside IF97 (below the triple-point pressure).
void reportNoRegion(int icode, double p, double value) {
    WSPERR(kImplicitPhase, icode, kOutsideRange, p, value, value);
}

}  // namespace

void WSPPT(const int& PHASE, double& P, const double& T, double& G, double& F, double& V,
           double& U, double& S, double& H, double& CP, double& CV, double& W) {
    if (PHASE == kLiquidPhase || PHASE == kSteamPhase) {
        if (!explicitPressureAccepted(PHASE, kInputCodePT, P)) return;
        const double tsat = if97SaturationTemperature(P);
        if (PHASE == kLiquidPhase && T > kLiquidTemperatureTolerance * tsat) {
            WSPERR(PHASE, kInputCodePT, 1002, tsat, 0.0, T);
            return;
        }
        if (PHASE == kSteamPhase && kSteamTemperatureTolerance * tsat > T) {
            WSPERR(PHASE, kInputCodePT, 1003, tsat, 0.0, T);
            return;
        }
        writeGibbsState(if97::gibbsRegionState(PHASE, P, T), G, V, U, S, H, CP, CV, W);
        return;
    }
    if (PHASE != kImplicitPhase) return;
    int region = 0;
    IF97RGPT(P, T, region);
    if (WSPCOM.IERRW != 0) return;
    switch (region) {
        case 1: writeGibbsState(if97Region1(P, T), G, V, U, S, H, CP, CV, W); break;
        case 2: writeGibbsState(if97Region2(P, T), G, V, U, S, H, CP, CV, W); break;
        case 5: writeGibbsState(if97Region5(P, T), G, V, U, S, H, CP, CV, W); break;
        case 3: IF97R3PT(P, T, G, F, V, U, S, H, CP, CV, W); break;
        case 4: WSPERR(PHASE, kInputCodePT, 1000, P, T, 0.0); break;
        default: reportNoRegion(kInputCodePT, P, T); break;
    }
}

void WSPPH(const int& PHASE, double& P, double& H, double& T, double& G, double& F, double& V,
           double& U, double& S, double& CP, double& CV, double& W) {
    if (PHASE == kLiquidPhase || PHASE == kSteamPhase) {
        if (!explicitPressureAccepted(PHASE, kInputCodePH, P)) return;
        const double tsat = if97SaturationTemperature(P);
        const double hsat = if97::gibbsRegionState(PHASE, P, tsat).h;
        if (PHASE == kLiquidPhase && H > kLiquidPropertyTolerance * hsat) {
            WSPERR(PHASE, kInputCodePH, 3002, hsat, 0.0, H);
            return;
        }
        if (PHASE == kSteamPhase && kSteamPropertyTolerance * hsat > H) {
            WSPERR(PHASE, kInputCodePH, 3003, hsat, 0.0, H);
            return;
        }
        const int subregion = PHASE == kSteamPhase ? steamSubregionByEnthalpy(P, H) : 0;
        if (!regionStateByEnthalpy(PHASE, subregion, P, H, T, G, V, U, S, CP, CV, W))
            if97::reportZeroFinderFailure(PHASE, kInputCodePH);
        return;
    }
    if (PHASE != kImplicitPhase) return;
    int region = 0, subregion = 0;
    IF97RGPH(P, H, region, subregion);
    if (WSPCOM.IERRW != 0) return;
    switch (region) {
        case 1:
        case 2:
            if (!regionStateByEnthalpy(region, subregion, P, H, T, G, V, U, S, CP, CV, W))
                if97::reportZeroFinderFailure(PHASE, kInputCodePH);
            break;
        case 3: IF97R3PH(P, H, T, G, F, V, U, S, CP, CV, W); break;
        case 5: IF97T5PH(P, H, T, G, F, V, U, S, CP, CV, W); break;
        case 4: WSPERR(PHASE, kInputCodePH, 3000, P, H, 0.0); break;
        default: reportNoRegion(kInputCodePH, P, H); break;
    }
}

void WSPPS(const int& PHASE, double& P, double& S, double& T, double& G, double& F, double& V,
           double& U, double& H, double& CP, double& CV, double& W) {
    if (PHASE == kLiquidPhase || PHASE == kSteamPhase) {
        if (!explicitPressureAccepted(PHASE, kInputCodePS, P)) return;
        const double tsat = if97SaturationTemperature(P);
        const double ssat = if97::gibbsRegionState(PHASE, P, tsat).s;
        if (PHASE == kLiquidPhase && S > kLiquidPropertyTolerance * ssat) {
            WSPERR(PHASE, kInputCodePS, 2002, ssat, 0.0, S);
            return;
        }
        if (PHASE == kSteamPhase && kSteamPropertyTolerance * ssat > S) {
            WSPERR(PHASE, kInputCodePS, 2003, ssat, 0.0, S);
            return;
        }
        const int subregion = PHASE == kSteamPhase ? steamSubregionByEntropy(P, S) : 0;
        if (!regionStateByEntropy(PHASE, subregion, P, S, T, G, V, U, S, H, CP, CV, W))
            if97::reportZeroFinderFailure(PHASE, kInputCodePS);
        return;
    }
    if (PHASE != kImplicitPhase) return;
    int region = 0, subregion = 0;
    IF97RGPS(P, S, region, subregion);
    if (WSPCOM.IERRW != 0) return;
    switch (region) {
        case 1:
        case 2:
            if (!regionStateByEntropy(region, subregion, P, S, T, G, V, U, S, H, CP, CV, W))
                if97::reportZeroFinderFailure(PHASE, kInputCodePS);
            break;
        case 3: IF97R3PS(P, S, T, G, F, V, U, H, CP, CV, W); break;
        case 5: IF97T5PS(P, S, T, G, F, V, U, H, CP, CV, W); break;
        case 4: WSPERR(PHASE, kInputCodePS, 2000, P, S, 0.0); break;
        default: reportNoRegion(kInputCodePS, P, S); break;
    }
}

}  // namespace halvo::properties
