// IF97 region 3: the critical region, Helmholtz equation in (delta, tau).
#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_equation_forms.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_term_sums.h"
#include "calc/properties/tables/if97_region3_coefficients.h"

namespace halvo::properties {

If97State if97Region3(double rho, double t)
{
    const double tKelvin = t + kKelvinOffset;
    // Delta and tau are both reduced by the critical values, so the critical point is at delta =
    // tau = 1.
    const double delta = rho / kCriticalDensity;
    const double tau = kCriticalTemperature / tKelvin;
    const double n1 = if97::kRegion3LogCoefficient;
    const auto d = if97::sumWeighted<if97::kRegion3>(delta, tau);
    // The n1 ln(delta) term gives delta-weighted first and second delta-derivatives of n1 and -n1,
    // added here to the series sums. Density stays the input throughout, and pressure is only an
    // output.
    const if97::HelmholtzTerms terms{n1 * std::log(delta) + d.f, n1 + d.ia, -n1 + d.iia,
                                     d.jb, d.jjb, d.ijab};
    return if97::stateFromHelmholtz(rho, t, tKelvin, terms);
}

void IF97R3(const double& RHO, const double& T, double& P, double& F, double& U, double& S,
            double& H, double& CP, double& CV, double& W)
{
    writeHelmholtzState(if97Region3(RHO, T), P, F, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
