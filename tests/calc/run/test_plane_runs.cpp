// The plane path of the jet stage: the radial sheet of a circumferential
// break with close pipe ends, its footprint and its load on the target, the
// listing blocks, the profile section and the node's results.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc/models/target_com.h"
#include "calc/run/file_com.h"
#include "calc/textio/unit_table.h"
#include "calc/run/plane_jet_stage.h"
#include "run_case.h"
#include "tests/calc/models/jet_test_nodes.h"

namespace halvo::run {
namespace {

using models::testing::JetTestNode;
using models::testing::Medium;

// Outflow values of the size an outflow solution gives for a gap all around the pipe.
const JetTestNode kPlaneNodes[] = {
    {"saturated steam", Medium::SaturatedSteam, 4, 0.325, 0.0102, 1.0e5, 7.1e6, 286.0, 6.0e6, 108.0, 89700.0, 0.05},
    {"superheated steam", Medium::SuperheatedSteam, 4, 0.2, 0.0063, 1.0e5, 4.0e6, 400.0, 3.5e6, 30.5, 31700.0, 0.05},
    {"cold water", Medium::Water, 4, 0.1, 0.0031, 1.0e5, 5.1e6, 40.0, 5.0e6, 124.0, 31000.0, 0.05},
};

struct StageResult {
    int code = -1;
    ImpactRow impact;
    NodeCurves curves;
    double thrust = 0.0;
    double trgWidth = 0.0;  // WID_TRG(NRAD), m
    double xb = 0.0;        // end of the footprint along the plane, m
    std::vector<std::string> listing, profile, errors;
};

// Runs the plane stage for one node at target distance `distance` (m).
StageResult planeStage(const JetTestNode& node, double distance) {
    testing::CaseFolder folder;
    io::units().openForWriting(kListingUnit, folder.file("case.LIS").string());
    io::units().openForWriting(kProfileUnit, folder.file("case.PLO").string());
    io::units().openForWriting(kErrorUnit, folder.file("case.ERR").string());

    RunContext run(1);
    NodeInput& input = run.input[0];
    input.NODE = "PLANE   ";
    input.RUPTYPE = "BC_LIM    ";
    input.FLOLIM = "NO ";
    input.DIAM_EXT = node.DIAM_EXT;
    input.TARG_DIST = distance;
    run.work[0].NODERUP = "PLANE_BC_LIM      ";
    JetTestNode atDistance = node;
    atDistance.TARG_DIST = distance;
    const models::JetNodeInputs in = models::testing::jetInputs(atDistance);
    JetWork work(run.NSEC, run.NRAD);

    StageResult r;
    r.code = runPlaneJetStage(run, 0, in, work, [] { io::units().writeLine(kListingUnit, "HEAD"); });
    io::units().close(kListingUnit);
    io::units().close(kProfileUnit);
    io::units().close(kErrorUnit);
    r.impact = run.impact[0];
    r.curves = run.curves[0];
    r.thrust = node.THRUST;
    r.trgWidth = work.sections.RAD_TRG(run.NRAD);
    r.xb = models::TRGCOM.XB;
    r.listing = testing::readLines(folder.file("case.LIS"));
    r.profile = testing::readLines(folder.file("case.PLO"));
    r.errors = testing::readLines(folder.file("case.ERR"));
    return r;
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    const auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), text);
    return static_cast<std::size_t>(it - lines.begin());
}

