// Choosing a project from the recent-file list of the File menu: a modified
// project is offered for saving first, and Cancel keeps it as it is.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/core/recent_file_list.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// 0 when the document holds no list.
int nodeCount() { return document().data() ? document().data()->size() : 0; }

int nodeCountIn(const QString& path)
{
    core::CNodes nodes;
    // -1 when loading fails, unlike an empty file.
    return nodes.load(path) ? nodes.size() : -1;
}

// The entry of the File menu for `path`, as the menu shows it when it opens.
QAction* recentFileEntry(const QString& path)
{
    QMenu* fileMenu = mainFrame().menuBar()->actions().at(0)->menu();
    // The File menu is filled only through this signal, so emitting it builds the recent entries
    // without showing the menu.
    emit fileMenu->aboutToShow();
    // The position in the recent list is also the position in recentFileActions(). An unlisted
    // path, or one beyond the actions, gives nullptr.
    const qsizetype index = application().recentFileList()->files().indexOf(path);
    if (index < 0 || index >= mainFrame().recentFileActions().size())
        return nullptr;
    QAction* entry = mainFrame().recentFileActions().at(index);
    EXPECT_TRUE(fileMenu->actions().contains(entry));
    // Entry ids start at 57616, the id of the Recent Files entry in the menu table, and rise by
    // one per position.
    EXPECT_EQ(entry->data().toUInt(), 57616u + static_cast<unsigned>(index));
    return entry;
}

struct PromptAnswer {
    const char* name;
    QMessageBox::StandardButton answer;
    bool opensRecent;
    // For Yes, the count the current file must hold after saving.
    int nodesSavedInCurrent;  // 0: the current file stays as it was
};

TEST(RecentFiles, ModifiedProjectIsOfferedForSavingFirst)
{
    const QString recent = copySampleProject(QStringLiteral("recent.halvoprj"));
    const int recentNodes = nodeCountIn(recent);
    ASSERT_GT(recentNodes, 0);

    const std::vector<PromptAnswer> answers{
        {"Cancel keeps the project", QMessageBox::Cancel, false, 0},
        {"No opens the recent project", QMessageBox::No, true, 0},
        {"Yes saves, then opens", QMessageBox::Yes, true, recentNodes + 1},
    };
    for (const PromptAnswer& a : answers) {
        SCOPED_TRACE(a.name);
        // `recent` is opened first so that the lookup further down finds it among the recent
        // files.
        ASSERT_TRUE(document().open_HALVOPRJ_File(recent));
        // A fresh copy on each pass, so a save made by Yes in an earlier case cannot change this
        // case's count.
        const QString current = copySampleProject(QStringLiteral("current.halvoprj"));
        ASSERT_TRUE(document().open_HALVOPRJ_File(current));
        // Both files start from one sample. Adding a copy of node 0 leaves the current project
        // modified, with recentNodes + 1 nodes.
        document().insertItem(std::make_shared<core::CNode>(*document().data()->node(0), true));
        const std::shared_ptr<core::CNodes> modifiedList = document().data();
        QAction* entry = recentFileEntry(recent);
        ASSERT_NE(entry, nullptr);

        MessageBoxRecorder boxes(a.answer);
        entry->trigger();
        settle();

        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], QStringLiteral("Save changes for project?"));
        if (a.opensRecent) {
            EXPECT_EQ(document().projectPath(), recent);
            EXPECT_EQ(document().title(), QStringLiteral("recent.halvoprj"));
            EXPECT_EQ(nodeCount(), recentNodes);
            EXPECT_FALSE(document().isModified());
        } else {
            EXPECT_EQ(document().projectPath(), current);
            EXPECT_EQ(document().title(), QStringLiteral("current.halvoprj"));
            EXPECT_EQ(document().data(), modifiedList);
            EXPECT_EQ(nodeCount(), recentNodes + 1);
            EXPECT_TRUE(document().isModified());
        }
        // Only Yes writes the current file, which then holds recentNodes + 1. Otherwise the copy
        // keeps the sample's count.
        EXPECT_EQ(nodeCountIn(current), a.nodesSavedInCurrent ? a.nodesSavedInCurrent : recentNodes);
    }
    emptyProject();
}

TEST(RecentFiles, IndexOutsideTheListDoesNothing)
{
    const QString current = copySampleProject(QStringLiteral("outside.halvoprj"));
    ASSERT_TRUE(document().open_HALVOPRJ_File(current));
    document().insertItem(std::make_shared<core::CNode>());
    const std::shared_ptr<core::CNodes> modifiedList = document().data();
    const int size = application().recentFileList()->size();
    ASSERT_GT(size, 0);

    MessageBoxRecorder boxes(QMessageBox::No);
    // openRecentFile is called directly. Below zero, at the list size, at kSize and at 16, no
    // question is asked and the modified project stays open.
    for (int index : {-1, size, core::CRecentFileList::kSize, 16}) {
        mainFrame().openRecentFile(index);
        EXPECT_TRUE(boxes.texts.empty()) << index;
        EXPECT_EQ(document().projectPath(), current) << index;
        EXPECT_EQ(document().data(), modifiedList) << index;
        EXPECT_TRUE(document().isModified()) << index;
    }
    emptyProject();
}

}  // namespace
}  // namespace halvo::frame_test
