#include "calc/run/plane_jet_stage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/models/cjetpln.h"
#include "calc/models/target_codes.h"
#include "calc/models/target_com.h"
#include "calc/models/trgcurv.h"
#include "calc/models/trgload.h"
#include "calc/models/wjet.h"
#include "calc/run/file_com.h"
#include "calc/run/flow_com.h"
#include "calc/run/plane_curve_work.h"
#include "calc/textio/record.h"
#include "calc/textio/unit_table.h"
#include "calc/run/jet_results.h"
#include "calc/run/profile_file.h"

namespace halvo::run {
namespace {

constexpr int kColdWater = 2;  // jet medium of the constant-area water jet
constexpr std::size_t kLabelLength = 18;
static_assert(5 * (kSectionCount - 1) + 1 <= models::kCurveCapacity, "the footprint curve holds the refined sections");

const std::array<std::pair<int, std::string_view>, 10> kTargetErrorLines{{
    {models::kProfileFitNaN, " !ERROR 705 DRCURV: EACH (x, y) POINTS CONTAINS NaN"},
    {models::kProfileFitConstantX, " !ERROR 706 DRCURV:  X VALUES ARE CONSTANT"},
    {models::kSurfacePointsNotDistinct, " !ERROR 707 DSURF: DATA POINT VALUES MUST BE DISTINCT"},
    {models::kSurfaceXNotIncreasing, " !ERROR 708 DSURF: XOUT VALUES MUST BE INCREASING"},
    {models::kSurfaceYNotIncreasing, " !ERROR 709 DSURF: YOUT VALUES MUST BE INCREASING"},
    {models::kQuadratureLimit, " !ERROR 710 DTWODQ: MAXIMUM NUMBER OF SUBINTERVALS ALLOWED HAS BEEN REACHED"},
    {models::kGridXNotIncreasing, " !ERROR 711 DQD2VL: XDATA VALUES MUST BE STRICTLY INCREASING"},
    {models::kGridYNotIncreasing, " !ERROR 712 DQD2VL: YDATA VALUES MUST BE STRICTLY INCREASING"},
    {models::kTableTooShort, " !ERROR 751 DINTLIN: DIMENSION OF ARG/VAL < 2"},
    {models::kCoincidingArguments, " !ERROR 752 DINTLIN: COINCIDING VALUES IN ARG"},
}};

void line(const io::Record& record) { io::units().writeLine(kListingUnit, record.str()); }
void emptyLine() { io::units().writeLine(kListingUnit, ""); }

// Ends the stage with a target code: its line in the error file.
int targetFailure(int code) {
    if (const auto text = targetErrorLine(code)) io::units().writeLine(kErrorUnit, *text);
    return code;
}

io::Record labelled(std::string_view label) {
    io::Record record;
    record.X(4).text(label);
    return record;
}

// Block PARAMETERS IN THE JET SECTIONS of the sheet.
void writeSections(const models::JetSections& jet, const models::JetArray& force) {
    emptyLine();
    line(io::Record().X(4).text("PARAMETERS IN THE JET SECTIONS"));
    const auto row = [&jet](std::string_view label, auto value, auto field) {
        io::Record r = labelled(label).T(40);
        for (int j = 1; j <= jet.NRAD; ++j) field(r, value(j));
        line(r);
    };
    const auto fixed = [](io::Record& r, double v) { r.F(v, 12, 4); };
    const auto exponent = [](io::Record& r, double v) { r.E(v, 12, 4); };
    for (int i = 1; i <= jet.NSEC; ++i) {
        line(labelled("SECTION NUMBER                 ").I(i, 12));
        line(labelled("COORDINATE FROM THE BREAK PLANE").F(jet.X_JET(i), 12, 4));
        line(labelled("JET AREA                       ").F(jet.F_JET(i), 12, 4));
        line(labelled("JET WIDTH                      ").F(jet.R_JET(i), 12, 4));
        line(labelled("JET CORE WIDTH                 ").F(jet.R_CORE(i), 12, 4));
        row("COORDINATE FROM THE JET AXIS   ", [&](int j) { return jet.RAD_SEC(i, j); }, fixed);
        row("REL. COORD. FROM THE JET AXIS  ", [&](int j) { return jet.RAD_SEC(i, j) / jet.R_JET(i); }, fixed);
        row("PRESSURE                       ", [&](int j) { return jet.PRES_SEC(i, j); }, exponent);
        row("TEMPERATURE                    ", [&](int j) { return jet.TEMP_SEC(i, j); }, exponent);
        row("WETNESS                        ", [&](int j) { return jet.WET_SEC(i, j); }, exponent);
        line(labelled("FORCE ON THE CYLINDER SURFACE  ").F(force(i), 12, 1));
    }
}

// Blocks JET BOUNDARY SURFACE and CURVE OF JET BOUNDARY/TARGET PLANE INTERSECTION.
void writeFootprint(const PlaneCurveWork& c) {
    const auto n = static_cast<std::size_t>(c.NREF);
    const std::size_t leading = c.XREF.size();
    emptyLine();
    line(io::Record().X(4).text("JET BOUNDARY SURFACE"));
    line(io::Record().X(4).text("NUMBER OF POINTS ALONG X AND W AXIS").I(c.NREF, 5));
    line(io::Record().X(4).text("X(down)").X(12).text("W(aside)"));
    io::Record widths = io::Record().X(4).X(12);
    for (std::size_t i = 0; i < n; ++i) widths.F(c.WREF[i], 12, 4);
    line(widths);
    for (std::size_t j = 0; j < n; ++j) {
        io::Record r = io::Record().X(4).F(c.XREF[j], 12, 4);
        for (std::size_t i = 0; i < n; ++i) r.F(c.BSURF[i + j * leading], 12, 4);
        line(r);
    }

    emptyLine();
    line(io::Record().X(4).text("CURVE OF JET BOUNDARY/TARGET PLANE INTERSECTION"));
    line(io::Record().X(4).text("NUMBER OF POINTS ON THE CURVE").I(c.NCURV, 5));
    io::Record w = io::Record().X(4).text("W"), z = io::Record().X(4).text("Z");
    for (std::size_t k = 0; k < static_cast<std::size_t>(c.NCURV); ++k) {
        w.F(c.CURVW[k], 12, 4);
        z.F(c.CURVZ[k], 12, 4);
    }
    line(w);
    line(z);
}

struct TargetLoad {
    double FTRG = 0.0, PAVG = 0.0, TAVG = 0.0, WAVG = 0.0, ATRG = 0.0;
};

// Block JET PARAMETERS ON THE TARGET with its results.
void writeTarget(const PlaneTargetGrid& g, const TargetLoad& load) {
    const int ntrg = g.Z_PLN.size();
    const int nrad = g.W_PLN.points();
    emptyLine();
    line(io::Record().X(4).text("JET PARAMETERS ON THE TARGET"));
    line(io::Record().X(4).text("NUMBER OF SECTIONS ALONG X GETTING ON THE TARGET").I(ntrg, 5));
    line(io::Record().X(4).text("Z(down)").X(12).text("W(aside)"));
    for (int k = 1; k <= ntrg; ++k) {
        io::Record r = io::Record().X(4).F(g.Z_PLN(k), 12, 4);
        for (int j = 1; j <= nrad; ++j) r.F(g.W_PLN(k, j), 12, 4);
        line(r);
    }
    const auto profiles = [&](std::string_view title, std::string_view name, const models::SectionGrid& values) {
        emptyLine();
        line(io::Record().X(4).text(title));
        for (int k = 1; k <= ntrg; ++k) {
            line(io::Record().X(4).text("Z=").F(g.Z_PLN(k), 12, 4));
            io::Record w = io::Record().X(4).text("W="), v = io::Record().X(4).text(name);
            for (int j = 1; j <= nrad; ++j) {
                w.F(g.W_PLN(k, j), 12, 3);
                v.E(values(k, j), 12, 3);
            }
            line(w);
            line(v);
        }
    };
    profiles("PRESSURE", "P=", g.P_PLN);
    profiles("TEMPERATURE", "T=", g.T_PLN);
    emptyLine();
    line(labelled("JET FORCE                      ").E(load.FTRG, 12, 3));
    line(labelled("JET IMPINGING AREA ON TARGET   ").F(load.ATRG, 12, 3));
    line(labelled("AVERAGED PRESSURE ON TARGET    ").E(load.PAVG, 12, 3));
    line(labelled("AVERAGED TEMPERATURE ON TARGET ").F(load.TAVG, 12, 1));
    line(labelled("AVERAGED WETNESS ON TARGET     ").F(load.WAVG, 12, 3));
}

std::string fullLabel(const std::string& noderup) {
    std::string label = noderup.substr(0, kLabelLength);
    label.resize(kLabelLength, ' ');
    return label;
}

// Curves along the first target section and the impact row.
void fillResults(RunContext& run, std::size_t i, const models::JetSections& jet, const PlaneTargetGrid& g,
                 const TargetLoad& load) {
    NodeCurves& curves = run.curves[i];
    fillJetShapeCurve(curves, jet);
    for (int j = 1; j <= jet.NRAD; ++j)
        setTargetProfilePoint(curves, static_cast<std::size_t>(j - 1), g.W_PLN(1, j), g.P_PLN(1, j),
                              g.T_PLN(1, j), g.WET_PLN(1, j));
    fillImpactRow(run, i, jet.RAD_TRG(jet.NRAD), load.FTRG, load.TAVG, load.WAVG);
}

}  // namespace

std::optional<std::string> targetErrorLine(int code) {
    for (const auto& [known, text] : kTargetErrorLines)
        if (known == code) return std::string(text);
    return std::nullopt;
}

int runPlaneJetStage(RunContext& run, int node, const models::JetNodeInputs& in, JetWork& work,
                     const std::function<void()>& writeBlockHead) {
    const auto i = static_cast<std::size_t>(node);
    models::JetSections& jet = work.sections;
    PlaneCurveWork curve(jet.NSEC);
    int ierr = 0;
    if (in.JMED == kColdWater)
        models::WJETPLN(in, work.scalars.JET_LEN, jet, work.NCORE, ierr, FLOWCOM.IUNIT);
    else
        models::CJETPLN(in, work.scalars, jet, work.NCORE, ierr, FLOWCOM.IUNIT);
    if (ierr != 0) return ierr;
    work.FORCE = models::planeSectionForces(jet, in.DIAM_EXT);

    if (writeBlockHead) writeBlockHead();
    writeSections(jet, work.FORCE);

    models::TRGCURV(jet.X_JET.values(), jet.R_JET.values(), in.TARG_DIST, 0.5 * in.DIAM_EXT, jet.NSEC, work.NCORE,
                    curve.WREF, curve.XREF, curve.BSURF, curve.CURVW, curve.CURVZ, curve.NREF, curve.NCURV, ierr);
    if (ierr != 0) return targetFailure(ierr);
    writeFootprint(curve);

    // The target grids of this node, released when it is done.
    const int ntrg = std::max(jet.NSEC - work.NCORE + 1, 0);
    PlaneTargetGrid grid{models::JetArray(ntrg), models::SectionGrid(ntrg, jet.NRAD), models::SectionGrid(ntrg, jet.NRAD),
                         models::SectionGrid(ntrg, jet.NRAD), models::SectionGrid(ntrg, jet.NRAD)};
    std::vector<double> z(static_cast<std::size_t>(ntrg)), w(static_cast<std::size_t>(ntrg * jet.NRAD));
    std::vector<double> p(w.size()), t(w.size()), wet(w.size());
    TargetLoad load;
    models::TRGLOAD(in.DIAM_EXT, jet.X_JET.values(), jet.RAD_SEC.values(), jet.PRES_SEC.values(),
                    jet.TEMP_SEC.values(), jet.WET_SEC.values(), jet.NSEC, jet.NRAD, work.NCORE, ntrg, z, w, p, t,
                    wet, load.FTRG, load.PAVG, load.TAVG, load.WAVG, load.ATRG, ierr);
    if (ierr != 0) return targetFailure(ierr);
    for (int k = 1; k <= ntrg; ++k) {
        grid.Z_PLN(k) = z[static_cast<std::size_t>(k - 1)];
        for (int j = 1; j <= jet.NRAD; ++j) {
            const auto at = static_cast<std::size_t>((k - 1) + (j - 1) * ntrg);
            grid.W_PLN(k, j) = w[at];
            grid.P_PLN(k, j) = p[at];
            grid.T_PLN(k, j) = t[at];
            grid.WET_PLN(k, j) = wet[at];
        }
    }
    writeTarget(grid, load);

    io::units().writeConsoleLine(" JET PARAMETERS ARE DEFINED FOR " + fullLabel(run.work[i].NODERUP));
    WRPLOPL(kProfileUnit, fullLabel(run.work[i].NODERUP), work.NCORE, jet, work.FORCE, grid);
    fillResults(run, i, jet, grid, load);
    return 0;
}

}  // namespace halvo::run
