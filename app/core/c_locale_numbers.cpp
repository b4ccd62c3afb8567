#include "app/core/c_locale_numbers.h"

#include <clocale>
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

}  // namespace halvo::core
