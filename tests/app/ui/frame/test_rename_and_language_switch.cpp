// A name edited in the node list while the interface language changes: the
// node list built for the new language shows the name the node ends with,
// an edit that keeps the name leaves the project as it was, and a name the
// program refuses is warned of once the window is whole in the new language.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

constexpr int kGenerousMs = 60000;
constexpr unsigned kRussianLanguage = 32775;
constexpr unsigned kEnglishLanguage = 32776;

ui::Controls::CListCtrlEx* nodeRows()
{
    return mainFrame().nodeListPane()->findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes"));
}

// F2 on the first row; the editor once it has the keyboard focus, else nullptr.
QLineEdit* openRenameOfTheFirstRow()
{
    ui::Controls::CListCtrlEx* rows = nodeRows();
    if (!rows)
        return nullptr;
    rows->setFocus();
    rows->setCurrentIndex(rows->model()->index(0, 0));
    QTest::keyClick(rows, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(rows->indexWidget(rows->model()->index(0, 0)));
    if (!editor || !QTest::qWaitFor([editor] { return editor->hasFocus(); }, kGenerousMs))
        return nullptr;
    return editor;
}

TEST(RenameAndLanguageSwitch, TheNewNodeListShowsTheNameTheNodeEndsWith)
{
    struct Case {
        const char* name;
        const char* typed;  // nullptr: nothing typed
        unsigned language;
    };
    const Case cases[] = {
        {"a new name typed", "RENAMED", kRussianLanguage},
        {"nothing typed", nullptr, kEnglishLanguage},
    };
    ASSERT_TRUE(document().importData(writeSampleInputFile(QStringLiteral("rename.dat"))));
    document().refreshAllViews();
    mainFrame().show();
    mainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainFrame(), kGenerousMs));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document().setModifiedFlag(false);
        const QString before = document().data()->node(0)->node_id;
        QLineEdit* editor = openRenameOfTheFirstRow();
        ASSERT_NE(editor, nullptr);
        if (c.typed)
            editor->setText(QString::fromLatin1(c.typed));

        const QPointer<QWidget> oldPane = mainFrame().nodeListPane();
        mainFrame().commandAction(c.language)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&oldPane] { return oldPane.isNull(); }, kGenerousMs));

        const QString expected = c.typed ? QString::fromLatin1(c.typed) : before;
        EXPECT_EQ(document().data()->node(0)->node_id, expected);
        ASSERT_NE(nodeRows(), nullptr);
        EXPECT_EQ(nodeRows()->rowName(0), expected) << "the list shows the node's own name";
        EXPECT_EQ(document().isModified(), c.typed != nullptr);
    }
    emptyProject();
}

TEST(RenameAndLanguageSwitch, ARefusedNameIsWarnedOfOnceTheWindowIsWhole)
{
    ASSERT_TRUE(document().importData(writeSampleInputFile(QStringLiteral("refused.dat"))));
    document().refreshAllViews();
    document().setModifiedFlag(false);
    mainFrame().show();
    mainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainFrame(), kGenerousMs));
    const QString before = document().data()->node(0)->node_id;
    QLineEdit* editor = openRenameOfTheFirstRow();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("A B"));

    // What the window shows behind the warning.
    struct Behind {
        QString text;
        QString fileMenuTitle;
        int rowsShown;
    };
    std::vector<Behind> warnings;
    const MessageBoxRecorder restoresTheHook;
    ui::Helper::setMessageBoxHook(
        [&warnings](QWidget*, const QString& text, const QString&, QMessageBox::Icon, QMessageBox::StandardButtons) {
            const ui::Controls::CListCtrlEx* shown = nodeRows();
            warnings.push_back({text, mainFrame().menuBar()->actions().value(0)->text(),
                                shown && shown->isVisible() ? shown->rowCount() : -1});
            return QMessageBox::Ok;
        });
    const QPointer<QWidget> oldPane = mainFrame().nodeListPane();
    mainFrame().commandAction(kRussianLanguage)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oldPane.isNull() && !warnings.empty(); }, kGenerousMs));
    settle();

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].text.contains(QStringLiteral("\"A B\""))) << warnings[0].text.toStdString();
    EXPECT_EQ(warnings[0].fileMenuTitle, QStringLiteral("&Файл")) << "the menus were in the old language";
    EXPECT_EQ(warnings[0].rowsShown, document().data()->size()) << "the node list was not whole";
    EXPECT_EQ(document().data()->node(0)->node_id, before);
    EXPECT_EQ(nodeRows()->rowName(0), before);
    EXPECT_FALSE(document().isModified());

    mainFrame().commandAction(kEnglishLanguage)->trigger();
    settle();
    emptyProject();
}

}  // namespace
}  // namespace halvo::frame_test
