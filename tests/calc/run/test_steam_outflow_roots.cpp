// Steam lines whose outflow has a solution that the solver's first path does
// not reach: a stall at the exact root where the exit area equals the pipe's,
// a trial step past lambdaMax, and long thin lines far from the seeds, also
// where their choked exit lies below ambient pressure. Each runs through the
// exported entry and is checked against the hand calculation of Fanno flow
// with IF97 properties.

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
    double thrust = 0.0, thrustCoefficient = 0.0, exitVelocity = 0.0;
    std::vector<std::string> errors;
    std::vector<std::string> bleedNotes;  // the outflow table's lines ahead of the node's row
    std::vector<std::string> listing;
};

// Runs one node; the flow rate and thrust from the results file, the
// coefficients and static exit pressure from the listing row.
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
    if (thrust != res.end()) {
        const auto value = [&](int column) { return std::stod((thrust + 1)->substr(24 + 12 * column, 12)); };
        out.thrustCoefficient = value(1);
        out.thrust = value(2);
        out.exitVelocity = value(5);
        out.flowRate = value(6);
    }
    out.listing = readLines(folder.file("case.LIS"));
    const std::vector<std::string>& lis = out.listing;
    const auto bleed = std::find(lis.begin(), lis.end(), "RUPTURE BLEED PARAMETERS");
    EXPECT_NE(bleed, lis.end());
    if (bleed != lis.end()) {
        // After the title, the rule and the header: the node's lines up to an empty one, its row last.
        auto rowLine = bleed + 3;
        while (rowLine + 1 != lis.end() && !(rowLine + 1)->empty()) out.bleedNotes.push_back(*rowLine++);
        std::vector<std::string> fields;
        std::istringstream row(*rowLine);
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

// The listing's line ahead of the outflow row of a steam node whose critical
// exit lies below ambient pressure.
constexpr const char* kExitBelowAmbient =
    " !!! CRITICAL EXIT PRESSURE IS BELOW AMBIENT: FLOW RATE IS AN UPPER BOUND, THRUST HAS NO PRESSURE TERM !!!";

// The force on the target from the listing's jet block, 0 without one.
double jetForce(const std::vector<std::string>& listing) {
    const std::string label = "    JET FORCE                      ";
    for (const std::string& line : listing)
        if (line.rfind(label, 0) == 0) return std::stod(line.substr(label.size()));
    return 0.0;
}

struct ExitCase {
    const char* why;
    Pipe pipe;
    double pressure, temperature;  // MPa (gauge), degC
    bool saturated;                // steam not 2 degC above saturation
    const char* rupture;
    double target;                 // mm, 0 for none
    bool belowAmbient;             // the critical exit's static pressure, by hand
};

// Long thin full-bore lines whose critical exit lies below ambient pressure
// run with the choked flow of the hand calculation, from the seeds or from
// the Fanno start alike. That flow lies a little above the real, unchoked
// one. Their thrust is that of the choked flow leaving at ambient pressure
// (flow rate times critical speed, no pressure term): never negative, above
// the real jet's, and so is the load on a target; the listing says so ahead
// of the node's row. A line whose exit lies above ambient keeps its
// pressure term and has no such line.
TEST(SteamOutflowRoots, LinesWhoseChokedExitLiesBelowAmbientRunWithoutAPressureTerm) {
    const ExitCase cases[] = {
        {"solved from the seeds, thrust was -49.7 N", {57, 3, 330000, 0}, 0.4, 200, false, "BL", 0, true},
        {"the same with a target", {57, 3, 330000, 0}, 0.4, 200, false, "BL", 2000, true},
        {"solved from the seeds, exit at 84.5 kPa", {57, 3, 204000, 0}, 0.9, 180, true, "BC_UNLIM", 0, true},
        {"solved from the seeds, exit at 69.6 kPa", {57, 3, 306000, 0}, 0.9, 180, true, "BC_UNLIM", 0, true},
        {"Fanno start, ended 703", {57, 3, 408000, 0}, 0.9, 180, true, "BC_UNLIM", 0, true},
        {"Fanno start with bends, ended 703", {57, 3, 408000, 30}, 0.9, 180, true, "BL", 0, true},
        {"Fanno start, superheated steam, ended 703", {57, 3, 400000, 0}, 1, 250, false, "BL", 0, true},
        {"exit above ambient", {159, 8, 1300, 30}, 4, 300, false, "BL", 0, false},
        {"exit above ambient, with a target", {159, 8, 1300, 30}, 4, 300, false, "BL", 3000, false},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string record =
            nodeRecord("B", 0.1013, c.pipe.diameter, c.pipe.wall, c.pipe.length, c.pipe.bends, "ST", c.pressure,
                       c.temperature, c.rupture, 0, "NO", 0, 0, "0", c.target);
        const NodeOutcome out = runNode(record);
        EXPECT_EQ(out.code, 0) << record;
        if (out.code != 0) continue;
        EXPECT_FALSE(hasErrorLine(out.errors));

        const double p0 = c.pressure * 1e6 + kPamb;
        const SteamExit exit = steamExit(c.pipe, p0, kPamb, c.saturated, c.temperature);
        ASSERT_EQ(exit.presCSt < kPamb, c.belowAmbient);
        const double area = c.pipe.area();
        EXPECT_NEAR(out.flowRate, exit.massFlux * area, 0.005 * out.flowRate);
        EXPECT_NEAR(out.exitStatic, exit.presCSt, 0.005 * exit.presCSt);
        const double momentum = exit.massFlux * area * exit.velocity;
        const double expected = c.belowAmbient ? momentum : momentum + (exit.presCSt - kPamb) * area;
        EXPECT_GT(out.thrust, 0.0);
        EXPECT_NEAR(out.thrust, expected, 0.01 * expected);
        EXPECT_NEAR(out.thrustCoefficient, expected / p0 / area, 0.01 * expected / p0 / area);
        if (c.target > 0.0) {
            EXPECT_NEAR(jetForce(out.listing), out.thrust, 0.01 * out.thrust);
        }

        if (c.belowAmbient) {
            // The real exit is not choked: the choked flow bounds its flow
            // from above, within 2 %, and the run's thrust bounds its thrust.
            const UnchokedSteamExit real = unchokedSteamExit(c.pipe, p0, kPamb, c.saturated, c.temperature);
            const double choked = exit.massFlux * area;
            EXPECT_GT(choked, real.flowRate);
            EXPECT_LT(choked, 1.02 * real.flowRate);
            EXPECT_GT(out.thrust, real.thrust);
        }

        const std::vector<std::string> notes =
            c.belowAmbient ? std::vector<std::string>{kExitBelowAmbient} : std::vector<std::string>{};
        EXPECT_EQ(out.bleedNotes, notes);
    }
}

// Each exit of a limiter line gets the same rule: with its static pressure
// below ambient, the thrust of one side is its flow rate times the critical
// speed, and the load on the target follows it.
TEST(SteamOutflowRoots, ALimiterExitBelowAmbientGetsTheThrustOfItsFlowAtAmbientPressure) {
    const std::string record =
        nodeRecord("L", 0.1013, 57, 3, 100000, 0, "ST", 0.3, 200, "BC_LIM", 0, "YES", 817.128, 30, "BS", 1000);
    const NodeOutcome out = runNode(record);
    ASSERT_EQ(out.code, 0);
    EXPECT_FALSE(hasErrorLine(out.errors));
    EXPECT_LT(out.exitStatic, kPamb);
    const double momentum = out.flowRate * out.exitVelocity;
    EXPECT_NEAR(out.thrust, momentum, 0.01 * momentum);
    EXPECT_NEAR(jetForce(out.listing), out.thrust, 0.01 * out.thrust);
    EXPECT_EQ(out.bleedNotes, std::vector<std::string>{kExitBelowAmbient});
}

}  // namespace
}  // namespace halvo::testing
