// The listing dialog on the offscreen platform: the result texts of a real
// run per tab, opened through the document's listing command, in both
// languages, and long listings shown whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/core/halvo_doc.h"
#include "app/ui/tables/result_listings_dialog.h"
#include "sample_run_support.h"

namespace halvo::ui {
namespace {

using core::InterfaceLanguage;

// What the text pane holds, its line breaks written back as CR LF.
QString shownText(const CViewResultListings& dialog) {
    // The pane holds its lines split by '\n'. Writing each back as CR LF lets the tests compare
    // with the run's result strings, which end their lines in CR LF (as " RES\r\n" below).
    QString text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("text"))->toPlainText();
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

QTabBar* tabsOf(const CViewResultListings& dialog) { return dialog.findChild<QTabBar*>(QStringLiteral("tabs")); }

QPlainTextEdit* textOf(const CViewResultListings& dialog) {
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("text"));
}

bool caretAtEnd(const CViewResultListings& dialog) {
    const QPlainTextEdit* text = textOf(dialog);
    // characterCount includes the document's closing paragraph separator, so the last caret
    // position is one less.
    return text->textCursor().position() == text->document()->characterCount() - 1;
}

// Filled inside the dialog's modal loop and read after OnShowResultListing returns.
struct ShownListing {
    bool opened = false;
    QString tabTexts[3];
    bool caretAtEndOfEach[3] = {};
    bool fixedPitch = false;
    bool readOnly = false;
};

TEST(ResultListingsDialog, TheListingCommandShowsTheTextsOfTheLastRunPerTab) {
    core::CHalvoDoc document;
    installResultListingDialog(document);
    document.setData(test::calculatedSampleNodes());
    ASSERT_TRUE(document.data());
    const core::CNodes& nodes = *document.data();
    ASSERT_FALSE(nodes.resultResString().isEmpty());
    ASSERT_FALSE(nodes.resultLisString().isEmpty());
    ASSERT_FALSE(nodes.resultPloString().isEmpty());
    // The command reports itself enabled only once the result texts exist.
    ASSERT_TRUE(document.OnUpdateShowResultListing());

    ShownListing shown;
    // OnShowResultListing stays in the dialog's modal loop until it closes. The check is therefore
    // queued on a zero timer that runs inside that loop, visits the three tabs by mouse, and
    // clicks Close so the call can return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CViewResultListings*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown.opened = true;
        for (int tab = 0; tab < 3; ++tab) {
            QTest::mouseClick(tabsOf(*dialog), Qt::LeftButton, {}, tabsOf(*dialog)->tabRect(tab).center());
            shown.tabTexts[tab] = shownText(*dialog);
            shown.caretAtEndOfEach[tab] = caretAtEnd(*dialog);
        }
        shown.fixedPitch = QFontInfo(textOf(*dialog)->font()).fixedPitch();
        shown.readOnly = textOf(*dialog)->isReadOnly();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
    });
    document.OnShowResultListing();

    ASSERT_TRUE(shown.opened);
    EXPECT_TRUE(shown.tabTexts[0] == nodes.resultResString());
    EXPECT_TRUE(shown.tabTexts[1] == nodes.resultLisString());
    EXPECT_TRUE(shown.tabTexts[2] == nodes.resultPloString());
    for (bool atEnd : shown.caretAtEndOfEach) EXPECT_TRUE(atEnd);
    EXPECT_TRUE(shown.fixedPitch);
    EXPECT_TRUE(shown.readOnly);
    // No modal window remains once Close is clicked.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ResultListingsDialog, TheListingCommandOpensNothingWithoutResultTexts) {
    core::CHalvoDoc document;
    int opened = 0;
    // The factory counts the openings in place of a dialog. The command is tried with no data and
    // then with sample nodes that have not run, and it opens nothing either time.
    document.setResultListingFactory([&](const QString&, const QString&, const QString&) { ++opened; });
    document.OnShowResultListing();
    document.setData(test::sampleNodes());
    EXPECT_FALSE(document.OnUpdateShowResultListing());
    document.OnShowResultListing();
    EXPECT_EQ(opened, 0);
}

TEST(ResultListingsDialog, ALongListingIsShownWhole) {
    const std::shared_ptr<core::CNodes> nodes = test::calculatedSampleNodes();
    ASSERT_TRUE(nodes);
    QString longListing;
    while (longListing.size() < 1'100'000) longListing += nodes->resultLisString();
    CViewResultListings dialog;
    dialog.initData(nodes->resultResString(), longListing, nodes->resultPloString());
    tabsOf(dialog)->setCurrentIndex(1);
    EXPECT_EQ(shownText(dialog).size(), longListing.size());
    EXPECT_TRUE(shownText(dialog) == longListing);
    EXPECT_TRUE(caretAtEnd(dialog));
}

TEST(ResultListingsDialog, ARunWithoutListingShowsAnEmptyPageOnItsTab) {
    CViewResultListings dialog;
    // An empty LIS text gives an empty page on its tab. The first tab is shown without any switch.
    dialog.initData(QStringLiteral(" RES\r\n"), QString(), QStringLiteral(" PLO\r\n"));
    EXPECT_EQ(shownText(dialog), QStringLiteral(" RES\r\n"));
    tabsOf(dialog)->setCurrentIndex(1);
    EXPECT_EQ(shownText(dialog), QString());
    tabsOf(dialog)->setCurrentIndex(2);
    EXPECT_EQ(shownText(dialog), QStringLiteral(" PLO\r\n"));
}

struct DialogTexts {
    InterfaceLanguage language;
    const char* title;
    const char* tabs[3];
    const char* close;
};

TEST(ResultListingsDialog, TextsInBothLanguages) {
    const DialogTexts cases[] = {
        {InterfaceLanguage::English,
         "Listing of Calculation Results",
         {"     RES File     ", "     LIS File     ", "     PLO File     "},
         "Close"},
        {InterfaceLanguage::Russian,
         "Листинг результатов расчёта",
         {"     Файл RES     ", "     Файл LIS     ", "     Файл PLO     "},
         "Закрыть"},
    };
    for (const DialogTexts& c : cases) {
        // Each dialog is built inside its guard, so its texts come from that language. English is
        // restored at the end of each pass.
        test::LanguageGuard language(c.language);
        CViewResultListings dialog;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        ASSERT_EQ(tabsOf(dialog)->count(), 3);
        // Each tab label carries five spaces on both sides.
        for (int tab = 0; tab < 3; ++tab) EXPECT_EQ(tabsOf(dialog)->tabText(tab), QString::fromUtf8(c.tabs[tab]));
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("close"));
        EXPECT_EQ(close->text(), QString::fromUtf8(c.close));
        EXPECT_TRUE(close->isDefault());
        // The dialog carries this property set to true.
        EXPECT_TRUE(dialog.property("halvoDialogEx").toBool());
    }
}

}  // namespace
}  // namespace halvo::ui
