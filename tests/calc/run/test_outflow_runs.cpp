// Whole runs through the exported entry, each node checked against a hand
// calculation of its outflow model (outflow_hand_calculation.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "outflow_hand_calculation.h"
#include "run_case.h"

namespace halvo::testing {
namespace {

// One row after a " TableThrust" header in case.RES: a 12-character node name, a 12-character
// rupture field, then eight 12-character numbers in the field order here, so value j starts at
// column 24 + 12 j (timeSS, j = 7, spans columns 108 to 119).
struct ThrustValues {
    std::string name, rupture;
    double areaC, coefficient, thrust, presC, presCSt, velC, flowRate, timeSS;
};

// The code stays -1 only if runCase never returns; thrust rows and curves come in the order their
// headers appear in case.RES, and errors holds every line of case.ERR.
struct CaseResults {
    int code = -1;
    std::vector<ThrustValues> thrust;
    std::vector<std::vector<std::pair<double, double>>> curves;
    std::vector<std::string> errors;
};

// Writes the records as case.dat in a fresh folder, runs it through runCase and parses the result
// files, so each test sees only its own nodes.
CaseResults runNodes(const std::vector<std::string>& records) {
    CaseFolder folder;
    writeFile(folder.file("case.dat"), inputFile(static_cast<int>(records.size()), records));
    CaseResults results;
    results.code = runCase(folder.file("case.dat").string());
    const std::vector<std::string> lines = readLines(folder.file("case.RES"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The bound check skips a header on the last line; otherwise the next line is the node's
        // row.
        if (lines[i] == " TableThrust" && i + 1 < lines.size()) {
            const std::string& row = lines[i + 1];
            auto value = [&](int j) { return std::stod(row.substr(24 + 12 * static_cast<std::size_t>(j), 12)); };
            results.thrust.push_back({row.substr(0, 12), row.substr(12, 12), value(0), value(1), value(2), value(3),
                                      value(4), value(5), value(6), value(7)});
        }
        // Each " PlotTran" header is followed by five points, each a time in columns 0 to 11 and a
        // force in columns 12 to 23.
        if (lines[i] == " PlotTran") {
            std::vector<std::pair<double, double>> curve;
            for (std::size_t j = 1; j <= 5; ++j)
                curve.emplace_back(std::stod(lines[i + j].substr(0, 12)), std::stod(lines[i + j].substr(12, 12)));
            results.curves.push_back(curve);
        }
    }
    results.errors = readLines(folder.file("case.ERR"));
    return results;
}

// One cold-water node: rupture keyword, limiter "YES" or "NO" with its area in mm2, and bleed "SS"
// or "BS", where "BS" splits the flow over two exits.
struct WaterCase {
    const char* name;
    Pipe pipe;
    const char* rupture;
    double area;  // mm2, 0 for the default
    const char* limiter;
    double limiterArea;
    const char* bleed;
};

TEST(OutflowRuns, ColdWaterFollowsBernoulliWithTheModelsLosses) {
    const double pamb = 0.1013e6;
    // Absolute stagnation pressure: the record's 10 MPa plus ambient, 10.1013e6 Pa.
    const double p0 = 10.0e6 + pamb;
    const WaterCase cases[] = {
        {"SHORT", {325, 16, 1000, 0}, "BC_UNLIM", 0, "NO", 0, "0"},
        {"LONG", {325, 16, 40000, 3}, "BC_UNLIM", 0, "NO", 0, "0"},
        {"CRACK", {325, 16, 5000, 1}, "CR", 0, "NO", 0, "0"},
        {"LIM1", {325, 16, 5000, 1}, "BC_LIM", 0, "YES", 10000, "SS"},
        {"LIM2", {325, 16, 5000, 1}, "BC_LIM", 0, "YES", 10000, "BS"},
    };
    std::vector<std::string> records;
    for (const WaterCase& c : cases)
        records.push_back(nodeRecord(c.name, 0.1013, c.pipe.diameter, c.pipe.wall, c.pipe.length, c.pipe.bends, "WT",
                                     10, 20, c.rupture, c.area, c.limiter, c.limiterArea, 30, c.bleed, 0));
    const CaseResults results = runNodes(records);
    ASSERT_EQ(results.code, 0);
    // One thrust row per node, in input order, so results.thrust[i] belongs to cases[i].
    ASSERT_EQ(results.thrust.size(), std::size(cases));

    const State water = waterSteamState(1, 21, p0, 20.0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const WaterCase& c = cases[i];
        const ThrustValues& t = results.thrust[i];
        const double a1 = c.pipe.area();
        const bool limiter = std::string(c.limiter) == "YES";
        const int bleeds = std::string(c.bleed) == "BS" ? 2 : 1;
        double exitArea = a1;  // one exit
        double opening = 0.0;
        // A crack exit is a quarter of the mean diameter times the wall: for 325 x 16, 0.25 x 293
        // x 16 = 1172 mm2.
        if (std::string(c.rupture) == "CR") exitArea = 0.25 * (c.pipe.diameter - 2 * c.pipe.wall) * c.pipe.wall * kMm2;
        if (limiter) {
            // With a limiter the exit is the limiter area, and opening is the pipe area over the
            // circumference times the 30 mm given in each record.
            exitArea = c.limiterArea * kMm2;
            opening = a1 / (kPi * c.pipe.diameter * kMm * 30.0 * kMm);
        }
        // The area ratio covers every exit, so with "BS" each side gets half the pipe area's flow;
        // flow and exit velocity below are per side, by continuity from u1.
        const double u1 = waterPipeVelocity(c.pipe, p0, pamb, water, opening, a1 / (exitArea * bleeds));
        const double flow = water.rho * u1 * a1 / bleeds;
        const double exitVelocity = u1 * a1 / (exitArea * bleeds);
        EXPECT_NEAR(t.flowRate, flow, 0.005 * flow) << c.name;
        EXPECT_NEAR(t.velC, exitVelocity, 0.005 * exitVelocity) << c.name;
        // areaC is printed in mm2 and presCSt in MPa, hence the factors 1e6 and 1e-6.
        EXPECT_NEAR(t.areaC, exitArea * 1e6, 0.005 * exitArea * 1e6) << c.name;
        // All the pressure has gone into velocity: the static exit pressure is ambient.
        EXPECT_NEAR(t.presCSt, pamb * 1e-6, 0.0005) << c.name;
        // Momentum flux at the exit over stagnation pressure times exit area, the same ratio the
        // steady thrust takes over the initial force.
        const double coefficient = flow * exitVelocity / (p0 * exitArea);
        EXPECT_NEAR(t.coefficient, coefficient, 0.005 * coefficient) << c.name;
        // Noncompressible water: twice the time the pipe content needs to flow out.
        const double steadyTime = 2.0 * a1 * c.pipe.length * kMm * water.rho / (flow * bleeds);
        EXPECT_NEAR(t.timeSS, steadyTime, 0.005 * steadyTime) << c.name;
    }
    // The short full-bore pipe: 2 (P0 - Pa)/P0 less a little friction.
    const double ideal = 2.0 * (p0 - pamb) / p0;
    EXPECT_LT(results.thrust[0].coefficient, ideal);
    EXPECT_GT(results.thrust[0].coefficient, 0.9 * ideal);
    // Two bleed sides share the flow: each carries half of what one side would.
    EXPECT_LT(results.thrust[4].flowRate, results.thrust[3].flowRate);
}

TEST(OutflowRuns, SteamThrustCoefficientsFallWithPipeLength) {
    const double pamb = 0.1013e6;
    struct SteamCase {
        const char* name;
        Pipe pipe;
        double pressure, temperature;
    };
    const SteamCase cases[] = {
        {"SAT2", {325, 16, 600, 0}, 7.0, 200.0},      {"SAT20", {325, 16, 6000, 0}, 7.0, 200.0},
        {"SAT100", {325, 16, 30000, 2}, 7.0, 200.0},  {"SAT300", {325, 16, 90000, 4}, 7.0, 200.0},
        {"SUP2", {325, 16, 600, 0}, 10.0, 450.0},     {"SUP50", {325, 16, 15000, 1}, 10.0, 450.0},
    };
    std::vector<std::string> records;
    for (const SteamCase& c : cases)
        records.push_back(nodeRecord(c.name, 0.1013, c.pipe.diameter, c.pipe.wall, c.pipe.length, c.pipe.bends, "ST",
                                     c.pressure, c.temperature, "BC_UNLIM", 0, "NO", 0, 0, "0", 0));
    const CaseResults results = runNodes(records);
    ASSERT_EQ(results.code, 0);
    ASSERT_EQ(results.thrust.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SteamCase& c = cases[i];
        // The hand calculation takes the saturated model for the 200 degC cases and the
        // superheated one for the 450 degC cases, chosen by the 300 degC split.
        const double p0 = c.pressure * 1e6 + pamb;
        const bool saturated = c.temperature < 300.0;
        const double expected = steamThrustCoefficient(c.pipe, p0, pamb, saturated, c.temperature);
        EXPECT_NEAR(results.thrust[i].coefficient, expected, 0.005 * expected) << c.name;
    }
    // The two 600 mm pipes without bends, one saturated and one superheated, lie between 1.2 and
    // 1.27.
    for (std::size_t i : {0u, 4u}) {
        EXPECT_GT(results.thrust[i].coefficient, 1.2) << cases[i].name;
        EXPECT_LT(results.thrust[i].coefficient, 1.27) << cases[i].name;
    }
    // Within each steam state, longer pipes with more bends lose more, so the coefficient falls
    // case by case.
    EXPECT_GT(results.thrust[0].coefficient, results.thrust[1].coefficient);
    EXPECT_GT(results.thrust[1].coefficient, results.thrust[2].coefficient);
    EXPECT_GT(results.thrust[2].coefficient, results.thrust[3].coefficient);
    EXPECT_GT(results.thrust[4].coefficient, results.thrust[5].coefficient);
}

// The curve has five points: zero, the initial force p0 times exit area at 1 ms, then the steady
// time, 1 ms after it, and five steady times.
TEST(OutflowRuns, ThrustCurveRisesToTheSteadyForce) {
    const CaseResults results = runNodes({
        nodeRecord("WATER", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0),
        nodeRecord("LONGST", 0.1013, 325, 16, 90000, 4, "ST", 7, 200, "BC_UNLIM", 0, "NO", 0, 0, "0", 0),
    });
    ASSERT_EQ(results.code, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const ThrustValues& t = results.thrust[i];
        const auto& curve = results.curves[i];
        const double p0 = (i == 0 ? 10.0e6 : 7.0e6) + 0.1013e6;
        // areaC is in mm2; for the full-bore 325 x 16 pipe, 67426 mm2 x 1e-6 x 10.1013e6 Pa gives
        // about 681 kN.
        const double initial = p0 * t.areaC * 1e-6;
        const double steady = t.thrust;
        EXPECT_NEAR(steady, t.coefficient * initial, 0.01 * steady);  // two printed values
        EXPECT_EQ(curve[0], std::make_pair(0.0, 0.0));
        EXPECT_NEAR(curve[1].first, 0.001, 1e-9);
        EXPECT_NEAR(curve[1].second, initial, 0.005 * initial);
        EXPECT_NEAR(curve[2].first, t.timeSS, 0.005 * t.timeSS);
        // Above 1 the force has risen by the steady time; below 1 it is still the initial one.
        EXPECT_NEAR(curve[2].second, t.coefficient >= 1.0 ? steady : initial, 0.005 * initial);
        EXPECT_NEAR(curve[3].first, t.timeSS + 0.001, 0.005 * t.timeSS);
        EXPECT_NEAR(curve[3].second, steady, 0.005 * steady);
        EXPECT_NEAR(curve[4].first, 5.0 * t.timeSS, 0.025 * t.timeSS);
        EXPECT_NEAR(curve[4].second, steady, 0.005 * steady);
    }
    // The water node is above 1 and the long steam node below it, so both branches of the check at
    // the steady time are taken.
    EXPECT_GT(results.thrust[0].coefficient, 1.0);
    EXPECT_LT(results.thrust[1].coefficient, 1.0);
}

TEST(OutflowRuns, ErrorFileAndResultsOfASuccessfulRun) {
    ::testing::internal::CaptureStdout();
    const CaseResults results = runNodes({
        nodeRecord("W1", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0),
        nodeRecord("S1", 0.1013, 325, 16, 5000, 1, "ST", 7, 200, "CR", 0, "NO", 0, 0, "0", 0),
    });
    const std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(results.code, 0);
    EXPECT_NE(out.find(" RUPTURE BLEED PARAMETERS ARE DEFINED FOR W1_BC_UNLIM"), std::string::npos);
    EXPECT_NE(out.find(" RUPTURE BLEED PARAMETERS ARE DEFINED FOR S1_CR"), std::string::npos);
    // Names are left-aligned in 12 characters; the rupture column shows "BC_UNLIM" cut to its
    // first six characters, right-aligned.
    EXPECT_EQ(results.thrust[0].name, "    W1      ");
    EXPECT_EQ(results.thrust[0].rupture, "      BC_UNL");
    EXPECT_EQ(results.thrust[1].rupture, "      CR    ");
    // The last eight lines of case.ERR: each node's flow stage and its " NO ERRORS" line, in node
    // order, and only then the jet stages in the same order.
    const std::vector<std::string> tail(results.errors.end() - 8, results.errors.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" NODE- W1       STAGE-FLOW", " NO ERRORS", " NODE- S1       STAGE-FLOW",
                                               " NO ERRORS", " NODE- W1       STAGE-JET", " NO ERRORS",
                                               " NODE- S1       STAGE-JET", " NO ERRORS"}));
}

TEST(OutflowRuns, NodesWithoutAnOutflowSolutionEndTheRun) {
    const std::string good = nodeRecord("GOOD", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0);
    struct Case {
        std::string record;
        int code;
        std::string lastLine;  // "" when only the code is checked
    };
    const Case cases[] = {
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "XX", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0), 656,
         " !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED"},
        // Water above its saturation temperature.
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 10, 320, "BC_UNLIM", 0, "NO", 0, 0, "0", 0), 656,
         " !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED"},
        // The thermal conductivity of steam at 850 degC is out of its range
        // inside the residual, whose viscosity call also asks for it.
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "ST", 0.9, 850, "BC_UNLIM", 0, "NO", 0, 0, "0", 0), 762,
         " !ERROR 762 FCNFLO2: INTERNAL ERROR IN FUNCTION"},
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "ST", 0.9, 850, "BC_LIM", 0, "YES", 5000, 30, "SS", 0), 761,
         " !ERROR 761 FCNFLO1: INTERNAL ERROR IN FUNCTION"},
        // No saturation temperature above the critical pressure.
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 25, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0), -1, ""},
    };
    for (const Case& c : cases) {
        const CaseResults results = runNodes({good, c.record});
        // Cases with a code check it exactly; the critical-pressure case only checks a code above
        // 1000.
        if (c.code > 0) {
            EXPECT_EQ(results.code, c.code) << c.lastLine;
        } else {
            EXPECT_GT(results.code, 1000);
        }
        // The failing node's stage line comes after the good node's stage.
        const auto stage = std::find(results.errors.begin(), results.errors.end(), " NODE- BAD      STAGE-FLOW");
        ASSERT_NE(stage, results.errors.end()) << c.lastLine;
        EXPECT_EQ(*(stage - 1), " NO ERRORS");
        if (!c.lastLine.empty()) {
            EXPECT_EQ(results.errors.back(), c.lastLine);
        }
        // This includes GOOD, whose flow stage ran before the run ended.
        for (const ThrustValues& t : results.thrust) EXPECT_EQ(t.flowRate, 0.0);  // the placeholder stays
    }
}

