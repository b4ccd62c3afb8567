// What a curve looks like on the chart: the dash pattern of each line style
// and the marker shape at each of its points, read off the rendered picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_fixtures.h"

namespace halvo::ui::chart::test {
namespace {

const QRgb kCurveColor = qRgb(255, 0, 0);

// A chart of 800 x 600 with one red curve through four points along the
// middle of the plot, drawn with the given look; a second node of a single
// point without marker only lifts the vertical maximum to 1 (so the curve
// stays clear of the legend at the top).
struct CurvePicture {
    explicit CurvePicture(std::uint32_t look)
    {
        const auto curve = makeNode(QStringLiteral("C"), {{1.0, 0.5}, {4.0, 0.5}, {7.0, 0.5}, {10.0, 0.5}});
        curve->lineParams().setBitsDescriptionStyles(look);
        const auto top = makeNode(QStringLiteral("T"), {{0.0, 1.0}}, 0, 8);
        top->lineParams().setColor(core::RGB(0, 0, 255));
        image = makeChartImage({800, 600});
        const ChartLayout layout = render(image, makeInput({curve, top}), ChartState{}, false);
        for (const Helper::GraphicPointDescription& entry : layout.points.points())
            if (entry.uid == curve->uid)
                points.push_back(entry.point);
    }
    bool isCurveColor(QPoint p) const { return image.pixel(p) == kCurveColor; }

    QImage image;
    std::vector<QPoint> points;  // where the curve's points were drawn, in order
};

std::uint32_t look(unsigned style, unsigned thickness, unsigned marker)
{
    return marker * 65536u + thickness * 256u + style;
}

std::string print(const std::vector<int>& runs)
{
    std::string text;
    for (int run : runs)
        text += std::to_string(run) + ' ';
    return text;
}

std::string print(QPoint offset)
{
    return '(' + std::to_string(offset.x()) + ", " + std::to_string(offset.y()) + ')';
}

// The whole runs of curve colour and of other pixels along row y, strictly
// between x0 and x1 (the partial runs at both ends left out).
std::vector<int> wholeRuns(const CurvePicture& picture, int y, int x0, int x1)
{
    std::vector<int> runs;
    int length = 0;
    for (int x = x0 + 1; x < x1; ++x) {
        ++length;
        if (picture.isCurveColor({x, y}) != picture.isCurveColor({x + 1, y})) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (!runs.empty())
        runs.erase(runs.begin());
    return runs;
}

// True when the runs repeat `cycle` (on, off, on, off, ...) from some place in it.
bool repeatsCycle(const std::vector<int>& runs, const std::vector<int>& cycle)
{
    for (std::size_t phase = 0; phase < cycle.size(); ++phase) {
        bool all = true;
        for (std::size_t i = 0; i < runs.size() && all; ++i)
            all = runs[i] == cycle[(phase + i) % cycle.size()];
        if (all)
            return true;
    }
    return false;
}

TEST(CurveLook, EachLineStyleShowsItsOwnRunsOfOnAndOffPixels)
{
    // Qt's dash patterns in pen widths: dash 4 on 2 off, dot 1 on 2 off and
    // their combinations; at width 2 the round line ends lengthen every dash
    // by one width and shorten every gap by one.
    const struct {
        unsigned style;
        const char* name;
        std::vector<int> oneWide;  // on, off, ... in pixels; empty: no gap at all
        std::vector<int> twoWide;
    } styles[] = {
        {0, "solid", {}, {}},
        {1, "dash", {4, 2}, {10, 2}},
        {2, "dot", {1, 2}, {4, 2}},
        {3, "dash-dot", {4, 2, 1, 2}, {10, 2, 4, 2}},
        {4, "dash-dot-dot", {4, 2, 1, 2, 1, 2}, {10, 2, 4, 2, 4, 2}},
    };
    for (const auto& s : styles) {
        for (unsigned thickness : {1u, 2u}) {
            SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(thickness) + " pixel(s) wide");
            const CurvePicture picture(look(s.style, thickness, 8));  // marker 8: none
            ASSERT_EQ(picture.points.size(), 4u);
            const int y = picture.points.front().y();
            const std::vector<int> runs = wholeRuns(picture, y, picture.points.front().x(), picture.points.back().x());
            const std::vector<int>& cycle = thickness == 1 ? s.oneWide : s.twoWide;
            if (cycle.empty()) {
                EXPECT_TRUE(runs.empty()) << "gaps in a solid line: " << print(runs);
                continue;
            }
            EXPECT_GE(runs.size(), 10 * cycle.size()) << "the line is not drawn across: " << print(runs);
            EXPECT_TRUE(repeatsCycle(runs, cycle)) << "runs along the line: " << print(runs);
        }
    }
}

TEST(CurveLook, EveryMarkerShapeStandsAtEveryPointOfTheCurve)
{
    // Thickness 5: marker size 5 (radius 8) and a line 5 pixels high through
    // the centres. Offsets from a centre (y downwards) that hold the curve's
    // colour and that do not; each shape differs from every other at one of
    // them at least, and each shape shows a coloured pixel off the line.
    struct Offsets {
        std::vector<QPoint> on;
        std::vector<QPoint> off;
    };
    const struct {
        unsigned shape;
        const char* name;
        Offsets offsets;
    } shapes[] = {
        {0, "hollow square", {{{-7, -7}, {6, -7}, {-7, 6}, {6, 6}}, {{0, 0}, {-2, -3}, {1, 3}, {-10, -6}, {9, 6}}}},
        {1, "filled disc", {{{0, -6}, {0, 6}, {-6, -4}, {6, 4}, {0, -3}}, {{-7, -7}, {6, -7}, {-7, 6}, {6, 6}}}},
        {2, "filled diamond", {{{0, -8}, {0, 8}, {-4, -3}, {3, 4}}, {{-5, -6}, {5, -6}, {-5, 6}, {5, 6}}}},
        {3, "ring", {{{0, -7}, {0, 7}, {-6, -3}, {6, 3}}, {{0, 0}, {0, -3}, {0, 3}, {-7, -7}, {6, 6}}}},
        {4, "diagonal cross", {{{-6, -6}, {5, -6}, {-6, 5}, {5, 5}}, {{0, -7}, {0, 7}}}},
        {5, "triangle, tip up", {{{0, -6}, {0, 6}, {-6, 7}, {6, 7}}, {{-5, -5}, {5, -5}}}},
        {6, "triangle, tip down", {{{-6, -7}, {6, -7}, {0, 6}, {0, -6}}, {{-5, 5}, {5, 5}}}},
        {7, "asterisk", {{{0, -9}, {0, 9}, {0, -5}, {-7, -7}, {6, 6}, {-5, -5}}, {{-5, -9}, {4, -9}}}},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        const CurvePicture picture(look(0, 5, s.shape));
        ASSERT_EQ(picture.points.size(), 4u);
        for (std::size_t point = 0; point < picture.points.size(); ++point) {
            const QPoint centre = picture.points[point];
            std::string wrong;
            for (const QPoint& offset : s.offsets.on)
                if (!picture.isCurveColor(centre + offset))
                    wrong += " missing at " + print(offset);
            for (const QPoint& offset : s.offsets.off)
                if (picture.isCurveColor(centre + offset))
                    wrong += " stray at " + print(offset);
            EXPECT_TRUE(wrong.empty()) << "marker pixels of point " << point << ":" << wrong;
        }
    }
}

}  // namespace
}  // namespace halvo::ui::chart::test
