#pragma once
// The message boxes of the program's logic go through one notifier, so that
// the user interface shows them and tests can record them.

#include <QString>

namespace halvo::core {

enum class MessageIcon { None, Information, Warning, Error };

class IMessageNotifier {
public:
    virtual ~IMessageNotifier() = default;
    virtual void showMessage(const QString& text, const QString& caption, MessageIcon icon) = 0;
};

// Installs the notifier that receives every message (nullptr restores the
// default, which writes the message to the standard error stream). The
// notifier is not owned.
void setMessageNotifier(IMessageNotifier* notifier);

// Shows a message through the installed notifier.
void showMessage(const QString& text, const QString& caption, MessageIcon icon);

}  // namespace halvo::core
