// Steam lines whose solve from the model's seeds does not end at the model's
// root, run through the corrections and the outflow stage and checked
// against the hand calculation of that root (steam_line_hand_calculation.h):
// limiter lines whose solve ends away from the root or misses it, limiters
// whose exits are larger than the rupture opening can feed or whose opening
// passes more than the pipe can feed, lines without seeds, long thin lines
// whose exit is smaller than the bore, and a stall at a double root.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/run/run_context.h"
#include "calc/run/stages.h"
#include "stage_harness.h"
#include "steam_line_hand_calculation.h"

namespace halvo::testing {
namespace {

struct StageOutcome {
    int code = -1;
    run::OutflowRow row;
    double flowRatePerExit = 0.0, thrust = 0.0;
    std::vector<std::string> listing, errors;
};

// Runs the corrections and the outflow stage of one node as the run frame
// does, with the run's default solver settings unless others are given.
StageOutcome runNode(const run::NodeInput& input, const run::SolverSettings& settings = {}) {
    StageHarness harness;
    run::RunContext run(1);
    run.input[0] = input;
    run.settings = settings;
    StageOutcome out;
    EXPECT_EQ(run::correctInputs(run), 0);
    out.code = run::runOutflowStage(run, 0);
    out.row = run.work[0].row;
    out.flowRatePerExit = run.work[0].FLOWRATE;
    out.thrust = run.work[0].THRUST;
    out.listing = harness.listing();
    out.errors = harness.errors();
    return out;
}

// The node with the pipe's dimensions and bends.
run::NodeInput onPipe(run::NodeInput n, const Pipe& pipe) {
    n.DIAM_EXT = pipe.diameter;
    n.WALL_TH = pipe.wall;
    n.LENGTH = pipe.length;
    n.N_BEND = pipe.bends;
    return n;
}

// A limited circumferential break with a flow limiter, as in the input file.
struct LimiterRecord {
    const char* why;
    Pipe pipe;
    double pressure, temperature;  // MPa above ambient, degC
    double limiterArea, gap;       // mm2 (one exit), mm
    const char* bleed;
    double quotedRoot;             // kg/s per exit from an independent solve of the model, 0 where not quoted
};

run::NodeInput inputOf(const LimiterRecord& r) {
    run::NodeInput n = node("N", "ST", r.pressure, r.temperature, "BC_LIM", 0.0, "YES", r.limiterArea, r.gap, r.bleed);
    n.DIAM_EXT = r.pipe.diameter;
    n.WALL_TH = r.pipe.wall;
    n.LENGTH = r.pipe.length;
    n.N_BEND = r.pipe.bends;
    return n;
}

SteamLine lineOf(const LimiterRecord& r) {
    const double opening = kPi * (r.pipe.diameter * kMm) * (r.gap * kMm);  // m2: the gap's side surface
    return {r.pipe, r.pressure, r.temperature, r.limiterArea, opening / kMm2, std::string(r.bleed) == "BS" ? 2 : 1};
}

// The listed velocity coefficients and flow rate are the hand calculation's
// to 1e-6, and the listed residuals a root's.
void expectHandRoot(const StageOutcome& out, const SteamRoot& root) {
    EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
    EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-6 * root.lambda1);
    EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-6 * root.lambda2);
    EXPECT_NEAR(out.row.LAM[2], root.lambda3, 1e-6 * root.lambda3);
    EXPECT_LE(out.row.FnormSolv, 1e-8);
}

