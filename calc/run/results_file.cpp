#include "calc/run/results_file.h"

#include "calc/textio/record.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {
namespace {

constexpr int kField = 12;
constexpr int kDigits = 3;

void addLine(std::string& text, std::string_view line) { (text += line) += "\r\n"; }

void addPoint(std::string& text, double a, double b) {
    addLine(text, io::Record().E(a, kField, kDigits).E(b, kField, kDigits).str());
}

// The lines of a block before its tables: they alone depend on the node's number.
void writeBlockHead(int unit, int number) {
    auto& out = io::units();
    out.writeLine(unit, "");
    out.writeLine(unit, " Rupture#");
    out.writeLine(unit, io::Record().I(number, kField).str());
}

}  // namespace

std::string resultsBlockTables(const ThrustRow& thrust, const ImpactRow& impact, const NodeCurves& curves) {
    std::string text;
    addLine(text, " TableThrust");
    io::Record thrustLine;
    thrustLine.A(thrust.name, kField).A(thrust.rupture, kField);
    for (double value : {thrust.AREA_C, thrust.THRSTFCT, thrust.THRUST, thrust.PRES_C, thrust.PRES_C_ST,
                         thrust.VEL_C, thrust.FLOWRATE, thrust.TIMESS})
        thrustLine.E(value, kField, kDigits);
    addLine(text, thrustLine.str());
    addLine(text, " TableImpact");
    io::Record impactLine;
    impactLine.A(impact.name, kField).A(impact.rupture, kField);
    for (double value : {impact.distance, impact.boundaryRadius, impact.force, impact.temperature, impact.wetness})
        impactLine.E(value, kField, kDigits);
    addLine(text, impactLine.str());

    addLine(text, " PlotTran");
    for (const CurvePoint& point : curves.PlotTran) addPoint(text, point.first, point.second);
    addLine(text, " PlotShape");
    for (const CurvePoint& point : curves.PlotShape) addPoint(text, point.first, point.second);
    // The profiles are written value first, then the radial coordinate.
    const std::pair<const char*, const std::vector<CurvePoint>*> profiles[] = {
        {" PlotPres", &curves.PlotPres}, {" PlotTemp", &curves.PlotTemp}, {" PlotWetn", &curves.PlotWetn}};
    for (const auto& [title, points] : profiles) {
        addLine(text, title);
        for (const CurvePoint& point : *points) addPoint(text, point.second, point.first);
    }
    return text;
}

void WRRES(int unit, const RunContext& run) {
    io::units().writeLine(unit, "");
    io::units().writeLine(unit, " Halvo Results");
    for (int n = 0; n < run.NNODE; ++n) {
        const auto i = static_cast<std::size_t>(n);
        writeBlockHead(unit, n + 1);
        const std::string& made = run.resultsTables[i];
        io::units().writePartial(unit,
                                 made.empty() ? resultsBlockTables(run.thrust[i], run.impact[i], run.curves[i]) : made);
    }
}

void writePlaceholderResults(int unit, const RunContext& run) {
    io::units().writeLine(unit, "");
    io::units().writeLine(unit, " Halvo Results");
    if (run.NNODE <= 0) return;
    const std::string tables = resultsBlockTables(run.thrust[0], run.impact[0], run.curves[0]);
    for (int n = 0; n < run.NNODE; ++n) {
        writeBlockHead(unit, n + 1);
        io::units().writePartial(unit, tables);
    }
}

}  // namespace halvo::run
