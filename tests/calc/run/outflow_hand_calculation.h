#pragma once
// Hand calculations of the outflow models, written out independently of the
// library: cold water by Bernoulli with the model's losses, steam through a
// pipe with friction into a critical exit, or into an exit at ambient
// pressure where the flow is not choked. Shared by the outflow run tests and
// the golden-file test.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/models/isenexp.h"
#include "calc/properties/water_steam_prop.h"

namespace halvo::testing {

inline constexpr double kPi = 3.1415998935699463;
inline constexpr double kMm = 0.0010000000474974513;
inline constexpr double kMm2 = 9.999999974752427e-07;
inline constexpr double kGas = 461.0;
inline constexpr int kNoUnit = 0;

struct State {
    double rho, mu, tsat;
};

inline State waterSteamState(int phase, int icode, double p, double t) {
    double x = 0, g = 0, f = 0, v = 0, u = 0, s = 0, h = 0, cp = 0, cv = 0, w = 0, visc = 0, cond = 0, sigma = 0;
    int ierr = 0;
    properties::WATERSTEAMPROP(phase, icode, x, p, t, g, f, v, u, s, h, cp, cv, w, 1, visc, cond, sigma, ierr, kNoUnit);
    EXPECT_EQ(ierr, 0);
    return {1.0 / v, visc, t};
}

inline double friction(double dint, double reynolds) {
    return 0.11f * std::pow(8e-5 / dint + 68.0 / reynolds, 0.25);
}

// A node of the tables below, in the input's units.
struct Pipe {
    double diameter, wall, length;
    int bends;
    double dint() const { return (diameter - 2.0 * wall) * kMm; }
    double area() const { return kPi * 0.25 * (diameter - 2.0 * wall) * (diameter - 2.0 * wall) * kMm2; }
};

// Cold water: Bernoulli from the stagnation state to the ambient pressure
// with friction, 0.2 per bend, 1.2 on the rupture opening ahead of a limiter
// and the exit velocity head; returns the pipe velocity.
inline double waterPipeVelocity(const Pipe& pipe, double p0, double pamb, const State& water, double openingRatio,
                         double exitRatio) {
    double u = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double lambda = friction(pipe.dint(), u * pipe.dint() * water.rho / water.mu);
        const double losses = lambda * pipe.length * kMm / pipe.dint() + 0.2f * pipe.bends +
                              1.2f * openingRatio * openingRatio + exitRatio * exitRatio;
        u = std::sqrt(2.0 * (p0 - pamb) / water.rho / losses);
    }
    return u;
}

// Steam through a constant-area pipe with friction into a critical exit of
// the pipe's own area: solves the friction relation for the inlet velocity
// coefficient, then the thrust from the critical state, G a* = k p* A.
struct SteamExit {
    double coefficient;  // thrust coefficient
    double presC;        // total exit pressure, Pa
    double presCSt;      // static exit pressure, Pa
    double velocity;     // critical speed at the exit, m/s
    double massFlux;     // flow rate per exit area, kg/(s m2)
};

// The stagnation state of the steam and the gas-dynamic functions of its
// isentropic exponent k, in the velocity coefficient l.
struct SteamGas {
    double k;          // isentropic exponent
    double t0;         // stagnation temperature, K
    double mu;         // viscosity, Pa s
    double aCritical;  // critical speed, m/s

    SteamGas(double p0, bool saturated, double t) {
        int ierr = 0;
        k = saturated ? models::ISENEXP(29, p0, 0.0, ierr, kNoUnit) : models::ISENEXP(28, p0, t, ierr, kNoUnit);
        EXPECT_EQ(ierr, 0);
        const State stagnation = saturated ? waterSteamState(2, 2, p0, 0.0) : waterSteamState(2, 21, p0, t);
        t0 = (saturated ? stagnation.tsat : t) + 273.0;
        mu = saturated ? waterSteamState(2, 1, 0.0, stagnation.tsat).mu : stagnation.mu;
        aCritical = std::sqrt(2.0 * k / (k + 1.0) * kGas * t0);
    }
    double tau(double l) const { return 1.0 - (k - 1.0) / (k + 1.0) * l * l; }
    double q(double l) const { return l * std::pow(tau(l) * (k + 1.0) / 2.0, 1.0 / (k - 1.0)); }
    double eps(double l) const { return std::pow(tau(l), 1.0 / (k - 1.0)); }
    double pi(double l) const { return std::pow(tau(l), k / (k - 1.0)); }
};