// Limiter lines whose solve from the model's seeds ended "converged" away
// from the root, at a root of the balances with a supersonic pipe end, or
// failed where the model has one: every one runs at its subsonic root, with
// the residuals of a root in the listing.
TEST(SteamLimiterLines, RunAtTheRootOfTheModel) {
    const LimiterRecord cases[] = {
        {"converged at a supersonic inlet", {219, 10, 768918, 2}, 1.713, 208.01, 16449.3, 47.54, "BS", 7.33},
        {"converged at a supersonic inlet, thin line", {57, 3.5, 236859, 2}, 0.698, 355.1, 1117.8, 11.38, "BS", 0.138},
        {"converged at a supersonic inlet, many bends", {219, 10, 470667, 20}, 1.787, 210, 18356, 44.6, "BS", 0.0},
        {"its neighbour 8 % shorter", {219, 10, 433014, 20}, 1.787, 210, 18356, 44.6, "BS", 9.449},
        {"converged at the seeds", {219, 10, 502067, 0}, 0.891, 271.7, 19085.3, 43.01, "SS", 8.82},
        {"converged away from the root, short thin line", {57, 3.5, 82697.3, 0}, 3.202, 415, 1281.6, 8.4, "BS", 0.882},
        {"converged away from the root, long line", {108, 5, 911884, 20}, 4.241, 343.8, 3363.6, 15.52, "SS", 4.41},
        {"no progress from the seeds", {57, 3.5, 63895, 5}, 13.921, 337.3, 1358, 8.16, "SS", 8.45},
        {"no progress from the seeds, long line", {219, 10, 800179, 0}, 0.891, 271.7, 19085.3, 43.01, "SS", 7.22},
        {"converged at a supersonic pipe end", {89, 4.5, 18086.6, 18}, 5.294, 377.43, 4997.9, 19.11, "SS", 0.0},
        {"converged at a supersonic pipe end and opening", {426, 20, 221674, 7}, 17.27, 447.56, 116901, 89.32, "SS",
         0.0},
    };
    for (const LimiterRecord& c : cases) {
        SCOPED_TRACE(c.why);
        const StageOutcome out = runNode(inputOf(c));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        EXPECT_LE(out.row.FnormSolv, 1e-8);
        const SteamRoot root = steamRoot(lineOf(c));
        ASSERT_TRUE(root.hasRoot);
        ASSERT_FALSE(root.criticalOpening);
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
        EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-6 * root.lambda1);
        EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-6 * root.lambda2);
        EXPECT_NEAR(out.row.LAM[2], root.lambda3, 1e-6 * root.lambda3);
        if (c.quotedRoot > 0.0) {
            EXPECT_NEAR(out.flowRatePerExit, c.quotedRoot, 0.004 * c.quotedRoot);
        }
        EXPECT_NE(out.listing.back().substr(0, 4), " !!!");
    }
}


// Two bleed sides whose exits together are 1.9 times the rupture opening:
// the model's balance has no root (the opening would have to be
// supersonic). The opening is the critical section, the flow rate is what it
// passes, and the listing says so ahead of the node's row; exits of 1.5
// times the opening still have their root.
TEST(SteamLimiterLines, ExitsLargerThanTheOpeningCanFeedLeaveTheOpeningCritical) {
    struct Case {
        LimiterRecord record;
        bool criticalOpening;
    };
    const double opening = kPi * 219 * 30;  // mm2: the default gap's side surface
    const Case cases[] = {
        {{"exits 1.9 times the opening", {219, 10, 20000, 2}, 7, 300, 0.95 * opening, 30, "BS", 0.0}, true},
        {{"exits 1.9 times the opening, long line", {219, 10, 400000, 0}, 1.7, 250, 0.95 * opening, 30, "BS", 0.0},
         true},
        {{"exits 1.95 times the opening, wide line", {630, 25, 10000, 0}, 10, 450, 58000, 30, "BS", 0.0}, true},
        {{"exits 1.5 times the opening", {219, 10, 20000, 2}, 7, 300, 0.75 * opening, 30, "BS", 0.0}, false},
    };
    const std::string note = " !!! FLOW LIMITER EXITS ARE LARGER THAN THE RUPTURE OPENING CAN FEED -"
                             " THE OPENING IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.why);
        const StageOutcome out = runNode(inputOf(c.record));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        const SteamRoot root = steamRoot(lineOf(c.record));
        ASSERT_TRUE(root.hasRoot);
        EXPECT_EQ(root.criticalOpening, c.criticalOpening);
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
        EXPECT_DOUBLE_EQ(out.flowRatePerExit, out.row.G / 2);
        EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-6 * root.lambda2);
        EXPECT_LE(out.row.FnormSolv, 1e-8);
        EXPECT_GT(out.thrust, 0.0);
        if (c.criticalOpening) {
            EXPECT_EQ(out.row.LAM[2], 1.0);
            EXPECT_EQ(out.listing.back(), note);
        } else {
            EXPECT_NEAR(out.row.LAM[2], root.lambda3, 1e-6);
            EXPECT_NE(out.listing.back(), note);
        }
    }
}

