// Steam lines whose outflow has a solution that the solver's first path does
// not reach: a stall at the exact root where the exit area equals the pipe's,
// a trial step past lambdaMax, and long thin lines far from the seeds. Each
// runs through the exported entry and is checked against the hand
// calculation of Fanno flow with IF97 properties.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "outflow_hand_calculation.h"
#include "run_case.h"

namespace halvo::testing {
namespace {

constexpr double kPamb = 0.1013e6;

struct NodeOutcome {
    int code = -1;
    double flowRate = 0.0, lambda1 = 0.0, lambda2 = 0.0, exitStatic = 0.0;
    std::vector<std::string> errors;
};

// Runs one node; the flow rate from the results file, the coefficients and
// static exit pressure from the listing row.
NodeOutcome runNode(const std::string& record) {
    CaseFolder folder;
    writeFile(folder.file("case.dat"), inputFile(1, {record}));
    NodeOutcome out;
    out.code = runCase(folder.file("case.dat").string());
    out.errors = readLines(folder.file("case.ERR"));
    if (out.code != 0) return out;
    const std::vector<std::string> res = readLines(folder.file("case.RES"));
    const auto thrust = std::find(res.begin(), res.end(), " TableThrust");
    EXPECT_NE(thrust, res.end());
    if (thrust != res.end()) out.flowRate = std::stod((thrust + 1)->substr(24 + 12 * 6, 12));
    const std::vector<std::string> lis = readLines(folder.file("case.LIS"));
    const auto bleed = std::find(lis.begin(), lis.end(), "RUPTURE BLEED PARAMETERS");
    EXPECT_NE(bleed, lis.end());
    if (bleed != lis.end()) {
        std::vector<std::string> fields;
        std::istringstream row(*(bleed + 3));
        for (std::string field; row >> field;) fields.push_back(field);
        // From the end: FNORM, G, UC, U3, U2, U1, LAM3, LAM2, LAM1, PRESCST.
        const auto at = [&](std::size_t fromEnd) { return std::stod(fields[fields.size() - fromEnd]); };
        out.lambda1 = at(9);
        out.lambda2 = at(8);
        out.exitStatic = at(10);
    }
    return out;
}

bool hasErrorLine(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("!ERROR") != std::string::npos; });
}

struct SolvedCase {
    const char* why;
    Pipe pipe;
    double pressure, temperature;  // MPa (gauge), degC; superheated steam
    const char* rupture;
    double lambda1, flowRate;  // as found by hand, 0 where not quoted
};

// Full-bore breaks of superheated steam lines: the run's flow rate and inlet
// coefficient match the hand calculation of Fanno flow into a critical exit
// of the pipe's area within 0.5 %, and the error file holds no error.
TEST(SteamOutflowRoots, FullBoreLinesRunWithTheirFannoFlow) {
    const SolvedCase cases[] = {
        {"stalled at the double root", {159, 8, 1335.03, 30}, 4, 300, "BL", 0.3118, 40.70},
        {"ran before: the same line a little shorter", {159, 8, 1300, 30}, 4, 300, "BL", 0.0, 0.0},
        {"stalled at the double root, thin line", {23.061, 0.1, 2029.26, 32}, 20.827, 503.24, "BL", 0.2717, 4.02},
        {"trial step past lambdaMax", {426, 20, 10952.38, 20}, 12, 450, "BL", 0.353, 871.0},
        {"ran before: shorter", {426, 20, 10400, 20}, 12, 450, "BL", 0.0, 0.0},
        {"ran before: longer", {426, 20, 11420, 20}, 12, 450, "BL", 0.0, 0.0},
        {"trial step past lambdaMax, rupture by default area", {426, 20, 10952.38, 20}, 4, 300, "BC_UNLIM", 0.0, 0.0},
        {"long thin line far from the seeds", {57, 3, 408000, 2}, 7, 300, "BC_UNLIM", 0.0701, 2.09},
    };
    for (const SolvedCase& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string record =
            nodeRecord("S", 0.1013, c.pipe.diameter, c.pipe.wall, c.pipe.length, c.pipe.bends, "ST", c.pressure,
                       c.temperature, c.rupture, 0, "NO", 0, 0, "0", 0);
        const NodeOutcome out = runNode(record);
        EXPECT_EQ(out.code, 0) << record;
        if (out.code != 0) continue;
        EXPECT_FALSE(hasErrorLine(out.errors));
        const double p0 = c.pressure * 1e6 + kPamb;
        const SteamExit exit = steamExit(c.pipe, p0, kPamb, false, c.temperature);
        EXPECT_NEAR(out.flowRate, exit.massFlux * c.pipe.area(), 0.005 * out.flowRate);
        EXPECT_NEAR(out.exitStatic, exit.presCSt, 0.005 * exit.presCSt);
        EXPECT_DOUBLE_EQ(out.lambda2, 1.0);
        if (c.lambda1 > 0.0) {
            EXPECT_NEAR(out.lambda1, c.lambda1, 0.0015);
            EXPECT_NEAR(out.flowRate, c.flowRate, 0.002 * c.flowRate);
        }
    }
}

// Long thin lines whose choked exit would lie below ambient pressure have no
// solution of the model: they keep failing with the solver's code.
TEST(SteamOutflowRoots, LinesWhoseChokedExitLiesBelowAmbientKeepFailing) {
    const std::string records[] = {
        nodeRecord("F", 0.1013, 57, 3, 408000, 0, "ST", 0.9, 180, "BC_UNLIM", 0, "NO", 0, 0, "0", 0),
        nodeRecord("F", 0.1013, 57, 3, 408000, 30, "ST", 0.9, 180, "BL", 0, "NO", 0, 0, "0", 0),
    };
    for (const std::string& record : records) {
        const NodeOutcome out = runNode(record);
        EXPECT_EQ(out.code, 703) << record;
        ASSERT_FALSE(out.errors.empty());
        EXPECT_EQ(out.errors.back(), " !ERROR 703 DNEQNF: ITERATION HAS NOT MADE GOOD PROGRESS");
        // The hand calculation agrees: the critical exit falls below ambient.
        const Pipe pipe{57, 3, 408000, 0};
        EXPECT_LT(steamExit(pipe, 0.9e6 + kPamb, kPamb, true, 180).presCSt, kPamb);
    }
}

// A limiter line whose solve cannot stay inside the gas-dynamic functions
// still fails with 761, after the 803 block of the point it could not leave.
TEST(SteamOutflowRoots, ASolveThatCannotStayInsideLambdaMaxReportsTheGasDynamicError) {
    const std::string record =
        nodeRecord("L", 0.1013, 75.588, 13.319, 484406.36, 7, "ST", 10.304, 174.49, "BC_LIM", 0, "YES", 1129.1, 30,
                   "BS", 0);
    const NodeOutcome out = runNode(record);
    EXPECT_EQ(out.code, 761);
    ASSERT_GE(out.errors.size(), 3u);
    const auto end = out.errors.end();
    EXPECT_EQ(*(end - 4), " NODE- L        STAGE-FLOW");
    EXPECT_EQ(*(end - 3), "");
    EXPECT_EQ((end - 2)->substr(0, 44), "  !ERROR 803 AGGGF: Lam < 0 or Lam > LamMax ");
    EXPECT_EQ(*(end - 1), " !ERROR 761 FCNFLO1: INTERNAL ERROR IN FUNCTION");
}

}  // namespace
}  // namespace halvo::testing
