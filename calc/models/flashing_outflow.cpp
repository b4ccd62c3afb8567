#include "calc/models/flashing_outflow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/models/global_records.h"
#include "calc/models/isenexp.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/property_call.h"

namespace halvo::models {
namespace {

// The flashing model takes the wall roughness in single precision.
constexpr double kFlashingWallRoughness = static_cast<double>(8e-5f);

bool failed(std::int32_t code) {
    if (code == 0) return false;
    FLOWCOM.IERRF = code;
    return true;
}

struct Saturation {
    double vLiquid, hLiquid, vVapour, hVapour;
};

bool saturationAt(double p, Saturation& s) {
    const PropertyState liquid = waterSteam({.phase = kLiquid, .icode = kSaturationByP, .P = p}, FLOWCOM.IUNIT);
    if (failed(liquid.IERR)) return false;
    const PropertyState vapour = waterSteam({.phase = kSteam, .icode = kSaturationByP, .P = p}, FLOWCOM.IUNIT);
    if (failed(vapour.IERR)) return false;
    s = {liquid.V, liquid.H, vapour.V, vapour.H};
    return true;
}

bool saturatedSteamExponent(double p, double& k) {
    std::int32_t ierr = 0;
    k = ISENEXP(kSaturatedSteam, p, 0.0, ierr, FLOWCOM.IUNIT);
    return !failed(ierr);
}

// Shared by both models: the pipe flow of the trial point, the choked exit
// and the three residuals. exitArea is the total exit area; openingRatio
// is A1/A3 with a flow limiter and 0 without.
bool flashingResiduals(std::span<const double> X, std::span<double> F, double exitArea, double openingRatio) {
    FlowCom& c = FLOWCOM;
    c.IERRF = 0;
    c.G = X[0];
    const double n = X[1];
    const double beta = X[2];

    const PropertyState water = waterSteam(
        {.phase = kLiquid, .icode = kStateByPT, .P = c.PRES0, .T = c.TEMP0 - kCelsiusOffset, .transport = true},
        c.IUNIT);
    if (failed(water.IERR)) return false;
    const double rho0 = 1.0 / water.V;
    const double h0 = water.H;

    const double u1 = c.G / (rho0 * c.A1);
    const double reynolds = u1 * c.DINT * rho0 / water.VISC;
    const double frictionBase = kFlashingWallRoughness / c.DINT + kReynoldsCoefficient / std::abs(reynolds);
    const double friction =
        effectiveFriction(kFrictionCoefficient * std::pow(frictionBase, 0.25), c.N_BEND, c.DINT, c.LENGTH);
    const double pipeLoss = friction * c.LENGTH / c.DINT;
    const double head1 = 0.5 * rho0 * u1 * u1;
    c.PRES1 = c.PRES0;
    c.PRES2 = c.PRES1 - pipeLoss * head1;
    c.PRES1ST = c.PRES1 - head1;
    c.PRES2ST = c.PRES2 - head1;
    if (openingRatio > 0.0) {
        const double u3 = u1 * openingRatio;
        c.PRES3 = c.PRES2;
        c.PRES3ST = c.PRES3 - 0.5 * rho0 * u3 * u3;
    }

    const double exitRatio = c.A1 / exitArea;
    const double aheadOfExit = pipeLoss + kLimiterInletLoss * openingRatio * openingRatio;
    const double total = aheadOfExit + exitRatio * exitRatio;
    const double incompressible = std::sqrt(2.0 * (c.PRES0 - c.PAMB) / (total * rho0));
    const double exitVelocity = std::min(u1, incompressible);
    c.PRESC = std::max(c.PRES0 - 0.5 * rho0 * exitVelocity * exitVelocity * aheadOfExit, c.PAMB);

    const double nUsed = std::max(n, kLowestMixtureExponent);
    const double eps = criticalPressureRatio(nUsed);
    c.PRESCST = c.PRESC * eps;
    const double pc = clampFlashingPressure(c.PRESCST);
    Saturation s{};
    if (!saturationAt(pc, s)) return false;
    const double vm =
        s.vLiquid * s.vVapour / (s.vVapour - std::min(beta, kLargestVapourFraction) * (s.vVapour - s.vLiquid));
    c.UC = std::sqrt(nUsed * c.PRESCST * vm);
    const double dryness = (h0 - s.hLiquid - 0.5 * c.UC * c.UC) / (s.hVapour - s.hLiquid);
    double ks = 0.0;
    if (!saturatedSteamExponent(pc, ks)) return false;
    const double criticalFlux = std::sqrt(n * c.PRESCST / vm);
    const double homogeneousFraction = 1.0 / ((1.0 - dryness) / dryness * (s.vLiquid / s.vVapour) + 1.0);

    F[0] = 1.0 - c.G / (exitArea * criticalFlux);
    F[1] = 1.0 - n / mixtureExponent(ks, eps, beta);
    F[2] = 1.0 - beta / homogeneousFraction;
    return true;
}

}  // namespace

double clampFlashingPressure(double p) { return std::min(std::max(p, kLowestFlashingPressure), kHighestFlashingPressure); }

double criticalPressureRatio(double n) { return std::pow(2.0 / (n + 1.0), n / (n - 1.0)); }

double mixtureExponent(double k, double eps, double beta) {
    const double a = 1.0 / beta - 1.0;
    return (2.0 * (k - 1.0) * (1.0 / eps - 1.0) * a + k) / ((k - 1.0) * (a * a + 1.0) * beta - k + 2.0);
}

bool FCNFLO5(std::span<const double> X, std::span<double> F) {
    return flashingResiduals(X, F, FLOWCOM.AC * NBLEED, FLOWCOM.A1 / FLOWCOM.A3);
}

bool FCNFLO6(std::span<const double> X, std::span<double> F) { return flashingResiduals(X, F, FLOWCOM.AC, 0.0); }

double FCNFLO7(double X) {
    FLOWCOM.IERRF = 0;
    const double n = std::max(X, kLowestMixtureExponent);
    double ks = 0.0;
    if (!saturatedSteamExponent(clampFlashingPressure(FLOWCOM.PRES0), ks))
        return std::numeric_limits<double>::quiet_NaN();
    return 1.0 - n / mixtureExponent(ks, criticalPressureRatio(n), BETACR);
}

}  // namespace halvo::models
