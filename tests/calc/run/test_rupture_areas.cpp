// Rupture areas at the pipe's flow area: an area that the record check
// accepts within its tolerance above the bore runs as the bore, and a
// crack's default area that the pipe cannot carry is refused by the run and
// by the check alike.

#include <gtest/gtest.h>

#include <cstdio>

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
    std::string results, profile, listingFromBleed, errors;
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
    out.listingFromBleed = fromBleedTable(readFile(folder.file("case.LIS")));
    out.errors = readFile(folder.file("case.ERR"));
    return out;
}

// Steam (which failed with 808, q above 1), cold water and hot water that
// flashes; every file equal to the run at the bore itself.
TEST(RuptureAreas, AnAreaWithinTheChecksToleranceAboveTheBoreRunsAsTheBore) {
    const char* media[] = {"ST 7 400", "WT 7 20", "WT 7 250"};
    const char* ruptures[] = {"BL", "BC_UNLIM", "CR"};
    const double factors[] = {1.0000001, 1.00001, 1.0005, 1.001};
    for (const char* medium : media) {
        for (const char* rupture : ruptures) {
            SCOPED_TRACE(std::string(medium) + " " + rupture);
            const CaseOutput atBore = runNode(pipeNode(medium, rupture, kBore));
            ASSERT_EQ(atBore.code, 0);
            for (const double factor : factors) {
                SCOPED_TRACE(factor);
                const CaseOutput above = runNode(pipeNode(medium, rupture, factor * kBore));
                EXPECT_EQ(above.code, 0) << above.errors;
                if (above.code != 0) continue;
                EXPECT_EQ(above.results, atBore.results);
                EXPECT_EQ(above.profile, atBore.profile);
                EXPECT_EQ(above.listingFromBleed, atBore.listingFromBleed);
                EXPECT_EQ(above.errors, atBore.errors);
            }
        }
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

}  // namespace
}  // namespace halvo::testing
