#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "calc/textio/field_format.h"
#include "calc/textio/record.h"

namespace halvo::io {
namespace {

struct RealFieldCase {
    char kind;  // 'E', 'D' or 'F'
    double value;
    int width;
    int decimals;
    const char* expected;
};

std::string formatted(const RealFieldCase& c) {
    if (c.kind == 'F') return fieldF(c.value, c.width, c.decimals);
    return fieldE(c.value, c.width, c.decimals, c.kind);
}

TEST(FieldFormat, RealFields) {
    const double inf = std::numeric_limits<double>::infinity();
    const RealFieldCase cases[] = {
        {'E', 1234.5, 12, 3, "   0.123E+04"},
        {'E', 1234.5, 10, 3, " 0.123E+04"},
        {'E', -0.005, 12, 3, "  -0.500E-02"},
        {'E', 0.0, 12, 3, "   0.000E+00"},
        {'E', 1.23e99, 12, 3, "   0.123+100"},
        {'E', 1.0e100, 12, 3, "   0.100+101"},
        {'E', 1.23e-120, 12, 3, "   0.123-119"},
        {'E', 0.99996, 12, 3, "   0.100E+01"},  // rounding carries into the exponent
        {'E', 9.9996e98, 12, 3, "   0.100+100"},
        {'E', 1.0, 12, 3, "   0.100E+01"},
        {'E', -1.0e300, 10, 3, "-0.100+301"},
        {'E', 1.0e300, 8, 3, "********"},
        {'E', inf, 12, 3, "    Infinity"},
        {'E', -inf, 12, 3, "   -Infinity"},
        {'E', std::nan(""), 12, 3, "         NaN"},
        {'D', 22064000.0, 12, 4, "  0.2206D+08"},
        {'D', -1.5, 12, 4, " -0.1500D+01"},
        {'D', 0.0, 12, 4, "  0.0000D+00"},
        {'F', 0.5, 10, 3, "     0.500"},
        {'F', -12.3456, 10, 3, "   -12.346"},
        {'F', 123456789.0, 10, 3, "**********"},
        {'F', -0.0001, 8, 2, "    0.00"},
        {'F', 0.5, 3, 2, "***"},
        {'F', 2.6, 5, 0, "   3."},
    };
    for (const RealFieldCase& c : cases) {
        EXPECT_EQ(formatted(c), c.expected) << c.kind << c.width << "." << c.decimals << " of " << c.value;
    }
}

// The real fields as their definition gives them from std::to_chars: the
// rounded digits, "0." before an E field's digits and its exponent one up, no
// sign on a fixed value that rounds to zero, the point after a whole number,
// asterisks where the text is wider than the field.
std::string fitted(const std::string& text, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(text.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string referenceF(double value, int width, int decimals) {
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    const bool negative = std::signbit(value) && text.find_first_not_of("0.") != std::string::npos;
    if (decimals == 0) text += '.';
    return fitted((negative ? "-" : "") + text, width);
}

std::string referenceE(double value, int width, int decimals, char letter) {
    std::string digits(static_cast<std::size_t>(decimals), '0');
    int exponent = 0;
    if (value != 0.0 && decimals > 0) {
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                       decimals - 1).ptr;
        const std::string text(buffer, end);
        digits.clear();
        for (std::size_t i = 0; text[i] != 'e'; ++i)
            if (text[i] != '.') digits += text[i];
        exponent = std::stoi(text.substr(text.find('e') + 1)) + 1;
    }
    const int magnitude = std::abs(exponent);
    std::string exponentText = std::to_string(magnitude);
    if (magnitude < 10) exponentText = "0" + exponentText;
    exponentText = (exponent < 0 ? "-" : "+") + exponentText;
    if (magnitude <= 99) exponentText = letter + exponentText;
    return fitted((value < 0.0 ? "-0." : "0.") + digits + exponentText, width);
}

TEST(FieldFormat, RealFieldsMatchTheirDefinitionOverASweep) {
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> decade(-320, 300), nearDecade(-12, 12), width(0, 30), decimals(0, 20);
    for (int i = 0; i < 300000; ++i) {
        double x = mantissa(random) * std::pow(10.0, i % 4 == 0 ? decade(random) : nearDecade(random));
        if (i % 3 == 0) x = std::round(x * 1000.0) / 1000.0;  // short decimals, where ties live
        if (i % 50 == 0) x = i % 100 == 0 ? 0.0 : -0.0;
        const int w = width(random);
        const int d = i % 2 == 0 ? decimals(random) % 6 : decimals(random);
        ASSERT_EQ(fieldF(x, w, d), referenceF(x, w, d)) << "F" << w << "." << d << " of " << x;
        ASSERT_EQ(fieldE(x, w, d, 'E'), referenceE(x, w, d, 'E')) << "E" << w << "." << d << " of " << x;
        ASSERT_EQ(fieldD(x, w, d), referenceE(x, w, d, 'D')) << "D" << w << "." << d << " of " << x;
    }
}

TEST(FieldFormat, TextAndIntegerFields) {
    EXPECT_EQ(fieldA("N1      ", 12), "    N1      ");
    EXPECT_EQ(fieldA("BC_UNL", 12), "      BC_UNL");
    EXPECT_EQ(fieldA("ABCDEFGH", 3), "ABC");
    EXPECT_EQ(fieldI(7, 12), "           7");
    EXPECT_EQ(fieldI(-42, 5), "  -42");
    EXPECT_EQ(fieldI(123456, 5), "*****");
}

TEST(FieldFormat, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(fieldE(1234.5, 12, 3), "   0.123E+04");
    EXPECT_EQ(fieldF(0.5, 6, 2), "  0.50");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Record, BuildsFieldsInOrderWithTabsAndBlanks) {
    Record record;
    record.text(" Rupture#").X(2).I(5, 3).T(4).text("XY");
    EXPECT_EQ(record.str(), " RuXYure#    5");
    EXPECT_EQ(Record().A("N1", 4).E(1234.5, 10, 3).str(), "  N1 0.123E+04");
    EXPECT_EQ(Record().text("AB").T(6).text("C").str(), "AB   C");
    EXPECT_EQ(Record().text("AB").T(6).text("").str(), "AB   ");
    EXPECT_EQ(Record().text("AB").X(3).str(), "AB   ");
}

TEST(Record, GoesOnAfterItsTextIsTakenAndBeyondAnyLength) {
    Record record;
    record.text("AB");
    EXPECT_EQ(record.str(), "AB");
    record.T(5).I(7, 2);
    EXPECT_EQ(record.str(), "AB   7");
    std::string expected = "AB   7";
    for (int i = 0; i < 60; ++i) {
        record.F(i + 0.5, 10, 2);
        expected += fieldF(i + 0.5, 10, 2);
    }
    EXPECT_EQ(record.str(), expected);
    record.T(1).text("xy");
    expected.replace(0, 2, "xy");
    EXPECT_EQ(record.str(), expected);
}

}  // namespace
}  // namespace halvo::io
