// The help opener (the page in the interface language beside the program)
// and the message box forwarder behind the core's notifier.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "app/core/message_notifier.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/widgets/help_opener.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

TEST(HelpOpener, OpensThePageOfTheContextBesideTheProgram)
{
    std::vector<QUrl> opened;
    // Each help request's URL is recorded here and reported as opened, so no browser starts.
    ui::setHelpUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    MessageBoxRecorder boxes;
    ui::CHalvoApp::instance()->setLanguage(QStringLiteral("en-US"));
    // Two requests that differ in both language and context: context 319 under en-US and context 0
    // under ru-RU. Both are expected to open the same page.
    ui::DDEHtmlHelp(nullptr, 319);
    ui::CHalvoApp::instance()->setLanguage(QStringLiteral("ru-RU"));
    ui::DDEHtmlHelp(nullptr, 0);
    // The language and the opener are both reset before any ASSERT can return early from the test,
    // so a failure here leaves no Russian interface or recording opener for later tests in this
    // process.
    ui::CHalvoApp::instance()->setLanguage(QStringLiteral("en-US"));
    ui::setHelpUrlOpener({});

    // No pages lie beside the test program: both fall back to the common start page.
    const QString fallback = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
    // This is an ASSERT rather than an EXPECT, so the indexing below is never reached when fewer
    // than two URLs were recorded.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(fallback));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(fallback));
}

TEST(MessageBoxForwarder, CarriesTheCoresMessagesAndReturnsTheAnswer)
{
    // Every box this recorder takes is answered with No, and that answer is what the forwarder
    // hands back to its caller.
    MessageBoxRecorder boxes(QMessageBox::No);
    core::showMessage(QStringLiteral("Error loading project file."), QStringLiteral("Halvo"), core::MessageIcon::Error);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, QStringLiteral("Error loading project file."));
    EXPECT_EQ(boxes.messages[0].caption, QStringLiteral("Halvo"));
    // The core's MessageIcon::Error arrives as Qt's Critical icon.
    EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(ui::Helper::MessageBox(nullptr, QStringLiteral("Save changes for project?"), QStringLiteral("Halvo"),
                                     QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
              QMessageBox::No);
    // askYesNoCancel goes through the same forwarder. The recorded No becomes
    // core::MessageAnswer::No, and the box it raised carries the Question icon.
    EXPECT_EQ(core::askYesNoCancel(QStringLiteral("Save changes for project?"), QStringLiteral("Halvo")),
              core::MessageAnswer::No);
    EXPECT_EQ(boxes.messages.back().icon, QMessageBox::Question);
}

}  // namespace
}  // namespace halvo::start_test
