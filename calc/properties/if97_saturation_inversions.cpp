// Saturation pressure of a given entropy or enthalpy on one saturation line,
// and of a wet state given by entropy and dryness, by the zero finder.
#include <algorithm>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_solve.h"
#include "calc/properties/property_records.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {

namespace {
constexpr int kLiquid = 1;
constexpr int kVapour = 2;
constexpr int kWetPhase = 3;
constexpr int kInputCodeS = 4;
constexpr int kInputCodeH = 5;
constexpr int kInputCodeSX = 46;
constexpr int kVapourByEnthalpyRefused = 4014;

// The residuals evaluate the saturation line only inside these pressures.
constexpr double kMinTrialPressure = 617.32513;   // Pa
constexpr double kMaxTrialPressure = 21843360.0;  // Pa

constexpr if97::ZeroFinderSettings kEntropySettings{1e-6, 1e-6, 1e-4, 1e-4, 100};
constexpr if97::ZeroFinderSettings kMixtureSettings{1e-4, 1e-6, 1e-4, 1e-4, 100};

// The saturated liquid and vapour states at a trial pressure.
struct SaturatedPair {
    If97State liquid;
    If97State vapour;
};

SaturatedPair saturatedAt(double trialPressure)
{
    const double p = std::clamp(trialPressure, kMinTrialPressure, kMaxTrialPressure);
    const double tSat = if97SaturationTemperature(p);
    return {if97Region1(p, tSat), if97Region2(p, tSat)};
}

// Initial guesses of the saturation pressure, fitted in MPa; returned in Pa.
double liquidPressureGuessByEntropy(double s)
{
    const double x = s / 1000.0;
    double mpa;
    if (s >= 3900.0) mpa = (-6.4397 * x + 65.573) * x - 139.35;
    else if (s >= 2500.0) mpa = ((0.6463 * x - 1.4146) * x + 0.3992) * x + 0.0758;
    else if (s >= 800.0) mpa = (((0.1994 * x - 0.5764) * x + 0.6406) * x - 0.2217) * x + 0.0089;
    else mpa = ((0.0396 * x - 0.0117) * x + 0.0057) * x + 0.00054;
    return mpa * 1e6;
}

double vapourPressureGuessByEntropy(double s)
{
    const double x = s / 1000.0;
    // 81.697 enters as its single-precision value.
    constexpr double kB1 = 81.6969985961914;
    double mpa;
    if (s <= 5000.0) mpa = (-7.0776 * x + 58.818) * x - 97.779;
    else if (s <= 6500.0) mpa = ((-0.5534 * x + 14.3) * x - 121.56) * x + 339.49;
    else if (s <= 7500.0) mpa = (((0.7518 * x - 22.548) * x + 253.81) * x - 1271.1) * x + 2390.2;
    else mpa = (((0.0311 * x - 1.0803) * x + 14.0915) * x - kB1) * x + 177.645;
    return mpa * 1e6;
}

double liquidPressureGuessByEnthalpy(double h)
{
    const double x = h / 1e6;
    double mpa;
    if (h >= 800000.0) mpa = (((-6.1983 * x + 24.835) * x - 22.17) * x + 6.5931) * x - 0.2232;
    else mpa = (((3.373 * x - 0.61921) * x + 0.22365) * x + 0.00538) * x + 0.00063;
    return mpa * 1e6;
}
}  // namespace

double IF97PSXF(const double& p)
{
    const auto& target = IF97TGT.psx;
    const SaturatedPair sat = saturatedAt(p);
    return 1.0 - target.s / (target.x * sat.vapour.s + (1.0 - target.x) * sat.liquid.s);
}

double IF97PSSF(const double& p)
{
    const auto& target = IF97TGT.pss;
    const SaturatedPair sat = saturatedAt(p);
    return 1.0 - target.s / (target.phase == kLiquid ? sat.liquid.s : sat.vapour.s);
}

double IF97PSHF(const double& p)
{
    return 1.0 - IF97TGT.psh.h / saturatedAt(p).liquid.h;
}

void IF97PSX(const double& S, const double& X, double& P)
{
    IF97TGT.psx = {X, S};
    const double sLiquid = std::clamp((1.0 - X) * S, 1.0, 4150.0);
    const double sVapour = std::clamp(X * S, 4750.0, 9150.0);
    const double guess =
        0.5 * (liquidPressureGuessByEntropy(sLiquid) + vapourPressureGuessByEntropy(sVapour));
    if97::findZero([](double p) { return IF97PSXF(p); }, kMixtureSettings, guess, P, kWetPhase,
                   kInputCodeSX);
}

void IF97PSS(const int& PHASE, const double& S, double& P)
{
    if (PHASE != kLiquid && PHASE != kVapour) return;
    IF97TGT.pss = {PHASE, S};
    const double guess = PHASE == kLiquid ? liquidPressureGuessByEntropy(S)
                                          : vapourPressureGuessByEntropy(S);
    if97::findZero([](double p) { return IF97PSSF(p); }, kEntropySettings, guess, P, PHASE,
                   kInputCodeS);
}

void IF97PSH(const int& PHASE, const double& H, double& P)
{
    if (PHASE == kVapour) {
        WSPERR(kVapour, kInputCodeH, kVapourByEnthalpyRefused, 0.0, 0.0, 0.0);
        return;
    }
    if (PHASE != kLiquid) return;
    IF97TGT.psh = {PHASE, H};
    if97::findZero([](double p) { return IF97PSHF(p); }, kMixtureSettings,
                   liquidPressureGuessByEnthalpy(H), P, PHASE, kInputCodeH);
}

}  // namespace halvo::properties
