#pragma once
// Nodes and chart inputs shared by the chart's tests.

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

#include "app/core/node.h"
#include "app/ui/chart/chart_renderer.h"
#include "app/ui/chart/chart_titles.h"

namespace halvo::ui::chart::test {

// A checked node named `name` with curve `kind` through the points, drawn
// in solid red of thickness 2 with marker `marker`.
inline std::shared_ptr<core::CNode> makeNode(const QString& name, std::vector<core::PointF> points, int kind = 0,
                                             unsigned marker = 1)
{
    auto node = std::make_shared<core::CNode>();
    node->node_id = name;
    node->rupture_type = core::EnRuptureType::BC_UNLIM;
    node->setCheck(true);
    node->graphicData(kind).points = std::move(points);
    node->lineParams().setBitsDescriptionStyles(marker * 65536u + 2u * 256u);
    node->lineParams().setColor(core::RGB(255, 0, 0));
    return node;
}

inline constexpr int kCrossingCurves = 300;
inline constexpr int kPointsPerCrossingCurve = 20;

// Curves that cross each other and the image's edges, so that markers land
// on lines, on other markers and half outside the picture.
inline std::vector<QPoint> crossingCurvePoints(int curve, QSize size)
{
    std::vector<QPoint> points;
    for (int i = 0; i < kPointsPerCrossingCurve; ++i) {
        const int x = -8 + (i * (size.width() + 16)) / (kPointsPerCrossingCurve - 1) + curve % 7;
        const int y = -8 + ((curve * 37 + i * (11 + curve % 5) * 7) % (size.height() + 16));
        points.emplace_back(x, y);
    }
    return points;
}

// Their looks: every look of the automatic series, then every shape at the
// thicknesses a user can pick, in all the series' colours.
inline std::vector<core::Helper::CItemLineParam> crossingCurveLooks()
{
    std::vector<core::Helper::CItemLineParam> result;
    for (int index = 0; index < kCrossingCurves; ++index) {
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

inline ChartInput makeInput(std::vector<std::shared_ptr<core::CNode>> nodes, int kind = 0)
{
    ChartInput input;
    input.hasDocument = true;
    input.hasData = true;
    input.nodes = std::move(nodes);
    input.graphicType = kind;
    input.primaryTitle = primaryTitle(kind);
    input.secondaryTitle = secondaryTitle(kind);
    return input;
}

// The plot geometry the renderer derives from the fonts for an image of this size.
struct ExpectedPlot {
    explicit ExpectedPlot(QSize size)
    {
        const QFontMetrics title(Helper::titleFont());
        const QFontMetrics legend(Helper::legendFont());
        titleHeight = title.height();
        w9 = legend.horizontalAdvance(QStringLiteral("900000"));
        mx = static_cast<int>(1.5 * w9);
        my = 2 * legend.height();
        area = {titleHeight, 0, size.width(), size.height() - titleHeight};
        ox = area.l + mx;
        oy = area.b - my;
        plotWidth = area.r - 2 * mx - area.l;
        plotHeight = area.b - 2 * my;
    }
    int titleHeight = 0;
    int w9 = 0;
    int mx = 0;
    int my = 0;
    RectL area;
    int ox = 0;
    int oy = 0;
    int plotWidth = 0;
    int plotHeight = 0;
};

}  // namespace halvo::ui::chart::test
