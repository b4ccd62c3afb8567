#include <gtest/gtest.h>

#include "run_case.h"

namespace halvo::testing {
namespace {

const std::string kRule(70, '=');

std::vector<std::string> listingOf(const std::string& input) {
    CaseFolder folder;
    writeFile(folder.file("case.dat"), input);
    runCase(folder.file("case.dat").string());
    return readLines(folder.file("case.LIS"));
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

TEST(Listing, NoNodesGiveTheEmptySections) {
    const std::vector<std::string> lines = listingOf("0\r\n");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "INPUT DATA");
    EXPECT_EQ(lines[2], kRule);
    EXPECT_EQ(lines[3], "    GENERAL INPUT DATA");
    EXPECT_EQ(lines[4], "    NUMBER OF RUPTURE POINTS" + std::string(31, ' ') + "     0");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "    RUPTURE INPUT DATA");
    EXPECT_EQ(lines[7].size(), 144u);
    EXPECT_EQ(lines[9], "");  // in place of the rows
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "RUPTURE BLEED PARAMETERS");
    EXPECT_EQ(lines[12], kRule);
    EXPECT_EQ(lines[13].size(), 266u);
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[15], "JET THRUST");
    EXPECT_EQ(lines[16], kRule);
    EXPECT_EQ(lines[17], "    NODE   RUPTYPE    AREA_C  THRSTFCT    THRUST    PRES_C PRES_C_ST     VEL_C  FLOWRATE    TIMESS");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "JET EXCESSIVE PRESSURE");
    EXPECT_EQ(lines[21], kRule);
}

TEST(Listing, RowsOfEachSectionHaveTheirWidths) {
    const std::vector<std::string> lines =
        listingOf(inputFile(2, {coldWaterNode("W1"), coldWaterNode("W2")}));
    const std::size_t input = indexOf(lines, "    RUPTURE INPUT DATA");
    ASSERT_LT(input + 4, lines.size());
    EXPECT_EQ(lines[input + 3],
              "W1         0.101     325.0      16.0    5000.0       1WT        10.000    20.0BC_UNLIM         0.0"
              "     NO        0.0       0.0     0         0.0");
    EXPECT_EQ(lines[input + 4].size(), 144u);
    const std::size_t bleed = indexOf(lines, "RUPTURE BLEED PARAMETERS");
    ASSERT_LT(bleed + 4, lines.size());
    EXPECT_EQ(lines[bleed + 3].size(), 266u);
    EXPECT_EQ(lines[bleed + 3].substr(0, 8), "W1      ");
    EXPECT_EQ(lines[bleed + 4].size(), 266u);
    const std::size_t thrust = indexOf(lines, "JET THRUST");
    ASSERT_LT(thrust + 4, lines.size());
    EXPECT_EQ(lines[thrust + 3].size(), 98u);
    EXPECT_EQ(lines[thrust + 4].substr(0, 18), "W2      BC_UNLIM  ");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    INPUT DATA CORRECTIONS IF REQUIRED"), 2);
}

TEST(Listing, JetBlocksWithAndWithoutTarget) {
    const std::vector<std::string> lines = listingOf(inputFile(
        2, {nodeRecord("S1", 0.1013, 325, 16, 5000, 1, "ST", 7, 400, "BC_UNLIM", 0, "NO", 0, 0, "0", 1500),
            coldWaterNode("W2")}));
    const std::size_t block = indexOf(lines, "    ***RUPTURE-S1_BC_UNLIM");
    ASSERT_LT(block + 4, lines.size());
    EXPECT_EQ(lines[block - 1], "");
    EXPECT_EQ(lines[block + 1].substr(0, 35), "    JET ESTIMATED LENGHT           ");
    EXPECT_EQ(lines[block + 1].size(), 47u);
    EXPECT_EQ(lines[block + 2], "    COMPRESSIBLE JET GENERAL PARAMETERS");
    EXPECT_EQ(lines[block + 3].size(), 190u);
    EXPECT_EQ(lines[block + 4].size(), 190u);
    const std::size_t sections = indexOf(lines, "    PARAMETERS IN THE JET SECTIONS");
    ASSERT_LT(sections + 11, lines.size());
    EXPECT_EQ(lines[sections + 1], "    SECTION NUMBER                            1");
    EXPECT_EQ(lines[sections + 6].substr(0, 39), "    COORDINATE FROM THE JET AXIS       ");
    EXPECT_EQ(lines[sections + 6].size(), 183u);
    EXPECT_EQ(lines[sections + 10].size(), 183u);
    EXPECT_EQ(lines[sections + 11].substr(0, 35), "    FORCE                          ");
    const std::size_t target = indexOf(lines, "    EXCESSIVE PRESSURE ON THE TARGET");
    ASSERT_LT(target + 10, lines.size());
    EXPECT_EQ(lines[target + 1], "    DISTANCE TO TARGET                   1.5000");
    EXPECT_EQ(lines[target + 10].substr(0, 35), "    AVERAGED WETNESS ON TARGET     ");
    const std::size_t noTarget = indexOf(lines, "    ***RUPTURE-W2_BC_UNLIM");
    ASSERT_LT(noTarget + 1, lines.size());
    EXPECT_EQ(lines[noTarget + 1], "NO ANALYSIS OF JET INFLUENCE ON TARGET");
}

}  // namespace
}  // namespace halvo::testing