// Limiter lines whose continuity asks the pipe end for a flow function just
// below one (0.997-0.9997): the balances also hold on their supersonic
// branch, at lambda2 = 1.02-1.04, where a solve from the seeds ended. The
// line's solution is the subsonic root, and the listing shows its pipe end.
TEST(SteamLimiterLines, APipeEndJustBelowSonicIsListedAtItsSubsonicRoot) {
    const LimiterRecord cases[] = {
        {"G082, two bends", {325, 16, 87900, 2}, 7.0, 400.0, 54378.7, 66.574, "BS", 149.739},
        {"short line at 15 MPa", {325, 16, 30000, 0}, 15.0, 500.0, 54378.7, 66.574, "BS", 0.0},
        {"wide line of 1,000 m", {714.9632204, 30.26369121, 999000, 8}, 9.929295012, 529.7918142, 257058.424,
         154.1304502, "BS", 0.0},
    };
    for (const LimiterRecord& c : cases) {
        SCOPED_TRACE(c.why);
        const SteamRoot root = steamRoot(lineOf(c));
        ASSERT_TRUE(root.hasRoot);
        EXPECT_GT(root.pipeEndFlowFunction, 0.997);
        EXPECT_LT(root.pipeEndFlowFunction, 0.9997);
        const StageOutcome out = runNode(inputOf(c));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        EXPECT_LT(out.row.LAM[1], 1.0);
        expectHandRoot(out, root);
        EXPECT_NEAR(out.row.UVEL[1] / out.row.LAM[1], out.row.UC, 1e-9 * out.row.UC);  // U2 = a* lambda2
        if (c.quotedRoot > 0.0) {
            EXPECT_NEAR(out.flowRatePerExit, c.quotedRoot, 0.0005);  // to its last quoted digit
        }
    }
}

