#pragma once
// Region of a state given by (p, T), (p, h) or (p, s) for the implicit phase.
// REGION: 1, 2, 3, 5, or 4 for a (p, T) state on the saturation line;
// SUBREGION of region 2: 21 (2a), 22 (2b), 23 (2c). REGION and SUBREGION are
// written only when a region is found; otherwise the search reports an error
// through WSPERR (phase "implicit", input code 21, 25 or 24) and the caller
// computes nothing.

namespace halvo::properties {

inline constexpr int kSubregion2a = 21;
inline constexpr int kSubregion2b = 22;
inline constexpr int kSubregion2c = 23;

// Reports 1003 when (P, T) lies outside the range of IF97.
void IF97RGPT(const double& P, const double& T, int& REGION);
// Reports 3004 inside the two-phase region, 1003 when no region holds the state.
void IF97RGPH(const double& P, const double& H, int& REGION, int& SUBREGION);
// Reports 2003 inside the two-phase region, 1003 when no region holds the state.
void IF97RGPS(const double& P, const double& S, int& REGION, int& SUBREGION);

}  // namespace halvo::properties
