#pragma once
// Shared helpers of the calculation link tests: a presenter that records the
// failed runs it is shown and a guard for the interface language.

#include <QString>
#include <vector>

#include "app/core/calc_link.h"
#include "app/core/string_resources.h"

namespace halvo::core::test {

struct ShownCalcError {
    QString description;
    QString errorFileText;
};

// Records every failed run or check while it lives.
class RecordingCalcErrorPresenter final : public ICalcErrorPresenter {
public:
    RecordingCalcErrorPresenter() { setCalcErrorPresenter(this); }
    ~RecordingCalcErrorPresenter() override { setCalcErrorPresenter(nullptr); }
    void showCalcError(const QString& description, const QString& errorFileText) override {
        shown.push_back({description, errorFileText});
    }
    std::vector<ShownCalcError> shown;
};

// Sets the interface language for a test and restores English afterwards.
class InterfaceLanguageGuard {
public:
    explicit InterfaceLanguageGuard(InterfaceLanguage language) { setInterfaceLanguage(language); }
    ~InterfaceLanguageGuard() { setInterfaceLanguage(InterfaceLanguage::English); }
};

}  // namespace halvo::core::test
