#include "calc/properties/if97_equation_forms.h"

#include <cmath>

namespace halvo::properties::if97 {

If97State stateFromGibbs(double p, double t, double tKelvin, const GibbsTerms& c)
{
    const double rt = kIf97GasConstant * tKelvin;
    const double expansion = c.piGp - c.piTauGpt;  // p/(R) * (dv/dT)_p
    If97State st;
    st.p = p;
    st.t = t;
    st.g = rt * c.gamma;
    st.v = rt * c.piGp / p;
    st.h = rt * c.tauGt;
    st.u = rt * (c.tauGt - c.piGp);
    st.s = kIf97GasConstant * (c.tauGt - c.gamma);
    st.cp = -kIf97GasConstant * c.tau2Gtt;
    st.cv = kIf97GasConstant * (-c.tau2Gtt + expansion * expansion / c.pi2Gpp);
    st.w = std::sqrt(rt * c.piGp * c.piGp / (expansion * expansion / c.tau2Gtt - c.pi2Gpp));
    // (dv/dp)_T = R T pi2Gpp / p^2 and (dv/dT)_p = R expansion / p.
    st.dpdtAtConstantDensity = -p * expansion / (tKelvin * c.pi2Gpp);
    st.drhodpAtConstantTemperature = -c.pi2Gpp / (rt * c.piGp * c.piGp);
    return st;
}

If97State stateFromHelmholtz(double rho, double t, double tKelvin, const HelmholtzTerms& c)
{
    const double rt = kIf97GasConstant * tKelvin;
    const double compression = 2.0 * c.deltaPd + c.delta2Pdd;  // (dp/drho)_T / (R T)
    const double coupling = c.deltaPd - c.deltaTauPdt;          // (dp/dT)_rho / (rho R)
    If97State st;
    st.p = rho * rt * c.deltaPd;
    st.t = t;
    st.f = rt * c.phi;
    st.v = 1.0 / rho;
    st.u = rt * c.tauPt;
    st.s = kIf97GasConstant * (c.tauPt - c.phi);
    st.h = rt * (c.tauPt + c.deltaPd);
    st.cv = -kIf97GasConstant * c.tau2Ptt;
    st.cp = kIf97GasConstant * (-c.tau2Ptt + coupling * coupling / compression);
    st.w = std::sqrt(rt * (compression - coupling * coupling / c.tau2Ptt));
    st.dpdtAtConstantDensity = rho * kIf97GasConstant * coupling;
    st.drhodpAtConstantTemperature = 1.0 / (rt * compression);
    return st;
}

}  // namespace halvo::properties::if97
