#include "app/ui/chart/chart_drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QTransform>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "app/core/node_enums.h"
#include "app/ui/chart/axis_scale.h"

namespace halvo::ui {
namespace {

constexpr int kAxisWidth = 2;
constexpr int kLabelGap = 7;          // labels stand this far off the axes
constexpr int kVerticalLabelLift = 8;  // vertical labels centred on their line
constexpr QRgb kTitleHoverColor = qRgb(0, 0, 150);
constexpr QRgb kLegendSelectedColor = qRgb(0, 0, 200);
constexpr int kLegendSelectedFrames = 4;
constexpr int kLastMarkerShape = 7;
// How far a legend row's drawing may reach past its text line: the marker of
// the thickest line (15) reaches 41 pixels from its centre, glyphs a few past
// the line height.
constexpr int kLegendRowReach = 64;

// The frame of a rectangle, one pixel inside its edges.
void frameRect(QPainter& painter, const chart::RectL& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    painter.fillRect(QRect(rect.l, rect.t, rect.width(), 1), color);
    painter.fillRect(QRect(rect.l, rect.b - 1, rect.width(), 1), color);
    painter.fillRect(QRect(rect.l, rect.t, 1, rect.height()), color);
    painter.fillRect(QRect(rect.r - 1, rect.t, 1, rect.height()), color);
}

Qt::PenStyle penStyle(unsigned style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;  // 0, and the styles beyond the five
    }
}

QPen linePen(const core::Helper::CItemLineParam& look, Qt::PenCapStyle cap)
{
    const int width = std::max(1, static_cast<int>(look.thickness()));
    return QPen(QBrush(Helper::toQColor(look.color())), width, penStyle(look.style()), cap, Qt::RoundJoin);
}

int markerShape(const core::Helper::CItemLineParam& look) { return static_cast<int>(look.marker()); }
int markerSize(const core::Helper::CItemLineParam& look) { return static_cast<int>(look.thickness()); }

void drawDisc(QPainter& painter, QPoint centre, int radius, const QColor& color)
{
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

void drawShape(QPainter& painter, int shape, const QColor& color, QPoint c, int size)
{
    const int r = Helper::markerRadius(size);
    size = std::max(size, 2);
    const int cx = c.x();
    const int cy = c.y();
    painter.setPen(QPen(color, 1));
    painter.setBrush(color);
    switch (shape) {
    case 0:  // hollow square
        painter.fillRect(QRect(cx - r, cy - r, 2 * r, 2 * r), color);
        if (size > 2)
            painter.fillRect(QRect(cx - size + 1, cy - size + 1, 2 * size - 2, 2 * size - 2), Qt::white);
        else
            painter.fillRect(QRect(cx - 2, cy - 2, 4, 4), Qt::white);
        break;
    case 1:  // filled disc
        drawDisc(painter, c, r, color);
        break;
    case 2:  // filled diamond
        painter.drawPolygon(QPolygon({QPoint(cx, cy - r - 1), QPoint(cx + r + 1, cy), QPoint(cx, cy + r + 1),
                                      QPoint(cx - r - 1, cy)}));
        break;
    case 3:  // ring: three (two for the smallest size) coloured circles round a white centre
        drawDisc(painter, c, r, color);
        drawDisc(painter, c, r - (size > 2 ? 3 : 2), Qt::white);
        break;
    case 4:  // diagonal cross
        painter.setPen(QPen(color, size, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cx - r, cy - r, cx + r, cy + r);
        painter.drawLine(cx + r, cy - r, cx - r, cy + r);
        break;
    case 5:  // triangle, tip up
        painter.drawPolygon(
            QPolygon({QPoint(cx, cy - r - 1), QPoint(cx + r + 1, cy + r + 1), QPoint(cx - r - 1, cy + r + 1)}));
        break;
    case 6:  // triangle, tip down
        painter.drawPolygon(
            QPolygon({QPoint(cx - r - 1, cy - r - 1), QPoint(cx + r + 1, cy - r - 1), QPoint(cx, cy + r + 1)}));
        break;
    case 7:  // asterisk
        painter.setPen(QPen(color, size, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2);
        painter.drawLine(cx + r - 2, cy - r + 2, cx - r + 2, cy + r - 2);
        painter.drawLine(cx, cy - r, cx, cy + r);
        painter.drawLine(cx + r, cy, cx - r, cy);
        break;
    default:
        break;
    }
}

// A marker drawn once into a transparent image, its centre at (reach, reach).
// Without antialiasing every pixel of a shape is opaque or untouched, so
// blitting the image gives the very pixels of drawing the shape there.
struct MarkerStamp {
    QImage image;
    int reach = 0;
};

// The stamps drawn so far, by shape, colour and size, for every thread that
// draws curves; a copy shares the stamp's pixels. The automatic looks give at
// most 8 x 14 x 2; a long session of hand-picked colours empties the store
// now and then.
MarkerStamp markerStamp(int shape, core::COLORREF color, int size)
{
    constexpr std::size_t kMostStamps = 1024;
    static std::mutex guard;
    static std::map<std::tuple<int, core::COLORREF, int>, MarkerStamp> stamps;
    const std::lock_guard lock(guard);
    const auto key = std::make_tuple(shape, color, size);
    if (const auto found = stamps.find(key); found != stamps.end())
        return found->second;
    if (stamps.size() >= kMostStamps)
        stamps.clear();
    MarkerStamp stamp;
    stamp.reach = Helper::markerRadius(size) + std::max(size, 2) + 2;
    stamp.image = QImage(2 * stamp.reach + 1, 2 * stamp.reach + 1, QImage::Format_ARGB32_Premultiplied);
    stamp.image.fill(Qt::transparent);
    {
        QPainter stampPainter(&stamp.image);
        drawShape(stampPainter, shape, Helper::toQColor(color), QPoint(stamp.reach, stamp.reach), size);
    }
    return stamps.emplace(key, std::move(stamp)).first->second;
}

// A stamp gives the same pixels only where it lands unscaled on whole pixels
// and nothing is blended.
bool isStampable(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    const auto whole = [](qreal v) { return v == std::floor(v); };
    return transform.type() <= QTransform::TxTranslate && whole(transform.dx()) && whole(transform.dy()) &&
           !painter.testRenderHint(QPainter::Antialiasing) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

void drawAxis(QPainter& painter, int x0, int x1, int yTop, int yBottom)
{
    painter.save();
    painter.setPen(QPen(Qt::black, kAxisWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(x0, yBottom, x0, yTop);
    painter.drawPolyline(QPolygon({QPoint(x0, yTop), QPoint(x0 - 5, yTop + 10), QPoint(x0, yTop + 5),
                                   QPoint(x0 + 5, yTop + 10), QPoint(x0, yTop)}));
    painter.drawLine(x0, yBottom, x1, yBottom);
    painter.drawPolyline(QPolygon({QPoint(x1, yBottom), QPoint(x1 - 10, yBottom - 5), QPoint(x1 - 5, yBottom),
                                   QPoint(x1 - 10, yBottom + 5), QPoint(x1, yBottom)}));
    painter.restore();
}

void drawGrid(QPainter& painter, const chart::RectL& area, int mx, int my, double sx, double sy, double xmax,
              double ymax, bool logX, bool logY)
{
    painter.save();
    const QFontMetrics metrics(painter.font());
    const QPen gridPen(QColor(kGridColor), 1);
    const QPen textPen(Qt::black);

    const double xStep = logX ? sx : chart::markStep(xmax) * sx;
    const chart::GridPositions columns = chart::gridPositions(area.l + mx, area.r - mx, xStep);
    const int labelBottom = area.b - kLabelGap;
    for (int j = 0; j < columns.count; ++j) {
        const int x = static_cast<int>(columns.at(j));
        const QString label = QString::fromStdString(chart::horizontalLabel(j, xmax, logX));
        painter.setPen(textPen);
        painter.drawText(QPoint(x - metrics.horizontalAdvance(label) / 2, labelBottom - metrics.descent()), label);
        if (j > 0) {
            painter.setPen(gridPen);
            painter.drawLine(x, my, x, area.b - my);
        }
    }

    const double yStep = logY ? sy : chart::markStep(ymax) * sy;
    const chart::GridPositions rows = chart::gridPositions(area.b - my, my, yStep);
    const int labelRight = area.l + mx - kLabelGap;
    for (int j = 0; j < rows.count; ++j) {
        const double y = rows.at(j);
        const QString label = QString::fromStdString(chart::verticalLabel(j, ymax, logY));
        painter.setPen(textPen);
        painter.drawText(QPoint(labelRight - metrics.horizontalAdvance(label),
                                static_cast<int>(y - kVerticalLabelLift) + metrics.ascent()),
                         label);
        if (j > 0) {
            painter.setPen(gridPen);
            painter.drawLine(area.l + mx, static_cast<int>(y), area.r - mx, static_cast<int>(y));
        }
    }
    painter.restore();
}

namespace Helper {

QFont titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    return font;
}

QFont legendFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

QColor toQColor(core::COLORREF color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

int markerRadius(int size) { return static_cast<int>(1.6 * std::max(size, 2)); }

void drawMarkerShape(QPainter& painter, int shape, core::COLORREF color, QPoint centre, int size)
{
    painter.save();
    drawShape(painter, shape, toQColor(color), centre, size);
    painter.restore();
}

void drawMarker(QPainter& painter, int shape, core::COLORREF color, QPoint centre, int size)
{
    drawMarkers(painter, shape, color, {centre}, size);
}

void drawMarkers(QPainter& painter, int shape, core::COLORREF color, const std::vector<QPoint>& centres, int size)
{
    if (centres.empty() || shape < 0 || shape > kLastMarkerShape)
        return;
    if (!isStampable(painter)) {
        for (const QPoint& centre : centres)
            drawMarkerShape(painter, shape, color, centre, size);
        return;
    }
    const MarkerStamp stamp = markerStamp(shape, color, size);
    for (const QPoint& centre : centres)
        painter.drawImage(centre.x() - stamp.reach, centre.y() - stamp.reach, stamp.image);
}

void drawLine(QPainter& painter, const core::Helper::CItemLineParam& look, QPoint p1, QPoint p2, QPoint pm)
{
    painter.save();
    painter.setPen(linePen(look, Qt::RoundCap));
    painter.drawLine(p1, p2);
    painter.restore();
    drawMarker(painter, markerShape(look), look.color(), pm, markerSize(look));
}

void drawLines(QPainter& painter, const core::Helper::CItemLineParam& look, const std::vector<QPoint>& points,
               bool withMarkers)
{
    if (points.empty())
        return;
    painter.save();
    painter.setPen(linePen(look, Qt::RoundCap));
    if (points.size() > 1)
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.restore();
    if (withMarkers)
        drawMarkers(painter, markerShape(look), look.color(), points, markerSize(look));
}

void drawLineForCombo(QPainter& painter, const core::Helper::CItemLineParam& look, const QRect& rect,
                      bool withMarker)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    const int middle = top + (bottom - top) / 2;
    painter.save();
    painter.setPen(linePen(look, Qt::SquareCap));
    painter.drawLine(left + 5, middle, right - 5, middle);
    painter.restore();
    if (withMarker)
        drawMarker(painter, markerShape(look), look.color(), QPoint((left + right) / 2, (top + bottom) / 2),
                   markerSize(look));
}

CFontDC::CFontDC(QPainter& painter, const QFont& font) : m_painter(painter), m_previous(painter.font())
{
    m_painter.setFont(font);
}

CFontDC::~CFontDC() { m_painter.setFont(m_previous); }

void CGraphicTextItem::init()
{
    m_font = titleFont();
    m_hover = false;
}

int CGraphicTextItem::draw(QPainter& painter, const chart::RectL& area, bool backup)
{
    const CFontDC font(painter, m_font);
    const QFontMetrics metrics(m_font);
    const QSize textSize(metrics.horizontalAdvance(m_text), metrics.height());
    painter.save();
    painter.setPen(m_hover && !backup ? QColor(kTitleHoverColor) : QColor(Qt::black));
    if (isVertical())
        drawVertical(painter, area, textSize);
    else
        drawHorizontal(painter, area, textSize);
    painter.restore();
    return textSize.height();
}

void CGraphicTextItem::drawHorizontal(QPainter& painter, const chart::RectL& area, QSize textSize)
{
    const int w = textSize.width();
    const int h = textSize.height();
    const int left = w >= area.width() ? 0 : (area.width() - w) / 2;
    int top = 0;
    if (m_position == GIT_BOTTOM)
        top = area.height() - 2 - h;
    else if (m_position == GIT_TOP)
        top = 10;
    else
        top = (area.height() - h) / 2;
    m_rect = {left, top, left + w, top + h};
    painter.drawText(m_rect.toQRect(), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, m_text);
}

void CGraphicTextItem::drawVertical(QPainter& painter, const chart::RectL& area, QSize textSize)
{
    const int w = textSize.width();
    const int h = textSize.height();
    const int top = w >= area.height() ? 0 : (area.height() - w) / 2;
    m_rect = {10, top, 10 + h, top + w};
    // The text reads upwards from the rectangle's bottom left corner.
    painter.translate(m_rect.l, m_rect.b);
    painter.rotate(-90.0);
    painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, m_text);
}

bool CGraphicTextItem::isHitTest(QPoint p, bool& changed)
{
    const bool hover = m_rect.contains(p);
    changed = hover != m_hover;
    m_hover = hover;
    return hover;
}

QString legendLabel(const core::CNode& node)
{
    return QStringLiteral("%1 (%2)").arg(node.node_id, core::ruptureType2String(node.rupture_type));
}

void CLegengOfGraph::draw(QPainter& painter, const std::vector<std::shared_ptr<core::CNode>>& nodes,
                          int lineHeight) const
{
    const chart::RectL box = m_region.translated(m_offset);
    painter.fillRect(box.toQRect(), Qt::white);
    if (m_selected) {
        for (int k = 0; k < kLegendSelectedFrames; ++k)
            frameRect(painter, {box.l + k, box.t + k, box.r - k, box.b - k}, QColor(kLegendSelectedColor));
    } else {
        frameRect(painter, box, Qt::black);
    }

    const QFontMetrics metrics(painter.font());
    const int x = box.l;
    // A long legend runs off the picture; its rows there would change no pixel.
    const QRectF shown = painter.deviceTransform().inverted().mapRect(
        QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const core::CNode& node = *nodes[i];
        const int y = box.t + 15 + (lineHeight + 3) * static_cast<int>(i);
        if (y + lineHeight + kLegendRowReach < shown.top() || y - kLegendRowReach > shown.bottom())
            continue;
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x + 50, y + metrics.ascent()), legendLabel(node));
        const int middle = y + lineHeight / 2;
        drawLine(painter, node.pen(), QPoint(x + 10, middle), QPoint(x + 40, middle), QPoint(x + 25, middle));
    }
}

}  // namespace Helper
}  // namespace halvo::ui
