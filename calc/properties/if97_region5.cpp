// IF97 region 5 (1997 edition): high-temperature steam, Gibbs equation as
// ideal-gas part plus a five-term residual part.
#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_equation_forms.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_term_sums.h"
#include "calc/properties/tables/if97_region5_coefficients.h"

namespace halvo::properties {

namespace {
constexpr double kReducingPressure = 1.0e6;      // Pa
// With this reducing temperature, tau runs from about 0.93 at 800 degC down to about 0.44 at
// 2273.15 K.
constexpr double kReducingTemperature = 1000.0;  // K
}  // namespace

If97State if97Region5(double p, double t)
{
    const double tKelvin = t + kKelvinOffset;
    const double pi = p / kReducingPressure;
    const double tau = kReducingTemperature / tKelvin;
    const auto ideal = if97::sumIdeal<if97::kRegion5Ideal>(tau);
    // Unlike region 2, the residual series is in tau itself. Its tau terms therefore add to the
    // ideal ones unscaled.
    const auto r = if97::sumWeighted<if97::kRegion5Residual>(pi, tau);
    // ln(pi) adds the constant pi-derivative terms 1 and -1, exactly as in region 2.
    const if97::GibbsTerms terms{std::log(pi) + ideal.g + r.f, 1.0 + r.ia, -1.0 + r.iia,
                                 ideal.jt + r.jb, ideal.jjt + r.jjb, r.ijab};
    return if97::stateFromGibbs(p, t, tKelvin, terms);
}

void IF97R5(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W)
{
    writeGibbsState(if97Region5(P, T), G, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
