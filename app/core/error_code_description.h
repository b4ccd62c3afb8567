#pragma once
// Short descriptions of the calculation library's return codes, in English
// and Russian, shown with the error file text after a failed run or check.

#include <QString>
#include <map>

namespace halvo::core {

struct TwoLanguageString {
    QString russian;
    QString english;
};

class ErrorCodeDescription {
public:
    virtual ~ErrorCodeDescription() = default;

    // The one table, built on first use.
    static const ErrorCodeDescription& instance();

    // The Russian text when `languageTag` is "ru-RU" in any letter case,
    // otherwise the English one; "Error description not found." for a code
    // that the table lacks.
    QString getErrorDescription(int code, const QString& languageTag) const;

    const std::map<int, TwoLanguageString>& descriptions() const { return m_descriptions; }

private:
    ErrorCodeDescription();
    std::map<int, TwoLanguageString> m_descriptions;
};

}  // namespace halvo::core
