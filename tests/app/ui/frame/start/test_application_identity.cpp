// The names the application object gives itself: the settings root and the
// application id that the desktop matches with the program's desktop entry.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/ui/frame/halvo_app.h"

namespace halvo::start_test {
namespace {

TEST(ApplicationIdentity, SettingsRootAndApplicationId)
{
    ASSERT_NE(ui::CHalvoApp::instance(), nullptr);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("ORV"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Halvo 2.0"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("Orvenna.Halvo.2.0"));
}

}  // namespace
}  // namespace halvo::start_test
