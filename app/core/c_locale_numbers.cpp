#include "app/core/c_locale_numbers.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace halvo::core {
namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Makes the C locale current for this thread while it lives.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(cLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isFieldBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view withoutFieldBlanks(std::string_view text) {
    while (!text.empty() && isFieldBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isFieldBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view withoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// Skips the digits at the start of `text` and tells how many there were.
std::size_t skipDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) ++count;
    text.remove_prefix(count);
    return count;
}

bool isDigitsOnly(std::string_view text) {
    const std::size_t length = text.size();
    return length > 0 && skipDigits(text) == length;
}

// Digits with an optional point and fraction (at least one digit on either
// side of the point), then an optional exponent of an optional sign and digits.
bool isDecimalReal(std::string_view text) {
    text = withoutSign(text);
    std::size_t digits = skipDigits(text);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        digits += skipDigits(text);
    }
    if (digits == 0) return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        text = withoutSign(text);
        if (skipDigits(text) == 0) return false;
    }
    return text.empty();
}

// What printf writes for a value that is not finite.
bool isPrintedNonFinite(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text == "inf" || text == "nan";
}

}  // namespace

std::string formatC(const char* format, ...) {
    ScopedCLocale scope;
    char buffer[256];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (length < 0) {
        va_end(copy);
        return text;
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, copy);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(copy);
    return text;
}

double leadingDouble(std::string_view text, std::size_t* consumed) {
    // The conversion needs a terminated text: a short one is copied on the
    // stack (the numbers of every format are short), a longer one to the heap.
    char shortCopy[64];
    std::string longCopy;
    const char* terminated = shortCopy;
    if (text.size() < sizeof shortCopy) {
        text.copy(shortCopy, text.size());
        shortCopy[text.size()] = '\0';
    } else {
        longCopy.assign(text);
        terminated = longCopy.c_str();
    }
    char* end = nullptr;
    const double value = strtod_l(terminated, &end, cLocale());
    if (consumed != nullptr) *consumed = static_cast<std::size_t>(end - terminated);
    return value;
}

long leadingInteger(std::string_view text, std::size_t* consumed) {
    const std::string terminated(text);
    char* end = nullptr;
    const long value = strtol_l(terminated.c_str(), &end, 10, cLocale());
    if (consumed != nullptr) *consumed = static_cast<std::size_t>(end - terminated.c_str());
    return value;
}

std::optional<double> wholeReal(std::string_view text) {
    text = withoutFieldBlanks(text);
    if (!isDecimalReal(text) && !isPrintedNonFinite(text)) return std::nullopt;
    const std::string terminated(text);
    errno = 0;
    const double value = strtod_l(terminated.c_str(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

std::optional<long> wholeInteger(std::string_view text) {
    text = withoutFieldBlanks(text);
    if (!isDigitsOnly(withoutSign(text))) return std::nullopt;
    const std::string terminated(text);
    errno = 0;
    const long value = strtol_l(terminated.c_str(), nullptr, 10, cLocale());
    if (errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace halvo::core