// Limiter lines whose continuity asks the pipe end for a flow function
// within a few millionths of one, on both sides of q(0.999), where AGGGF's
// subsonic inverse returns one. Below it the model's root lies a little
// under lambda2 = 1, next to the supersonic root of the same balances (F105:
// lambda2 0.99897, the row of the record); from it on the pipe end
// is sonic and held at lambda2 = 1, the opening from the continuity behind
// it. Either way the line runs with the hand calculation's flow, and without
// a critical-section line while the pipe end asks for at most q = 1.
TEST(SteamLimiterLines, APipeEndNextToSonicRunsWithTheModelsFlowOnEachSideOfTheSonicFlowFunction) {
    struct Case {
        LimiterRecord record;
        bool sonicPipeEnd;
    };
    const Pipe f105{304.678, 19.1066, 1e6, 0};
    const Case cases[] = {
        {{"F105, just below sonic", f105, 2.34371, 294.593, 37909.4, 65.331, "BS", 17.227}, false},
        {{"F105's line, the pipe end sonic", f105, 2.34371, 294.593, 37909.4, 65.33105, "BS", 17.227}, true},
        {{"one exit, saturated, short", {108, 5, 3000, 0}, 4.0, 250, 10180, 24.98623, "SS", 0.0}, true},
        {{"one exit, saturated, long", {325, 16, 300000, 3}, 1.0, 180, 91000, 74.56654, "SS", 0.0}, true},
        {{"one exit, superheated, long", {159, 6, 200000, 4}, 5.0, 400, 22900, 38.340325, "SS", 0.0}, true},
        {{"two exits, saturated, long", {219, 10, 500000, 0}, 3.0, 230, 21150, 50.47789, "BS", 0.0}, false},
        {{"two exits, saturated, long, sonic", {219, 10, 500000, 0}, 3.0, 230, 21150, 50.47808, "BS", 0.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.why);
        const SteamRoot root = steamRoot(lineOf(c.record));
        ASSERT_TRUE(root.hasRoot);
        ASSERT_FALSE(root.criticalOpening);
        EXPECT_GT(root.pipeEndFlowFunction, 1.0 - 3e-6);
        EXPECT_EQ(root.pipeEndFlowFunction >= root.sonicFlowFunction, c.sonicPipeEnd);
        const StageOutcome out = runNode(inputOf(c.record));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        EXPECT_NE(out.listing.back().substr(0, 4), " !!!");
        expectHandRoot(out, root);
        if (c.sonicPipeEnd) {
            EXPECT_EQ(out.row.LAM[1], 1.0);
        } else {
            EXPECT_LT(out.row.LAM[1], 0.999);
        }
        if (c.record.quotedRoot > 0.0) {
            EXPECT_NEAR(out.flowRatePerExit, c.record.quotedRoot, 0.0005);  // to its last quoted digit
        }
    }
}

// Rupture openings of the bore's area (the gap DINT^2/(4 D)) ahead of exits
// that could pass more than the opening feeds: the opening's continuity and
// the pipe end's both ask for the flow function of a sonic section, so both
// are critical, the friction relation up to them gives the flow, and the
// listing says so. Gaps a little off the bore on either side keep the one
// critical section of their own side, at the same flow (E: 134.28 kg/s,
// 67.142 per exit; Q004: lambda1 0.3879, G 0.1719 kg/s).
TEST(SteamLimiterLines, AnOpeningOfTheBoresAreaBeforeLargerExitsLeavesOpeningAndPipeEndCritical) {
    enum class Critical { Opening, PipeEnd, Both };
    struct Case {
        LimiterRecord record;
        Critical critical;
        double quotedFlowRate;  // kg/s through all exits
    };
    const Pipe e{219, 10, 59700, 2};
    const Case cases[] = {
        {{"E, the gap to five digits", e, 7.0, 400.0, 30000, 45.2066, "BS", 67.142}, Critical::Both, 134.28},
        {{"E, the gap a little narrower", e, 7.0, 400.0, 30000, 45.2060, "BS", 67.142}, Critical::Opening, 134.28},
        {{"E, the gap a little wider", e, 7.0, 400.0, 30000, 45.2070, "BS", 67.142}, Critical::PipeEnd, 134.28},
        {{"Q004, the gap exactly the bore", {25, 2, 2533, 0}, 0.64, 446.2, 336.6, 4.41, "BS", 0.0}, Critical::Both,
         0.1719},
        {{"one exit, saturated, short", {108, 5, 3000, 0}, 4.0, 250, 15100, 98.0 * 98.0 / (4 * 108), "SS", 0.0},
         Critical::Both, 0.0},
        {{"one exit, superheated, long", {159, 6, 200000, 4}, 5.0, 400, 34000, 147.0 * 147.0 / (4 * 159), "SS", 0.0},
         Critical::Both, 0.0},
    };
    const std::string notes[] = {
        " !!! FLOW LIMITER EXITS ARE LARGER THAN THE RUPTURE OPENING CAN FEED -"
        " THE OPENING IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!",
        " !!! RUPTURE OPENING PASSES MORE THAN THE PIPE CAN FEED -"
        " THE PIPE END IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!",
        " !!! RUPTURE OPENING OF THE PIPE'S AREA FEEDS FLOW LIMITER EXITS THAT CAN PASS MORE -"
        " THE OPENING AND THE PIPE END ARE CRITICAL SECTIONS, G IS THE FLOW THEY PASS !!!",
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.why);
        const SteamRoot root = steamRoot(lineOf(c.record));
        EXPECT_TRUE(root.criticalOpening);
        const StageOutcome out = runNode(inputOf(c.record));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        expectHandRoot(out, root);
        EXPECT_EQ(out.row.LAM[1] == 1.0, c.critical != Critical::Opening);
        EXPECT_EQ(out.row.LAM[2] == 1.0, c.critical != Critical::PipeEnd);
        EXPECT_EQ(out.listing.back(), notes[static_cast<int>(c.critical)]);
        if (c.quotedFlowRate > 0.0) {
            EXPECT_NEAR(out.row.G, c.quotedFlowRate, 0.5 * std::pow(10.0, std::floor(std::log10(c.quotedFlowRate)) - 3));
        }
        if (c.record.quotedRoot > 0.0) {
            EXPECT_NEAR(out.flowRatePerExit, c.record.quotedRoot, 0.0005);
        }
    }
}

