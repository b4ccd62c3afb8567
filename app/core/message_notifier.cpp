#include "app/core/message_notifier.h"

#include <cstdio>
#include <utility>

namespace halvo::core {
namespace {

class StandardErrorNotifier final : public IMessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption, MessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
    }
};

StandardErrorNotifier g_defaultNotifier;
IMessageNotifier* g_notifier = &g_defaultNotifier;
MessageHold* g_hold = nullptr;

}  // namespace

void setMessageNotifier(IMessageNotifier* notifier) {
    g_notifier = notifier != nullptr ? notifier : &g_defaultNotifier;
}

void showMessage(const QString& text, const QString& caption, MessageIcon icon) {
    if (g_hold) {
        g_hold->m_messages.push_back({text, caption, icon});
        return;
    }
    g_notifier->showMessage(text, caption, icon);
}

MessageHold::MessageHold() : m_outer(g_hold) { g_hold = this; }

MessageHold::~MessageHold() {
    // A hold that ends without take() (an exception on the way) still shows its messages.
    showMessages(take());
}

std::vector<HeldMessage> MessageHold::take() {
    if (m_holding) {
        m_holding = false;
        if (g_hold == this) g_hold = m_outer;
    }
    return std::exchange(m_messages, {});
}

void showMessages(const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& message : messages) showMessage(message.text, message.caption, message.icon);
}

MessageAnswer askYesNoCancel(const QString& text, const QString& caption) {
    return g_notifier->askYesNoCancel(text, caption);
}

}  // namespace halvo::core