TEST(PlaneJetStage, WritesItsListingBlocksProfileSectionAndResults) {
    const StageResult r = planeStage(kPlaneNodes[0], 0.05);
    ASSERT_EQ(r.code, 0);
    // Blocks in their order, after the head the caller writes.
    std::size_t at = indexOf(r.listing, "HEAD");
    ASSERT_EQ(at, 0u);
    for (const char* title : {"    PARAMETERS IN THE JET SECTIONS", "    JET BOUNDARY SURFACE",
                              "    NUMBER OF POINTS ALONG X AND W AXIS   96",
                              "    CURVE OF JET BOUNDARY/TARGET PLANE INTERSECTION", "    JET PARAMETERS ON THE TARGET",
                              "    PRESSURE", "    TEMPERATURE"}) {
        const std::size_t next = indexOf(r.listing, title, at);
        ASSERT_LT(next, r.listing.size()) << title;
        EXPECT_TRUE(r.listing[next - 1].empty() || std::string(title).find("NUMBER") != std::string::npos) << title;
        at = next;
    }
    const std::size_t sections = indexOf(r.listing, "    PARAMETERS IN THE JET SECTIONS");
    EXPECT_EQ(r.listing[sections + 1], "    SECTION NUMBER                            1");
    EXPECT_EQ(r.listing[sections + 4].substr(0, 35), "    JET WIDTH                      ");
    EXPECT_EQ(r.listing[sections + 5].substr(0, 35), "    JET CORE WIDTH                 ");
    EXPECT_EQ(r.listing[sections + 6].size(), 39u + 12u * 12u);
    EXPECT_EQ(r.listing[sections + 11].substr(0, 35), "    FORCE ON THE CYLINDER SURFACE  ");
    // The surface table: a header line of NREF widths, then NREF rows of NREF + 1 values.
    const std::size_t surface = indexOf(r.listing, "    JET BOUNDARY SURFACE");
    EXPECT_EQ(r.listing[surface + 2], "    X(down)            W(aside)");
    EXPECT_EQ(r.listing[surface + 3].size(), 16u + 96u * 12u);
    EXPECT_EQ(r.listing[surface + 4].size(), 4u + 97u * 12u);
    const std::size_t target = indexOf(r.listing, "    JET PARAMETERS ON THE TARGET");
    EXPECT_EQ(r.listing[target + 1], "    NUMBER OF SECTIONS ALONG X GETTING ON THE TARGET   14");
    EXPECT_EQ(r.listing[target + 3].substr(0, 16), "          0.0000");  // Z_PLN(1) = 0
    const std::size_t force = r.listing.size() - 5;
    EXPECT_TRUE(r.listing[force - 1].empty());
    EXPECT_EQ(r.listing[force].substr(0, 35), "    JET FORCE                      ");
    EXPECT_EQ(r.listing[force + 4].substr(0, 35), "    AVERAGED WETNESS ON TARGET     ");

    EXPECT_LT(indexOf(r.profile, "TARGET SECTION (tangent cylinder) -    7"), r.profile.size());
    EXPECT_TRUE(r.errors.empty());

    EXPECT_EQ(r.impact.name, "PLANE   ");
    EXPECT_EQ(r.impact.rupture, "BC_LIM");
    EXPECT_DOUBLE_EQ(r.impact.distance, 0.05 * 1000.0);
    EXPECT_DOUBLE_EQ(r.impact.boundaryRadius, r.trgWidth * 1000.0);
    EXPECT_EQ(r.curves.PlotPres[0].first, 0.0);
    EXPECT_GT(r.curves.PlotPres[0].second, 0.0);
    EXPECT_GT(r.curves.PlotShape[19].first, r.curves.PlotShape[18].first);
}

// A target at exactly the end of the core gives sections that share one
// coordinate and a target section with two points on the mid-plane.
TEST(PlaneJetStage, TargetAtTheEndOfTheCoreRunsThrough) {
    for (const JetTestNode& node : kPlaneNodes) {
        if (node.medium == Medium::Water) continue;
        const double bE = 0.5 * node.AREA_C / (2 * 3.1415998935699463 * 0.5 * node.DIAM_EXT);  // the steam core length
        const StageResult r = planeStage(node, bE);
        EXPECT_EQ(r.code, 0) << node.name;
        EXPECT_GT(r.impact.force, 0.0) << node.name;
    }
}