// Limiter lines whose exit is larger than the bore, or whose opening is
// smaller than the seeded pipe flow: the seeds cannot be formed (q above one
// at their first AGGGF call). A seed is only a start: each line runs from its
// further start, without an error block of the seeds, at the model's root or,
// where the model has none, at its critical opening or pipe end.
TEST(SteamLimiterLines, ALineWhoseSeedsCannotBeFormedRunsFromItsOtherStarts) {
    enum class CriticalSection { Exit, Opening, PipeEnd };  // of the hand calculation
    struct Case {
        LimiterRecord record;
        CriticalSection critical;
    };
    const Case cases[] = {
        {{"L023, one exit 1.045 times the bore", {25, 3, 3834.8, 14}, 1.3271, 195.99, 296.3, 3.94, "SS", 0.2419},
         CriticalSection::Exit},
        {{"L152, one exit 1.017 times the bore", {57, 3.5, 817397.1, 9}, 8.0106, 295.98, 1996.1, 11.36, "SS", 1.6175},
         CriticalSection::Exit},
        {{"an exit larger than the bore and the opening", {630, 25, 5000, 1}, 10, 450, 300000, 30, "SS", 0.0},
         CriticalSection::Opening},
        // Given with gap 0, which takes the default 30 mm.
        {{"R02353, two exits 2.02 times the bore", {4999, 2249.55, 1220.258921, 4}, 1.158683245, 453.1764449,
          396956.632, 30, "BS", 0.0},
         CriticalSection::PipeEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.why);
        ASSERT_GT(c.record.limiterArea, c.record.pipe.area() / kMm2);
        const StageOutcome out = runNode(inputOf(c.record));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        const SteamRoot root = steamRoot(lineOf(c.record));
        EXPECT_EQ(root.hasRoot, c.critical != CriticalSection::PipeEnd);
        EXPECT_EQ(root.criticalOpening, c.critical == CriticalSection::Opening);
        expectHandRoot(out, root);
        if (c.record.quotedRoot > 0.0) {
            EXPECT_NEAR(out.flowRatePerExit, c.record.quotedRoot, 0.00005);  // to its last quoted digit
        }
    }
}

// Rupture openings larger than the bore that pass more flow into the exits
// than a sonic pipe end can deliver (q(lambda3) A3 > A2 at the opening's
// coefficient, critical or from the exits' balance): the continuity from the
// pipe end to the opening has no subsonic solution, so the model has no
// root. Whatever the length, and however close to that edge, every such line
// has the one outcome: the pipe end is the critical section (lambda2 = 1),
// the friction relation up to it gives the flow, the continuity from it the
// opening's coefficient; the exits pass that flow below their balance, and
// the listing says so ahead of the node's row.
TEST(SteamLimiterLines, AnOpeningThatPassesMoreThanThePipeCanFeedLeavesThePipeEndCritical) {
    const LimiterRecord cases[] = {
        {"opening above the bore", {57, 3.5, 5000, 0}, 7, 300, 1900, 12, "BS", 0.0},
        {"opening above the bore, long line", {57, 3.5, 50000, 0}, 7, 300, 1900, 12, "BS", 0.0},
        {"long line, opening 4 % above the bore", {325, 16, 557930, 20}, 0.3341, 146.83, 58461.4, 68.87, "BS", 0.0},
        {"critical opening 9 % above the bore", {426, 20, 944329, 17}, 2.674, 251.84, 113703, 95.22, "BS", 0.0},
        {"long thin line, opening 12 % above the bore", {57, 3.5, 229147, 15}, 0.5114, 414.29, 1455.8, 12.33, "BS",
         0.0},
        {"G066, just past the edge", {219, 10, 59700, 2}, 7.0, 400.0, 25310.5, 45.985, "BS", 0.0},
        {"G067, just past the edge, long line", {219, 10, 597000, 2}, 2.0, 300.0, 25326.5, 46.014, "BS", 0.0},
        {"thick-walled line, opening 3.8 times the bore", {75.588, 13.319, 484406.36, 7}, 10.304, 174.49, 1129.1, 30,
         "BS", 0.0},
    };
    const std::string note = " !!! RUPTURE OPENING PASSES MORE THAN THE PIPE CAN FEED -"
                             " THE PIPE END IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!";
    for (const LimiterRecord& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_GT(lineOf(c).openingArea, c.pipe.area() / kMm2);
        const SteamRoot root = steamRoot(lineOf(c));
        EXPECT_FALSE(root.hasRoot);
        const StageOutcome out = runNode(inputOf(c));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        EXPECT_EQ(out.row.LAM[1], 1.0);
        expectHandRoot(out, root);
        EXPECT_DOUBLE_EQ(out.flowRatePerExit, out.row.G / 2);
        EXPECT_GT(out.thrust, 0.0);
        EXPECT_EQ(out.listing.back(), note);
    }
}

