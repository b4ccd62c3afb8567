#pragma once
// The display format of the number columns of the result tables.

#include <QString>

namespace halvo::ui {

// `value` in the fixed-point pattern `format` ("0", "0.0", "0.00", ...: one
// integer digit at least and as many decimals as the pattern has zeros after
// its point), in the C conventions whatever the user's locale. The value is
// first taken to 15 significant digits and then rounded half away from zero,
// so 1.005 reads "1.01" and 0.125 reads "0.13" in "0.00"; a value that
// rounds to zero never shows a minus sign.
QString formatNumber(double value, const QString& format);

}  // namespace halvo::ui
