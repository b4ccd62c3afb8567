// The main window after the start-up, in both interface languages.

#include <gtest/gtest.h>

#include "app/ui/frame/main_frame.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

TEST(MainWindowScene, BothLanguages)
{
    for (const QString& tag : {QStringLiteral("en-US"), QStringLiteral("ru-RU")}) {
        useLanguage(tag);
        saveScreenshot(mainFrame(), QStringLiteral("main_window_") + tag);
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
