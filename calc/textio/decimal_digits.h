#pragma once
// Correctly rounded decimal digits of a positive finite double, exactly as
// std::to_chars gives them with a precision. Most values are rounded with a
// few double operations, where the rounding can be decided from the rounded
// product; the others (a fraction too close to one half, a scale beyond the
// exact powers of ten, too many digits) go through std::to_chars.

#include <charconv>
#include <cstdint>

namespace halvo::io {

// The most digits the quick rounding gives: 10^15 is below 2^53.
inline constexpr int kMaxQuickDigits = 15;

// x >= 0 times 10^decimals rounded to the nearest integer (0 <= decimals <=
// kMaxQuickDigits), where a few double operations tell it; false where the
// digits must come from std::to_chars.
bool quickFixed(double x, int decimals, std::uint64_t& scaled);

// The first `digits` (1 to kMaxQuickDigits) significant digits of x > 0 as
// one integer and the exponent e of x = 0.d1d2d3... x 10^e, where a few
// double operations tell them; false otherwise.
bool quickScientific(double x, int digits, std::uint64_t& significand, int& exponent);

// The first `digits` (>= 1) significant digits of x > 0, written to `out`
// without a point, and the exponent e of x = 0.d1d2d3... x 10^e. False only
// when `capacity` is too small for std::to_chars.
bool scientificDigits(double x, int digits, char* out, int capacity, int& exponent);

// x >= 0 in fixed notation with `decimals` digits after the point ("0.500",
// "12"), between first and last. The result of std::to_chars.
std::to_chars_result fixedDigits(char* first, char* last, double x, int decimals);

}  // namespace halvo::io
