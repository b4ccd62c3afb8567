#include "calc/textio/decimal_digits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace halvo::io {
namespace {

// 10^0 .. 10^22: every one is a double exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

// Integers up to 2^53 are exact doubles.
constexpr double kExactIntegerLimit = 9007199254740992.0;

constexpr std::array<std::uint64_t, 16> kIntegerPowersOfTen = {
    1ULL,          10ULL,          100ULL,          1000ULL,          10000ULL,          100000ULL,
    1000000ULL,    10000000ULL,    100000000ULL,    1000000000ULL,    10000000000ULL,    100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL};

// x * 10^k rounded to the nearest integer, when that can be told from the
// rounded product: the product m carries an error below m * 2^-53, so a
// fraction of m farther than m * 2^-52 from one half rounds as the exact
// product does. False when it cannot be told (ties included) or when the
// scale or the result is out of the exact range.
bool roundedScaled(double x, int k, std::uint64_t& rounded) {
    if (k > kMaxExactPower || k < -kMaxExactPower) return false;
    const double m = k >= 0 ? x * kExactPowersOfTen[static_cast<std::size_t>(k)]
                            : x / kExactPowersOfTen[static_cast<std::size_t>(-k)];
    if (!(m < kExactIntegerLimit)) return false;
    const auto whole = static_cast<std::uint64_t>(m);      // floor, as m >= 0
    const double fraction = m - static_cast<double>(whole);  // exact below 2^53
    if (std::fabs(fraction - 0.5) <= m * 0x1p-52) return false;
    rounded = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The binary exponent b of x = f * 2^b, 0.5 <= f < 1, read from the bits of
// a normal x, as std::frexp gives it.
int binaryExponentOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0) {
        int exponent = 0;
        std::frexp(x, &exponent);
        return exponent;
    }
    return biased - 1022;
}

// Writes the `count` decimal digits of n (leading zeros included) to out.
void putDigits(std::uint64_t n, int count, char* out) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
}

}  // namespace

bool quickFixed(double x, int decimals, std::uint64_t& scaled) {
    return decimals >= 0 && decimals <= kMaxQuickDigits && roundedScaled(x, decimals, scaled);
}

bool quickScientific(double x, int digits, std::uint64_t& significand, int& exponent) {
    if (digits < 1 || digits > kMaxQuickDigits) return false;
    // floor(log10 x) is e or e + 1 for the estimate e from the binary
    // exponent; 78913 / 2^18 is log10(2) to six digits (the steps below mend
    // an estimate one off).
    int e = ((binaryExponentOf(x) - 1) * 78913) >> 18;
    const std::uint64_t low = kIntegerPowersOfTen[static_cast<std::size_t>(digits - 1)];
    const std::uint64_t high = kIntegerPowersOfTen[static_cast<std::size_t>(digits)];
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t r = 0;
        if (!roundedScaled(x, digits - 1 - e, r)) return false;
        if (r < low) {
            --e;
        } else if (r >= high) {
            // Either e is too small or the rounding carried into a new digit:
            // one more decade gives the same digits in both cases.
            ++e;
        } else {
            significand = r;
            exponent = e + 1;
            return true;
        }
    }
    return false;
}

bool scientificDigits(double x, int digits, char* out, int capacity, int& exponent) {
    if (std::uint64_t significand = 0; quickScientific(x, digits, significand, exponent)) {
        putDigits(significand, digits, out);
        return true;
    }
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, digits - 1);
    if (result.ec != std::errc() || digits > capacity) return false;
    const char* p = buffer;
    int written = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') out[written++] = *p;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    ++exponent;
    return true;
}

std::to_chars_result fixedDigits(char* first, char* last, double x, int decimals) {
    std::uint64_t r = 0;
    if (!quickFixed(x, decimals, r))
        return std::to_chars(first, last, x, std::chars_format::fixed, decimals);
    const std::uint64_t scale = kIntegerPowersOfTen[static_cast<std::size_t>(decimals)];
    char whole[24];
    const auto wholeEnd = std::to_chars(whole, whole + sizeof whole, r / scale).ptr;
    const auto wholeLength = wholeEnd - whole;
    const auto length = wholeLength + (decimals > 0 ? 1 + decimals : 0);
    if (last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, whole, static_cast<std::size_t>(wholeLength));
    char* p = first + wholeLength;
    if (decimals > 0) {
        *p++ = '.';
        putDigits(r % scale, decimals, p);
        p += decimals;
    }
    return {p, std::errc()};
}

}  // namespace halvo::io
