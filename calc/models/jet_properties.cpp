#include "calc/models/jet_properties.h"

#include "calc/properties/water_steam_prop.h"

namespace halvo::models {
namespace {

constexpr int kLiquidPhase = 1;
constexpr int kSteamPhase = 2;
constexpr int kSaturationByPressure = 2;
constexpr int kPressureEnthalpy = 25;
constexpr int kNoTransport = 0;

// One call; the enthalpy is an input for the (P, h) forms and an output of
// the saturation forms. Outputs the jets do not use are discarded.
JetPropertyPoint evaluate(int phase, int icode, double P, double h, int& IERR, int IUNIT) {
    double x = 0.0, t = 0.0, g = 0.0, f = 0.0, v = 0.0, u = 0.0, s = 0.0;
    double cp = 0.0, cv = 0.0, w = 0.0, visc = 0.0, cond = 0.0, sigma = 0.0;
    properties::WATERSTEAMPROP(phase, icode, x, P, t, g, f, v, u, s, h, cp, cv, w, kNoTransport, visc, cond,
                               sigma, IERR, IUNIT);
    return {t, h, v};
}

}  // namespace

JetPropertyPoint saturatedLiquid(double P, int& IERR, int IUNIT) {
    return evaluate(kLiquidPhase, kSaturationByPressure, P, 0.0, IERR, IUNIT);
}

JetPropertyPoint saturatedVapour(double P, int& IERR, int IUNIT) {
    return evaluate(kSteamPhase, kSaturationByPressure, P, 0.0, IERR, IUNIT);
}

JetPropertyPoint liquidAt(double P, double h, int& IERR, int IUNIT) {
    return evaluate(kLiquidPhase, kPressureEnthalpy, P, h, IERR, IUNIT);
}

JetPropertyPoint steamAt(double P, double h, int& IERR, int IUNIT) {
    return evaluate(kSteamPhase, kPressureEnthalpy, P, h, IERR, IUNIT);
}

}  // namespace halvo::models
