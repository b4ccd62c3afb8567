/*
 * Makes the 16-pixel icons of the node pane's Add, Remove and Run buttons by painting vector
 * shapes into a transparent pixmap instead of loading image files. drawnIcon prepares the
 * antialiased canvas and hands its painter to a drawing lambda. The Add and Remove lambdas first
 * call drawBadge for a coloured rounded square, then draw their sign with the white pen that
 * drawBadge leaves set. Run draws its own triangle.
 */
#include "app/ui/nodes/pane_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace halvo::ui {
namespace {

constexpr int kIconSize = 16;

// The pixmap is filled transparent before painting, so the corners outside the drawn shape stay
// see-through. The painter ends when this function returns, after the pixmap has been copied into
// the icon.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// A rounded square filled with `fill`, edged with `edge`; leaves the white pen
// of the sign drawn on it.
void drawBadge(QPainter& painter, const QColor& edge, const QColor& fill)
{
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(fill);
    // The half-pixel offset puts the one-pixel edge on pixel centres, so the square spans 1.5 to
    // 14.5 inside the 16-pixel canvas.
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    // Callers rely on this pen: a 2.4-pixel width with round caps makes the sign readable at 16
    // pixels.
    painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

QIcon addIcon()
{
    return drawnIcon([](QPainter& painter) {
        drawBadge(painter, QColor(0, 110, 0), QColor(40, 170, 40));
        // A vertical and a horizontal stroke crossing at (8, 8), the centre of the badge, form the
        // plus.
        painter.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
        painter.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    });
}

QIcon removeIcon()
{
    return drawnIcon([](QPainter& painter) {
        drawBadge(painter, QColor(140, 0, 0), QColor(210, 40, 40));
        // Two diagonals from (5, 5) to (11, 11) and from (11, 5) to (5, 11) form the cross.
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    });
}

QIcon runIcon()
{
    return drawnIcon([](QPainter& painter) {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(14, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        painter.setPen(QPen(QColor(0, 70, 150), 1.0));
        painter.setBrush(QColor(30, 120, 220));
        painter.drawPath(triangle);
    });
}

}  // namespace halvo::ui
