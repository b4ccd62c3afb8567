#include "calc/properties/wet_steam.h"

#include <algorithm>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/property_records.h"
#include "calc/properties/saturation_front_ends.h"
#include "calc/properties/transport.h"
#include "calc/properties/wsperr.h"

namespace halvo::properties {
namespace {

constexpr int kWetSteam = 3;
constexpr double kMinWetEntropy = 0.01;     // J/(kg K), input range of (S, x)
constexpr double kMaxWetEntropy = 9160.0;
constexpr double kLowerTolerance = 0.999;   // admits a value just below the liquid's
constexpr double kUpperTolerance = 1.001;   // and just above the vapour's

struct SaturatedPair {
    If97State liquid;
    If97State vapour;
};

SaturatedPair saturatedPair(double p, double t) { return {if97Region1(p, t), if97Region2(p, t)}; }

double mix(double x, double liquid, double vapour) { return x * vapour + (1.0 - x) * liquid; }

}  // namespace

void WSPTPX(const int& PHASE, const int& ICODE, const double& X, double& P, double& T, double& V,
            double& U, double& S, double& H, double& CP, double& CV) {
    if (ICODE == 16) {
        if (!checkSaturationTemperature(PHASE, ICODE, T)) return;
        P = if97SaturationPressure(T);
    } else {
        if (!checkSaturationPressure(PHASE, ICODE, P)) return;
        T = if97SaturationTemperature(P);
    }
    const SaturatedPair sat = saturatedPair(P, T);
    V = mix(X, sat.liquid.v, sat.vapour.v);
    U = mix(X, sat.liquid.u, sat.vapour.u);
    S = mix(X, sat.liquid.s, sat.vapour.s);
    H = mix(X, sat.liquid.h, sat.vapour.h);
    CP = mix(X, sat.liquid.cp, sat.vapour.cp);
    CV = mix(X, sat.liquid.cv, sat.vapour.cv);
}

void WSPSX(const int& ICODE, const double& X, double& P, double& T, double& V, double& U,
           const double& S, double& H, double& CP, double& CV) {
    if (!(S >= kMinWetEntropy && S <= kMaxWetEntropy)) {
        WSPERR(kWetSteam, ICODE, 5001, kMinWetEntropy, kMaxWetEntropy, S);
        return;
    }
    double p = P;
    IF97PSX(S, X, p);
    if (WSPCOM.IERRW != 0) return;
    P = p;
    T = if97SaturationTemperature(P);
    const SaturatedPair sat = saturatedPair(P, T);
    V = mix(X, sat.liquid.v, sat.vapour.v);
    U = mix(X, sat.liquid.u, sat.vapour.u);
    H = mix(X, sat.liquid.h, sat.vapour.h);
    CP = mix(X, sat.liquid.cp, sat.vapour.cp);
    CV = mix(X, sat.liquid.cv, sat.vapour.cv);
}

void WSPHX(const int& ICODE, double&, double&, double&, double&, double&, double&, double&,
           double&, double&) {
    WSPERR(kWetSteam, ICODE, 5003, 0.0, 0.0, 0.0);
}

void WSPWETPH(double& X, const double& P, double& T, double& V, double& U, double& S,
              const double& H, double& CP, double& CV) {
    constexpr int kCode = 25;
    if (!checkSaturationPressure(kWetSteam, kCode, P)) return;
    T = if97SaturationTemperature(P);
    const SaturatedPair sat = saturatedPair(P, T);
    const double hl = sat.liquid.h, hv = sat.vapour.h;
    if (!(H >= kLowerTolerance * hl && H <= kUpperTolerance * hv)) {
        WSPERR(kWetSteam, kCode, 5002, hl, hv, H);
        return;
    }
    const double x = std::clamp((H - hl) / (hv - hl), 0.0, 1.0);
    X = x;
    V = mix(x, sat.liquid.v, sat.vapour.v);
    U = mix(x, sat.liquid.u, sat.vapour.u);
    S = mix(x, sat.liquid.s, sat.vapour.s);
    CP = mix(x, sat.liquid.cp, sat.vapour.cp);
    CV = mix(x, sat.liquid.cv, sat.vapour.cv);
}

void WSPWETPS(double& X, const double& P, double& T, double& V, double& U, const double& S,
              double& H, double& CP, double& CV) {
    constexpr int kCode = 24;
    if (!checkSaturationPressure(kWetSteam, kCode, P)) return;
    T = if97SaturationTemperature(P);
    const SaturatedPair sat = saturatedPair(P, T);
    const double sl = sat.liquid.s, sv = sat.vapour.s;
    if (!(S >= kLowerTolerance * sl && S <= kUpperTolerance * sv)) {
        WSPERR(kWetSteam, kCode, 5001, sl, sv, S);
        return;
    }
    const double x = std::clamp((S - sl) / (sv - sl), 0.0, 1.0);
    X = x;
    V = mix(x, sat.liquid.v, sat.vapour.v);
    U = mix(x, sat.liquid.u, sat.vapour.u);
    H = mix(x, sat.liquid.h, sat.vapour.h);
    CP = mix(x, sat.liquid.cp, sat.vapour.cp);
    CV = mix(x, sat.liquid.cv, sat.vapour.cv);
}

void WSPWETTR(const int& KIND, const double& X, double& P, double& T, double& COND, double& VISC) {
    if (KIND == 1) {
        if (!checkSaturationTemperature(kWetSteam, KIND, T)) return;
        P = if97SaturationPressure(T);
    } else if (KIND == 2) {
        if (!checkSaturationPressure(kWetSteam, KIND, P)) return;
        T = if97SaturationTemperature(P);
    }
    const double vl = if97Region1(P, T).v;
    const double vv = if97Region2(P, T).v;
    const double alpha = X / (X + (1.0 - X) * vl / vv);
    const double rhoLiquid = 1.0 / vl, rhoVapour = 1.0 / vv;
    const double viscLiquid = WSPVISC(rhoLiquid, T, P);
    const double viscVapour = WSPVISC(rhoVapour, T, P);
    const double condLiquid = WSPCOND(rhoLiquid, T, P);
    const double condVapour = WSPCOND(rhoVapour, T, P);
    VISC = mix(alpha, viscLiquid, viscVapour);
    COND = mix(alpha, condLiquid, condVapour);
}

}  // namespace halvo::properties
