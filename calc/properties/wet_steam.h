#pragma once
// Wet steam: saturated liquid and vapour mixed by the dryness x,
// y = x y'' + (1 - x) y', for V, U, S, H, CP and CV. P in Pa, T in degC.

namespace halvo::properties {

// ICODE 16: by (T, x), P written; ICODE 26: by (P, x), T written. x unlimited.
// Errors 4001, 4002 (saturation limits).
void WSPTPX(const int& PHASE, const int& ICODE, const double& X, double& P, double& T, double& V,
            double& U, double& S, double& H, double& CP, double& CV);

// By (S, x): P and T from the saturation inversion; S is not written. Error 5001.
void WSPSX(const int& ICODE, const double& X, double& P, double& T, double& V, double& U,
           const double& S, double& H, double& CP, double& CV);

// By (H, x): not offered; always reports 5003 and writes nothing.
void WSPHX(const int& ICODE, double& X, double& P, double& T, double& V, double& U, double& S,
           double& H, double& CP, double& CV);

// By (P, H): X (clamped to 0..1), T, V, U, S, CP, CV; H is not written. Errors 4002, 5002.
void WSPWETPH(double& X, const double& P, double& T, double& V, double& U, double& S,
              const double& H, double& CP, double& CV);

// By (P, S): X (clamped to 0..1), T, V, U, H, CP, CV; S is not written. Errors 4002, 5001.
void WSPWETPS(double& X, const double& P, double& T, double& V, double& U, const double& S,
              double& H, double& CP, double& CV);

// Viscosity and conductivity of wet steam, mixed by the vapour volume
// fraction. KIND 1: by (T, x), P written; KIND 2: by (P, x), T written; any
// other KIND uses P and T as given. Errors 4001, 4002, and those of the
// transport equations (the failing value enters the mixture as 0.0).
void WSPWETTR(const int& KIND, const double& X, double& P, double& T, double& COND, double& VISC);

}  // namespace halvo::properties