// Long thin lines whose rupture is a little smaller than the bore: the
// seeds' solve makes no progress, the start from the Fanno relation with the
// pipe end at the exit's continuity coefficient holds.
TEST(SteamNarrowExits, LongThinLinesRunFromTheFannoStart) {
    struct Case {
        Pipe pipe;
        double pressure, area;  // MPa above ambient, mm2
    };
    const Case cases[] = {
        {{57, 3, 408000, 2}, 7, 1900},
        {{57, 3, 1000000, 2}, 3, 2000},
    };
    for (const Case& c : cases) {
        run::NodeInput n = node("F", "ST", c.pressure, 300.0, "BL", c.area);
        n.DIAM_EXT = c.pipe.diameter;
        n.WALL_TH = c.pipe.wall;
        n.LENGTH = c.pipe.length;
        n.N_BEND = c.pipe.bends;
        SCOPED_TRACE(c.pipe.length);
        const StageOutcome out = runNode(n);
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        const SteamRoot root = steamRoot({c.pipe, c.pressure, 300.0, c.area, 0.0, 1});
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
        EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-6 * root.lambda1);
        EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-6 * root.lambda2);
    }
}

// Lines without a limiter whose exit is a little smaller than the bore
// (0.02-0.12 % below it): the solve from the seeds ended on the supersonic
// branch, at lambda2 = 1.01-1.03. Only an exit of the bore's own area has
// the sonic double root; these run at their subsonic root.
TEST(SteamNarrowExits, AnExitJustBelowTheBoreIsListedAtItsSubsonicRoot) {
    struct Case {
        Pipe pipe;
        double pressure, temperature, area;  // MPa above ambient, degC, mm2
    };
    const Case cases[] = {
        {{30.0839598, 3.309277727, 42338.27193, 18}, 4.864311459, 391.1829036, 431.922262},
        {{173.2068795, 16.88100106, 141.760628, 0}, 9.537122076, 448.0123623, 15269.60655},
        {{28.26329368, 1.141940773, 2348.397969, 20}, 3.737776886, 309.3393929, 530.0060653},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipe.length);
        run::NodeInput n = node("F", "ST", c.pressure, c.temperature, "BL", c.area);
        n.DIAM_EXT = c.pipe.diameter;
        n.WALL_TH = c.pipe.wall;
        n.LENGTH = c.pipe.length;
        n.N_BEND = c.pipe.bends;
        const SteamRoot root = steamRoot({c.pipe, c.pressure, c.temperature, c.area, 0.0, 1});
        ASSERT_TRUE(root.hasRoot);
        EXPECT_GT(root.pipeEndFlowFunction, 0.998);
        const StageOutcome out = runNode(n);
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_LT(out.row.LAM[1], 1.0);
        // So close to sonic the continuity's flat flow function fixes lambda2
        // only to about 1e-5 at the solver's tolerance; the flow rate, which
        // is stationary there, to 1e-6.
        EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-4);
        EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-6 * root.lambda1);
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
    }
}

// A full-bore line whose solve stalls at the double root of its exit: the
// listed flow is the root's, not that of the solver's last trial point.
TEST(SteamStalledSolves, AStallAtTheRootListsTheRootsFlow) {
    const Pipe pipe{159, 8, 1335.03, 30};
    run::NodeInput n = node("RB", "ST", 4.0, 300.0, "BL", 0.0);
    n.DIAM_EXT = pipe.diameter;
    n.WALL_TH = pipe.wall;
    n.LENGTH = pipe.length;
    n.N_BEND = pipe.bends;
    const StageOutcome out = runNode(n);
    ASSERT_EQ(out.code, 0);
    const SteamRoot root = steamRoot({pipe, 4.0, 300.0, pipe.area() / kMm2, 0.0, 1});
    EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-8);
    EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
}

