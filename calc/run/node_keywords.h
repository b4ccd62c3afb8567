#pragma once
// The keywords of a node record, compared as the stages compare them: without
// trailing blanks, case-sensitive.

#include <string_view>

#include "calc/run/fixed_text.h"

namespace halvo::run {

inline bool isKeyword(std::string_view item, std::string_view keyword) { return withoutTrailingBlanks(item) == keyword; }

enum class Rupture { BC_UNLIM, BC_LIM, BL, CR, Unknown };

inline Rupture ruptureOf(std::string_view rupType) {
    const std::string_view word = withoutTrailingBlanks(rupType);
    if (word == "BC_UNLIM") return Rupture::BC_UNLIM;
    if (word == "BC_LIM") return Rupture::BC_LIM;
    if (word == "BL") return Rupture::BL;
    if (word == "CR") return Rupture::CR;
    return Rupture::Unknown;
}

inline bool hasFlowLimiter(std::string_view flolim) { return isKeyword(flolim, "YES"); }

}  // namespace halvo::run
