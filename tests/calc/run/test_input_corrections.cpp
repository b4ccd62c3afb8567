#include <gtest/gtest.h>

#include "calc/run/stages.h"
#include "stage_harness.h"

namespace halvo::run {
namespace {

using testing::node;

// The widened single-precision constants of the pass.
constexpr double kPi = 3.1415998935699463;
constexpr double kMm = 0.0010000000474974513;
constexpr double kMm2 = 9.999999974752427e-07;

RunContext contextOf(const std::vector<NodeInput>& nodes) {
    RunContext run(static_cast<int>(nodes.size()));
    run.input = nodes;
    return run;
}

TEST(InputCorrections, GeometryDefaultsAndUnits) {
    testing::StageHarness harness;
    const double dint = 580.0;  // 630 - 2 x 25 mm
    const double pipeArea = kPi * 0.25 * dint * dint;
    const double pipeAreaSI = pipeArea * kMm2;
    RunContext run = contextOf({
        node("U0", "ST", 10.0, 300.0, "BC_UNLIM", 0.0),
        node("UUP", "ST", 10.0, 300.0, "BC_UNLIM", 1.01 * pipeArea),
        node("UDN", "ST", 10.0, 300.0, "BC_UNLIM", 0.99 * pipeArea),
        node("LY", "ST", 10.0, 300.0, "BC_LIM", 5000.0, "YES", 1000.0, 0.0, "SS"),
        node("LN", "ST", 10.0, 300.0, "BC_LIM", 0.0, "NO", 0.0, 20.0),
        node("CR", "ST", 10.0, 300.0, "CR", 0.0),
        node("BL", "ST", 10.0, 300.0, "BL", 1234.0),
    });
    run.input[6].PAMB = 0.2;
    ASSERT_EQ(correctInputs(run), 0);

    EXPECT_DOUBLE_EQ(run.work[0].DINT, dint * kMm);
    EXPECT_DOUBLE_EQ(run.work[0].pipeArea, pipeAreaSI);
    EXPECT_DOUBLE_EQ(run.input[0].AREA_RUP, pipeAreaSI);
    EXPECT_DOUBLE_EQ(run.input[1].AREA_RUP, 1.01 * pipeArea * kMm2);  // 1 % above: kept
    EXPECT_DOUBLE_EQ(run.input[2].AREA_RUP, pipeAreaSI);              // 1 % below: replaced
    EXPECT_DOUBLE_EQ(run.input[3].GAP_RP_LM, 30.0 * kMm);
    EXPECT_DOUBLE_EQ(run.input[3].AREA_RUP, kPi * (630.0 * kMm) * (30.0 * kMm));
    EXPECT_DOUBLE_EQ(run.input[3].AREA_LIM, 1000.0 * kMm2);
    EXPECT_DOUBLE_EQ(run.input[4].GAP_RP_LM, 20.0 * kMm);
    EXPECT_DOUBLE_EQ(run.input[4].AREA_RUP, kPi * (dint * kMm) * (20.0 * kMm));
    EXPECT_DOUBLE_EQ(run.input[5].AREA_RUP, 0.5 * dint * 0.5 * 25.0 * kMm2);
    EXPECT_DOUBLE_EQ(run.input[6].AREA_RUP, 1234.0 * kMm2);
    EXPECT_DOUBLE_EQ(run.input[0].PRES, 10.0e6 + 0.1013e6);
    EXPECT_DOUBLE_EQ(run.input[6].PRES, 10.0e6 + 0.2e6);  // each node its own ambient pressure
    EXPECT_DOUBLE_EQ(run.input[0].LENGTH, 10000.0 * kMm);
    EXPECT_DOUBLE_EQ(run.input[0].DIAM_EXT, 630.0 * kMm);

    const std::vector<std::string> expected = {
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "    UNSPECIFIED RUPTURE AREA IS APPLIED AS DEFAULT VALUE: NODE- U0       AREA_RUP= 0.264D+00",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "    FOR BC_UNLIM RUPTURE AREA IS REDEFINED AS DEFAULT VALUE: NODE- UDN      AREA_RUP= 0.264D+00",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "    UNSPECIFIED PIPE ENDS GAP FOR BC_LIM IS APPLIED AS DEFAULT VALUE: NODE- LY       GAP_RP_LM= 0.300D-01",
        "    FOR BC_LIM WITH FLOW LIMITER RUPTURE AREA IS RECALCULATED: NODE- LY       AREA_RUP= 0.594D-01",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "    UNSPECIFIED RUPTURE AREA IS APPLIED AS DEFAULT VALUE: NODE- LN       AREA_RUP= 0.264D+00",
        "    FOR BC_LIM WITHOUT FLOW LIMITER RUPTURE AREA IS RECALCULATED: NODE- LN       AREA_RUP= 0.364D-01",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
        "    UNSPECIFIED RUPTURE AREA IS APPLIED AS DEFAULT VALUE: NODE- CR       AREA_RUP= 0.362D-02",
        "",
        "    INPUT DATA CORRECTIONS IF REQUIRED",
    };
    EXPECT_EQ(harness.listing(), expected);
}

TEST(InputCorrections, DefaultGapWithoutLimiterGivesNearlyThePipeArea) {
    testing::StageHarness harness;
    RunContext run = contextOf({node("LN", "WT", 10.0, 20.0, "BC_LIM", 0.0, "NO")});
    ASSERT_EQ(correctInputs(run), 0);
    EXPECT_NEAR(run.input[0].AREA_RUP / run.work[0].pipeArea, 0.999, 1e-6);
}

TEST(InputCorrections, KeywordsWithoutAModelEndTheRun) {
    struct Case {
        NodeInput bad;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {node("N2", "ST", 10.0, 300.0, "BX", 0.0), 506, " !ERROR 506: INPUT RUPTURE TYPE INVALID: NODE - N2 RUPTURE -BX"},
        {node("N2", "ST", 10.0, 300.0, "BC_LIM", 0.0, "0"), 508,
         " !ERROR 508: INPUT FLOW LIMITER INVALID: NODE - N2 FLOW LIMITER -0"},
        {node("N2", "ST", 10.0, 300.0, "CR", 0.0, "YES", 100.0, 0.0, "SS"), 508,
         " !ERROR 508: INPUT FLOW LIMITER INVALID FOR THAT RUPTURE TYPE: NODE - N2 RUPTURE -CR"},
        {node("N2", "ST", 10.0, 300.0, "BC_LIM", 0.0, "YES", 100.0, 0.0, "XS"), 511,
         " !ERROR 511: INPUT NUMBER OF FLOW LIMITER BLEED SIDES UNDEFINED: NODE - N2 BLEED SIDES -XS"},
    };
    for (const Case& c : cases) {
        testing::StageHarness harness;
        RunContext run = contextOf({node("N1", "ST", 10.0, 300.0, "BC_UNLIM", 0.0), c.bad});
        EXPECT_EQ(correctInputs(run), c.code);
        EXPECT_EQ(harness.errors(), (std::vector<std::string>{"", c.message}));
    }
    // Bleed sides are not needed without a limiter.
    testing::StageHarness harness;
    RunContext run = contextOf({node("N1", "ST", 10.0, 300.0, "BC_LIM", 0.0, "NO", 0.0, 0.0, "XS")});
    EXPECT_EQ(correctInputs(run), 0);
}

}  // namespace
}  // namespace halvo::run
