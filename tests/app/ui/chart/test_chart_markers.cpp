// The chart's markers are blitted from images drawn once per shape, colour
// and size: the picture must be the one that drawing every marker from its
// lines and fills gives, pixel for pixel.

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "app/core/item_line_param.h"
#include "app/ui/chart/chart_drawing.h"
#include "app/ui/chart/chart_renderer.h"
#include "chart_fixtures.h"

namespace halvo::ui::chart::test {
namespace {

// The chart's curves as drawn before the stamps: each polyline, then each of
// its markers from the shape's own lines and fills.
QImage drawnShapeByShape(QSize size)
{
    QImage image = makeChartImage(size);
    QPainter painter(&image);
    int curve = 0;
    for (const auto& look : crossingCurveLooks()) {
        const std::vector<QPoint> points = crossingCurvePoints(curve++, size);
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
    for (const auto& look : crossingCurveLooks())
        Helper::drawLines(painter, look, crossingCurvePoints(curve++, size), true);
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
