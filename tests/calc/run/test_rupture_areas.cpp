// Rupture areas at the pipe's flow area: the check and the run accept the
// same areas above the bore; steam runs such an area as the bore and says
// so, water at its given area; a crack's default area that the pipe cannot
// carry is refused by the run and by the check alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/textio/unit_table.h"
#include "run_case.h"

extern "C" void ERRORINPUT(const char* path, std::int32_t pathLen, const std::int32_t* lang, std::int32_t* ierr,
                           std::int32_t* iwarn);

namespace halvo::testing {
namespace {

// The pipe 325 x 16 mm: its flow area as the run forms it, pi being the
// single-precision 3.1416 (67,425.97 mm2).
constexpr double kPi = 3.1415998935699463;
constexpr double kInnerDiameter = 325.0 - 2.0 * 16.0;
constexpr double kBore = kPi * 0.25 * kInnerDiameter * kInnerDiameter;

// A node on that pipe with its area written to the last bit (%.17g reads
// back as the same double).
std::string pipeNode(const char* medium, const char* rupture, double area) {
    char line[256];
    std::snprintf(line, sizeof line, "N1 0.1013 325 16 5000 1 %s %s %.17g NO 0 0 0 0", medium, rupture, area);
    return line;
}

struct CaseOutput {
    std::int32_t code = -1;
    std::string results, profile, listing, errors;
};

// The listing from the outflow table on: what precedes it echoes the input.
std::string fromBleedTable(const std::string& listing) {
    const std::size_t at = listing.find("RUPTURE BLEED PARAMETERS");
    return at == std::string::npos ? std::string() : listing.substr(at);
}

CaseOutput runNode(const std::string& record) {
    CaseFolder folder;
    writeFile(folder.file("case.dat"), inputFile(1, {record}));
    CaseOutput out;
    ::testing::internal::CaptureStdout();
    out.code = runCase(folder.file("case.dat").string());
    ::testing::internal::GetCapturedStdout();
    out.results = readFile(folder.file("case.RES"));
    out.profile = readFile(folder.file("case.PLO"));
    out.listing = readFile(folder.file("case.LIS"));
    out.errors = readFile(folder.file("case.ERR"));
    return out;
}

// The listing's correction lines of the run's one node.
std::vector<std::string> correctionLines(const std::string& listing) {
    const std::vector<std::string> lines = io::splitLines(listing);
    const auto title = std::find(lines.begin(), lines.end(), "    INPUT DATA CORRECTIONS IF REQUIRED");
    if (title == lines.end()) return {};
    return {title + 1, std::find(title + 1, lines.end(), "")};
}

std::string steamExitLine(const char* name, const char* area) {
    return std::string("    FOR STEAM RUPTURE AREA IS REDUCED TO PIPE FLOW AREA: NODE- ") + name + " AREA_RUP= " + area;
}

// Steam leaves through its rupture area, and its model takes no exit above
// the bore (808, q above 1): an area above the bore that the check accepts
// runs as the bore, with its correction line; every file but the listing's
// corrections equal to the run at the bore itself.
TEST(RuptureAreas, SteamAboveTheBoreWithinTheAcceptedAreaRunsAsTheBoreAndSaysSo) {
    const char* ruptures[] = {"BL", "BC_UNLIM", "CR"};
    const double factors[] = {1.0000001, 1.00001, 1.0005, 1.001};
    for (const char* rupture : ruptures) {
        SCOPED_TRACE(rupture);
        const CaseOutput atBore = runNode(pipeNode("ST 7 400", rupture, kBore));
        ASSERT_EQ(atBore.code, 0);
        EXPECT_EQ(correctionLines(atBore.listing), std::vector<std::string>{});
        for (const double factor : factors) {
            SCOPED_TRACE(factor);
            const CaseOutput above = runNode(pipeNode("ST 7 400", rupture, factor * kBore));
            EXPECT_EQ(above.code, 0) << above.errors;
            if (above.code != 0) continue;
            EXPECT_EQ(above.results, atBore.results);
            EXPECT_EQ(above.profile, atBore.profile);
            EXPECT_EQ(fromBleedTable(above.listing), fromBleedTable(atBore.listing));
            EXPECT_EQ(above.errors, atBore.errors);
            EXPECT_EQ(correctionLines(above.listing), std::vector<std::string>{steamExitLine("N1      ", "0.674D-01")});
        }
    }
}

// A limited break without flow limiter opens pi DINT x gap: with the largest
// gap the check accepts, a quarter of DINT, the pipe's flow area itself,
// which its rounding may put above the bore (then 808).
TEST(RuptureAreas, SteamThroughTheWidestGapOfALimitedBreakRuns) {
    struct Case {
        const char* record;
        const char* correctedArea;
    };
    const Case cases[] = {
        {"Q1 0.1013 325 16 5000 1 ST 7 400 BC_LIM 0 NO 0 73.25 0 0", "0.674D-01"},
        {"Q1 0.1013 159 8 5000 1 ST 7 400 BC_LIM 0 NO 0 35.75 0 0", "0.161D-01"},
        {"Q1 0.1013 57 3 5000 1 ST 7 400 BC_LIM 0 NO 0 12.75 0 0", "0.204D-02"},
        {"Q1 0.1013 219 10 5000 1 ST 7 400 BC_LIM 0 NO 0 49.75 0 0", "0.311D-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const CaseOutput out = runNode(c.record);
        EXPECT_EQ(out.code, 0) << out.errors;
        const std::vector<std::string> lines = correctionLines(out.listing);
        ASSERT_EQ(lines.size(), 3u);  // the default area first
        EXPECT_EQ(lines[1].rfind("    FOR BC_LIM WITHOUT FLOW LIMITER RUPTURE AREA IS RECALCULATED: NODE- Q1", 0), 0u);
        EXPECT_EQ(lines[2], steamExitLine("Q1      ", c.correctedArea));
    }
}

// Water takes an area above the bore: it runs at its given area, without a
// correction line, as it always did (the thrust rows below were written so).
TEST(RuptureAreas, WaterAboveTheBoreRunsAtItsGivenArea) {
    struct Case {
        std::string record;
        const char* thrustRow;
    };
    const double above = 1.0005 * kBore;
    const Case cases[] = {
        {"  R101069     0.1013       5000   614.14    3198.34     5    WT     6.7607   283.29      BL 1.11753e+07      "
         "NO          0          0       0     4416.4",
         "R101069 BL         0.112E+02     1.176 0.902E+08 0.644E+07 0.339E+07   190.778280097.395     0.095"},
        {pipeNode("WT 7 20", "BL", above),
         "N1      BL         0.675E-01     1.367 0.655E+06 0.495E+07 0.101E+06    98.456  6651.001     0.102"},
        {pipeNode("WT 7 20", "BC_UNLIM", above),
         "N1      BC_UNLIM   0.675E-01     1.367 0.655E+06 0.495E+07 0.101E+06    98.456  6651.001     0.102"},
        {pipeNode("WT 7 250", "BL", above),
         "N1      BL         0.675E-01     1.203 0.576E+06 0.662E+07 0.317E+07   130.577  2827.725     0.096"},
        {pipeNode("WT 7 250", "CR", above),
         "N1      CR         0.675E-01     1.203 0.576E+06 0.662E+07 0.317E+07   130.577  2827.725     0.096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const CaseOutput out = runNode(c.record);
        ASSERT_EQ(out.code, 0) << out.errors;
        EXPECT_EQ(correctionLines(out.listing), std::vector<std::string>{});
        const std::vector<std::string> lines = io::splitLines(out.listing);
        const auto title = std::find(lines.begin(), lines.end(), "JET THRUST");
        ASSERT_GE(lines.end() - title, 4);
        EXPECT_EQ(title[3], c.thrustRow);
    }
}

// A crack's default area is DINT x S / 4: above the bore once the wall
// exceeds pi/(1 + 2 pi) = 0.434 of the diameter. 20 x 8.65 mm: 5.84 mm2 on a
// bore of 5.73 mm2; 20 x 8.6 mm: 6.02 on 6.16.
TEST(RuptureAreas, ACracksDefaultAreaAboveTheBoreEndsTheRun) {
    struct Case {
        const char* record;
        std::int32_t code;
    };
    const Case cases[] = {
        {"RE 0.1013 20 8.65 2000 0 ST 7 400 CR 0 NO 0 0 0 0", 507},
        {"RE 0.1013 20 8.65 2000 0 WT 7 20 CR 0 NO 0 0 0 0", 507},
        {"RE 0.1013 20 8.6 2000 0 ST 7 400 CR 0 NO 0 0 0 0", 0},
        {"RE 0.1013 20 8.6 2000 0 WT 7 20 CR 0 NO 0 0 0 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        CaseFolder folder;
        writeFile(folder.file("case.dat"), inputFile(1, {c.record}));
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(runCase(folder.file("case.dat").string()), c.code);
        ::testing::internal::GetCapturedStdout();
        const std::vector<std::string> errors = readLines(folder.file("case.ERR"));
        ASSERT_GE(errors.size(), 2u);
        if (c.code == 0) {
            EXPECT_EQ(errors.back(), " NO ERRORS");
            continue;
        }
        // The node never reaches its outflow stage.
        EXPECT_EQ(std::vector<std::string>(errors.end() - 3, errors.end()),
                  (std::vector<std::string>{" RUNTIME ERRORS", "", " !ERROR 507: INPUT RUPTURE AREA INVALID: NODE - RE A =       5.8 mm^2"}));
    }
}

struct CheckOutcome {
    std::int32_t error = -1;
    std::int32_t warning = -1;
    std::vector<std::string> lines;
};

CheckOutcome check(const std::string& record) {
    CaseFolder folder;
    const std::string path = folder.file("halvo_calc7.tmp").string();
    writeFile(path, record + "\r\n");
    const std::int32_t english = 0;
    CheckOutcome outcome;
    ERRORINPUT(path.data(), static_cast<std::int32_t>(path.size()), &english, &outcome.error, &outcome.warning);
    outcome.lines = readLines(folder.file("halvo_calc7.ERR"));
    return outcome;
}

// The check gives the default first (1101), then finds it above the bore.
TEST(RuptureAreas, TheCheckRefusesACracksDefaultAreaAboveTheBore) {
    const CheckOutcome thick = check("RE 0.1013 20 8.65 2000 0 ST 7 400 CR 0 NO 0 0 0 0");
    EXPECT_EQ(thick.error, 507);
    EXPECT_EQ(thick.warning, 1101);
    EXPECT_EQ(thick.lines, (std::vector<std::string>{"", " INPUT ERRORS AND WARNINGS", "", " WARNING 1101: INPUT",
                                                     " RUPTURE AREA IS APPLIED AS DEFAULT VALUE:",
                                                     " NODE - RE       A=       5.8 mm^2", "", " !ERROR 507: INPUT",
                                                     " RUPTURE AREA INVALID:", " NODE - RE       A =       5.8 mm^2"}));

    const CheckOutcome thinner = check("RE 0.1013 20 8.6 2000 0 ST 7 400 CR 0 NO 0 0 0 0");
    EXPECT_EQ(thinner.error, 0);
    EXPECT_EQ(thinner.warning, 1101);

    // Areas the check accepts up to 1.001 of the bore, as before.
    for (const double factor : {1.0000001, 1.001}) {
        SCOPED_TRACE(factor);
        const CheckOutcome above = check(pipeNode("ST 7 400", "CR", factor * kBore));
        EXPECT_EQ(above.error, 0);
        EXPECT_EQ(above.warning, 0);
    }
    EXPECT_EQ(check(pipeNode("ST 7 400", "CR", 1.0011 * kBore)).error, 507);
}

// The check and the run decide on an area at the bore alike: what the check
// accepts runs, what it refuses (507) the steam model refuses too (808).
// The records were decided apart by a rounding; then the areas around 1.001
// of the bore of 16 pipes, ulp by ulp.
TEST(RuptureAreas, TheCheckAndTheRunAcceptTheSameAreasAtTheBore) {
    const auto expectAlike = [](const std::string& record) {
        SCOPED_TRACE(record);
        const CheckOutcome checked = check(record);
        ASSERT_TRUE(checked.error == 0 || checked.error == 507) << checked.error;
        const CaseOutput run = runNode(record);
        EXPECT_EQ(run.code, checked.error == 0 ? 0 : 808) << "check " << checked.error;
    };
    for (const char* record : {"RW 0.1013 325 16 5000 1 ST 7 400 BL 67493.23126889791 NO 0 0 0 0",
                               "RW 0.1013 159 8 5000 1 ST 7 400 BL 16076.705450473426 NO 0 0 0 0",
                               "RW 0.1013 57 3 5000 1 ST 7 400 BL 2044.868251585964 NO 0 0 0 0",
                               "RW 0.1013 325 16 5000 1 ST 7 400 BC_UNLIM 67493.23126889791 NO 0 0 0 0",
                               "RW 0.1013 57 3 5000 1 ST 7 400 BC_UNLIM 2044.868251585964 NO 0 0 0 0",
                               "A1 0.1013 89 4.5 5000 1 ST 7 400 BL 5031.5866244329745 NO 0 0 0 0"})
        expectAlike(record);

    const double pipes[][2] = {{57, 3},   {89, 4.5}, {108, 5},  {159, 8},  {219, 10}, {273, 12},
                               {325, 16}, {426, 20}, {630, 25}, {32, 2},   {76, 4},   {133, 6},
                               {377, 17}, {465, 20}, {530, 22}, {720, 30}};
    for (const auto& [outer, wall] : pipes) {
        const double inner = outer - 2.0 * wall;
        const double largest = 1.0010000467300415 * (kPi * 0.25 * inner * inner);
        double area = largest;
        for (int step = 0; step < 4; ++step) area = std::nextafter(area, 0.0);
        for (int step = 0; step < 9; ++step, area = std::nextafter(area, 2.0 * largest)) {
            char record[160];
            std::snprintf(record, sizeof record, "RW 0.1013 %g %g 5000 1 ST 7 400 BL %.17g NO 0 0 0 0", outer, wall,
                          area);
            expectAlike(record);
        }
    }
}

}  // namespace
}  // namespace halvo::testing
