#pragma once
// Residuals of the flashing-water outflow: hot water flows incompressibly
// through the pipe (friction and bends as for cold water) and leaves as a
// choked two-phase mixture. Its exit static pressure is the total exit
// pressure times the critical pressure ratio of an ideal gas with the
// mixture's critical exponent KcrMix; its velocity is the mixture's critical
// speed.
//
// FCNFLO5 and FCNFLO6 take X = (G, KcrMix, BETACR) for the system solver and
// leave their flow rate, section pressures and exit velocity in FLOWCOM.
// FCNFLO7 is the single equation for KcrMix at the vapour fraction BETACR
// (the global), used to seed the system.
//
// A failed property or ISENEXP call leaves its code in FLOWCOM.IERRF; FCNFLO5
// and FCNFLO6 then return false, which aborts the solve, and FCNFLO7 returns
// not a number.

#include <span>

namespace halvo::models {

// With a flow limiter of NBLEED exits of area AC each.
bool FCNFLO5(std::span<const double> X, std::span<double> F);
// Without a flow limiter: the rupture area AC is the exit.
bool FCNFLO6(std::span<const double> X, std::span<double> F);
// 1 - KcrMix / K(ks, eps, BETACR) for the trial exponent X.
double FCNFLO7(double X);

// Lowest exponent used in the critical pressure ratio and the mixture speed.
inline constexpr double kLowestMixtureExponent = 1.29;
// Pressures handed to saturation calls and ISENEXP stay inside this range, Pa.
inline constexpr double kLowestFlashingPressure = 612.0;
inline constexpr double kHighestFlashingPressure = 2.15e7;
// The vapour fraction is capped here for the mixture volume.
inline constexpr double kLargestVapourFraction = 0.99;

double clampFlashingPressure(double p);

// Critical pressure ratio (2/(n+1))^(n/(n-1)) of an ideal gas with exponent n.
double criticalPressureRatio(double n);

// Critical exponent of a mixture with vapour volume fraction beta, from the
// exponent k of its saturated steam and the critical pressure ratio eps:
//   K = [2 (k-1)(1/eps - 1) a + k] / [(k-1)(a^2 + 1) beta - k + 2],  a = 1/beta - 1.
double mixtureExponent(double k, double eps, double beta);

}  // namespace halvo::models
