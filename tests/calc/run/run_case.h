#pragma once
// Helpers for tests that run whole cases through the exported entry.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../case_files.h"

extern "C" void HALVO_DLL(const char* path, std::int32_t pathLen, std::int32_t* ierr, std::int32_t* idummy);

namespace halvo::testing {

// The lines of a CR LF text file, without their line ends.
inline std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const std::string content = readFile(path);
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::int32_t runCase(const std::string& path) {
    std::int32_t ierr = -1;
    std::int32_t idummy = 12345;
    HALVO_DLL(path.data(), static_cast<std::int32_t>(path.size()), &ierr, &idummy);
    return ierr;
}

// One node record in the input file's layout.
inline std::string nodeRecord(const std::string& name, double pamb, double diameter, double wall, double length,
                              int bends, const std::string& phase, double pressure, double temperature,
                              const std::string& rupture, double area, const std::string& limiter,
                              double limiterArea, double gap, const std::string& bleed, double target) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "%9s %10g %10g %8g %10g %5d %5s %10g %8g %7s %10g %7s %10g %10g %7s %10g", name.c_str(), pamb,
                  diameter, wall, length, bends, phase.c_str(), pressure, temperature, rupture.c_str(), area,
                  limiter.c_str(), limiterArea, gap, bleed.c_str(), target);
    return line;
}

// Cold water through a short pipe, full-bore break, no target.
inline std::string coldWaterNode(const std::string& name) {
    return nodeRecord(name, 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 0);
}

// An input file of `count` (stated) and the given records.
inline std::string inputFile(int count, const std::vector<std::string>& records) {
    std::string content = std::to_string(count) + "\r\n";
    for (const std::string& record : records) content += record + "\r\n";
    return content;
}

}  // namespace halvo::testing
