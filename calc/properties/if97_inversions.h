#pragma once
// Iterative inversions where no backward equation exists: saturation pressure
// by entropy or enthalpy, the wet state by entropy and dryness, region 5 by
// (p, h) or (p, s), region 3 by (p, T), (p, h) or (p, s). P in Pa, T in degC.
// Each driver stores its targets in IF97TGT and solves with the numerical kit.
// The region 5 temperature is then refined on the equation to a microkelvin,
// the region 3 density by (p, T) to the rounding level of the equation.
// Failures are reported through WSPERR: 704 when a zero finder stops at its
// iteration limit, 701/702/703 when the system solver of the region 3 (p, h)
// and (p, s) inversions fails; the outputs are then not written (V of the
// region 3 drivers holds the region 2 volume on the 2-3 boundary).
// A region 3 root is taken only when it is a state of region 3 at the given
// pressure (see if97_region3_states.h) that meets the targets; each region 3
// driver solves from the region 2 state on the 2-3 boundary first and, where
// that gives no such state, once more: (p, T) from the region 1 density at
// 350 degC, then 704; (p, h) and (p, s) from the state that bisection on the
// isobar brackets, then 701 to 703 (703 when the solver converged to a root
// that is no state).

#include <span>

namespace halvo::properties {

// Saturation pressure of the wet state with entropy S and dryness X.
void IF97PSX(const double& S, const double& X, double& P);
// Saturation pressure where saturated liquid (PHASE 1) or vapour (PHASE 2) has entropy S.
void IF97PSS(const int& PHASE, const double& S, double& P);
// Saturation pressure where saturated liquid has enthalpy H; PHASE 2 is refused with 4014.
void IF97PSH(const int& PHASE, const double& H, double& P);

// Region 5 from (P, H): writes T, G, V, U, S, H (recomputed), CP, CV, W; F is not written.
void IF97T5PH(const double& P, double& H, double& T, double& G, double& F, double& V,
              double& U, double& S, double& CP, double& CV, double& W);
// Region 5 from (P, S): writes T, G, V, U, S (recomputed), H, CP, CV, W; F is not written.
void IF97T5PS(const double& P, double& S, double& T, double& G, double& F, double& V,
              double& U, double& H, double& CP, double& CV, double& W);

// Region 3 from (P, H): writes P (recomputed), T, F, V, U, S, H (recomputed), CP, CV, W.
void IF97R3PH(double& P, double& H, double& T, double& G, double& F, double& V, double& U,
              double& S, double& CP, double& CV, double& W);
// Region 3 from (P, S): writes P (recomputed), T, F, V, U, S (recomputed), H, CP, CV, W.
void IF97R3PS(double& P, double& S, double& T, double& G, double& F, double& V, double& U,
              double& H, double& CP, double& CV, double& W);
// Region 3 from (P, T): writes P (recomputed), F, V, U, S, H, CP, CV, W.
void IF97R3PT(double& P, const double& T, double& G, double& F, double& V, double& U,
              double& S, double& H, double& CP, double& CV, double& W);

// Residuals handed to the solvers; each reads its targets from IF97TGT.
double IF97PSXF(const double& p);
double IF97PSSF(const double& p);
double IF97PSHF(const double& p);
double IF97T5PHF(const double& t);
double IF97T5PSF(const double& t);
double IF97R3PTF(const double& rho);
// x = (rho kg/m3, t degC); fills f[0], f[1].
void IF97R3PHF(std::span<const double> x, std::span<double> f, int n);
void IF97R3PSF(std::span<const double> x, std::span<double> f, int n);

}  // namespace halvo::properties
