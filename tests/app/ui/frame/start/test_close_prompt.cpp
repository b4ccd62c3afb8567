// Closing the main window with a modified project.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/core/file_dialogs.h"
#include "app/core/halvo_doc.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

// Answers every save dialog with one path.
class FixedSaveDialog final : public core::IFileDialogs {
public:
    // Installs itself as the file-dialog provider for its lifetime; the destructor removes it so
    // no later code reaches a destroyed object.
    explicit FixedSaveDialog(QString path) : m_path(std::move(path)) { core::setFileDialogs(this); }
    ~FixedSaveDialog() override { core::setFileDialogs(nullptr); }
    std::optional<core::FileDialogChoice> openFile(const QString&, const QString&) override { return std::nullopt; }
    // Counts every Save As request; an empty path stands for the user cancelling the dialog.
    std::optional<core::FileDialogChoice> saveFile(const QString&, const QString&, bool) override
    {
        ++asked;
        if (m_path.isEmpty())
            return std::nullopt;
        return core::FileDialogChoice{m_path, 0};
    }
    int asked = 0;

private:
    QString m_path;
};

// One row for each way of answering the save question, with what close() must return and whether
// the document must still be modified afterwards.
struct ClosePath {
    const char* name;
    QMessageBox::StandardButton answer;
    const char* saveAsName;  // "" cancels Save As
    bool closes;
    bool stillModified;
};

TEST(ClosePrompt, CancelKeepsNoClosesYesSavesFirst)
{
    QTemporaryDir folder;
    // In the last row the folder does not exist, so saving fails and the window stays open with
    // the document still modified.
    const ClosePath paths[] = {
        {"Cancel", QMessageBox::Cancel, "x.halvoprj", false, true},
        {"No", QMessageBox::No, "x.halvoprj", true, true},
        {"Yes, saved under a new name", QMessageBox::Yes, "saved.halvoprj", true, false},
        {"Yes, Save As cancelled", QMessageBox::Yes, "", false, true},
        {"Yes, the save fails", QMessageBox::Yes, "no such folder/x.halvoprj", false, true},
    };
    // Each row builds its own document and frame, so no modification or saved state carries over
    // from an earlier row.
    for (const ClosePath& path : paths) {
        core::CHalvoDoc document;
        ui::CMainFrame frame(document);
        frame.show();
        // Inserting an item marks the document modified, which is what makes close() ask the
        // question.
        document.insertItem(std::make_shared<core::CNode>());
        MessageBoxRecorder boxes(path.answer);
        // The row with an empty name gives an empty target, so the dialog answers with no choice,
        // as a cancelled Save As would.
        const QString target =
            *path.saveAsName ? folder.path() + u'/' + QLatin1String(path.saveAsName) : QString();
        FixedSaveDialog dialog(target);

        EXPECT_EQ(frame.close(), path.closes) << path.name;
        ASSERT_FALSE(boxes.messages.empty()) << path.name;
        EXPECT_EQ(boxes.messages[0].text, QStringLiteral("Save changes for project?")) << path.name;
        EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Question) << path.name;
        EXPECT_EQ(document.isModified(), path.stillModified) << path.name;
        // Only a Yes answer leads to Save As, and it is asked exactly once.
        EXPECT_EQ(dialog.asked, path.answer == QMessageBox::Yes ? 1 : 0) << path.name;
        // Only when the project was saved must the file exist at the chosen path.
        if (!path.stillModified) {
            EXPECT_TRUE(QFile::exists(target)) << path.name;
        }
    }
}

}  // namespace
}  // namespace halvo::start_test
