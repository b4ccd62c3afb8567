#pragma once
// Number text in the C conventions ('.' as decimal point) whatever the user's
// locale: every file format of the program writes and reads numbers this way.

#include <optional>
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

// The number `text` holds when it is wholly one real in the decimal form that
// printf writes (an optional sign, digits with an optional point and
// fraction, an optional exponent; "inf" and "nan" as printf spells them),
// with blanks, tabs, CR and LF around it allowed; nothing for any other text
// and for a number beyond the range of double. Hexadecimal forms, a number
// followed by anything and an empty text are not reals here.
std::optional<double> wholeReal(std::string_view text);

// The number `text` holds when it is wholly one decimal whole number (an
// optional sign and digits) with blanks, tabs, CR and LF around it allowed;
// nothing for any other text and for a number beyond the range of long.
std::optional<long> wholeInteger(std::string_view text);

}  // namespace halvo::core