// Every ring of the sheet carries the thrust F over its circumference, so a
// plane at R + T from the pipe axis, met by the sheet up to z = XB along it,
// takes (F / pi) asinh(XB / (R + T)) in all; the pressure surfaces, cut to
// the sheet at every section, give about that (within the swing of their
// quadratic interpolation), and never the thrust.
// Closer targets take less of a sheet whose length does not depend on them.
TEST(PlaneJetStage, LoadOnTheTargetOverDistance) {
    constexpr double kPi = 3.1415998935699463;
    for (const JetTestNode& node : kPlaneNodes) {
        SCOPED_TRACE(node.name);
        double previousForce = 0.0;
        for (const double distance : {0.005, 0.01, 0.03, 0.06, 0.3, 1.0, 3.0}) {
            SCOPED_TRACE(distance);
            const StageResult r = planeStage(node, distance);
            ASSERT_EQ(r.code, 0);
            const ImpactRow& a = r.impact;
            const double share = r.thrust / kPi * std::asinh(r.xb / (0.5 * node.DIAM_EXT + distance));
            EXPECT_LT(a.force, 1.02 * share);  // the quadratic surfaces may swing a little
            EXPECT_GT(a.force, 0.95 * share);
            EXPECT_LT(a.force, r.thrust);
            if (distance <= 0.06) {
                if (previousForce > 0.0) {
                    EXPECT_LT(a.force, previousForce);
                }
                previousForce = a.force;
            }
            EXPECT_GE(a.wetness, 0.0);
            EXPECT_LE(a.wetness, 1.0);
            EXPECT_GT(a.temperature, 0.0);
            EXPECT_LT(a.temperature, node.TEMP_C + 1.0);
            // A 1 % move of the target changes nothing by a jump.
            const StageResult moved = planeStage(node, 1.01 * distance);
            ASSERT_EQ(moved.code, 0);
            EXPECT_NEAR(moved.impact.force / a.force, 1.0, 0.05);
            EXPECT_NEAR(moved.impact.temperature / a.temperature, 1.0, 0.05);
            EXPECT_NEAR(moved.impact.wetness, a.wetness, 0.05 * std::max(a.wetness, 0.01));
        }
    }
}

// The plane sheet of flashing water from a 20 mm gap, over target distances
// at which quadratic swings across the cut edges of the surfaces once ended
// the run with 710 (448.25 mm) or pulled the averaged temperature far below
// every temperature of the jet (448.26, 1716, 3431.57 mm), and dense bands
// around them: the run ends without a code, each node's averaged
// temperature and pressure lie within the ranges of its target profiles, and
// temperature, wetness and the force on the target change with the distance
// by no more than the listing's last digit.
TEST(PlaneJetRuns, AveragedTargetStateStaysWithinTheJetAtEveryDistance) {
    struct Band {
        double from, to, step;
    };
    const Band bands[] = {{448.0, 448.5, 0.01}, {1715.5, 1716.5, 0.05}, {3431.0, 3432.0, 0.05}};
    std::vector<double> distances = {448.25, 448.26, 1716.0, 3431.57};
    std::vector<std::size_t> bandStarts;
    for (const Band& band : bands) {
        bandStarts.push_back(distances.size());
        for (double d = band.from; d <= band.to + 1e-9; d += band.step) distances.push_back(std::round(d * 100) / 100);
    }
    std::vector<std::string> records;
    for (std::size_t i = 0; i < distances.size(); ++i)
        records.push_back(testing::nodeRecord("PW" + std::to_string(i), 0.1013, 219, 10, 1990, 0, "WT", 7, 280,
                                              "BC_LIM", 12503.6, "NO", 0, 20, "0", distances[i]));
    testing::CaseFolder folder;
    testing::writeFile(folder.file("case.dat"),
                       testing::inputFile(static_cast<int>(records.size()), records));
    ::testing::internal::CaptureStdout();
    const int code = testing::runCase(folder.file("case.dat").string());
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);

    // Per node: the ranges of its target pressure and temperature profiles,
    // then its force and averages.
    struct Range {
        double lowest = 1e300, highest = -1e300;
        void add(const std::string& values) {
            std::istringstream in(values);
            for (double v = 0; in >> v;) {
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        }
    };
    struct Target {
        Range pressures, temperatures;
        double FTRG = 0.0, PAVG = 0.0, TAVG = 0.0, WAVG = 0.0;
    };
    std::vector<Target> targets;
    Range* profiles = nullptr;
    for (const std::string& line : testing::readLines(folder.file("case.LIS"))) {
        if (line == "    JET PARAMETERS ON THE TARGET") targets.emplace_back();
        if (targets.empty()) continue;
        Target& t = targets.back();
        if (line == "    PRESSURE") profiles = &t.pressures;
        if (line == "    TEMPERATURE") profiles = &t.temperatures;
        if (profiles && (line.rfind("    P=", 0) == 0 || line.rfind("    T=", 0) == 0)) profiles->add(line.substr(6));
        if (line.rfind("    JET FORCE", 0) == 0) {
            profiles = nullptr;
            t.FTRG = std::stod(line.substr(35));
        }
        if (line.rfind("    AVERAGED PRESSURE ON TARGET", 0) == 0) t.PAVG = std::stod(line.substr(35));
        if (line.rfind("    AVERAGED TEMPERATURE ON TARGET", 0) == 0) t.TAVG = std::stod(line.substr(35));
        if (line.rfind("    AVERAGED WETNESS ON TARGET", 0) == 0) t.WAVG = std::stod(line.substr(35));
    }
    ASSERT_EQ(targets.size(), distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i) {
        SCOPED_TRACE(distances[i]);
        const Target& t = targets[i];
        // The profile values are printed to three digits.
        EXPECT_GE(t.TAVG, t.temperatures.lowest - 0.5);
        EXPECT_LE(t.TAVG, t.temperatures.highest + 0.5);
        EXPECT_GE(t.PAVG, t.pressures.lowest);
        EXPECT_LE(t.PAVG, 1.005 * t.pressures.highest);
        EXPECT_GT(t.WAVG, 0.0);
        EXPECT_LT(t.WAVG, 1.0);
        const bool bandStart = std::find(bandStarts.begin(), bandStarts.end(), i) != bandStarts.end();
        if (i < bandStarts.front() || bandStart) continue;
        EXPECT_LE(std::abs(t.TAVG - targets[i - 1].TAVG), 0.1 + 1e-9);
        EXPECT_LE(std::abs(t.WAVG - targets[i - 1].WAVG), 0.001 + 1e-9);
        const double lastDigit = std::pow(10.0, std::floor(std::log10(std::max(t.FTRG, targets[i - 1].FTRG))) - 2);
        EXPECT_LE(std::abs(t.FTRG - targets[i - 1].FTRG), lastDigit * (1 + 1e-9));
    }
}

