#include "app/ui/tables/table_number_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace halvo::ui {
namespace {

// Significant digits a value is taken to before it is rounded for display.
constexpr int kSignificantDigits = 15;

int decimalsOf(const QString& format) {
    const qsizetype point = format.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
}

// The 15 significant digits of a finite, non-zero |value| and the decimal
// exponent of the first one: |value| = 0.d1d2d3... × 10^(exponent + 1).
void significantDigits(double magnitude, std::string& digits, int& exponent) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string scientific(text, result.ptr);  // d.dddddddddddddde±xx
    const std::size_t e = scientific.find('e');
    digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    exponent = std::stoi(scientific.substr(e + 1));
}

}  // namespace

QString formatNumber(double value, const QString& format) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    const int decimals = decimalsOf(format);
    // Digits of |value| scaled by 10^decimals, integer part only, rounded.
    std::string scaled = "0";
    if (value != 0.0) {
        std::string digits;
        int exponent = 0;
        significantDigits(std::fabs(value), digits, exponent);
        // Number of digits that stand before the point after scaling.
        const int kept = exponent + 1 + decimals;
        if (kept >= static_cast<int>(digits.size())) {
            scaled = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
        } else if (kept >= 0) {
            scaled = kept == 0 ? std::string("0") : digits.substr(0, static_cast<std::size_t>(kept));
            if (digits[static_cast<std::size_t>(kept)] >= '5') {
                int i = static_cast<int>(scaled.size()) - 1;
                while (i >= 0 && scaled[static_cast<std::size_t>(i)] == '9') scaled[static_cast<std::size_t>(i--)] = '0';
                if (i < 0)
                    scaled.insert(scaled.begin(), '1');
                else
                    ++scaled[static_cast<std::size_t>(i)];
            }
        }
    }
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
    if (decimals > 0) scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), 1, '.');
    const bool isZero = scaled.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !isZero) scaled.insert(0, 1, '-');
    return QString::fromLatin1(scaled.data(), static_cast<qsizetype>(scaled.size()));
}

}  // namespace halvo::ui
