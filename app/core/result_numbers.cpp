#include "app/core/result_numbers.h"

#include <array>
#include <string>

#include "app/core/c_locale_numbers.h"

namespace halvo::core {
namespace {

bool isExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The exponent of the Fortran form "mantissa±ddd" when `rest` (what follows
// the mantissa) is exactly a sign and three digits.
bool threeDigitExponent(std::string_view mantissa, std::string_view rest, int& exponent) {
    if (rest.size() != 4 || (rest[0] != '+' && rest[0] != '-')) return false;
    if (mantissa.find('.') == std::string_view::npos) return false;
    for (char c : mantissa)
        if (isExponentLetter(c)) return false;
    int value = 0;
    for (char c : rest.substr(1)) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    exponent = rest[0] == '-' ? -value : value;
    return true;
}

}  // namespace

double resultNumber(QStringView word) {
    const QByteArray bytes = word.toLatin1();
    return resultNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

double resultNumber(std::string_view text) {
    std::size_t consumed = 0;
    const double mantissa = leadingDouble(text, &consumed);
    int exponent = 0;
    if (consumed > 0 && threeDigitExponent(text.substr(0, consumed), text.substr(consumed), exponent)) {
        const std::string withLetter = std::string(text.substr(0, consumed)) + "e" + std::to_string(exponent);
        return leadingDouble(withLetter);
    }
    return mantissa;
}

std::vector<double> readNumbers(QStringView text) {
    std::vector<double> numbers;
    for (QStringView word : text.tokenize(u' ', Qt::SkipEmptyParts)) numbers.push_back(resultNumber(word));
    return numbers;
}

int stateFromString(QStringView line) {
    static constexpr std::array<const char16_t*, 7> kSections{u"TableThrust", u"TableImpact", u"PlotTran",
                                                              u"PlotShape",   u"PlotPres",    u"PlotTemp",
                                                              u"PlotWetn"};
    for (std::size_t i = 0; i < kSections.size(); ++i)
        if (line == QStringView(kSections[i])) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace halvo::core
