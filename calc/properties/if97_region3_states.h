#pragma once
// Region 3 states found from a given pressure. The region 3 equation gives
// the pressure from density and temperature; below the critical temperature
// an isotherm reaches the same pressure at a liquid, an unstable and a vapour
// density, so a density root is a state only on the side of the critical
// density that the pressure asks for. P in Pa, T in degC.

#include <optional>

#include "calc/properties/if97_basic.h"

namespace halvo::properties::if97 {

// The side of the critical density a region 3 state must lie on.
enum class DensitySide {
    FromPressure,  // liquid above the saturation pressure of T, vapour below it
    Liquid,
    Vapour,
};

// Relative residual up to which a solver's root meets its target values.
inline constexpr double kRegion3RootTolerance = 1e-4;

// True when st, the region 3 equation at some (rho, T), is a state at
// pressure p: finite, positive volume and cp, mechanically stable, its
// pressure p within the root tolerance, and its density on the given side
// (no side above the critical temperature).
bool isRegion3StateAt(const If97State& st, double p, DensitySide side);

// The region 3 density starts: the region 2 density on the 2-3 boundary and
// the region 1 density at 350 degC, both at pressure p.
double region3VapourStartDensity(double p);
double region3LiquidStartDensity(double p);

// The region 3 state at (p, t) whose density the zero finder reaches from
// rhoStart and Newton's method then takes to the rounding level of the
// equation, if that converges to a state on the given side (nothing is
// reported).
std::optional<If97State> region3StateFrom(double p, double t, double rhoStart, DensitySide side);

// The region 3 state at (p, t): from the vapour start, then the liquid start.
std::optional<If97State> region3StateAt(double p, double t, DensitySide side);

// Saturated liquid and vapour of region 3 at a pressure above the saturation
// pressure of 350 degC and up to the critical pressure, at its saturation
// temperature (on a side where the isotherm stays just short of the
// pressure, its nearest approach within the root tolerance); nothing where
// the two densities cannot be told apart.
struct Region3Saturation {
    If97State liquid;
    If97State vapour;
};
std::optional<Region3Saturation> region3Saturation(double p);

// Which given quantity a (p, h) or (p, s) state is found by.
using StateQuantity = double (*)(const If97State&);
double enthalpyOf(const If97State& st);
double entropyOf(const If97State& st);

// The region 3 state at pressure p whose enthalpy or entropy is nearest to
// target, by bisection in temperature between 350 degC and the 2-3 boundary
// temperature of p to within 0.01 K, where the quantity rises with
// temperature (with a step at the saturation temperature below the critical
// pressure, where the bisection ends for a target inside the step); nothing
// when target lies outside that range.
std::optional<If97State> region3StateByBisection(double p, double target, StateQuantity quantity);

}  // namespace halvo::properties::if97
