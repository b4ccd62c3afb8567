// Whole runs with a settings file beside the host executable. This test
// program lives in a folder of its own, so the file it writes there is seen
// by no other test; its cases run one after another in a single test.

#include <gtest/gtest.h>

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

TEST(SettingsFileRuns, WarningsOfTheFileBesideTheHost) {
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
