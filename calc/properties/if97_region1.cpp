// IF97 region 1: compressed liquid, Gibbs equation in (pi, tau).
#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_equation_forms.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_term_sums.h"
#include "calc/properties/tables/if97_region1_coefficients.h"

namespace halvo::properties {

namespace {
constexpr double kReducingPressure = 16.53e6;    // Pa
constexpr double kReducingTemperature = 1386.0;  // K
}  // namespace

If97State if97Region1(double p, double t)
{
    const double tKelvin = t + kKelvinOffset;
    const double pi = p / kReducingPressure;
    const double tau = kReducingTemperature / tKelvin;
    // gamma = sum n (7.1 - pi)^I (tau - 1.222)^J: derivatives by pi change sign.
    const double a = 7.1 - pi, b = tau - 1.222;
    const auto d = if97::sumWeighted<if97::kRegion1>(a, b);
    const double piOverA = pi / a, tauOverB = tau / b;
    const if97::GibbsTerms terms{d.f, -piOverA * d.ia, piOverA * piOverA * d.iia,
                                 tauOverB * d.jb, tauOverB * tauOverB * d.jjb,
                                 -piOverA * tauOverB * d.ijab};
    return if97::stateFromGibbs(p, t, tKelvin, terms);
}

void IF97R1(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W)
{
    writeGibbsState(if97Region1(P, T), G, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
