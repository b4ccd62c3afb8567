#include "calc/properties/transport.h"

#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_region_search.h"
#include "calc/properties/saturation_front_ends.h"
#include "calc/properties/transport_coefficients.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {
namespace {

namespace tc = transport_coefficients;

// A temperature band (K) with its pressure ceiling (Pa). The temperature
// bounds are single-precision values widened to double, as the formulation's
// ranges were held; 273.15 K itself therefore passes the lower bound.
struct RangeBand {
    double lowKelvin;
    double highKelvin;
    double maxPressure;
};

constexpr double widened(float value) { return static_cast<double>(value); }

constexpr RangeBand kViscosityBands[] = {
    {widened(273.15f), widened(423.15f), 500.0e6},
    {widened(423.15f), widened(873.15f), 350.0e6},
    {widened(873.15f), widened(1173.15f), 300.0e6},
};

constexpr RangeBand kConductivityBands[] = {
    {widened(273.15f), widened(398.15f), 400.0e6},
    {widened(398.15f), widened(523.15f), 200.0e6},
    {widened(523.15f), widened(673.15f), 150.0e6},
    {widened(673.15f), widened(1073.15f), 100.0e6},
};

// Single-precision constants of the formulation's implementation, widened.
constexpr double kSaturatedDensityMatch = widened(0.01f);
constexpr double kCriticalExponent = widened(0.4678f);
constexpr double kSurfaceTensionExponent = widened(1.256f);

constexpr double kCriticalAmplitude = 0.0013848;
constexpr double kCriticalTemperatureWidth = 18.66;

// Surface tension: above this temperature the value at kSurfaceSubstituteTemperature is used.
constexpr double kSurfaceSubstituteThreshold = 374.0;     // degC
constexpr double kSurfaceSubstituteTemperature = 373.85;  // degC
constexpr double kSurfaceTensionScale = 0.2358;           // N/m
constexpr double kSurfaceTensionB = 0.625;

constexpr int kNoPhase = -1;  // transport blocks show no phase line

template <std::size_t N>
bool inRange(const RangeBand (&bands)[N], double rho, double t, double p) {
    if (!(std::isfinite(rho) && rho > 0.0)) return false;
    const double kelvin = t + kKelvinOffset;
    for (const RangeBand& band : bands)
        if (kelvin >= band.lowKelvin && kelvin <= band.highKelvin && p <= band.maxPressure) return true;
    return false;
}

struct ReducedState {
    double tbar;    // T / T*
    double rhobar;  // rho / rho*
};

// The reduced temperature and density of (rho, T); false after reporting
// `rangeError` when the state lies in none of the bands.
template <std::size_t N>
bool reducedState(const RangeBand (&bands)[N], int rangeError, double rho, double t, double p,
                  ReducedState& reduced) {
    if (!inRange(bands, rho, t, p)) {
        WSPERR(kNoPhase, 0, rangeError, rho, t, p);
        return false;
    }
    reduced = {(t + kKelvinOffset) / tc::kReducingTemperature, rho / tc::kReducingDensity};
    return true;
}

// sqrt(Tbar) / sum c_k Tbar^-k
double diluteGasTerm(const std::array<double, 4>& c, double tbar) {
    double sum = 0.0, power = 1.0;
    for (double ck : c) {
        sum += ck * power;
        power /= tbar;
    }
    return std::sqrt(tbar) / sum;
}

// exp(rhobar sum c_ij (1/Tbar - 1)^i (rhobar - 1)^j)
template <std::size_t I, std::size_t J>
double residualTerm(const std::array<std::array<double, J>, I>& c, double tbar, double rhobar) {
    const double a = 1.0 / tbar - 1.0;
    const double b = rhobar - 1.0;
    double sum = 0.0, ai = 1.0;
    for (std::size_t i = 0; i < I; ++i) {
        double bj = 1.0;
        for (std::size_t j = 0; j < J; ++j) {
            sum += c[i][j] * ai * bj;
            bj *= b;
        }
        ai *= a;
    }
    return std::exp(rhobar * sum);
}

// The state whose equation gives the derivatives of the critical enhancement;
// false when the enhancement is left out (region 5, or no region found).
// Reports 6002 through `rejected` for a saturated state matching neither phase.
bool enhancementState(double rho, double t, double p, If97State& state, bool& rejected) {
    int region = 0;
    IF97RGPT(p, t, region);
    if (region == 4) {
        const int kind = 1;
        double ps = 0.0, ts = t, v1 = 0.0, v2 = 0.0;
        double g = 0.0, u = 0.0, s = 0.0, h = 0.0, cp = 0.0, cv = 0.0, w = 0.0;
        WSPSAT(1, kind, ps, ts, g, v1, u, s, h, cp, cv, w);
        WSPSAT(2, kind, ps, ts, g, v2, u, s, h, cp, cv, w);
        if (std::fabs(1.0 / v1 - rho) / rho < kSaturatedDensityMatch) region = 1;
        else if (std::fabs(1.0 / v2 - rho) / rho < kSaturatedDensityMatch) region = 2;
        else {
            rejected = true;
            return false;
        }
    }
    switch (region) {
        case 1: state = if97Region1(p, t); return true;
        case 2: state = if97Region2(p, t); return true;
        case 3: state = if97Region3(rho, t); return true;
        default: return false;
    }
}

}  // namespace

