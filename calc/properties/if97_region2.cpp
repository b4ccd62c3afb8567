// IF97 region 2: steam, Gibbs equation as ideal-gas part plus residual part.
#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_equation_forms.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_term_sums.h"
#include "calc/properties/tables/if97_region2_coefficients.h"

namespace halvo::properties {

namespace {
constexpr double kReducingPressure = 1.0e6;     // Pa
constexpr double kReducingTemperature = 540.0;  // K
}  // namespace

If97State if97Region2(double p, double t)
{
    const double tKelvin = t + kKelvinOffset;
    const double pi = p / kReducingPressure;
    const double tau = kReducingTemperature / tKelvin;
    const auto ideal = if97::sumIdeal<if97::kRegion2Ideal>(tau);
    // The residual part is a series in b = tau - 0.5 rather than tau. Because b has unit slope in
    // tau, its tau-derivative terms are the b terms scaled by tau/b, once for first and squared
    // for second derivatives. Example: at 540 K, tau = 1, b = 0.5 and tauOverB = 2, so r.jb counts
    // double and r.jjb fourfold.
    const double b = tau - 0.5, tauOverB = tau / b;
    const auto r = if97::sumWeighted<if97::kRegion2Residual>(pi, b);
    // The ln(pi) of the ideal-gas part gives pi-weighted first and second pi-derivatives of
    // exactly 1 and -1, added here to the residual ones.
    const if97::GibbsTerms terms{std::log(pi) + ideal.g + r.f,
                                 1.0 + r.ia,
                                 -1.0 + r.iia,
                                 ideal.jt + tauOverB * r.jb,
                                 ideal.jjt + tauOverB * tauOverB * r.jjb,
                                 tauOverB * r.ijab};
    // Both the Celsius and the Kelvin temperature go in, so the state reports t as given.
    return if97::stateFromGibbs(p, t, tKelvin, terms);
}

void IF97R2(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W)
{
    writeGibbsState(if97Region2(P, T), G, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
