#include "app/ui/widgets/message_box.h"

#include <QApplication>

#include "app/core/message_notifier.h"

namespace halvo::ui::Helper {
namespace {

MessageBoxHook& hook()
{
    static MessageBoxHook installed;
    return installed;
}

QMessageBox::Icon boxIcon(core::MessageIcon icon)
{
    switch (icon) {
    case core::MessageIcon::Information:
        return QMessageBox::Information;
    case core::MessageIcon::Warning:
        return QMessageBox::Warning;
    case core::MessageIcon::Error:
        return QMessageBox::Critical;
    case core::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class MessageBoxNotifier final : public core::IMessageNotifier {
public:
    void showMessage(const QString& text, const QString& caption, core::MessageIcon icon) override
    {
        MessageBox(QApplication::activeWindow(), text, caption, boxIcon(icon));
    }
    core::MessageAnswer askYesNoCancel(const QString& text, const QString& caption) override
    {
        switch (MessageBox(QApplication::activeWindow(), text, caption, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return core::MessageAnswer::Yes;
        case QMessageBox::No:
            return core::MessageAnswer::No;
        default:
            return core::MessageAnswer::Cancel;
        }
    }
};

}  // namespace

QMessageBox::StandardButton MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                       QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton)
{
    if (hook())
        return hook()(owner, text, caption, icon, buttons);
    QMessageBox box(icon, caption, text, buttons, owner);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setMessageBoxHook(MessageBoxHook newHook) { hook() = std::move(newHook); }

void installMessageBoxNotifier()
{
    static MessageBoxNotifier notifier;
    core::setMessageNotifier(&notifier);
}

}  // namespace halvo::ui::Helper