double WSPVISC(const double& RHO, const double& T, const double& P) {
    ReducedState reduced;
    if (!reducedState(kViscosityBands, 6003, RHO, T, P, reduced)) return 0.0;
    const auto [tbar, rhobar] = reduced;
    return tc::kReducingViscosity * diluteGasTerm(tc::kViscosityH, tbar) *
           residualTerm(tc::kViscosityHij, tbar, rhobar);
}

double WSPCOND(const double& RHO, const double& T, const double& P) {
    ReducedState reduced;
    if (!reducedState(kConductivityBands, 6001, RHO, T, P, reduced)) return 0.0;
    const auto [tbar, rhobar] = reduced;
    const double background = diluteGasTerm(tc::kConductivityL, tbar) *
                              residualTerm(tc::kConductivityLij, tbar, rhobar);

    If97State state;
    bool rejected = false;
    double enhancement = 0.0;
    if (enhancementState(RHO, T, P, state, rejected)) {
        const double dpdt = state.dpdtAtConstantDensity * tc::kReducingTemperature / tc::kReducingPressure;
        const double chi = rhobar * state.drhodpAtConstantTemperature * tc::kReducingPressure /
                           tc::kReducingDensity;
        const double viscosity = WSPVISC(RHO, T, P) / tc::kReducingViscosity;
        const double tr = tbar / rhobar;
        enhancement = kCriticalAmplitude / viscosity * tr * tr * dpdt * dpdt *
                      std::pow(chi, kCriticalExponent) * std::sqrt(rhobar) *
                      std::exp(-kCriticalTemperatureWidth * (tbar - 1.0) * (tbar - 1.0) -
                               std::pow(rhobar - 1.0, 4));
    } else if (rejected) {
        WSPERR(kNoPhase, 0, 6002, RHO, T, P);
        return 0.0;
    }
    return tc::kReducingConductivity * (background + enhancement);
}

double WSPSIGMA(const double& T) {
    const double t = T > kSurfaceSubstituteThreshold ? kSurfaceSubstituteTemperature : T;
    const double tau = 1.0 - (t + kKelvinOffset) / kCriticalTemperature;
    if (tau <= 0.0) return 0.0;  // at or above the critical temperature
    return kSurfaceTensionScale * std::pow(tau, kSurfaceTensionExponent) * (1.0 - kSurfaceTensionB * tau);
}

}  // namespace halvo::properties
