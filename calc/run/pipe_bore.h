#pragma once
// The pipe's bore as a node record gives it, and the rupture areas it can
// carry. The record check and the run's input corrections both decide on
// an area through these functions, on the record's own values in mm and
// mm2, so that they never disagree by a rounding.

namespace halvo::run::bore {

// pi as every model of the run uses it: single-precision 3.1416.
inline constexpr double kPi = 3.1415998935699463;

// The largest rupture area accepted, as a multiple of the pipe's flow area
// (single-precision 1.001).
inline constexpr double kLargestAreaOfTheBore = 1.0010000467300415;

// How far, relative to itself, a BC_UNLIM area may lie from the pipe's flow
// area before the flow area replaces it.
inline constexpr double kUnlimitedBreakAreaDeviation = 0.01;

// The inner diameter, mm, of a pipe of outer diameter `outer` and wall
// `wall`, mm.
constexpr double innerDiameter(double outer, double wall) { return outer - 2.0 * wall; }

// The pipe's flow area, mm2, for the inner diameter `inner`, mm.
constexpr double flowArea(double inner) { return kPi * 0.25 * inner * inner; }

// A crack's default rupture area, mm2: a quarter of the inner diameter
// times the wall, mm.
constexpr double crackArea(double inner, double wall) { return 0.5 * inner * 0.5 * wall; }

// True when the rupture area `area`, mm2, is larger than the pipe of flow
// area `pipeFlowArea`, mm2, accepts.
constexpr bool areaTooLarge(double area, double pipeFlowArea) { return area > kLargestAreaOfTheBore * pipeFlowArea; }

}  // namespace halvo::run::bore
