#pragma once
// Tolerances and iteration limit of the outflow stage's solvers, read from
// the optional Halvo.ini beside the host program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvo::run {

struct SolverSettings {
    double ERRABS = 1.0e-4;
    double ERRREL = 1.0e-4;
    double ETA = 1.0e-4;
    double EPS = 1.0e-4;
    std::int32_t ITMAX = 100;
};

inline constexpr int kSettingsLineLength = 180;
inline constexpr int kMaxStoredWords = 50;

// The words of a settings line: at most 50 stored with their first and last
// column (1-based); every closed word is counted.
struct SplitWords {
    std::array<std::string, kMaxStoredWords> WORDS;
    std::array<int, kMaxStoredWords> WSTART{};
    std::array<int, kMaxStoredWords> WEND{};
    int NWORDS = 0;
};
SplitWords SPLITW(std::string_view line);

// Reads the settings from `lines` (the settings file) into `settings`.
// Returns 0, or the warning 611-614 on the first fault.
int RDINI(const std::vector<std::string>& lines, SolverSettings& settings);

// Settings warnings: the line written to the error file for code 610-614.
std::string settingsWarningLine(int warning);

// Raises the tolerances to 1e-9 and the iteration limit to 10 after a clean read.
void applySettingsFloors(SolverSettings& settings);

}  // namespace halvo::run
