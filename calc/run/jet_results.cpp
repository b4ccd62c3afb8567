#include "calc/run/jet_results.h"

namespace halvo::run {
namespace {

constexpr double kMetresToMillimetres = 1000.0;
constexpr double kPascalToMegapascal = 1e-6;

}  // namespace

void fillJetShapeCurve(NodeCurves& curves, const models::JetSections& jet) {
    for (int k = 1; k <= jet.NSEC; ++k)
        curves.PlotShape[static_cast<std::size_t>(k - 1)] = {jet.X_JET(k) * kMetresToMillimetres,
                                                             jet.R_JET(k) * kMetresToMillimetres};
}

void setTargetProfilePoint(NodeCurves& curves, std::size_t p, double coordinate, double pressure,
                           double temperature, double wetness) {
    const double c = coordinate * kMetresToMillimetres;
    curves.PlotPres[p] = {c, pressure * kPascalToMegapascal};
    curves.PlotTemp[p] = {c, temperature};
    curves.PlotWetn[p] = {c, wetness};
}

void startImpactRow(RunContext& run, std::size_t i) {
    run.impact[i] = ImpactRow{};
    run.impact[i].name = run.input[i].NODE;
    run.impact[i].rupture = run.input[i].RUPTYPE.substr(0, 6);
}

void fillImpactRow(RunContext& run, std::size_t i, double boundaryRadius, double force,
                   double temperature, double wetness) {
    startImpactRow(run, i);
    ImpactRow& row = run.impact[i];
    row.distance = run.input[i].TARG_DIST * kMetresToMillimetres;
    row.boundaryRadius = boundaryRadius * kMetresToMillimetres;
    row.force = force;
    row.temperature = temperature;
    row.wetness = wetness;
}

}  // namespace halvo::run