// Keyword checks run before any outflow: "BX" gives 506, a limited rupture with limiter "0" or
// "BL" gives 508, and bleed "0" with a limiter gives 511.
TEST(OutflowRuns, KeywordsWithoutAModelEndTheRunBeforeAnyOutflow) {
    struct Case {
        std::string record;
        int code;
    };
    const Case cases[] = {
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BX", 0, "NO", 0, 0, "0", 0), 506},
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_LIM", 0, "0", 0, 0, "0", 0), 508},
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BL", 0, "YES", 1000, 0, "SS", 0), 508},
        {nodeRecord("BAD", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_LIM", 0, "YES", 1000, 30, "0", 0), 511},
    };
    for (const Case& c : cases) {
        // GOOD is a valid node ahead of BAD, and it never gets a flow stage line.
        const CaseResults results = runNodes({coldWaterNode("GOOD"), c.record});
        EXPECT_EQ(results.code, c.code);
        EXPECT_EQ(std::find(results.errors.begin(), results.errors.end(), " NODE- GOOD     STAGE-FLOW"),
                  results.errors.end());
        // The last line of case.ERR names the offending node.
        EXPECT_NE(results.errors.back().find("NODE - BAD"), std::string::npos);
    }
}

}  // namespace
}  // namespace halvo::testing
