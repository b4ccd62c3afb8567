#include "calc/models/steam_outflow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "calc/models/agggf.h"
#include "calc/models/fanno_relation.h"
#include "calc/models/global_records.h"
#include "calc/models/isenexp.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/property_call.h"
#include "calc/properties/saturation_front_ends.h"

namespace halvo::models {
namespace {

// Gas-dynamic functions of one section.
struct Section {
    double lambda, q, pi, eps;
};

// The state of the pipe shared by both models at one trial point.
struct PipeState {
    double k;          // isentropic exponent
    double m;          // mass-flow constant of the ideal gas
    double aCritical;  // critical speed of sound
    double sqrtT0;
    std::array<Section, 3> sections;
};

bool failed(std::int32_t code) {
    if (code == 0) return false;
    FLOWCOM.IERRF = code;
    return true;
}

bool gasFunction(double lambda, double k, int ifunc, double& value) {
    value = AGGGF(lambda, k, ifunc);
    return !failed(AGGGFCOM.IERRA);
}

bool sectionOf(double lambda, double k, Section& s) {
    s.lambda = lambda;
    return gasFunction(lambda, k, 6, s.q) && gasFunction(lambda, k, 5, s.pi) && gasFunction(lambda, k, 4, s.eps);
}

// The exponent and the viscosity depend on the stagnation state alone,
// which stays the same through the many evaluations of a solve: each is
// kept from its last successful call with the state it belongs to.
struct Stagnation {
    std::int32_t KSTEAM;
    double PRES0, TEMP0;
    bool operator==(const Stagnation&) const = default;
};

Stagnation currentStagnation() { return {STEAMCOM.KSTEAM, FLOWCOM.PRES0, FLOWCOM.TEMP0}; }

// A value of the stagnation state and the state it was computed for.
struct KeptValue {
    std::optional<Stagnation> state;
    double value = 0.0;
};

thread_local KeptValue keptExponent;
thread_local KeptValue keptViscosity;

// The value kept for the current stagnation state, else the one `compute`
// gives (false where it fails), then kept.
template <class Compute>
bool keptOrComputed(KeptValue& kept, double& value, Compute compute) {
    const Stagnation state = currentStagnation();
    if (kept.state == state) {
        value = kept.value;
        return true;
    }
    if (!compute(value)) return false;
    kept = {state, value};
    return true;
}

bool exponent(double& k) {
    return keptOrComputed(keptExponent, k, [](double& value) {
        const FlowCom& c = FLOWCOM;
        std::int32_t ierr = 0;
        if (STEAMCOM.KSTEAM == 1) value = ISENEXP(kSaturatedSteam, c.PRES0, 0.0, ierr, c.IUNIT);
        else value = ISENEXP(kSuperheatedSteam, c.PRES0, c.TEMP0 - kCelsiusOffset, ierr, c.IUNIT);
        return !failed(ierr);
    });
}

// Steps shared by both models: exponent, flow rate, pipe pressures.
bool pipeState(std::span<const double> x, int sectionCount, PipeState& s) {
    FlowCom& c = FLOWCOM;
    c.IERRF = 0;
    if (!exponent(s.k)) return false;
    const double k = s.k;
    s.m = std::sqrt(1.0 / kSteamGasConstant) * std::sqrt(k * std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)));
    s.aCritical = std::sqrt(2.0 * k / (k + 1.0) * kSteamGasConstant * c.TEMP0);
    s.sqrtT0 = std::sqrt(c.TEMP0);
    for (int i = 0; i < sectionCount; ++i) {
        const double lambda = std::max(x[static_cast<std::size_t>(i)], kMinimumVelocityCoefficient);
        if (!sectionOf(lambda, k, s.sections[static_cast<std::size_t>(i)])) return false;
    }
    const Section& s1 = s.sections[0];
    const Section& s2 = s.sections[1];
    c.G = s.m * c.PRES0 * c.A1 * s1.q / s.sqrtT0;
    c.PRES1 = c.PRES0;
    c.PRES2 = c.G / (s.m * c.A2 * s2.q) * s.sqrtT0;
    c.PRES1ST = c.PRES1 * s1.pi;
    c.PRES2ST = c.PRES2 * s2.pi;
    return true;
}

double density(double totalPressure, const Section& s) {
    return totalPressure / (kSteamGasConstant * FLOWCOM.TEMP0) * s.eps;
}

