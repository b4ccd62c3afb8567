// The display format of the number columns: two decimals in the C
// conventions, rounded as the value reads to 15 digits.

#include <gtest/gtest.h>

#include <limits>

#include "app/ui/tables/table_number_format.h"

namespace halvo::ui {
namespace {

struct FormatCase {
    double value;
    const char* format;
    const char* shown;
};

TEST(TableNumberFormat, ShowsValuesInTheColumnFormat) {
    const FormatCase cases[] = {
        {12.5, "0.00", "12.50"},
        {0.0, "0.00", "0.00"},
        {509000.0, "0.00", "509000.00"},
        {0.0234, "0.00", "0.02"},
        {1.06, "0.00", "1.06"},
        // Midpoints round away from zero, also where the double lies just below.
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {-2.675, "0.00", "-2.68"},
        {0.005, "0.00", "0.01"},
        {0.0049, "0.00", "0.00"},
        // A carry through every digit.
        {999.995, "0.00", "1000.00"},
        {9.999, "0.00", "10.00"},
        // No minus sign on a value that shows as zero.
        {-0.001, "0.00", "0.00"},
        {-0.0, "0.00", "0.00"},
        {-1.5, "0.00", "-1.50"},
        {1e20, "0.00", "100000000000000000000.00"},
        {1.23456789e-7, "0.00", "0.00"},
        {123456.789, "0.00", "123456.79"},
        {2.5, "0", "3"},
        {0.45, "0.0", "0.5"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.shown))
            << c.value << " in " << c.format;
}

TEST(TableNumberFormat, NotANumberAndInfinityReadAsSuch) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0.00")), QStringLiteral("nan"));
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity(), QStringLiteral("0.00")), QStringLiteral("inf"));
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity(), QStringLiteral("0.00")), QStringLiteral("-inf"));
}

}  // namespace
}  // namespace halvo::ui
