#pragma once
// The program's message boxes. Every box goes through one forwarder, so that
// tests can answer it; the forwarder also shows the messages of the
// program's logic (the core's notifier).

#include <QMessageBox>
#include <functional>

namespace halvo::ui::Helper {

using MessageBoxHook = std::function<QMessageBox::StandardButton(
    QWidget* owner, const QString& text, const QString& caption, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons)>;

// Shows a modal message box and returns the button that closed it.
QMessageBox::StandardButton MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                       QMessageBox::Icon icon,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Replaces the real box by the hook; an empty hook restores the real box.
void setMessageBoxHook(MessageBoxHook hook);

// Makes the core's messages appear as message boxes over the active window.
void installMessageBoxNotifier();

}  // namespace halvo::ui::Helper
