// The File menu's entries and shortcuts reach the document's commands: each
// shows its own file dialog, New empties the project once the user agrees,
// Save writes the project file and Ctrl+S does nothing while nothing changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTest>

#include "app/core/file_dialogs.h"
#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// One recorded dialog call. For an open dialog, overwritePrompt is always recorded as false,
// because openFile takes no such argument.
struct DialogRequest {
    bool save;
    QString filter;
    QString defaultSuffix;
    bool overwritePrompt;
};

// Records every file dialog asked for and cancels it.
class CancellingFileDialogs final : public core::IFileDialogs {
public:
    // Installs itself as the global dialog provider, and the destructor uninstalls it. Every
    // command under test must therefore run while an instance is alive.
    CancellingFileDialogs() { core::setFileDialogs(this); }
    ~CancellingFileDialogs() override { core::setFileDialogs(nullptr); }
    std::optional<core::FileDialogChoice> openFile(const QString& filter, const QString& defaultSuffix) override
    {
        requests.push_back({false, filter, defaultSuffix, false});
        // Returning no choice is how a cancelled dialog looks to the caller.
        return std::nullopt;
    }
    std::optional<core::FileDialogChoice> saveFile(const QString& filter, const QString& defaultSuffix,
                                                   bool overwritePrompt) override
    {
        requests.push_back({true, filter, defaultSuffix, overwritePrompt});
        return std::nullopt;
    }
    std::vector<DialogRequest> requests;
};

// The double space before the pattern is part of the expected string.
const QString kProjectFilter = QStringLiteral("Halvo project file  (*.halvoprj)");
// Three filters joined by ";;", as Qt's file dialogs expect.
const QString kDataFilter = QStringLiteral("Data Files (*.dat);;Text Files (*.txt);;All Files (*)");

int nodeCountIn(const QString& path)
{
    core::CNodes nodes;
    // -1 when the file cannot be loaded, so a missing file is told apart from an empty list.
    return nodes.load(path) ? nodes.size() : -1;
}

void addCheckedNode()
{
    auto node = std::make_shared<core::CNode>();
    node->setCheck(true);
    // Inserting through the document marks the project modified, which later steps rely on.
    document().insertItem(node);
}

struct DialogCommand {
    const char* name;
    unsigned id;
    bool saveDialog;
    QString filter;
    QString defaultSuffix;
    bool overwritePrompt;
};

TEST(MenuRouting, FileDialogCommandsAskTheirOwnDialog)
{
    // Open and Save As use the project filter and the "halvoprj" suffix. Import and Export use the
    // data filter with no suffix. Only Save As asks about overwriting; Export is a save dialog
    // without that prompt.
    const std::vector<DialogCommand> commands{
        {"Open", 57601, false, kProjectFilter, QStringLiteral("halvoprj"), false},
        {"Save As", 57604, true, kProjectFilter, QStringLiteral("halvoprj"), true},
        {"Import", 32771, false, kDataFilter, QString(), false},
        {"Export", 32772, true, kDataFilter, QString(), false},
    };
    for (const DialogCommand& c : commands) {
        SCOPED_TRACE(c.name);
        emptyProject();
        addCheckedNode();
        // Starting unmodified keeps the save question out, so the only interaction left is the
        // file dialog itself.
        document().setModifiedFlag(false);
        // The shared pointer is held so the check can compare identity: the same pointer means the
        // list was not replaced.
        const std::shared_ptr<core::CNodes> list = document().data();
        CancellingFileDialogs dialogs;
        MessageBoxRecorder boxes;

        mainFrame().commandAction(c.id)->trigger();

        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].save, c.saveDialog);
        EXPECT_EQ(dialogs.requests[0].filter, c.filter);
        EXPECT_EQ(dialogs.requests[0].defaultSuffix, c.defaultSuffix);
        EXPECT_EQ(dialogs.requests[0].overwritePrompt, c.overwritePrompt);
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(document().data(), list) << "a cancelled dialog changes nothing";
        EXPECT_FALSE(document().isModified());
    }
    emptyProject();
}

TEST(MenuRouting, NewEmptiesTheProjectAfterTheSaveQuestion)
{
    const QString path = copySampleProject(QStringLiteral("before_new.halvoprj"));
    ASSERT_TRUE(document().open_HALVOPRJ_File(path));
    addCheckedNode();
    CancellingFileDialogs dialogs;
    {
        // Cancel on the save question must leave both the list and the project path as they were.
        MessageBoxRecorder boxes(QMessageBox::Cancel);
        mainFrame().commandAction(57600)->trigger();
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], QStringLiteral("Save changes for project?"));
        EXPECT_NE(document().data(), nullptr);
        EXPECT_EQ(document().projectPath(), path);
    }
    // No discards the change without saving and without any file dialog.
    MessageBoxRecorder boxes(QMessageBox::No);
    mainFrame().commandAction(57600)->trigger();

    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(document().data(), nullptr);
    EXPECT_TRUE(document().projectPath().isEmpty());
    EXPECT_TRUE(document().title().isEmpty());
    EXPECT_FALSE(document().isModified());
    EXPECT_TRUE(dialogs.requests.empty());
    // Save As (57604) is disabled once the project is empty.
    EXPECT_FALSE(mainFrame().commandAction(57604)->isEnabled());
}

TEST(MenuRouting, SaveWritesTheProjectFileAndCtrlSWaitsForAChange)
{
    // Key clicks only fire the window's shortcuts while it is the active window.
    mainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainFrame()));
    const QString path = copySampleProject(QStringLiteral("saved.halvoprj"));
    ASSERT_TRUE(document().open_HALVOPRJ_File(path));
    const int nodes = document().data()->size();
    CancellingFileDialogs dialogs;
    MessageBoxRecorder boxes;

    addCheckedNode();
    // A project that already has a path is written straight back, now with one more node.
    mainFrame().commandAction(57603)->trigger();
    EXPECT_EQ(nodeCountIn(path), nodes + 1);
    EXPECT_FALSE(document().isModified());

    // The file is removed so that any later write shows up as the file existing again.
    ASSERT_TRUE(QFile::remove(path));
    QTest::keyClick(&mainFrame(), Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(QFile::exists(path)) << "nothing to save";

    addCheckedNode();
    // After a second added node, the file holds two more nodes than the sample had.
    QTest::keyClick(&mainFrame(), Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(nodeCountIn(path), nodes + 2) << "Ctrl+S saves once something changed";
    EXPECT_FALSE(document().isModified());

    EXPECT_TRUE(dialogs.requests.empty()) << "a project with a file is saved without asking";
    EXPECT_TRUE(boxes.texts.empty());
    emptyProject();
}

}  // namespace
}  // namespace halvo::frame_test