// Per plane node of a listing: the thrust through its first ring, the end
// of its footprint along the target plane (m) and its listed target force.
struct SheetLoad {
    double ringForce = 0.0, xb = 0.0;
    std::string force;
};

std::vector<SheetLoad> sheetLoads(const std::vector<std::string>& listing) {
    std::vector<SheetLoad> loads;
    for (const std::string& line : listing) {
        if (line.rfind("    ***RUPTURE-", 0) == 0) loads.emplace_back();
        if (loads.empty()) continue;
        SheetLoad& load = loads.back();
        if (line.rfind("    FORCE ON THE CYLINDER SURFACE", 0) == 0 && load.ringForce == 0.0)
            load.ringForce = std::stod(line.substr(35));
        if (line.rfind("    Z ", 0) == 0) {
            std::istringstream values(line.substr(5));
            for (double z = 0; values >> z;) load.xb = z;
        }
        if (line.rfind("    JET FORCE", 0) == 0) {
            std::istringstream value(line.substr(35));
            value >> load.force;
        }
    }
    return loads;
}

// The load of a sheet that carries the thrust F through every ring, on a
// plane at R + T from the pipe axis that it meets up to z = XB along the
// plane: F / pi asinh(XB / (R + T)).
double ringThrustShare(const SheetLoad& load, double pipeRadius, double distanceMm) {
    constexpr double kPi = 3.1415998935699463;
    constexpr double kMillimetre = 0.0010000000474974513;
    return load.ringForce / kPi * std::asinh(load.xb / (pipeRadius + distanceMm * kMillimetre));
}

// Gap nodes of water at 7 MPa around a 219 mm pipe, one per (temperature,
// target distance), run as one case: its code and the nodes' target loads.
struct GapNode {
    double temperature, distance;  // degC, mm
};

std::pair<int, std::vector<SheetLoad>> runGapNodes(const std::vector<GapNode>& nodes) {
    std::vector<std::string> records;
    for (const GapNode& node : nodes)
        records.push_back(testing::nodeRecord("PL" + std::to_string(records.size()), 0.1013, 219, 10, 1990, 0, "WT",
                                              7, node.temperature, "BC_LIM", 12503.6, "NO", 0, 20, "0",
                                              node.distance));
    testing::CaseFolder folder;
    testing::writeFile(folder.file("case.dat"), testing::inputFile(static_cast<int>(records.size()), records));
    ::testing::internal::CaptureStdout();
    const int code = testing::runCase(folder.file("case.dat").string());
    ::testing::internal::GetCapturedStdout();
    return {code, sheetLoads(testing::readLines(folder.file("case.LIS")))};
}

constexpr double kGapPipeRadius = 0.5 * 0.219;

