#pragma once
// How the case files are named from the input path, shared by the library and
// the program: the extension of the file name (never a folder part) is
// replaced by ".RES", ".LIS", ".PLO" or ".ERR". Nothing else of the path
// changes, since Linux file names are case-sensitive.

#include <optional>
#include <string>
#include <string_view>

namespace halvo::casefiles {

inline constexpr std::size_t kMaxPathLength = 1024;

// The path without the extension of its file name; nothing when the file name
// has no "." or nothing of the path precedes that ".".
inline std::optional<std::string> caseBase(std::string_view path) {
    const std::size_t nameStart = path.rfind('/');
    const std::size_t fileNameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < fileNameStart || dot == 0) return std::nullopt;
    return std::string(path.substr(0, dot));
}

// The case file with the given extension (".RES", ".LIS", ".PLO", ".ERR", ".DAT").
inline std::optional<std::string> caseFileName(std::string_view path, std::string_view extension) {
    auto base = caseBase(path);
    if (!base) return std::nullopt;
    return *base + std::string(extension);
}

}  // namespace halvo::casefiles
