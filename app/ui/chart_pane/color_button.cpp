#include "app/ui/chart_pane/color_button.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWidgetAction>

#include "app/core/item_line_param.h"
#include "app/core/string_resources.h"
#include "app/ui/chart/chart_drawing.h"

namespace halvo::ui::Controls {
namespace {

constexpr unsigned kOtherColorText = 61525;
constexpr int kPaletteColumns = 7;
constexpr int kSwatchSize = 18;

// The curves' automatic colours, then black, greys and white.
std::vector<QColor> paletteColors()
{
    std::vector<QColor> colors;
    for (core::COLORREF color : core::Helper::CItemLineParam::m_ColorsArray)
        colors.push_back(Helper::toQColor(color));
    for (QRgb rgb : {qRgb(0, 0, 0), qRgb(64, 64, 64), qRgb(128, 128, 128), qRgb(160, 160, 160),
                     qRgb(192, 192, 192), qRgb(224, 224, 224), qRgb(255, 255, 255)})
        colors.emplace_back(rgb);
    return colors;
}

}  // namespace

CColorButton::CColorButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buildPalette();
}

void CColorButton::buildPalette()
{
    auto* menu = new QMenu(this);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    int cell = 0;
    for (const QColor& color : paletteColors()) {
        auto* swatch = new QToolButton(grid);
        swatch->setFixedSize(kSwatchSize, kSwatchSize);
        swatch->setAutoRaise(true);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(color.name()));
        connect(swatch, &QToolButton::clicked, this, [this, menu, color] {
            menu->close();
            pick(color);
        });
        layout->addWidget(swatch, cell / kPaletteColumns, cell % kPaletteColumns);
        ++cell;
    }
    auto* paletteAction = new QWidgetAction(menu);
    paletteAction->setDefaultWidget(grid);
    menu->addAction(paletteAction);
    menu->addSeparator();
    QAction* other = menu->addAction(core::LoadResString(kOtherColorText));
    other->setObjectName(QStringLiteral("otherColor"));
    connect(other, &QAction::triggered, this, &CColorButton::chooseOtherColor);
    setMenu(menu);
}

void CColorButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void CColorButton::pick(const QColor& color)
{
    setColor(color);
    emit colorChanged(color);
}

void CColorButton::chooseOtherColor()
{
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (chosen.isValid())
        pick(chosen);
}

void CColorButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect swatch = rect().adjusted(6, 5, -20, -5);
    painter.fillRect(swatch, m_color);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

}  // namespace halvo::ui::Controls
