// The chart's markers are blitted from images drawn once per shape, colour
// and size: the picture must be the one that drawing every marker from its
// lines and fills gives, pixel for pixel.

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdint>
#include <thread>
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

// The chart's drawing threads share one store of stamps: threads that draw
// the same new markers at the same time, and more kinds of marker than the
// store keeps (so that it is emptied while other threads use its stamps),
// must each get the pixels of their shapes. Run under ThreadSanitizer too.
TEST(ChartMarkers, MarkersDrawnOnManyThreadsAtOnceGiveThePixelsOfTheirShapes)
{
    struct Marker {
        int shape;
        core::COLORREF color;
        int size;
    };
    // 1,600 kinds, more than the store keeps, in colours no other test draws.
    std::vector<Marker> markers;
    for (int i = 0; i < 1600; ++i) {
        const auto red = static_cast<std::uint8_t>(i % 200);
        const auto green = static_cast<std::uint8_t>(i / 200 + 11);
        markers.push_back({i % 8, core::RGB(red, green, 77), 1 + i % 4});
    }

    constexpr int kThreads = 4;
    std::vector<int> differing(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&markers, &differing, t] {
            QImage stamped(48, 48, QImage::Format_RGB32);
            QImage drawn(48, 48, QImage::Format_RGB32);
            // Every thread draws every kind, each starting at another one.
            for (std::size_t k = 0; k < markers.size(); ++k) {
                const Marker& m = markers[(k + static_cast<std::size_t>(t) * 97) % markers.size()];
                stamped.fill(Qt::white);
                drawn.fill(Qt::white);
                {
                    QPainter painter(&stamped);
                    Helper::drawMarker(painter, m.shape, m.color, {24, 24}, m.size);
                }
                {
                    QPainter painter(&drawn);
                    Helper::drawMarkerShape(painter, m.shape, m.color, {24, 24}, m.size);
                }
                differing[static_cast<std::size_t>(t)] += stamped != drawn;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(differing[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

}  // namespace
}  // namespace halvo::ui::chart::test
