#pragma once
// The keywords of a node record, compared as the stages compare them: without
// trailing blanks, case-sensitive.

#include <string_view>

namespace halvo::run {

inline std::string_view withoutTrailing(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

inline bool isKeyword(std::string_view item, std::string_view keyword) { return withoutTrailing(item) == keyword; }

enum class Rupture { BC_UNLIM, BC_LIM, BL, CR, Unknown };

inline Rupture ruptureOf(std::string_view rupType) {
    const std::string_view word = withoutTrailing(rupType);
    if (word == "BC_UNLIM") return Rupture::BC_UNLIM;
    if (word == "BC_LIM") return Rupture::BC_LIM;
    if (word == "BL") return Rupture::BL;
    if (word == "CR") return Rupture::CR;
    return Rupture::Unknown;
}

inline bool hasFlowLimiter(std::string_view flolim) { return isKeyword(flolim, "YES"); }

}  // namespace halvo::run
