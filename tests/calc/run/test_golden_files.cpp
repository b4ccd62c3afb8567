// A small case with one node of every kind, whose result files were reviewed
// line by line and committed: any change to a layout or a number shows here.

#include <gtest/gtest.h>

#include "run_case.h"

namespace halvo::testing {
namespace {

const std::filesystem::path kGolden = std::filesystem::path(HALVO_TEST_DATA_DIR) / "golden";

// The first line where the two texts differ, for a readable failure.
std::string firstDifference(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    const std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (actual[i] != expected[i])
            return "line " + std::to_string(i + 1) + ":\n  got      [" + actual[i] + "]\n  expected [" + expected[i] + "]";
    return "line counts differ: " + std::to_string(actual.size()) + " against " + std::to_string(expected.size());
}

TEST(GoldenFiles, EveryNodeKindGivesTheReviewedFiles) {
    CaseFolder folder;
    std::filesystem::copy_file(kGolden / "golden.dat", folder.file("golden.dat"));
    ASSERT_EQ(runCase(folder.file("golden.dat").string()), 0);
    for (const char* extension : {".RES", ".LIS", ".PLO"}) {
        const std::string name = std::string("golden") + extension;
        const std::string actual = readFile(folder.file(name));
        const std::string expected = readFile(kGolden / name);
        EXPECT_EQ(actual.size(), expected.size()) << name;
        if (actual != expected)
            ADD_FAILURE() << name << " differs at " << firstDifference(readLines(folder.file(name)), readLines(kGolden / name));
    }
}

}  // namespace
}  // namespace halvo::testing
