#include "calc/textio/field_format.h"

#include "calc/textio/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace halvo::io {
namespace {

// Room for the text of scientific notation ("d.ddde+xx"); more decimals
// do not fit and give asterisks.
constexpr std::size_t kScientificCapacity = 64;

// True when d.dd...e±xx of `digits` significant digits and the exponent of
// 0.dd...E±(exponent) fits the room for scientific notation.
bool fitsScientificText(int digits, int exponent) {
    const int decade = std::abs(exponent - 1);
    const int length = 1 + (digits > 1 ? digits : 0) + (decade > 99 ? 5 : 4);
    return length <= static_cast<int>(kScientificCapacity);
}

void putAsterisks(char* out, int width) {
    if (width > 0) std::memset(out, '*', static_cast<std::size_t>(width));
}

// Writes `text` right-aligned into the `width` characters at `out`, or
// asterisks when it does not fit.
void putRightAligned(char* out, int width, std::string_view text) {
    if (width <= 0) return;
    const auto w = static_cast<std::size_t>(width);
    if (text.size() > w) return putAsterisks(out, width);
    std::memset(out, ' ', w - text.size());
    std::memcpy(out + (w - text.size()), text.data(), text.size());
}

// Infinity and NaN as text, shortened where the field is narrow.
void putNonFinite(char* out, double value, int width) {
    if (std::isnan(value)) return putRightAligned(out, width, "NaN");
    const std::string_view longForm = value < 0 ? "-Infinity" : "Infinity";
    if (static_cast<int>(longForm.size()) <= width) return putRightAligned(out, width, longForm);
    putRightAligned(out, width, value < 0 ? "-Inf" : "Inf");
}

bool allZeroDigits(std::string_view digits) {
    return digits.find_first_not_of("0.") == std::string_view::npos;
}

// The number of decimal digits of n (1 for 0).
int digitCount(std::uint64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
}

// "00" to "99", for two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` last decimal digits of n right to left, ending just
// before `end`, and leaves in n what is left of it; returns where they begin.
char* putDigitsBefore(char* end, std::uint64_t& n, int count) {
    std::uint64_t rest = n;  // kept out of memory that the digits might alias
    for (; count >= 2; count -= 2, rest /= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (rest % 100), 2);
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    n = rest;
    return end;
}

// Blanks from `out` up to `first`, where the right-aligned text begins: a
// few, as a rule, written one by one.
void padBefore(char* out, char* first) {
    while (first > out) *--first = ' ';
}

// Fw.d of a value whose magnitude times 10^decimals rounds to `scaled`,
// written right to left into the field.
void putFixed(char* out, int width, std::uint64_t scaled, int decimals, bool negative) {
    const int wholeDigits = std::max(digitCount(scaled) - decimals, 1);
    if ((negative ? 1 : 0) + wholeDigits + 1 + decimals > width) return putAsterisks(out, width);
    char* p = putDigitsBefore(out + width, scaled, decimals);
    *--p = '.';
    p = putDigitsBefore(p, scaled, wholeDigits);
    if (negative) *--p = '-';
    padBefore(out, p);
}

// Ew.d of a value whose first `decimals` significant digits are
// `significand`, with the exponent of 0.d1d2..., written right to left.
void putScientific(char* out, int width, std::uint64_t significand, int decimals, int exponent, char letter,
                   bool negative) {
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return putAsterisks(out, width);
    // The letter is dropped for a three-digit exponent (0.123+100): the
    // exponent takes four characters either way.
    const bool threeDigits = magnitude > 99;
    if ((negative ? 1 : 0) + 2 + decimals + 4 > width) return putAsterisks(out, width);
    auto exponentDigits = static_cast<std::uint64_t>(magnitude);
    char* p = putDigitsBefore(out + width, exponentDigits, threeDigits ? 3 : 2);
    *--p = exponent < 0 ? '-' : '+';
    if (!threeDigits) *--p = letter;
    p = putDigitsBefore(p, significand, decimals);
    *--p = '.';
    *--p = '0';
    if (negative) *--p = '-';
    padBefore(out, p);
}

// A field built in a string: the fixed-width writers below fill it.
template <class Writer>
std::string asField(int width, Writer&& write) {
    if (width <= 0) return {};
    std::string field(static_cast<std::size_t>(width), ' ');
    write(field.data());
    return field;
}

}  // namespace

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), '*'); }

