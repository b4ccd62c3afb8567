#include "app/ui/widgets/link_ctrl_ex.h"

#include <QDesktopServices>

namespace halvo::ui {

CLinkCtrlEx::CLinkCtrlEx(const QString& text, const QUrl& address, const QString& tooltip, QWidget* parent)
    : QLabel(parent), m_address(address)
{
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toString(QUrl::FullyEncoded), text.toHtmlEscaped()));
    setToolTip(tooltip);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QLabel::linkActivated, this, [this] {
        QDesktopServices::openUrl(m_address);
        emit opened(m_address);
    });
}

}  // namespace halvo::ui
