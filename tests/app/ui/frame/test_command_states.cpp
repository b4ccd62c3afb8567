// Which commands are available in which state of the project, read again
// whenever the document changes (shortcuts fire with the menus closed).

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <functional>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// Inserts a node with the given check state into the shared document and returns it so a case can
// change it later; the unmodified cases clear the modified flag after inserting.
std::shared_ptr<core::CNode> addNode(bool checked)
{
    auto node = std::make_shared<core::CNode>();
    node->setCheck(checked);
    document().insertItem(node);
    return node;
}

// One row of the table: a name for the trace, a set-up run on an emptied project, and the expected
// enabled state of four groups of commands.
struct StateCase {
    const char* name;
    std::function<void()> setUp;
    bool save, saveAs, exportData, graphAndTable;
};

TEST(CommandStates, FollowTheProject)
{
    const std::vector<StateCase> cases{
        {"empty project", [] {}, false, false, false, false},
        {"one checked node, unmodified",
         [] {
             addNode(true);
             document().setModifiedFlag(false);
         },
         false, true, true, true},
        {"one checked node, modified", [] { addNode(true); }, true, true, true, true},
        {"nothing checked",
         [] {
             addNode(false);
             addNode(false);
         },
         true, true, true, false},
        {"the last node unchecked in the list",
         [] {
             // The node is unchecked only after the modified flag is cleared, and changeItemState
             // alone reports it; the expectations require the graph-and-table group to turn off
             // while save stays disabled.
             const auto node = addNode(true);
             document().setModifiedFlag(false);
             node->setCheck(false);
             document().changeItemState();
         },
         false, true, true, false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty project, and settle lets pending updates run before the
        // actions are read.
        emptyProject();
        c.setUp();
        settle();
        EXPECT_EQ(mainFrame().commandAction(57603)->isEnabled(), c.save);
        EXPECT_EQ(mainFrame().commandAction(57604)->isEnabled(), c.saveAs);
        EXPECT_EQ(mainFrame().commandAction(32772)->isEnabled(), c.exportData);
        // These three ids share the graph-and-table column.
        for (unsigned id : {32777u, 32773u, 32774u})
            EXPECT_EQ(mainFrame().commandAction(id)->isEnabled(), c.graphAndTable) << id;
        // These ids must be enabled in every case, and the two below disabled in every case.
        for (unsigned id : {57600u, 57601u, 32771u, 57606u, 57665u, 32793u, 57664u, 32775u, 32776u})
            EXPECT_TRUE(mainFrame().commandAction(id)->isEnabled()) << id;
        for (unsigned id : {57607u, 57609u})
            EXPECT_FALSE(mainFrame().commandAction(id)->isEnabled()) << id;
    }
    // Leaves the project empty for the tests that follow.
    emptyProject();
}

QString statusText(const char* name)
{
    const auto* label = mainFrame().statusBar()->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(CommandStates, StatusBarHasTheIdleTextAndBlankIndicatorsOffscreen)
{
    // The idle text starts in English; triggering 32775 switches it to Russian and 32776 switches
    // it back, so the test ends where it began.
    EXPECT_EQ(statusText("messageArea"), QStringLiteral("Ready"));
    mainFrame().commandAction(32775)->trigger();
    settle();
    EXPECT_EQ(statusText("messageArea"), QStringLiteral("Готово"));
    mainFrame().commandAction(32776)->trigger();
    settle();
    EXPECT_EQ(statusText("messageArea"), QStringLiteral("Ready"));
    // The offscreen platform reports no state of the lock keys.
    for (const char* name : {"capsLock", "numLock", "scrollLock"})
        EXPECT_EQ(statusText(name), QString()) << name;
}

TEST(CommandStates, StatusBarEntryFollowsTheBar)
{
    // The checked state of this action has to follow the status bar's visibility through each
    // toggle.
    QAction* statusBar = mainFrame().commandAction(59393);
    EXPECT_TRUE(statusBar->isChecked());
    statusBar->trigger();
    EXPECT_FALSE(mainFrame().statusBar()->isVisible());
    EXPECT_FALSE(statusBar->isChecked());
    statusBar->trigger();
    EXPECT_TRUE(mainFrame().statusBar()->isVisible());
    EXPECT_TRUE(statusBar->isChecked());
}

}  // namespace
}  // namespace halvo::frame_test