std::string fieldA(std::string_view text, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

void writeFieldI(char* out, std::int64_t value, int width) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    putRightAligned(out, width, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void writeFieldF(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    if (width <= 0) return;
    // "-0.00" is written without its sign.
    if (std::uint64_t scaled = 0; quickFixed(std::fabs(value), decimals, scaled))
        return putFixed(out, width, scaled, decimals, std::signbit(value) && scaled != 0);
    // One place for the sign, the digits (a double has at most 309 before
    // the point) and the point added for no decimals.
    char buffer[400];
    char* const digits = buffer + 1;
    const auto result = fixedDigits(digits, buffer + sizeof buffer - 1, std::fabs(value), decimals);
    if (result.ec != std::errc()) return putAsterisks(out, width);
    char* end = result.ptr;
    const bool negative =
        std::signbit(value) && !allZeroDigits(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    if (decimals == 0) *end++ = '.';
    char* begin = digits;
    if (negative) *--begin = '-';
    putRightAligned(out, width, std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

void writeFieldE(char* out, double value, int width, int decimals, char letter) {
    if (!std::isfinite(value)) return putNonFinite(out, value, width);
    if (decimals < 0) return putAsterisks(out, width);
    if (width <= 0) return;
    if (decimals <= kMaxQuickDigits) {
        // Zero, or no digits, is written as 0.000E+00.
        std::uint64_t significand = 0;
        int exponent = 0;
        if (value == 0.0 || decimals == 0 || quickScientific(std::fabs(value), decimals, significand, exponent))
            return putScientific(out, width, significand, decimals, exponent, letter, value < 0.0);
    }
    // "-0." + mantissa + letter, sign and up to three exponent digits.
    std::string longText;
    char shortText[kScientificCapacity + 8];
    const std::size_t capacity = static_cast<std::size_t>(decimals) + 8;
    char* const text = capacity <= sizeof shortText ? shortText : (longText.resize(capacity), longText.data());
    std::size_t length = 0;
    if (value < 0.0) text[length++] = '-';
    text[length++] = '0';
    text[length++] = '.';
    int exponent = 0;
    if (value != 0.0 && decimals > 0) {
        // d significant digits d1.d2d3...e±x become 0.d1d2d3...E±(x+1).
        if (!scientificDigits(std::fabs(value), decimals, text + length, decimals, exponent) ||
            !fitsScientificText(decimals, exponent))
            return putAsterisks(out, width);
        length += static_cast<std::size_t>(decimals);
    } else {
        std::memset(text + length, '0', static_cast<std::size_t>(decimals));
        length += static_cast<std::size_t>(decimals);
    }
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return putAsterisks(out, width);
    // The letter is dropped for a three-digit exponent (0.123+100).
    if (magnitude <= 99) text[length++] = letter;
    text[length++] = exponent < 0 ? '-' : '+';
    if (magnitude < 10) text[length++] = '0';
    length = static_cast<std::size_t>(std::to_chars(text + length, text + capacity, magnitude).ptr - text);
    putRightAligned(out, width, std::string_view(text, length));
}

std::string fieldI(std::int64_t value, int width) {
    return asField(width, [&](char* out) { writeFieldI(out, value, width); });
}

std::string fieldF(double value, int width, int decimals) {
    return asField(width, [&](char* out) { writeFieldF(out, value, width, decimals); });
}

std::string fieldE(double value, int width, int decimals, char letter) {
    return asField(width, [&](char* out) { writeFieldE(out, value, width, decimals, letter); });
}

}  // namespace halvo::io
