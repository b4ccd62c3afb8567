#pragma once
// The property relations shared by the IF97 regions: a state from the reduced
// derivatives of a Gibbs equation (regions 1, 2, 5) or of a Helmholtz
// equation (region 3).

#include "calc/properties/if97_basic.h"

namespace halvo::properties::if97 {

// Reduced Gibbs derivatives, each multiplied by its powers of pi and tau so
// that the ideal-gas parts of regions 2 and 5 combine without cancellation.
struct GibbsTerms {
    double gamma;      // gamma
    double piGp;       // pi * dgamma/dpi
    double pi2Gpp;     // pi^2 * d2gamma/dpi2
    double tauGt;      // tau * dgamma/dtau
    double tau2Gtt;    // tau^2 * d2gamma/dtau2
    double piTauGpt;   // pi * tau * d2gamma/dpi dtau
};

If97State stateFromGibbs(double p, double t, double tKelvin, const GibbsTerms& terms);

// Reduced Helmholtz derivatives with their powers of delta and tau.
struct HelmholtzTerms {
    double phi;
    double deltaPd;      // delta * dphi/ddelta
    double delta2Pdd;    // delta^2 * d2phi/ddelta2
    double tauPt;        // tau * dphi/dtau
    double tau2Ptt;      // tau^2 * d2phi/dtau2
    double deltaTauPdt;  // delta * tau * d2phi/ddelta dtau
};

If97State stateFromHelmholtz(double rho, double t, double tKelvin, const HelmholtzTerms& terms);

}  // namespace halvo::properties::if97