// The stagnation state with its viscosity. Saturated steam is asked for by
// its temperature; where that temperature lies above the saturation line's
// temperature range (pressures above about 16.5 MPa) the same saturated
// vapour is asked for by its pressure.
PropertyState stagnationWithViscosity() {
    const FlowCom& c = FLOWCOM;
    const double t = c.TEMP0 - kCelsiusOffset;
    if (STEAMCOM.KSTEAM != 1)
        return waterSteam({.phase = kSteam, .icode = kStateByPT, .P = c.PRES0, .T = t, .transport = true}, c.IUNIT);
    if (properties::saturationTemperatureInRange(t))
        return waterSteam({.phase = kSteam, .icode = kSaturationByT, .T = t, .transport = true}, c.IUNIT);
    return waterSteam({.phase = kSteam, .icode = kSaturationByP, .P = c.PRES0, .transport = true}, c.IUNIT);
}

bool stagnationViscosity(double& viscosity) {
    return keptOrComputed(keptViscosity, viscosity, [](double& value) {
        const PropertyState stagnation = stagnationWithViscosity();
        value = stagnation.VISC;
        return !failed(stagnation.IERR);
    });
}

// The friction parameter 2k/(k+1) lambda_e L/D of the pipe, lambda_e from
// the Reynolds number of the mean section velocity and density.
bool pipeFrictionParameter(const PipeState& s, double& parameter) {
    const FlowCom& c = FLOWCOM;
    const Section& s1 = s.sections[0];
    const Section& s2 = s.sections[1];
    const double meanDensity = 0.5 * (density(c.PRES1, s1) + density(c.PRES2, s2));
    double viscosity = 0.0;
    if (!stagnationViscosity(viscosity)) return false;
    const double meanVelocity = 0.5 * (s.aCritical * s1.lambda + s.aCritical * s2.lambda);
    const double reynolds = meanVelocity * c.DINT / (viscosity / meanDensity);
    const double friction = effectiveFriction(frictionFactor(c.DINT, reynolds), c.N_BEND, c.DINT, c.LENGTH);
    parameter = 2.0 * s.k / (s.k + 1.0) * friction * c.LENGTH / c.DINT;
    return true;
}

// Residual 1: the friction relation of the pipe, or equal coefficients for a
// tiny exit on which friction has no effect.
bool frictionResidual(const PipeState& s, double& f1) {
    const Section& s1 = s.sections[0];
    const Section& s2 = s.sections[1];
    double parameter = 0.0;
    if (!pipeFrictionParameter(s, parameter)) return false;
    if (STEAMCOM.ARATIO >= kFrictionAreaRatio) {
        f1 = 1.0 - fannoFrictionTerm(s1.lambda, s2.lambda) / parameter;
    } else {
        f1 = 1.0 - s1.lambda / s2.lambda;
    }
    return true;
}

// The critical exit section of total area exitArea.
bool criticalExit(const PipeState& s, double exitArea, double& qCritical) {
    FlowCom& c = FLOWCOM;
    double piCritical = 0.0;
    if (!gasFunction(1.0, s.k, 6, qCritical) || !gasFunction(1.0, s.k, 5, piCritical)) return false;
    c.UC = s.aCritical;
    c.PRESC = c.G / (s.m * exitArea) * s.sqrtT0;
    c.PRESCST = c.PRESC * piCritical;
    return true;
}

}  // namespace

bool FCNFLO1(std::span<const double> X, std::span<double> F) {
    PipeState s{};
    if (!pipeState(X, 3, s)) return false;
    FlowCom& c = FLOWCOM;
    const Section& s3 = s.sections[2];
    c.PRES3 = c.PRES2;
    c.PRES3ST = c.PRES3 * s3.pi;
    const double rho3 = density(c.PRES3, s3);
    double qCritical = 0.0;
    if (!frictionResidual(s, F[0]) || !criticalExit(s, c.AC * NBLEED, qCritical)) return false;
    const double u3 = s.aCritical * s3.lambda;
    const double inletLoss = kLimiterInletLoss * 0.5 * rho3 * u3 * u3;
    F[1] = 1.0 - (c.PRES3 - inletLoss) / c.PRESC;
    F[2] = 1.0 - s.sections[1].q * c.A2 / (s3.q * c.A3);
    return true;
}

bool FCNFLO2(std::span<const double> X, std::span<double> F) {
    PipeState s{};
    if (!pipeState(X, 2, s)) return false;
    FlowCom& c = FLOWCOM;
    double qCritical = 0.0;
    if (!frictionResidual(s, F[0]) || !criticalExit(s, c.AC, qCritical)) return false;
    F[1] = 1.0 - s.sections[1].q * c.A2 / (qCritical * c.AC);
    return true;
}

bool frictionParameter(std::span<const double> X, double& parameter) {
    PipeState s{};
    return pipeState(X, 2, s) && pipeFrictionParameter(s, parameter);
}

}  // namespace halvo::models
