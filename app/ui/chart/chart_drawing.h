#pragma once
// The chart's drawing primitives: axes with arrow heads, grid with labels,
// the eight marker shapes, the lines of a node's appearance, the axis titles
// and the legend box. All draw with a QPainter in device pixels (y grows
// downwards) without antialiasing.

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "app/core/item_line_param.h"
#include "app/core/node.h"
#include "app/ui/chart/rect_l.h"

namespace halvo::ui {

// Grey of the grid lines.
inline constexpr QRgb kGridColor = qRgb(180, 180, 180);

// Two black axes from (x0, yBottom): up to yTop and right to x1, each ending
// in an arrow head.
void drawAxis(QPainter& painter, int x0, int x1, int yTop, int yBottom);

// Grid lines and labels of both axes for a plot whose axes start at
// (area.l + mx, area.b - my); sx and sy are pixels per unit (per decade on a
// logarithmic axis), xmax and ymax the axis maxima. Labels use the font the
// painter holds.
void drawGrid(QPainter& painter, const chart::RectL& area, int mx, int my, double sx, double sy, double xmax,
              double ymax, bool logX, bool logY);

namespace Helper {

// The title and legend fonts: "Arial" of 18 and 12 pixels.
QFont titleFont();
QFont legendFont();

QColor toQColor(core::COLORREF color);

// The radius of a marker of this size: trunc(1.6 * max(size, 2)).
int markerRadius(int size);
// Marker `shape` (0..7; any other draws nothing) of the colour around centre,
// drawn from its lines and fills.
void drawMarkerShape(QPainter& painter, int shape, core::COLORREF color, QPoint centre, int size);
// The same pixels, blitted from an image of the marker drawn once per shape,
// colour and size (drawn shape by shape where the painter scales or blends).
void drawMarker(QPainter& painter, int shape, core::COLORREF color, QPoint centre, int size);
void drawMarkers(QPainter& painter, int shape, core::COLORREF color, const std::vector<QPoint>& centres, int size);

// The three drawings of a node's line appearance: its pen (colour, style,
// width max(1, thickness)) and its marker with the thickness as size.
// A line p1..p2 with one marker at pm (a legend row).
void drawLine(QPainter& painter, const core::Helper::CItemLineParam& look, QPoint p1, QPoint p2, QPoint pm);
// A polyline through the points, with a marker at every point on request.
void drawLines(QPainter& painter, const core::Helper::CItemLineParam& look, const std::vector<QPoint>& points,
               bool withMarkers);
// A horizontal sample across the rectangle, square-ended, with one marker in
// its centre on request.
void drawLineForCombo(QPainter& painter, const core::Helper::CItemLineParam& look, const QRect& rect,
                      bool withMarker);

// Selects a font on a painter for a scope and gives the previous one back.
class CFontDC {
public:
    CFontDC(QPainter& painter, const QFont& font);
    virtual ~CFontDC();
    CFontDC(const CFontDC&) = delete;
    CFontDC& operator=(const CFontDC&) = delete;

private:
    QPainter& m_painter;
    QFont m_previous;
};

// Where an axis title stands.
enum GIT_Position : int {
    GIT_CENTER = 0,
    GIT_TOP = 1,
    GIT_BOTTOM = 2,      // horizontal text along the bottom edge
    GIT_LEFT = 3,        // vertical text, reading upwards, along the left edge
    GIT_LEFT_ALT = 4,
};

// One axis title: its text, place and hover state.
class CGraphicTextItem {
public:
    CGraphicTextItem() { init(); }
    CGraphicTextItem(int position, QString text) : m_text(std::move(text)), m_position(position) { init(); }
    virtual ~CGraphicTextItem() = default;
    CGraphicTextItem(const CGraphicTextItem&) = default;
    CGraphicTextItem& operator=(const CGraphicTextItem&) = default;

    // Draws the title in `area` (its width and height count) and returns the
    // height of its text line. Hovered, it is dark blue, except in a picture
    // for the clipboard or a file (`backup`).
    int draw(QPainter& painter, const chart::RectL& area, bool backup);
    // Sets the hover flag from p; `changed` tells whether it changed.
    bool isHitTest(QPoint p, bool& changed);

    const QString& text() const { return m_text; }
    int position() const { return m_position; }
    bool isVertical() const { return m_position == GIT_LEFT || m_position == GIT_LEFT_ALT; }
    const chart::RectL& rect() const { return m_rect; }
    void setRect(const chart::RectL& rect) { m_rect = rect; }
    bool isHover() const { return m_hover; }
    void setHover(bool hover) { m_hover = hover; }
    const QFont& font() const { return m_font; }

private:
    void init();
    void drawHorizontal(QPainter& painter, const chart::RectL& area, QSize textSize);
    void drawVertical(QPainter& painter, const chart::RectL& area, QSize textSize);

    QString m_text;
    int m_position = GIT_CENTER;
    chart::RectL m_rect;
    QFont m_font;
    bool m_hover = false;
};

// The legend box: one row per node with a line sample and "name (type)".
class CLegengOfGraph {
public:
    virtual ~CLegengOfGraph() = default;

    bool isSelect() const { return m_selected; }
    bool isMoved() const { return m_moving; }
    void select(bool selected) { m_selected = selected; }
    void moving(bool moving) { m_moving = moving; }
    QFont& lf() { return m_font; }
    const QFont& font() const { return m_font; }
    // Adds to the user's drag offset.
    void move(int dx, int dy) { m_offset += QPoint(dx, dy); }
    QPoint offset() const { return m_offset; }
    // Inside the box as drawn (with the offset).
    bool hitTest(QPoint p) const { return m_region.translated(m_offset).contains(p); }
    void updateRegion(int left, int top, int right, int bottom) { m_region = {left, top, right, bottom}; }
    const chart::RectL& region() const { return m_region; }
    // Draws the box at its region plus the offset; rows are lineHeight + 3 apart.
    void draw(QPainter& painter, const std::vector<std::shared_ptr<core::CNode>>& nodes, int lineHeight) const;

private:
    chart::RectL m_region;
    bool m_selected = false;
    bool m_moving = false;
    QPoint m_offset;
    QFont m_font = legendFont();
};

// The legend label of a node: "name (rupture type)".
QString legendLabel(const core::CNode& node);

}  // namespace Helper
}  // namespace halvo::ui
