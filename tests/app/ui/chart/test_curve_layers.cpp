// Curves drawn in runs on layers of their own and laid over the chart in
// order must give the picture of one painter drawing them one after another.

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "app/ui/chart/chart_drawing.h"
#include "app/ui/chart/chart_renderer.h"
#include "app/ui/chart/curve_layers.h"
#include "chart_fixtures.h"

namespace halvo::ui::chart::test {
namespace {

// The curves of crossing lines and markers (both empty and one-point ones
// among them), over a background of lines that the layers must leave alone.
std::vector<ScreenCurve> crossingCurves(QSize size)
{
    std::vector<ScreenCurve> curves;
    int curve = 0;
    for (const auto& look : crossingCurveLooks())
        curves.push_back({look, crossingCurvePoints(curve++, size)});
    curves[5].points.clear();
    curves[9].points.resize(1);
    return curves;
}

QImage background(QSize size)
{
    QImage image = makeChartImage(size);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    for (int x = 0; x < size.width(); x += 50)
        painter.drawLine(x, 0, size.width() - x, size.height());
    return image;
}

// One painter, every curve in turn: the picture the chart has always drawn.
QImage drawnByOnePainter(QSize size, const std::vector<ScreenCurve>& curves)
{
    QImage image = background(size);
    QPainter painter(&image);
    for (const ScreenCurve& curve : curves)
        Helper::drawLines(painter, curve.look, curve.points, true);
    return image;
}

TEST(CurveLayers, AnyNumberOfLayersGivesThePixelsOfOnePainter)
{
    const QSize size(1200, 700);
    const std::vector<ScreenCurve> curves = crossingCurves(size);
    const QImage expected = drawnByOnePainter(size, curves);
    for (const int layers : {1, 2, 3, 7, 8, static_cast<int>(curves.size()) + 5}) {
        QImage layered = background(size);
        drawCurves(layered, curves, layers);
        ASSERT_EQ(layered.size(), expected.size());
        ASSERT_EQ(layered.format(), expected.format());
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += layered.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << layers << " layers";
    }
}

TEST(CurveLayers, NoCurvesLeaveTheImageAsItWas)
{
    const QImage before = background({300, 200});
    for (const int layers : {1, 4}) {
        QImage image = before;
        drawCurves(image, {}, layers);
        EXPECT_TRUE(image == before) << layers << " layers";
    }
}

TEST(CurveLayers, OneLayerPerSixtyCurvesUpToTheProcessors)
{
    struct Case {
        int curves;
        int processors;
        int layers;
    };
    for (const Case& c : {Case{0, 8, 1}, Case{59, 8, 1}, Case{119, 8, 1}, Case{120, 8, 2}, Case{300, 8, 5},
                          Case{300, 4, 4}, Case{2000, 8, 8}, Case{300, 0, 1}})
        EXPECT_EQ(curveLayerCount(c.curves, c.processors), c.layers)
            << c.curves << " curves on " << c.processors << " processors";
}

}  // namespace
}  // namespace halvo::ui::chart::test