// Short lines whose small opening leaves the pipe end nearly at the inlet's
// coefficient: the friction balance is the difference of two nearly equal
// terms, so that the solver's converged end, some 3e-8 from the root, has
// squared residuals of 2e-4 to 0.3. Each runs at that end, the root's flow.
TEST(SteamSmallOpenings, ShortLinesRunAtTheEndNextToTheirRoot) {
    struct Case {
        const char* name;
        double pamb;  // MPa
        Pipe pipe;
        double pressure, temperature;  // MPa above ambient, degC
        const char* rupType;
        double area, gap;  // mm2, mm
        double quotedFlowRate;  // kg/s, as listed
    };
    const Case cases[] = {
        {"S0120", 0.1013, {375.3370186, 5.602290546, 796.7539293, 0}, 3.513916463, 456.9837154, "CR", 383.2931649, 0,
         1.59},
        {"R00915", 0.1013, {276.5668792, 4.704959225, 507.1498553, 2}, 0.7205285085, 172.5990688, "CR", 314.2406517, 0,
         0.381},
        {"G0119", 0.1013, {1182.156468, 66.34195533, 2437.208393, 0}, 10.50898984, 521.7883147, "BC_LIM", 0, 1.04706182,
         40.3},
        {"R01403", 0.1013, {535.5553195, 53.9309161, 3162.521597, 3}, 0.2583152219, 600, "BL", 490.5515496, 0, 0.184},
        {"R01942", 0.1013, {992.0296711, 39.10161253, 1108.802457, 0}, 0.5137418136, 161.0883029, "CR", 7771.032026, 0,
         7.16},
        {"R02117", 0.4476527759, {513.3252126, 5.770045765, 4682.7365, 1}, 10.07888226, 503.9953543, "CR", 723.8307782,
         0, 8.47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run::NodeInput n =
            onPipe(node(c.name, "ST", c.pressure, c.temperature, c.rupType, c.area, "NO", 0.0, c.gap), c.pipe);
        n.PAMB = c.pamb;
        const StageOutcome out = runNode(n);
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        EXPECT_TRUE(out.errors.empty());
        const double area = c.gap > 0.0 ? kPi * (c.pipe.diameter - 2.0 * c.pipe.wall) * c.gap : c.area;
        const SteamLine line{c.pipe, c.pressure, c.temperature, area, 0.0, 1};
        const SteamRoot root = steamRoot(line, c.pamb * 1e6);
        ASSERT_TRUE(root.hasRoot);
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
        EXPECT_NEAR(out.row.LAM[0], root.lambda1, 1e-6 * root.lambda1);
        EXPECT_NEAR(out.row.LAM[1], root.lambda2, 1e-6 * root.lambda2);
        EXPECT_NEAR(out.row.G, c.quotedFlowRate, 0.005 * c.quotedFlowRate);
        EXPECT_NEAR(out.row.G, steamFlowRate(line, out.row.LAM[0], c.pamb * 1e6), 1e-9 * out.row.G);
    }
}

// With a loose ERRREL the solver takes its seeds, far from the root, for
// converged, and its last evaluation was a trial point: a code of 0 only
// where the end lies within that tolerance of a root, and the listed flow
// and pressures are the model's at the listed coefficients.
TEST(SteamLooseTolerance, ACodeZeroListsTheModelNearARootWithinTheTolerance) {
    struct Case {
        const char* why;
        LimiterRecord limiter;  // a limiter line, or a full-bore line where its pipe.diameter is 0
        Pipe pipe;
        double pressure, temperature;
        const char* rupType;
    };
    const Case cases[] = {
        {"converged at the seeds, G of a trial point 0.656E-07",
         {"", {219, 10, 502067, 0}, 0.891, 271.7, 19085.3, 43.01, "SS", 8.82}, {}, 0, 0, ""},
        {"converged at the seeds, 5.47E-08",
         {"", {57, 3.5, 63895, 5}, 13.921, 337.3, 1358, 8.16, "SS", 8.45}, {}, 0, 0, ""},
        {"converged at the seeds, 6.53E-08",
         {"", {108, 5, 911884, 20}, 4.241, 343.8, 3363.6, 15.52, "SS", 4.41}, {}, 0, 0, ""},
        {"converged at the seeds, 0.460 at a root of 0.180", {}, {57, 3, 330000, 0}, 0.4, 200, "BL"},
        {"converged at the seeds, 96 % above the root: within 1, not within 0.7", {},
         {17.78011721, 1.872889098, 37949.59645, 1}, 18.33244908, 386.6514469, "BC_UNLIM"},
    };
    for (const double errrel : {0.7, 1.0}) {
        run::SolverSettings settings;
        settings.ERRREL = errrel;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + ", ERRREL " + std::to_string(errrel));
            const bool limiter = c.limiter.pipe.diameter > 0.0;
            const run::NodeInput n = limiter ? inputOf(c.limiter)
                                             : onPipe(node("T", "ST", c.pressure, c.temperature, c.rupType, 0.0), c.pipe);
            const StageOutcome out = runNode(n, settings);
            ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
            const SteamLine line =
                limiter ? lineOf(c.limiter)
                        : SteamLine{c.pipe, c.pressure, c.temperature, c.pipe.area() / kMm2, 0.0, 1};
            const SteamRoot root = steamRoot(line);
            EXPECT_NEAR(out.row.LAM[0], root.lambda1, errrel * root.lambda1);
            EXPECT_NEAR(out.row.G, root.flowRate, errrel * root.flowRate);
            EXPECT_NEAR(out.row.G, steamFlowRate(line, out.row.LAM[0]), 1e-9 * out.row.G);
            const double pipeEnd = pipeEndPressure(line, out.row.LAM[0], out.row.LAM[1]);
            EXPECT_NEAR(out.row.PRES2, pipeEnd, 1e-9 * pipeEnd);
        }
    }
}

