// The node list after the Run button calculated the sample project and after
// a refused rename, and the node input dialog for a new node and for the sample's limiter node, in both
// interface languages.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

std::shared_ptr<core::CNode> sampleNode(const char* name)
{
    const std::shared_ptr<core::CNodes> nodes = application().document()->data();
    for (int i = 0; nodes && i < nodes->size(); ++i)
        if (nodes->node(i)->node_id == QLatin1String(name))
            return nodes->node(i);
    return nullptr;
}

TEST(NodeListScene, RunButtonCalculatedEveryNode)
{
    const std::shared_ptr<core::CNodes> nodes = application().document()->data();
    ASSERT_NE(nodes, nullptr);
    ASSERT_GT(nodes->size(), 0);
    for (int i = 0; i < nodes->size(); ++i)
        EXPECT_GT(nodes->node(i)->thrust.thrust_force, 0.0) << qPrintable(nodes->node(i)->node_id);
    EXPECT_TRUE(nodes->isExistResults());
    EXPECT_TRUE(application().document()->isModified());
    auto* pane = mainFrame().findChild<ui::CNodesList*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->findChild<QProgressBar*>(QStringLiteral("progress"))->isVisible());
}

// A rename the list refuses: while the refusal is shown and afterwards, the
// row shows the name the node kept.
TEST(NodeListScene, RowAfterARefusedRename)
{
    auto* pane = mainFrame().findChild<ui::CNodesList*>();
    ASSERT_NE(pane, nullptr);
    auto* list = pane->findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes"));
    ASSERT_NE(list, nullptr);
    const QString kept = list->rowName(0);
    int refusals = 0;
    ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                      QMessageBox::StandardButtons) {
        ++refusals;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Very long string."))) << qPrintable(text);
        saveScreenArea(*pane, QStringLiteral("node_list_refused_rename_message"));
        return QMessageBox::Ok;
    });
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("TOOLONGNAME"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    restorePrintingMessageBoxes();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(list->rowName(0), kept);
    EXPECT_EQ(application().document()->data()->node(0)->node_id, kept);
    for (const QLineEdit* open : list->viewport()->findChildren<QLineEdit*>())
        EXPECT_FALSE(open->isVisible()) << "an editor still shows " << qPrintable(open->text());
    saveScreenArea(*pane, QStringLiteral("node_list_refused_rename"));
}

TEST(NodeDialogScene, NewNodeAndLimiterNodeInBothLanguages)
{
    const std::shared_ptr<core::CNode> limiter = sampleNode("STLIM");
    ASSERT_NE(limiter, nullptr);
    for (const QString& tag : {QStringLiteral("en-US"), QStringLiteral("ru-RU")}) {
        useLanguage(tag);
        {
            ui::CNodeParametersDialog dialog(&mainFrame());
            dialog.show();
            saveScreenshot(dialog, QStringLiteral("node_dialog_new_") + tag);
        }
        {
            ui::CNodeParametersDialog dialog(limiter, &mainFrame());
            dialog.show();
            saveScreenshot(dialog, QStringLiteral("node_dialog_limiter_") + tag);
        }
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
