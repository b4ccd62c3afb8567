#pragma once
// Hand calculation of the steam outflow model's root, written out
// independently of the library: an ideal gas with the exponent of ISENEXP
// through a pipe with friction (Fanno flow) into a critical section, with or
// without a flow limiter behind the rupture opening.
//
// With a limiter the exits' balance and the continuity from the opening to
// the critical exits fix the opening's coefficient by the areas alone; the
// pipe end follows from the continuity up to the opening, the inlet from the
// friction relation. Where the exits are larger than a critical opening can
// feed, the opening is critical and its flow is the line's. Where the
// opening then passes more than a sonic pipe end can deliver, the pipe end
// is critical: the friction relation up to lambda2 = 1 gives the flow, the
// continuity from the pipe end the opening's coefficient. A section whose
// continuity asks for a flow function of at least q(0.999) is sonic
// (lambda = 1), as the subsonic inverse of the gas-dynamic functions takes
// it: with a limiter, a pipe end just below one and, behind a sonic pipe
// end, an opening of the bore's area. Without a limiter the pipe end is the
// exact inverse of its continuity.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "outflow_hand_calculation.h"

namespace halvo::testing {

// One steam line in the input's units, pressures above ambient in MPa.
struct SteamLine {
    Pipe pipe;
    double pressure, temperature;
    double exitArea;       // mm2: the rupture area without a limiter, one limiter exit with one
    double openingArea;    // mm2: the rupture opening ahead of a limiter, 0 without
    int exits = 1;         // limiter exits (bleed sides)
};

struct SteamRoot {
    double lambda1, lambda2, lambda3;
    double flowRate;      // kg/s through all exits
    bool criticalOpening; // the limiter's exits are larger than the opening can feed
    // False where the flow into the exits would need q > 1 at the pipe end
    // (an opening that passes more than a sonic bore): the model has no root,
    // and lambda2 = 1 with its lambda1 and flow rate are the critical pipe
    // end's, lambda3 the opening's behind it.
    bool hasRoot;
    double pipeEndFlowFunction;  // q(lambda2) that the continuity to the exits asks for
    double sonicFlowFunction;    // q(0.999): from it on a section is sonic
};

// The root of f on [low, high] where f(low) > 0 > f(high), by halving.
inline double halved(const std::function<double(double)>& f, double low, double high) {
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        (f(middle) > 0.0 ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

// The stagnation state of a steam line as the model takes it: pressure
// (Pa), temperature (K), isentropic exponent and viscosity.
struct SteamStagnation {
    double p0, t0, k, mu;
};

inline SteamStagnation steamStagnation(const SteamLine& line, double pamb) {
    const double p0 = line.pressure * 1e6 + pamb;
    const double tsat = waterSteamState(2, 2, p0, 0.0).tsat;
    const bool saturated = line.temperature <= tsat + 2.0;
    int ierr = 0;
    const double k = saturated ? models::ISENEXP(29, p0, 0.0, ierr, kNoUnit)
                               : models::ISENEXP(28, p0, line.temperature, ierr, kNoUnit);
    EXPECT_EQ(ierr, 0);
    const double t0 = (saturated ? tsat : line.temperature) + 273.0;
    const double mu = (saturated ? waterSteamState(2, 1, 0.0, tsat) : waterSteamState(2, 21, p0, line.temperature)).mu;
    return {p0, t0, k, mu};
}

// The mass-flow function q of the velocity coefficient l.
inline double massFlowFunction(double l, double k) {
    const double tau = 1.0 - (k - 1.0) / (k + 1.0) * l * l;
    return l * std::pow(tau * (k + 1.0) / 2.0, 1.0 / (k - 1.0));
}

// The flow rate (kg/s) into the line at the inlet's velocity coefficient.
inline double steamFlowRate(const SteamLine& line, double lambda1, double pamb = 0.1013e6) {
    const SteamStagnation s = steamStagnation(line, pamb);
    const double k = s.k;
    const double m = std::sqrt(k / kGas * std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)));
    return m * s.p0 * line.pipe.area() * massFlowFunction(lambda1, k) / std::sqrt(s.t0);
}

// The total pressure (Pa) at the pipe end of a constant-area line from the
// continuity of the inlet's and the pipe end's velocity coefficients.
inline double pipeEndPressure(const SteamLine& line, double lambda1, double lambda2, double pamb = 0.1013e6) {
    const SteamStagnation s = steamStagnation(line, pamb);
    return s.p0 * massFlowFunction(lambda1, s.k) / massFlowFunction(lambda2, s.k);
}

inline SteamRoot steamRoot(const SteamLine& line, double pamb = 0.1013e6) {
    const SteamStagnation stagnation = steamStagnation(line, pamb);
    const double p0 = stagnation.p0, t0 = stagnation.t0, k = stagnation.k, mu = stagnation.mu;

    const double c = (k - 1.0) / (k + 1.0);
    auto tau = [&](double l) { return 1.0 - c * l * l; };
    auto q = [&](double l) { return massFlowFunction(l, k); };
    auto eps = [&](double l) { return std::pow(tau(l), 1.0 / (k - 1.0)); };
    auto subsonicOfQ = [&](double target) { return halved([&](double l) { return target - q(l); }, 0.0, 1.0); };

    const double pipeArea = line.pipe.area();
    const double exits = line.exits * line.exitArea * kMm2;
    const double opening = line.openingArea * kMm2;
    SteamRoot root{};
    double pipeEndQ = 0.0;  // q(lambda2) that the continuity to the exits asks for
    if (opening > 0.0) {
        // (1 - 1.2 velocity heads of the opening) x A3 q(l3)... = the exits' total pressure x their area.
        const float limiterLoss = 1.2f;
        auto balance = [&](double l) {
            return opening * q(l) - exits * (1.0 - limiterLoss * 0.5 * 2.0 * k / (k + 1.0) * eps(l) * l * l);
        };
        root.criticalOpening = balance(1.0) < 0.0;
        root.lambda3 = root.criticalOpening ? 1.0 : halved([&](double l) { return -balance(l); }, 1e-9, 1.0);
        pipeEndQ = q(root.lambda3) * opening / pipeArea;
    } else {
        pipeEndQ = exits / pipeArea;
    }
    const double sonic = q(0.999);
    root.hasRoot = pipeEndQ <= 1.0;
    root.pipeEndFlowFunction = pipeEndQ;
    root.sonicFlowFunction = sonic;
    const bool sonicPipeEnd = opening > 0.0 && pipeEndQ >= sonic;
    root.lambda2 = sonicPipeEnd ? 1.0 : subsonicOfQ(pipeEndQ);
    if (sonicPipeEnd && opening > 0.0) {
        const double openingQ = pipeArea / opening;  // behind the sonic pipe end
        root.lambda3 = openingQ >= sonic ? 1.0 : subsonicOfQ(openingQ);
    }

    const double aCritical = std::sqrt(2.0 * k / (k + 1.0) * kGas * t0);
    const double dint = line.pipe.dint();
    const double slenderness = line.pipe.length * kMm / dint;
    const double l2 = root.lambda2;
    auto mismatch = [&](double l1) {
        const double rho1 = p0 / (kGas * t0) * eps(l1);
        const double rho2 = p0 * q(l1) / q(l2) / (kGas * t0) * eps(l2);
        const double reynolds = aCritical * (l1 + l2) / 2.0 * dint * (rho1 + rho2) / 2.0 / mu;
        const double lambda = friction(dint, reynolds) + 0.2f * line.pipe.bends / slenderness;
        return (1.0 / (l1 * l1) - 1.0 / (l2 * l2)) - std::log(l2 * l2 / (l1 * l1)) -
               2.0 * k / (k + 1.0) * lambda * slenderness;
    };
    root.lambda1 = halved(mismatch, 1e-6, l2);
    root.flowRate = steamFlowRate(line, root.lambda1, pamb);
    return root;
}

}  // namespace halvo::testing
