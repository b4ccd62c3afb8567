// Switching the interface language: the two tags, the stored choice, the
// refused tag and Qt's own texts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include "app/core/settings_keys.h"
#include "app/core/string_resources.h"
#include "app/ui/frame/halvo_app.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

// This reads the choice back from the application settings, which shows what setLanguage stored
// rather than only its live state.
QString storedTag() { return core::applicationSettings().value(core::kLanguageKey).toString(); }

TEST(InterfaceLanguage, KnownTagsSwitchStoreAndTranslateQt)
{
    ui::CHalvoApp& app = *ui::CHalvoApp::instance();
    MessageBoxRecorder boxes;

    app.setLanguage(QStringLiteral("ru-RU"));
    EXPECT_EQ(app.language(), QStringLiteral("ru-RU"));
    EXPECT_EQ(storedTag(), QStringLiteral("ru-RU"));
    // Both switch: the program's own strings and Qt's texts, such as "Cancel" in the
    // QPlatformTheme context.
    EXPECT_EQ(core::LoadResString(core::stringid::kUntitled), QStringLiteral("Безымянный"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));

    app.setLanguage(QStringLiteral("en-US"));
    EXPECT_EQ(app.language(), QStringLiteral("en-US"));
    EXPECT_EQ(storedTag(), QStringLiteral("en-US"));
    EXPECT_EQ(core::LoadResString(core::stringid::kUntitled), QStringLiteral("Untitled"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Neither known tag raised a message box.
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(InterfaceLanguage, AnUnknownTagIsRefusedAndChangesNothing)
{
    ui::CHalvoApp& app = *ui::CHalvoApp::instance();
    // Starting from ru-RU means that a refused tag visibly leaves a non-default language in place.
    app.setLanguage(QStringLiteral("ru-RU"));
    MessageBoxRecorder boxes;
    // Tags must match exactly. "en-us" differs from "en-US" only in case and is refused, as are an
    // unknown tag and the empty string.
    for (const QString& tag : {QStringLiteral("de-DE"), QStringLiteral("en-us"), QString()}) {
        // The list is cleared for each tag, so each tag must raise exactly one box of its own.
        boxes.messages.clear();
        app.setLanguage(tag);
        ASSERT_EQ(boxes.messages.size(), 1u) << qPrintable(tag);
        EXPECT_EQ(boxes.messages[0].text,
                  QStringLiteral("При смене языка интерфейса указан неизвестный идентификатор ресурсов."));
        EXPECT_EQ(boxes.messages[0].caption, QStringLiteral("Halvo"));
        EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
        EXPECT_EQ(app.language(), QStringLiteral("ru-RU"));
        EXPECT_EQ(storedTag(), QStringLiteral("ru-RU"));
    }
    // This switches back to en-US for later tests, but it is not reached if an ASSERT in the loop
    // fails.
    app.setLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::start_test
