// The node list after the Run button calculated the sample project, and the
// node input dialog for a new node and for the sample's limiter node, in both
// interface languages.

#include <gtest/gtest.h>

#include <QProgressBar>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/nodes_list.h"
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