// Full-bore lines whose solve converged beside the double root of the exit,
// after a last evaluation at a trial point of another pipe-end coefficient:
// the listed pipe-end pressure is the model's at the listed coefficients.
TEST(SteamStalledSolves, AConvergedEndListsThePipeEndOfItsCoefficients) {
    struct Case {
        const char* name;
        Pipe pipe;
        double pressure, temperature;
        const char* rupType;
    };
    const Case cases[] = {
        {"R01052", {341.1318137, 8.961559078, 5244.048118, 6}, 1.910983243, 299.895907, "BC_UNLIM"},
        {"R01463", {192.9949269, 13.26539105, 5575.96192, 16}, 0.3435303214, 323.8261347, "BL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageOutcome out = runNode(onPipe(node(c.name, "ST", c.pressure, c.temperature, c.rupType, 0.0), c.pipe));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        const SteamLine line{c.pipe, c.pressure, c.temperature, c.pipe.area() / kMm2, 0.0, 1};
        EXPECT_NEAR(out.row.G, steamFlowRate(line, out.row.LAM[0]), 1e-9 * out.row.G);
        const double pipeEnd = pipeEndPressure(line, out.row.LAM[0], out.row.LAM[1]);
        EXPECT_NEAR(out.row.PRES2, pipeEnd, 1e-9 * pipeEnd);
        EXPECT_NEAR(out.row.G, steamRoot(line).flowRate, 1e-5 * out.row.G);
    }
}

// Lines of one pressure, one after the other in the same thread, superheated
// to different temperatures and saturated: each node's flow is that of its
// own stagnation state.
TEST(SteamStagnationStates, EachNodeRunsWithItsOwnState) {
    const Pipe pipe{159, 8, 20000, 2};
    for (const double temperature : {450.0, 300.0, 250.0, 450.0, 250.0}) {
        SCOPED_TRACE(temperature);
        const StageOutcome out = runNode(onPipe(node("E", "ST", 7.0, temperature, "BL", 0.0), pipe));
        ASSERT_EQ(out.code, 0) << (out.errors.empty() ? "" : out.errors.back());
        const SteamRoot root = steamRoot({pipe, 7.0, temperature, pipe.area() / kMm2, 0.0, 1});
        EXPECT_NEAR(out.row.G, root.flowRate, 1e-6 * root.flowRate);
    }
}

}  // namespace
}  // namespace halvo::testing
