#pragma once
// Region of a state given by (p, T), (p, h) or (p, s) for the implicit phase.
// REGION: 1, 2, 3, 5, or 4 for a (p, T) state on the saturation line;
// SUBREGION of region 2: 21 (2a), 22 (2b), 23 (2c). REGION and SUBREGION are
// written only when a region is found; otherwise the search may report an
// error through WSPERR (phase "implicit", input code 21, 25 or 24) and the
// caller computes nothing. Below the triple-point pressure (up to 350 degC
// by (p, T), outside region 5 by (p, h) or (p, s)) no region holds the state
// and nothing is reported.

namespace halvo::properties {

inline constexpr int kSubregion2a = 21;
inline constexpr int kSubregion2b = 22;
inline constexpr int kSubregion2c = 23;

// Reports 1003 when (P, T) lies outside the range of IF97.
void IF97RGPT(const double& P, const double& T, int& REGION);
// Reports 3004 inside the two-phase region. Above the saturation pressure of
// 350 degC the states between region 1 at 350 degC and region 2 on the 2-3
// boundary are region 3, apart from the two-phase range up to the critical
// pressure and from the upper part of the gap between the region 3 and
// region 2 values on the boundary (region 2: the nearer region's value).
void IF97RGPH(const double& P, const double& H, int& REGION, int& SUBREGION);
// Reports 2003 inside the two-phase region; region 3 as by (p, h).
void IF97RGPS(const double& P, const double& S, int& REGION, int& SUBREGION);

}  // namespace halvo::properties
