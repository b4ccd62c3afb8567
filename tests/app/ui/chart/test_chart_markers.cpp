// The chart's markers are blitted from images drawn once per shape, colour
// and size: the picture must be the one that drawing every marker from its
// lines and fills gives, pixel for pixel.

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "app/core/item_line_param.h"
#include "app/ui/chart/chart_drawing.h"
#include "app/ui/chart/chart_renderer.h"

namespace halvo::ui::chart::test {
namespace {

constexpr int kCurves = 300;
constexpr int kPointsPerCurve = 20;

// Curves that cross each other and the image's edges, so that markers land
// on lines, on other markers and half outside the picture.
std::vector<QPoint> curvePoints(int curve, QSize size)
{
    std::vector<QPoint> points;
    for (int i = 0; i < kPointsPerCurve; ++i) {
        const int x = -8 + (i * (size.width() + 16)) / (kPointsPerCurve - 1) + curve % 7;
        const int y = -8 + ((curve * 37 + i * (11 + curve % 5) * 7) % (size.height() + 16));
        points.emplace_back(x, y);
    }
    return points;
}

// Every look of the automatic series, then every shape at the thicknesses a
// user can pick, in all the series' colours.
std::vector<core::Helper::CItemLineParam> looks()
{
    std::vector<core::Helper::CItemLineParam> result;
    for (int index = 0; index < kCurves; ++index) {
        core::Helper::CItemLineParam look;
        look.initialize(index * 3);
        result.push_back(look);
    }
    for (unsigned thickness = 0; thickness <= 15; thickness += 3)
        for (unsigned shape = 0; shape <= 8; ++shape) {
            core::Helper::CItemLineParam look;
            look.setStyle(shape % 5);
            look.setThickness(thickness);
            look.setMarker(shape);
            look.setColor(look.m_ColorsArray[(shape + thickness) % look.m_ColorsArray.size()]);
            result.push_back(look);
        }
    return result;
}

// The chart's curves as drawn before the stamps: each polyline, then each of
// its markers from the shape's own lines and fills.
QImage drawnShapeByShape(QSize size)
{
    QImage image = makeChartImage(size);
    QPainter painter(&image);
    int curve = 0;
    for (const auto& look : looks()) {
        const std::vector<QPoint> points = curvePoints(curve++, size);
        Helper::drawLines(painter, look, points, false);
        for (const QPoint& point : points)
            Helper::drawMarkerShape(painter, static_cast<int>(look.marker()), look.color(), point,
                                    static_cast<int>(look.thickness()));
    }
    return image;
}

QImage drawnWithStamps(QSize size)
{
    QImage image = makeChartImage(size);
    QPainter painter(&image);
    int curve = 0;
    for (const auto& look : looks())
        Helper::drawLines(painter, look, curvePoints(curve++, size), true);
    return image;
}

TEST(ChartMarkers, StampedCurvesGiveThePixelsOfMarkersDrawnOneByOne)
{
    const QSize size(1200, 700);
    const QImage expected = drawnShapeByShape(size);
    // Twice: with stamps drawn afresh and with the stamps kept from before.
    for (int frame = 0; frame < 2; ++frame) {
        const QImage stamped = drawnWithStamps(size);
        ASSERT_EQ(stamped.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += stamped.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

TEST(ChartMarkers, OneMarkerOnAScalingPainterIsDrawnFromItsShape)
{
    for (int shape = 0; shape <= 7; ++shape) {
        QImage expected(80, 80, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QImage marked = expected;
        {
            QPainter painter(&expected);
            painter.scale(2.0, 2.0);
            Helper::drawMarkerShape(painter, shape, core::RGB(0, 120, 0), {20, 20}, 3);
        }
        {
            QPainter painter(&marked);
            painter.scale(2.0, 2.0);
            Helper::drawMarker(painter, shape, core::RGB(0, 120, 0), {20, 20}, 3);
        }
        EXPECT_TRUE(marked == expected) << "shape " << shape;
    }
}

}  // namespace
}  // namespace halvo::ui::chart::test
