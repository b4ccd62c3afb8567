/*
 * Draws each combo entry as a line sample instead of text. The delegate paints the popup rows and
 * paintEvent paints the closed field, and both go through drawEntry. drawEntry takes its
 * appearance from the listener, or a default one when there is no listener. It changes only the
 * field the combo edits, so row i is that appearance with thickness i+1, style i or marker i.
 */
#include "app/ui/chart_pane/line_style_combo.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "app/ui/chart/chart_drawing.h"

namespace halvo::ui::Controls {
namespace {

constexpr QRgb kHighlightFrame = qRgb(0, 0, 150);

class LineSampleDelegate : public QStyledItemDelegate {
public:
    explicit LineSampleDelegate(CLineStyleComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool highlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        m_combo->drawEntry(*painter, option.rect, index.row(), highlighted);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Keeps the default width but gives every row the same height, entryHeight.
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_combo->entryHeight()};
    }

private:
    CLineStyleComboBox* m_combo;
};

}  // namespace

CLineStyleComboBox::CLineStyleComboBox(ILineStyleComboBoxListener* listener, QWidget* parent)
    : QComboBox(parent), m_listener(listener)
{
    setItemDelegate(new LineSampleDelegate(this));
}

int CLineStyleComboBox::entryHeight() const
{
    // The cast truncates: a text height of 13 gives 19 pixels, and 14 gives 21.
    return static_cast<int>(1.5 * QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height());
}

void CLineStyleComboBox::drawEntry(QPainter& painter, const QRect& rect, int index, bool highlighted) const
{
    // Restored at the end, so the pen and hints set here do not leak into the popup view's or the
    // field's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, palette().color(QPalette::Base));
    // A highlighted entry keeps the palette's base colour inside a dark blue frame inset by 2
    // pixels; any other entry is filled white.
    if (highlighted) {
        painter.setPen(QColor(kHighlightFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(2, 2, -3, -3));
    } else {
        painter.fillRect(rect, Qt::white);
    }
    core::Helper::CItemLineParam look = m_listener ? m_listener->getActiveLineParam() : core::Helper::CItemLineParam();
    look.disableAntialias();
    const auto entry = static_cast<unsigned>(index);
    switch (m_type) {
    case Thickness:
        // Entry 0 is thickness 1, so five entries cover thicknesses 1 to 5.
        look.setThickness(entry + 1);
        Helper::drawLineForCombo(painter, look, rect, false);
        break;
    case Style:
        look.setStyle(entry);
        Helper::drawLineForCombo(painter, look, rect, false);
        break;
    case Marker:
        look.setMarker(entry);
        Helper::drawLineForCombo(painter, look, rect, true);
        break;
    case Invalid:
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Invalide item type"));
        break;
    }
    painter.restore();
}

void CLineStyleComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are cleared so the style draws only the frame and arrow; the sample then goes
    // into the edit field's rectangle.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With nothing selected, the closed field stays empty.
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    drawEntry(painter, field, currentIndex(), false);
}

}  // namespace halvo::ui::Controls
