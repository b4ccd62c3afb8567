#pragma once
// Fixed-length text items are blank-padded; their value is the text without
// its trailing blanks.

#include <string_view>

namespace halvo::run {

inline std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace halvo::run
