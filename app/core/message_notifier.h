#pragma once
// The message boxes of the program's logic go through one notifier, so that
// the user interface shows them and tests can record them.

#include <QString>
#include <vector>

namespace halvo::core {

enum class MessageIcon { None, Information, Warning, Error };

enum class MessageAnswer { Yes, No, Cancel };

class IMessageNotifier {
public:
    virtual ~IMessageNotifier() = default;
    virtual void showMessage(const QString& text, const QString& caption, MessageIcon icon) = 0;
    // A question with Yes, No and Cancel. A notifier that cannot ask answers
    // Cancel, which changes nothing.
    virtual MessageAnswer askYesNoCancel(const QString& /*text*/, const QString& /*caption*/)
    {
        return MessageAnswer::Cancel;
    }
};

// Installs the notifier that receives every message (nullptr restores the
// default, which writes the message to the standard error stream). The
// notifier is not owned.
void setMessageNotifier(IMessageNotifier* notifier);

// Shows a message through the installed notifier.
void showMessage(const QString& text, const QString& caption, MessageIcon icon);

// Asks a question through the installed notifier.
MessageAnswer askYesNoCancel(const QString& text, const QString& caption);

struct HeldMessage {
    QString text;
    QString caption;
    MessageIcon icon;
};

// While it lives, messages are kept instead of shown (questions are still
// asked); take() ends the hold and hands them over in order. Used where a
// message box must not open before some work is finished. Holds nest.
class MessageHold {
public:
    MessageHold();
    ~MessageHold();
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;
    std::vector<HeldMessage> take();

private:
    friend void showMessage(const QString& text, const QString& caption, MessageIcon icon);

    std::vector<HeldMessage> m_messages;
    MessageHold* m_outer;
    bool m_holding = true;
};

// Shows messages kept by a hold, in order.
void showMessages(const std::vector<HeldMessage>& messages);

}  // namespace halvo::core
