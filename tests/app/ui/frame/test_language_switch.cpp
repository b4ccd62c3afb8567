// Switching the interface language from the View menu: a new node list with
// the same rows, the menus in the new language, the choice stored, the
// tables' filter settings dropped, the window and the panes' sizes kept.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>

#include "app/core/halvo_doc.h"
#include "app/core/settings_keys.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// The titles keep their '&' mnemonics, so the expected lists spell them out.
QStringList menuTitles()
{
    QStringList titles;
    for (const QAction* menu : mainFrame().menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Looked up anew on every call, because the language switch replaces the node list pane and the
// view inside it.
QAbstractItemView* nodeRows() { return mainFrame().nodeListPane()->findChild<QAbstractItemView*>(); }

TEST(LanguageSwitch, RussianAndBack)
{
    // The sample needs at least two rows so that row 1 can be selected.
    ASSERT_TRUE(document().importData(writeSampleInputFile(QStringLiteral("switch.dat"))));
    document().refreshAllViews();
    settle();
    ASSERT_NE(nodeRows(), nullptr);
    const int rows = nodeRows()->model()->rowCount();
    ASSERT_GT(rows, 1);
    // A selected row that must not survive into the rebuilt list.
    nodeRows()->selectionModel()->select(nodeRows()->model()->index(1, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        QSettings settings = core::applicationSettings();
        // A filter value stored under the table controls group, which the switch has to remove.
        settings.setValue(core::kTableControlsGroup + QStringLiteral("/Filter"), 3);
    }
    const QSize windowSize = mainFrame().size();
    const QList<int> columns = mainFrame().outerSplitter()->sizes();
    // A QPointer turns null when its widget is deleted, so isNull() later shows that the old pane
    // was destroyed and not reused.
    const QPointer<QWidget> oldList = mainFrame().nodeListPane();

    // 32775 is the id carried by the Russian entry of the language submenu.
    mainFrame().commandAction(32775)->trigger();
    settle();

    EXPECT_EQ(menuTitles(), (QStringList{QStringLiteral("&Файл"), QStringLiteral("&Правка"), QStringLiteral("&Вид"),
                                         QStringLiteral("По&мощь")}));
    EXPECT_TRUE(oldList.isNull());
    ASSERT_NE(nodeRows(), nullptr);
    EXPECT_EQ(nodeRows()->model()->rowCount(), rows);
    EXPECT_FALSE(nodeRows()->selectionModel()->hasSelection());
    // Exactly one of the two language entries is checked after a switch.
    EXPECT_TRUE(mainFrame().commandAction(32775)->isChecked());
    EXPECT_FALSE(mainFrame().commandAction(32776)->isChecked());
    EXPECT_EQ(core::applicationSettings().value(core::kLanguageKey).toString(), QStringLiteral("ru-RU"));
    // The whole group is gone, not just the Filter value.
    EXPECT_FALSE(core::applicationSettings().childGroups().contains(core::kTableControlsGroup));
    EXPECT_EQ(mainFrame().size(), windowSize);
    // The column sizes of the outer splitter survive the rebuild unchanged.
    EXPECT_EQ(mainFrame().outerSplitter()->sizes(), columns);

    mainFrame().commandAction(32776)->trigger();
    settle();
    EXPECT_EQ(menuTitles(), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View"),
                                         QStringLiteral("&Help")}));
    EXPECT_TRUE(mainFrame().commandAction(32776)->isChecked());
    EXPECT_FALSE(mainFrame().commandAction(32775)->isChecked());
    EXPECT_EQ(core::applicationSettings().value(core::kLanguageKey).toString(), QStringLiteral("en-US"));
    // Switching back still keeps every row of the imported data.
    EXPECT_EQ(nodeRows()->model()->rowCount(), rows);

    // The project is reset to empty and unmodified, so the state does not leak into later tests.
    document().setData(nullptr);
    document().setModifiedFlag(false);
    document().refreshAllViews();
}

}  // namespace
}  // namespace halvo::frame_test
