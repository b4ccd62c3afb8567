// Whole runs with a settings file beside the host executable. This test
// program lives in a folder of its own, so the file it writes there is seen
// by no other test; its cases run one after another in a single test.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "../run_case.h"

namespace halvo::testing {
namespace {

std::filesystem::path hostSettingsFile() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Halvo.ini"; }

// The error file's lines before " RUNTIME ERRORS" of a run without nodes.
std::vector<std::string> settingsLines(const std::optional<std::string>& settings) {
    const std::filesystem::path ini = hostSettingsFile();
    std::filesystem::remove(ini);
    if (settings) writeFile(ini, *settings);
    CaseFolder folder;
    writeFile(folder.file("case.dat"), "0\r\n");
    EXPECT_EQ(runCase(folder.file("case.dat").string()), 0);
    std::filesystem::remove(ini);
    std::vector<std::string> lines = readLines(folder.file("case.ERR"));
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() >= 2) lines.resize(lines.size() - 2);
    return lines;
}

std::vector<std::string> warning(int code, const std::string& text) {
    return {"", " !WARNING " + std::to_string(code) + ": INITIALISATION -" + text +
                    " DEFAULT PARAMETERS VALUES WILL BE USED"};
}

// A hot water node's flashing block in the listing: the two lines before
// its heading and the node's row.
struct FlashingLines {
    std::string notConverged, title, row;
};

FlashingLines flashingLinesOfRun(const std::string& settings, const std::string& record) {
    const std::filesystem::path ini = hostSettingsFile();
    writeFile(ini, settings);
    CaseFolder folder;
    writeFile(folder.file("case.dat"), inputFile(1, {record}));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runCase(folder.file("case.dat").string()), 0);
    ::testing::internal::GetCapturedStdout();
    std::filesystem::remove(ini);
    const std::vector<std::string> lis = readLines(folder.file("case.LIS"));
    const auto heading = std::find(lis.begin(), lis.end(), "    NODE   DPFLASH    BETACR  STMDRYCR  ISENTRCR K1_it K2_it");
    if (heading - lis.begin() < 2 || heading == lis.end() || heading + 1 == lis.end()) return {};
    return {*(heading - 2), *(heading - 1), *(heading + 1)};
}

// Water far below saturation (20.89 MPa, 224 degC, L/D 100) whose root the
// further starts find within 100 iterations. At the floor of 10 iterations
// every start fails, and so does every solve of the system with its vapour
// fraction held: they stop at the limit, short of a solution, so the held
// fraction is never bracketed and the node falls back to the
// noncompressible solution. A point the solver did not converge to would
// give a bracket from residuals of no solution.
void heldSolvesThatStopAtTheIterationLimitAreNotUsed() {
    const std::string record = nodeRecord("Q", 0.1013, 219, 10, 19900, 0, "WT", 20.89, 224, "BL", 31102.6, "NO", 0, 0,
                                          "0", 0);
    const FlashingLines floor = flashingLinesOfRun("1e-4\r\n1e-4\r\n1e-4\r\n1e-4\r\n10\r\n", record);
    EXPECT_EQ(floor.notConverged, " !!! SOLUTION FOR FLASHING WATER MODEL DOES NOT CONVERGE !!!");
    EXPECT_EQ(floor.title.rfind("< FLASHING WATER PARAMETERS >! Calculated BetaCr or KcrMix are out of range !", 0), 0u)
        << floor.title;
    EXPECT_EQ(floor.row, "Q            0.881     0.000     0.000     0.000     0     0");
    const FlashingLines usual = flashingLinesOfRun("1e-4\r\n1e-4\r\n1e-4\r\n1e-4\r\n100\r\n", record);
    EXPECT_EQ(usual.title, "< FLASHING WATER PARAMETERS >");
    EXPECT_EQ(usual.row, "Q            0.881     0.136     0.002     6.187    25     2");
}

// Water far below saturation (14.8 MPa, 209 degC) that the grid of starts
// misses and the held fraction finds. With a relative error of 3e-2 the
// held solves report convergence where their steps become small, some of
// them short of their roots: at the fractions of rounds 2 and 3 (0.14,
// 0.185) their squared residuals are 9.4e-6 and 1.7e-6. Those points give
// no bracket; rounds 1 and 4 do, and the node finds the root that the usual
// relative error finds from rounds 1 and 2. A bracket from points short of
// their roots leads nowhere: the node would fall back.
void heldSolvesThatStopShortOfTheirRootsAreNotUsed() {
    const std::string record =
        nodeRecord("Q", 0.1013, 89, 4.5, 7823, 2, "WT", 14.797, 209, "BL", 2390.9, "NO", 0, 0, "0", 0);
    const FlashingLines loose = flashingLinesOfRun("1e-4\r\n3e-2\r\n1e-4\r\n1e-4\r\n100\r\n", record);
    EXPECT_EQ(loose.title, "< FLASHING WATER PARAMETERS >");
    EXPECT_EQ(loose.row, "Q            0.875     0.106     0.001     9.079    41     4");
    const FlashingLines usual = flashingLinesOfRun("1e-4\r\n1e-4\r\n1e-4\r\n1e-4\r\n100\r\n", record);
    EXPECT_EQ(usual.title, "< FLASHING WATER PARAMETERS >");
    EXPECT_EQ(usual.row, "Q            0.875     0.106     0.001     9.079    41     2");
}

// One test: its parts share the settings file beside the host.
TEST(SettingsFileRuns, WarningsAndSolverLimitsOfTheFileBesideTheHost) {
    heldSolvesThatStopAtTheIterationLimitAreNotUsed();
    heldSolvesThatStopShortOfTheirRootsAreNotUsed();
    const std::vector<std::string> none;
    struct Case {
        std::optional<std::string> content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {std::nullopt, warning(610, " FILE  Halvo.ini  NOT FOUND")},
        {std::string(""), none},
        {std::string("1e-6\r\n1e-6\r\n1e-5\r\n1e-5\r\n200\r\n"), none},
        {std::string("; tolerances\r\n1e-6 ; absolute\r\n"), none},
        {std::string("1e-6\r\n\r\n1e-6\r\n"), warning(612, " BLANK LINE IN Halvo.ini")},
        {std::string("1e-6,1e-7\r\n"), warning(613, " INVALID  STRING IN Halvo.ini")},
        {std::string("0\r\n"), warning(614, " INVALID INITIALISATION PARAMETER")},
        {std::string("fast\r\n"), warning(614, " INVALID INITIALISATION PARAMETER")},
    };
    for (const Case& c : cases) EXPECT_EQ(settingsLines(c.content), c.lines) << c.content.value_or("<no file>");
}

}  // namespace
}  // namespace halvo::testing
