#include "app/ui/chart_pane/chart_tooltip.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace halvo::ui {
namespace {

constexpr int kMaximumWidth = 400;
constexpr int kIconSize = 16;
// Beside the pointer, so the tip does not cover the place it describes.
const QPoint kPointerOffset(12, 16);

}  // namespace

CChartTooltip::CChartTooltip()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_titleLabel(new QLabel(this)),
      m_textLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("chartTooltip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setMaximumWidth(kMaximumWidth);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize, kIconSize));
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_textLabel->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(m_titleLabel, 0, 1);
    layout->addWidget(m_textLabel, 1, 1);
}

void CChartTooltip::setContent(const QString& title, const QString& text)
{
    m_title = title;
    m_text = text;
    m_titleLabel->setText(title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_textLabel->setText(shown);
    adjustSize();
}

void CChartTooltip::showAt(QPoint globalPosition)
{
    move(globalPosition + kPointerOffset);
    show();
    raise();
}

}  // namespace halvo::ui
