#pragma once
// A project of the seven sample nodes (one of every kind), run through the
// real calculation library, for the widget tests of the result views.

#include <QDir>
#include <QString>
#include <memory>
#include <ostream>

#include "app/core/calc_link.h"
#include "app/core/nodes.h"
#include "app/core/string_resources.h"

// Readable texts in the test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace halvo::ui::test {

inline QString sampleInputPath() {
    return QDir::cleanPath(QStringLiteral(HALVO_TEST_DATA_DIR "/../../../../calc/run/data/golden/golden.dat"));
}

// The sample nodes, every one checked; not yet run.
inline std::shared_ptr<core::CNodes> sampleNodes() {
    auto nodes = std::make_shared<core::CNodes>();
    if (!nodes->importFromTextFile(sampleInputPath())) return nullptr;
    for (int i = 0; i < nodes->size(); ++i) nodes->node(i)->setCheck(true);
    return nodes;
}

// The sample nodes after a whole run: results read back, listing texts kept.
inline std::shared_ptr<core::CNodes> calculatedSampleNodes() {
    std::shared_ptr<core::CNodes> nodes = sampleNodes();
    if (nodes && !core::calculateProject(*nodes)) return nullptr;
    return nodes;
}

// Sets the interface language for a test and restores English afterwards.
class LanguageGuard {
public:
    explicit LanguageGuard(core::InterfaceLanguage language) { core::setInterfaceLanguage(language); }
    ~LanguageGuard() { core::setInterfaceLanguage(core::InterfaceLanguage::English); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};

}  // namespace halvo::ui::test
