#include <gtest/gtest.h>

#include <cmath>

#include "calc/models/global_records.h"
#include "calc/models/water_outflow.h"
#include "calc/run/flashing_loop.h"
#include "calc/run/stages.h"
#include "stage_harness.h"

namespace halvo::run {
namespace {

using testing::node;

// Runs the corrections and the outflow stage of one node with the given
// solver settings; returns the stage's code and the error file.
struct StageOutcome {
    int code;
    std::vector<std::string> errors;
    double flowRate;  // of the listing row
};

StageOutcome runNode(const NodeInput& input, const SolverSettings& settings) {
    testing::StageHarness harness;
    RunContext run(1);
    run.input[0] = input;
    run.settings = settings;
    EXPECT_EQ(correctInputs(run), 0);
    const int code = runOutflowStage(run, 0);
    return {code, harness.errors(), run.work[0].row.G};
}

TEST(OutflowSolverCodes, SolverFailuresEndTheNode) {
    struct Case {
        NodeInput input;
        int itmax;
        double errabs, errrel;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {node("S", "ST", 7.0, 200.0, "BC_UNLIM", 0.0), 1, 1e-4, 1e-4, 701,
         " !ERROR 701 DNEQNF:MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED"},
        {node("W", "WT", 10.0, 20.0, "BC_UNLIM", 0.0), 3, 0.0, 0.0, 704,
         " !ERROR 704 DZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED"},
        {node("W", "WT", 10.0, 20.0, "BC_LIM", 0.0, "YES", 10000.0, 30.0, "BS"), 1, 0.0, 0.0, 704,
         " !ERROR 704 DZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED"},
    };
    for (const Case& c : cases) {
        SolverSettings settings;
        settings.ITMAX = c.itmax;
        settings.ERRABS = c.errabs;
        settings.ERRREL = c.errrel;
        const StageOutcome outcome = runNode(c.input, settings);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.errors, (std::vector<std::string>{c.message}));
    }
}

// Steam solves that end at the residual of a root with a failure flag of
// the solver: the root of a full-bore line reached within the last calls of
// a small iteration limit, or with no room left by a zero tolerance, and a
// limiter line whose own start lies at its root, within a limit of one call.
// Each is a solution, with the flow of a solve with room to spare (to the
// accuracy of its tolerance).
TEST(OutflowSolverCodes, ASteamSolveAtTheResidualOfARootIsASolutionWhateverTheSolverSays) {
    NodeInput fullBore = node("RB", "ST", 4.0, 300.0, "BL", 0.0);
    fullBore.DIAM_EXT = 159.0;
    fullBore.WALL_TH = 8.0;
    fullBore.LENGTH = 1335.03;
    fullBore.N_BEND = 30;
    const NodeInput limiter = node("S", "ST", 10.0, 450.0, "BC_LIM", 0.0, "YES", 10000.0, 30.0, "SS");
    struct Case {
        NodeInput input;
        int itmax;
        double errrel;
    };
    const Case cases[] = {
        {fullBore, 20, 1e-4}, {fullBore, 30, 1e-4}, {fullBore, 40, 1e-4},
        {node("S", "ST", 7.0, 200.0, "BC_UNLIM", 0.0), 100, 0.0},
        {limiter, 1, 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input.NODE) + " ITMAX " + std::to_string(c.itmax));
        const StageOutcome roomy = runNode(c.input, SolverSettings{});
        ASSERT_EQ(roomy.code, 0);
        SolverSettings settings;
        settings.ITMAX = c.itmax;
        settings.ERRREL = c.errrel;
        const StageOutcome outcome = runNode(c.input, settings);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_TRUE(outcome.errors.empty());
        EXPECT_NEAR(outcome.flowRate, roomy.flowRate, 1e-7 * roomy.flowRate);
    }
}

// A property failure inside the water residuals leaves its code for the
// stage (763 with a limiter, 764 without) and gives no number to the solver.
TEST(OutflowSolverCodes, WaterResidualsReportAFailedPropertyCall) {
    testing::StageHarness harness;
    models::FlowCom& c = models::FLOWCOM;
    c.PRES0 = 30.0e6;
    c.TEMP0 = 1000.0 + 273.0;  // outside every region of the liquid
    c.PAMB = 1e5;
    c.DINT = 0.3;
    c.LENGTH = 3.0;
    c.A1 = c.A2 = c.A3 = c.AC = 0.07;
    models::NBLEED = 1;
    for (auto residual : {models::FCNFLO3, models::FCNFLO4}) {
        c.IERRF = 0;
        EXPECT_TRUE(std::isnan(residual(50.0)));
        EXPECT_NE(c.IERRF, 0);
    }
    EXPECT_FALSE(harness.errors().empty());  // the property routine wrote its message
}

// A failed property call inside the two-phase system ends the loop with
// 765 (limiter) or 766 (no limiter) and the residual's line; the seed
// exponent depends on the stagnation pressure only and still succeeds.
TEST(OutflowSolverCodes, FlashingResidualFailureEndsTheLoop) {
    for (bool limiter : {true, false}) {
        testing::StageHarness harness;
        models::FlowCom& c = models::FLOWCOM;
        c.PRES0 = 7.1e6;
        c.TEMP0 = 1000.0 + 273.0;  // outside every region of the liquid
        c.PAMB = 1e5;
        c.DINT = 0.2;
        c.LENGTH = 1.0;
        c.A1 = c.A2 = c.AC = 0.03;
        c.A3 = limiter ? 0.03 : 0.0;
        models::NBLEED = 1;
        const SolverSettings settings;
        const FlashingOutcome outcome =
            solveFlashingWater({.settings = settings, .limiter = limiter, .rho0 = 750.0, .DPFLASH = 0.1, .saved = {}});
        EXPECT_EQ(outcome.code, limiter ? 765 : 766);
        const std::vector<std::string> errors = harness.errors();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), limiter ? " !ERROR 765 FCNFLO5: INTERNAL ERROR IN FUNCTION"
                                         : " !ERROR 766 FCNFLO6: INTERNAL ERROR IN FUNCTION");
    }
}

}  // namespace
}  // namespace halvo::run
