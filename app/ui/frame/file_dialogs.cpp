/*
 * Implements the core file-dialog interface with modal QFileDialogs over the active window, and
 * installs one static instance of it. Both methods configure a dialog and share run, which turns
 * an accepted choice into the selected path and the index of the chosen filter.
 */
#include "app/ui/frame/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

#include "app/core/file_dialogs.h"

namespace halvo::ui {
namespace {

class QtFileDialogs final : public core::IFileDialogs {
public:
    std::optional<core::FileDialogChoice> openFile(const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only an existing file can be accepted.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(defaultSuffix);
        return run(dialog, filter);
    }

    std::optional<core::FileDialogChoice> saveFile(const QString& filter, const QString& defaultSuffix,
                                                   bool overwritePrompt) override
    {
        QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        // Qt asks before overwriting by default; this turns the question off.
        if (!overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        return run(dialog, filter);
    }

private:
    static std::optional<core::FileDialogChoice> run(QFileDialog& dialog, const QString& filter)
    {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The filter string lists its filters separated by ";;", so the position of the selected
        // one is its index: with "A (*.a);;B (*.b)" and B chosen, the index is 1. A filter not
        // found gives -1, which is raised to 0.
        const int index = static_cast<int>(filter.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter()));
        return core::FileDialogChoice{dialog.selectedFiles().first(), std::max(index, 0)};
    }
};

}  // namespace

void installFileDialogs()
{
    // A function-local static lives until the program ends, so the pointer handed to core stays
    // valid; repeated calls register the same object again.
    static QtFileDialogs dialogs;
    core::setFileDialogs(&dialogs);
}

}  // namespace halvo::ui
