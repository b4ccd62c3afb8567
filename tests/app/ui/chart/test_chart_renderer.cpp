// The chart picture: where the renderer puts curves, axes, grid, markers,
// titles and the legend, checked on the pixels of its image.

#include <gtest/gtest.h>

#include <QPainter>
#include <set>

#include "app/ui/chart/axis_scale.h"
#include "chart_fixtures.h"

namespace halvo::ui::chart::test {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// Columns, between x0 and x1, of row y that hold the grid grey.
std::set<int> greyColumns(const QImage& image, int y, int x0, int x1)
{
    std::set<int> columns;
    for (int x = x0; x < x1; ++x)
        if (image.pixel(x, y) == kGridColor)
            columns.insert(x);
    return columns;
}

std::set<int> greyRows(const QImage& image, int x, int y0, int y1)
{
    std::set<int> rows;
    for (int y = y0; y < y1; ++y)
        if (image.pixel(x, y) == kGridColor)
            rows.insert(y);
    return rows;
}

bool holdsColor(const QImage& image, const RectL& rect, QRgb color)
{
    for (int y = rect.t; y < rect.b; ++y)
        for (int x = rect.l; x < rect.r; ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

TEST(ChartRenderer, OneNodeMapsToThePointListAndTheAxesAndGridStandWhereComputed)
{
    const QSize size(800, 600);
    const ExpectedPlot plot(size);
    QImage image = makeChartImage(size);
    const auto node = makeNode(QStringLiteral("N1"), {{0.0, 0.0}, {5.0, 7.0}, {10.0, 3.0}});
    const ChartLayout layout = render(image, makeInput({node}), ChartState{}, false);

    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    const double sx = plot.plotWidth / (10.0 * 1.1);
    const double sy = plot.plotHeight / (7.0 * 1.2);
    const std::vector<QPoint> expected{
        {plot.ox, plot.oy},
        {static_cast<int>(5.0 * sx + plot.ox), static_cast<int>(plot.oy - 7.0 * sy)},
        {static_cast<int>(10.0 * sx + plot.ox), static_cast<int>(plot.oy - 3.0 * sy)},
    };
    ASSERT_EQ(layout.points.points().size(), expected.size());
    int index = 0;
    for (const Helper::GraphicPointDescription& entry : layout.points.points()) {
        EXPECT_EQ(entry.point, expected[static_cast<std::size_t>(index)]);
        EXPECT_EQ(entry.index, index);
        EXPECT_EQ(entry.uid, node->uid);
        ++index;
    }
    // The marker (a disc) of the middle point is drawn in the node's colour.
    EXPECT_EQ(image.pixel(expected[1]), qRgb(255, 0, 0));

    // The vertical axis is a black column at ox, the horizontal one a black row at oy.
    EXPECT_EQ(image.pixel(plot.ox, plot.oy - 40), kBlack);
    EXPECT_EQ(image.pixel(plot.ox + 1, plot.oy - 40), kWhite);
    EXPECT_EQ(image.pixel(plot.ox + 5, plot.oy), kBlack);
    EXPECT_EQ(image.pixel(plot.ox + 5, plot.oy + 1), kWhite);

    // Grid columns every 2.5 units (the step for a maximum of 10), none at the origin.
    const int row = plot.my + 3;
    std::set<int> expectedColumns;
    for (int j = 1; plot.ox + j * 2.5 * sx < plot.area.r - plot.mx; ++j)
        expectedColumns.insert(static_cast<int>(plot.ox + j * 2.5 * sx));
    EXPECT_EQ(expectedColumns.size(), 4u);
    EXPECT_EQ(greyColumns(image, row, plot.ox + 2, plot.area.r), expectedColumns);

    // Zones of the right click: the band left of the vertical axis and the
    // band under the horizontal one down to the image's bottom.
    EXPECT_EQ(layout.verticalAxisZone, (RectL{0, plot.my, plot.mx, plot.oy}));
    EXPECT_EQ(layout.horizontalAxisZone, (RectL{plot.mx, plot.oy, size.width() - plot.mx, size.height()}));
}

TEST(ChartRenderer, EmptyPlotHasFourGridLinesEachWayAndNoLegend)
{
    const QSize size(640, 480);
    const ExpectedPlot plot(size);
    for (int kind = 0; kind < 5; ++kind) {
        QImage image = makeChartImage(size);
        const ChartLayout layout = render(image, makeInput({}, kind), ChartState{}, false);
        EXPECT_EQ(greyColumns(image, plot.oy - 20, plot.ox + 2, size.width()).size(), 4u) << kind;
        EXPECT_EQ(greyRows(image, plot.ox + 40, 0, plot.oy - 2).size(), 4u) << kind;
        EXPECT_TRUE(layout.legendRegion.isEmpty());
        EXPECT_TRUE(layout.points.empty());
    }
}

TEST(ChartRenderer, WithoutDataOnlyTheTitlesAndWithoutADocumentNothing)
{
    const QSize size(640, 480);
    const ExpectedPlot plot(size);
    QImage image = makeChartImage(size);
    ChartInput input = makeInput({});
    input.hasData = false;
    const ChartLayout layout = render(image, input, ChartState{}, false);
    EXPECT_EQ(image.pixel(plot.ox, plot.oy - 40), kWhite);
    EXPECT_TRUE(holdsColor(image, layout.primaryTitleRect, kBlack));

    input.hasDocument = false;
    render(image, input, ChartState{}, false);
    EXPECT_FALSE(holdsColor(image, {0, 0, size.width(), size.height()}, kBlack));
}

TEST(ChartRenderer, TitlesStandCentredAndTheHoverColourIsOnlyOnScreen)
{
    const QSize size(800, 600);
    const ExpectedPlot plot(size);
    ChartInput input = makeInput({});
    input.primaryTitle.setHover(true);
    QImage image = makeChartImage(size);
    const ChartLayout live = render(image, input, ChartState{}, false);

    const QFontMetrics metrics(Helper::titleFont());
    const int w = metrics.horizontalAdvance(input.primaryTitle.text());
    const int h = metrics.height();
    EXPECT_EQ(live.primaryTitleRect, (RectL{(800 - w) / 2, 600 - 2 - h, (800 - w) / 2 + w, 600 - 2}));
    const int wv = metrics.horizontalAdvance(input.secondaryTitle.text());
    EXPECT_EQ(live.secondaryTitleRect, (RectL{10, (600 - wv) / 2, 10 + h, (600 - wv) / 2 + wv}));
    EXPECT_EQ(plot.titleHeight, h);

    const QRgb hover = qRgb(0, 0, 150);
    EXPECT_TRUE(holdsColor(image, live.primaryTitleRect, hover));
    EXPECT_FALSE(holdsColor(image, live.secondaryTitleRect, hover));
    render(image, input, ChartState{}, true);
    EXPECT_FALSE(holdsColor(image, live.primaryTitleRect, hover));
    EXPECT_TRUE(holdsColor(image, live.primaryTitleRect, kBlack));
}

TEST(ChartRenderer, LegendBoxFramedBlackOrInFourBlueFramesWhenSelected)
{
    const QSize size(800, 600);
    const ExpectedPlot plot(size);
    const auto first = makeNode(QStringLiteral("N1"), {{0.0, 0.0}, {1.0, 1.0}});
    const auto second = makeNode(QStringLiteral("LONGNAME"), {{0.0, 0.0}, {2.0, 1.0}});
    const QFontMetrics metrics(Helper::legendFont());
    const int left = plot.area.l + static_cast<int>(1.7 * plot.w9);
    const int width = metrics.horizontalAdvance(QStringLiteral("LONGNAME (BC_UNLIM)")) + 70;
    const RectL expected{left, 35, left + width, 2 * (metrics.height() + 3) + 60};

    QImage image = makeChartImage(size);
    ChartState state;
    const ChartLayout layout = render(image, makeInput({first, second}), state, false);
    EXPECT_EQ(layout.legendRegion, expected);
    EXPECT_EQ(image.pixel(expected.l, expected.t + 5), kBlack);
    EXPECT_EQ(image.pixel(expected.r - 1, expected.b - 1), kBlack);
    EXPECT_EQ(image.pixel(expected.r, expected.b), kWhite);
    EXPECT_EQ(image.pixel(expected.l + 1, expected.t + 5), kWhite);
    // The line sample of the first row runs through x + 10 .. x + 40.
    EXPECT_EQ(image.pixel(expected.l + 15, expected.t + 15 + metrics.height() / 2), qRgb(255, 0, 0));

    state.legend.select(true);
    state.legend.move(30, 40);
    render(image, makeInput({first, second}), state, false);
    const RectL moved = expected.translated({30, 40});
    const QRgb blue = qRgb(0, 0, 200);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(image.pixel(moved.l + k, moved.t + 10), blue) << k;
    EXPECT_EQ(image.pixel(moved.l + 4, moved.t + 10), kWhite);
    EXPECT_EQ(image.pixel(moved.r - 4, moved.b - 4), blue);
}

TEST(ChartRenderer, MarkerShapesByTheirCentreAndRadius)
{
    const QRgb blue = qRgb(0, 0, 255);
    const struct {
        int shape;
        QRgb centre;
    } shapes[] = {{0, kWhite}, {1, blue}, {2, blue}, {3, kWhite}, {4, blue},
                  {5, blue},   {6, blue}, {7, blue}, {8, kWhite}, {100, kWhite}};
    for (int size : {2, 3, 5}) {
        for (const auto& s : shapes) {
            QImage image = makeChartImage({40, 40});
            {
                QPainter painter(&image);
                Helper::drawMarker(painter, s.shape, core::RGB(0, 0, 255), {20, 20}, size);
            }
            EXPECT_EQ(image.pixel(20, 20), s.centre) << "shape " << s.shape << " size " << size;
        }
    }
    EXPECT_EQ(Helper::markerRadius(2), 3);
    EXPECT_EQ(Helper::markerRadius(3), 4);
    EXPECT_EQ(Helper::markerRadius(5), 8);
    EXPECT_EQ(Helper::markerRadius(0), 3);
    // The filled square of size 5 reaches r = 8 to the left and 7 to the right.
    QImage image = makeChartImage({40, 40});
    {
        QPainter painter(&image);
        Helper::drawMarker(painter, 0, core::RGB(0, 0, 255), {20, 20}, 5);
    }
    EXPECT_EQ(image.pixel(12, 20), blue);
    EXPECT_EQ(image.pixel(11, 20), kWhite);
    EXPECT_EQ(image.pixel(27, 20), blue);
    EXPECT_EQ(image.pixel(28, 20), kWhite);
    EXPECT_EQ(image.pixel(16, 20), kWhite);  // the white inside from cx - size + 1
    EXPECT_EQ(image.pixel(15, 20), blue);
}

TEST(ChartRenderer, LogarithmicAxesWithMaximaOfOneOrLessDrawAFiniteGrid)
{
    const QSize size(800, 600);
    const ExpectedPlot plot(size);
    // Wetness on the target: every value below 1.
    const auto wetness = makeNode(QStringLiteral("W"), {{0.0, 0.0}, {0.05, 0.3}, {0.5, 0.01}}, 4);
    for (const ChartInput& input : {makeInput({}, 4), makeInput({wetness}, 4)}) {
        QImage image = makeChartImage(size);
        ChartState state;
        state.logarithmicX = true;
        state.logarithmicY = true;
        const ChartLayout layout = render(image, input, state, false);
        // One decade each way: the grid line of 10 at 1/1.1 and 1/1.2 of the axes.
        EXPECT_EQ(greyColumns(image, plot.oy - 20, plot.ox + 2, size.width()),
                  std::set<int>{static_cast<int>(plot.ox + plot.plotWidth / 1.1)});
        EXPECT_EQ(greyRows(image, plot.ox + 40, 0, plot.oy - 2).size(), 1u);
        for (const Helper::GraphicPointDescription& entry : layout.points.points()) {
            EXPECT_LE(entry.point.x(), plot.ox);  // log10 of values under 1 lies left of the origin
            EXPECT_GE(entry.point.y(), plot.oy);
        }
    }
}

TEST(ChartRenderer, HugeAndNotFiniteMaximaDrawNoEndlessGrid)
{
    const QSize size(800, 600);
    const ExpectedPlot plot(size);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double max : {1e18, 1e30, std::numeric_limits<double>::infinity(), nan}) {
        const auto node = makeNode(QStringLiteral("F"), {{0.0, 0.0}, {max, max}});
        QImage image = makeChartImage(size);
        const ChartLayout layout = render(image, makeInput({node}), ChartState{}, false);
        EXPECT_EQ(layout.points.points().size(), 2u);
        for (const Helper::GraphicPointDescription& entry : layout.points.points()) {
            EXPECT_LE(std::abs(entry.point.x()), 1000000);
            EXPECT_LE(std::abs(entry.point.y()), 1000000);
        }
        EXPECT_EQ(image.pixel(plot.ox, plot.oy - 40), kBlack) << max;
    }
}

TEST(ChartRenderer, PlotSkippedUnderAHundredPixels)
{
    const ExpectedPlot plot({300, 110});
    QImage image = makeChartImage({300, 110});
    const ChartLayout layout = render(image, makeInput({makeNode("N", {{1.0, 1.0}})}), ChartState{}, false);
    EXPECT_LT(plot.area.height(), 100);
    EXPECT_TRUE(layout.points.empty());
    EXPECT_TRUE(layout.legendRegion.isEmpty());
}

// Legend rows off the picture are not drawn: the picture is the one a picture
// tall enough for every row shows at that place, with the legend dragged up
// so that rows leave it at the top too.
TEST(ChartRenderer, LegendRowsOffThePictureChangeNoPixel)
{
    std::vector<std::shared_ptr<core::CNode>> nodes;
    for (int i = 0; i < 300; ++i) {
        auto node = makeNode(QStringLiteral("N%1").arg(i), {}, 0, static_cast<unsigned>(i % 9));
        node->lineParams().setThickness(i % 3 == 0 ? 15u : 2u);
        nodes.push_back(node);
    }
    const QFontMetrics metrics(Helper::legendFont());
    const int lineHeight = metrics.height();
    constexpr int kShift = 4000;  // where the small picture lies in the tall one
    const QSize small(400, 300);
    for (const int drag : {0, -1500, -1503}) {
        Helper::CLegengOfGraph legend;
        legend.updateRegion(20, 35, 300, 300 * (lineHeight + 3) + 60);
        legend.move(0, drag);

        QImage picture = makeChartImage(small);
        {
            QPainter painter(&picture);
            painter.setFont(legend.font());
            legend.draw(painter, nodes, lineHeight);
        }
        QImage tall = makeChartImage({small.width(), 2 * kShift + 3000});
        {
            QPainter painter(&tall);
            painter.setFont(legend.font());
            painter.translate(0, kShift);
            legend.draw(painter, nodes, lineHeight);
        }
        EXPECT_TRUE(picture == tall.copy(0, kShift, small.width(), small.height())) << "dragged by " << drag;
    }
}

}  // namespace
}  // namespace halvo::ui::chart::test
