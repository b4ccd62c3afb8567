#include "calc/run/thrust_results.h"

#include "calc/models/global_records.h"

namespace halvo::run {
namespace {

constexpr double kRiseTime = 0.001;  // s: the force at rupture is reached after it
constexpr double kShortRiseFactor = static_cast<double>(0.9f);
constexpr double kSteadyTimeFactor = 5.0;  // the curve ends at 5 x the time to steady thrust

void fillCurve(NodeCurves& curves, const NodeWork& w, double p0) {
    const double initialForce = p0 * w.AREA_C;  // the force at the moment of rupture
    const double steadyForce = w.THRSTFCT * initialForce;
    const double rise = w.TIMESS > kRiseTime ? kRiseTime : kShortRiseFactor * w.TIMESS;
    // A coefficient below 1 holds the initial force until the steady time.
    const double atSteadyTime = w.THRSTFCT >= 1.0 ? steadyForce : initialForce;
    curves.PlotTran = {CurvePoint{0.0, 0.0}, CurvePoint{rise, initialForce}, CurvePoint{w.TIMESS, atSteadyTime},
                       CurvePoint{w.TIMESS + kRiseTime, steadyForce},
                       CurvePoint{kSteadyTimeFactor * w.TIMESS, steadyForce}};
}

// A steam exit is critical in the model. Where its static pressure lies
// below ambient the real exit is not choked but at ambient pressure, and the
// choked flow is an upper bound of the real one; such an exit gets the thrust
// of an exit at ambient pressure, without the pressure term, so that neither
// the thrust nor the jet loads taken from it fall below those of the real jet.
bool chokedBelowAmbient(const models::FlowCom& c, ThrustModel model) {
    return model == ThrustModel::Steam && c.PRESCST < c.PAMB;
}

}  // namespace

void computeThrustResults(RunContext& run, int node, ThrustModel model, bool limiter) {
    const auto i = static_cast<std::size_t>(node);
    const models::FlowCom& c = models::FLOWCOM;
    const NodeInput& in = run.input[i];
    NodeWork& w = run.work[i];
    const double p0 = in.PRES;

    w.FLOWRATE = limiter ? c.G / models::NBLEED : c.G;
    w.VEL_C = c.UC;
    w.AREA_C = c.AC;
    w.exitBelowAmbient = chokedBelowAmbient(c, model);
    const double pressureTerm = w.exitBelowAmbient ? 0.0 : (c.PRESCST - c.PAMB) * w.AREA_C;
    w.THRUST = pressureTerm + w.FLOWRATE * w.VEL_C;
    w.THRSTFCT = w.THRUST / p0 / w.AREA_C;
    w.PRES_C = c.PRESC;
    w.PRES_C_ST = c.PRESCST;
    const double emptyingTime = c.A1 * in.LENGTH * w.rho0 / c.G;
    w.TIMESS = model == ThrustModel::NoncompressibleWater ? 2.0 * emptyingTime : emptyingTime;
    fillCurve(run.curves[i], w, p0);

    ThrustRow& row = run.thrust[i];
    row.name = in.NODE;
    row.rupture = in.RUPTYPE.substr(0, 6);
    row.AREA_C = w.AREA_C * 1e6;
    row.THRSTFCT = w.THRSTFCT;
    row.THRUST = w.THRUST;
    row.PRES_C = w.PRES_C * 1e-6;
    row.PRES_C_ST = w.PRES_C_ST * 1e-6;
    row.VEL_C = w.VEL_C;
    row.FLOWRATE = w.FLOWRATE;
    row.TIMESS = w.TIMESS;
}

}  // namespace halvo::run
