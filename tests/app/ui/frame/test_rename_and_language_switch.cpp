// A name edited in the node list while the interface language changes: the
// node list built for the new language shows the name the node ends with,
// and an edit that keeps the name leaves the project as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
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
        ui::Controls::CListCtrlEx* rows = nodeRows();
        ASSERT_NE(rows, nullptr);
        rows->setFocus();
        rows->setCurrentIndex(rows->model()->index(0, 0));
        QTest::keyClick(rows, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(rows->indexWidget(rows->model()->index(0, 0)));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, kGenerousMs));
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

}  // namespace
}  // namespace halvo::frame_test
