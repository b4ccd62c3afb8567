#pragma once
// Builds results files in the library's layout for the reader's tests.

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace halvo::core::test {

// A number in the field form E12.3 ("   0.123E+04").
inline std::string e12(double value) {
    if (value == 0.0) return "   0.000E+00";
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    double mantissa = value / std::pow(10.0, exponent);
    if (std::fabs(std::round(mantissa * 1000.0)) >= 1000.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3fE%+03d", mantissa, exponent);
    std::string text = buffer;
    if (text.rfind("0.", 0) == 0 || text.rfind("-0.", 0) == 0) return std::string(12 - text.size(), ' ') + text;
    return text;
}

inline std::string text12(const std::string& text) { return std::string(12 - text.size(), ' ') + text; }

struct ResBlock {
    std::string name;  // blank in the placeholder
    std::string type;  // first six characters of the rupture type
    std::vector<double> thrust = std::vector<double>(8, 0.0);
    double distance = 0.0;
    std::vector<double> impact = std::vector<double>(4, 0.0);
    // Point lines of the five curves, x then y as the reader sees them.
    std::vector<std::vector<std::pair<double, double>>> curves = {
        std::vector<std::pair<double, double>>(5), std::vector<std::pair<double, double>>(20),
        std::vector<std::pair<double, double>>(12), std::vector<std::pair<double, double>>(12),
        std::vector<std::pair<double, double>>(12)};
};

inline QByteArray resFile(const std::vector<ResBlock>& blocks) {
    static const char* const kCurveSections[] = {" PlotTran", " PlotShape", " PlotPres", " PlotTemp", " PlotWetn"};
    std::string text = "\r\n Halvo Results";
    int number = 0;
    for (const ResBlock& block : blocks) {
        text += "\r\n\r\n Rupture#\r\n";
        char numberField[16];
        std::snprintf(numberField, sizeof numberField, "%12d", ++number);
        text += numberField;
        text += "\r\n TableThrust\r\n" + text12(block.name) + text12(block.type);
        for (double v : block.thrust) text += e12(v);
        text += "\r\n TableImpact\r\n" + text12(block.name) + text12(block.type) + e12(block.distance);
        for (double v : block.impact) text += e12(v);
        for (std::size_t k = 0; k < 5; ++k) {
            text += "\r\n";
            text += kCurveSections[k];
            for (const auto& [x, y] : block.curves[k]) text += "\r\n" + e12(x) + e12(y);
        }
    }
    return QByteArray::fromStdString(text);
}

}  // namespace halvo::core::test