// The sheet of cold water (7 MPa, 20 degC) from a 20 mm gap around a 219 mm
// pipe keeps the uniform excess pressure p = THRUST / AREA_C over its
// half-width AREA_C / (2 pi (D + 2x)), so that every ring carries the thrust
// F, and the target takes the ring-thrust share: 81,565 N at 130 mm,
// 91,857 N at 1000 mm and 94,764 N at 4000 mm. The footprint curve runs
// straight between its points, just outside the sheet's edge, which bends
// as 1 / (R + x), and the quadrature keeps to 0.1 %: the forces lie 0.03 to
// 0.08 % above those values. Zero pressure beyond each section's edge would
// put a step into the pressure surface, across which the quadratic
// interpolation swings (to -37 times p at 422 mm): these forces would be
// 0.820E+05, 0.921E+05 and 0.942E+05 N (+0.5, +0.3, -0.6 %), and those of
// targets from 127 to 4800 mm 10 % less to 3 % more than the share.
TEST(PlaneJetRuns, ColdWaterSheetLoadsTheTargetWithItsPressureOverTheFootprint) {
    const std::vector<GapNode> nodes = {{20, 130}, {20, 1000}, {20, 4000}};
    const char* const forces[] = {"0.816E+05", "0.919E+05", "0.948E+05"};
    const auto [code, loads] = runGapNodes(nodes);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(loads.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i].distance);
        EXPECT_EQ(loads[i].force, forces[i]);
        const double share = ringThrustShare(loads[i], kGapPipeRadius, nodes[i].distance);
        EXPECT_NEAR(std::stod(loads[i].force) / share, 1.0, 0.0015);
    }
}

// Flashing water just above 100 degC keeps its core beyond the asymptotic
// section, so that its sheet too carries a uniform pressure, THRUST / F_JET,
// through every ring: the force on the target is the ring-thrust share, to
// about 1 % (between sections the quadratic surface and the straight
// footprint curve only follow a pressure that falls steeply as the sheet
// widens). Zero pressure beyond each section's edge gave these targets
// -29 % (101 degC, 3552 mm) and more than the thrust (101 degC, 3792 mm),
// and ended the run with 710 (105 degC, 3575-3578 mm).
TEST(PlaneJetRuns, UniformFlashingSheetLoadsTheTargetWithoutSwingOr710) {
    const std::vector<GapNode> nodes = {{101, 1000}, {101, 3552}, {101, 3792}, {105, 1000}, {105, 3576}};
    const auto [code, loads] = runGapNodes(nodes);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(loads.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i].temperature);
        SCOPED_TRACE(nodes[i].distance);
        const double share = ringThrustShare(loads[i], kGapPipeRadius, nodes[i].distance);
        const double force = std::stod(loads[i].force);
        EXPECT_GT(force, 0.98 * share);
        EXPECT_LT(force, 1.005 * share);
    }
}

TEST(PlaneJetStage, ErrorLinesOfTheTargetCodes) {
    const std::pair<int, const char*> lines[] = {
        {705, " !ERROR 705 DRCURV: EACH (x, y) POINTS CONTAINS NaN"},
        {706, " !ERROR 706 DRCURV:  X VALUES ARE CONSTANT"},
        {707, " !ERROR 707 DSURF: DATA POINT VALUES MUST BE DISTINCT"},
        {708, " !ERROR 708 DSURF: XOUT VALUES MUST BE INCREASING"},
        {709, " !ERROR 709 DSURF: YOUT VALUES MUST BE INCREASING"},
        {710, " !ERROR 710 DTWODQ: MAXIMUM NUMBER OF SUBINTERVALS ALLOWED HAS BEEN REACHED"},
        {711, " !ERROR 711 DQD2VL: XDATA VALUES MUST BE STRICTLY INCREASING"},
        {712, " !ERROR 712 DQD2VL: YDATA VALUES MUST BE STRICTLY INCREASING"},
        {751, " !ERROR 751 DINTLIN: DIMENSION OF ARG/VAL < 2"},
        {752, " !ERROR 752 DINTLIN: COINCIDING VALUES IN ARG"},
    };
    for (const auto& [code, text] : lines) EXPECT_EQ(targetErrorLine(code).value_or(""), text) << code;
    EXPECT_FALSE(targetErrorLine(704).has_value());
    EXPECT_FALSE(targetErrorLine(0).has_value());
}

}  // namespace
}  // namespace halvo::run