// The root of f between low and high, where f(low) > 0 > f(high), by
// bisection to the last bit.
template <class F>
double bisect(F f, double low, double high) {
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (low + high);
        (f(mid) > 0.0 ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

// The friction relation of the pipe between the inlet's velocity
// coefficient l1 and the pipe end's l2: zero where the pipe's friction
// (with the Reynolds number of the mean state and 0.2 per bend) matches.
inline double frictionMismatch(const SteamGas& gas, const Pipe& pipe, double p0, double l1, double l2) {
    const double slenderness = pipe.length * kMm / pipe.dint();
    const double p2 = p0 * gas.q(l1) / gas.q(l2);
    const double rho1 = p0 / (kGas * gas.t0) * gas.eps(l1);
    const double rho2 = p2 / (kGas * gas.t0) * gas.eps(l2);
    const double reynolds = gas.aCritical * (l1 + l2) / 2.0 * pipe.dint() * (rho1 + rho2) / 2.0 / gas.mu;
    const double lambda = friction(pipe.dint(), reynolds) + 0.2f * pipe.bends / slenderness;
    return (1.0 / (l1 * l1) - 1.0 / (l2 * l2)) - std::log(l2 * l2 / (l1 * l1)) -
           2.0 * gas.k / (gas.k + 1.0) * lambda * slenderness;
}

inline SteamExit steamExit(const Pipe& pipe, double p0, double pamb, bool saturated, double t) {
    const SteamGas gas(p0, saturated, t);
    const double l1 = bisect([&](double l) { return frictionMismatch(gas, pipe, p0, l, 1.0); }, 1e-3, 1.0);
    const double exitTotal = p0 * gas.q(l1);
    const double exitStatic = exitTotal * gas.pi(1.0);
    // At the critical exit G a* = k p* A.
    const double k = gas.k;
    return {((1.0 + k) * exitStatic - pamb) / p0, exitTotal, exitStatic, gas.aCritical, k * exitStatic / gas.aCritical};
}

// The same pipe when its exit is not choked: the pipe end is the exit, at
// ambient static pressure with a subsonic velocity coefficient lambda2.
// Given lambda2, continuity and the exit pressure fix the inlet coefficient;
// lambda2 then follows from the friction relation.
struct UnchokedSteamExit {
    double flowRate;  // kg/s
    double thrust;    // N: flow rate times exit velocity, no pressure term
};

inline UnchokedSteamExit unchokedSteamExit(const Pipe& pipe, double p0, double pamb, bool saturated, double t) {
    const SteamGas gas(p0, saturated, t);
    // The inlet coefficient whose flow function gives the pipe end the
    // ambient static pressure at l2.
    auto inletOf = [&](double l2) {
        const double target = pamb * gas.q(l2) / (p0 * gas.pi(l2));
        return bisect([&](double l) { return target - gas.q(l); }, 0.0, 1.0);
    };
    // Too low an exit coefficient (too small a flow) needs a longer pipe
    // than the given one.
    const double l2 = bisect([&](double l) { return frictionMismatch(gas, pipe, p0, inletOf(l), l); }, 1e-3, 1.0);
    const double k = gas.k;
    const double m = std::sqrt(k / kGas * std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)));
    const double flowRate = m * p0 * pipe.area() * gas.q(inletOf(l2)) / std::sqrt(gas.t0);
    return {flowRate, flowRate * gas.aCritical * l2};
}

inline double steamThrustCoefficient(const Pipe& pipe, double p0, double pamb, bool saturated, double t) {
    return steamExit(pipe, p0, pamb, saturated, t).coefficient;
}

}  // namespace halvo::testing
