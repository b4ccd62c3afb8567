#pragma once
// Number text in the C conventions ('.' as decimal point) whatever the user's
// locale: every file format of the program writes and reads numbers this way.

#include <string>
#include <string_view>

namespace halvo::core {

// printf-style formatting under the C locale.
std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The leading floating-point number of `text` by the C rule of strtod (leading
// blanks skipped, whatever follows ignored); 0 when there is none.
// `consumed`, when given, receives the number of characters read (0 = none).
double leadingDouble(std::string_view text, std::size_t* consumed = nullptr);

// The leading whole number of `text` by the C rule of strtol; 0 when there is none.
long leadingInteger(std::string_view text, std::size_t* consumed = nullptr);

}  // namespace halvo::core
