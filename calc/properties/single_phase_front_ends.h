#pragma once
// Single-phase states by (P, T), (P, H) and (P, S) for the explicit phases
// 1 (liquid) and 2 (steam) and for the implicit phase 0, whose region the
// region searches choose. P in Pa, T in degC. Any other PHASE computes nothing.

namespace halvo::properties {

// Input code 21. Errors 1001 (P above the critical pressure), 1002 (liquid
// too hot), 1003 (steam too cold), 1000 (implicit phase on the saturation line).
void WSPPT(const int& PHASE, double& P, const double& T, double& G, double& F, double& V,
           double& U, double& S, double& H, double& CP, double& CV, double& W);

// Input code 25. Errors 1001, 3002 (liquid enthalpy above saturation), 3003
// (steam enthalpy below saturation). H keeps the given value in regions 1 and 2.
void WSPPH(const int& PHASE, double& P, double& H, double& T, double& G, double& F, double& V,
           double& U, double& S, double& CP, double& CV, double& W);

// Input code 24. Errors 1001, 2002, 2003. S is rewritten with the entropy of the state.
void WSPPS(const int& PHASE, double& P, double& S, double& T, double& G, double& F, double& V,
           double& U, double& H, double& CP, double& CV, double& W);

}  // namespace halvo::properties
