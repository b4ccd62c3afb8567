#pragma once
// Writes one evaluation of a region's equation to the caller's outputs, in
// the argument order the library's routines use.

#include "calc/properties/if97_basic.h"

namespace halvo::properties {

// A Gibbs equation's state (regions 1, 2, 5): G, V, U, S, H, CP, CV, W.
inline void writeGibbsState(const If97State& state, double& G, double& V, double& U, double& S,
                            double& H, double& CP, double& CV, double& W)
{
    G = state.g;
    V = state.v;
    U = state.u;
    S = state.s;
    H = state.h;
    CP = state.cp;
    CV = state.cv;
    W = state.w;
}

// The Helmholtz equation's state (region 3): P recomputed from (rho, T), F,
// U, S, H, CP, CV, W. The volume is 1/rho, which the caller holds.
inline void writeHelmholtzState(const If97State& state, double& P, double& F, double& U, double& S,
                                double& H, double& CP, double& CV, double& W)
{
    P = state.p;
    F = state.f;
    U = state.u;
    S = state.s;
    H = state.h;
    CP = state.cp;
    CV = state.cv;
    W = state.w;
}

}  // namespace halvo::properties
