#include "app/ui/chart/chart_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <thread>

#include "app/ui/chart/axis_scale.h"
#include "app/ui/chart/curve_layers.h"

namespace halvo::ui::chart {
namespace {

constexpr int kMinimumPlotSide = 100;
constexpr int kLegendTop = 35;
constexpr int kLegendExtraWidth = 70;
constexpr int kLegendExtraHeight = 60;
constexpr int kLegendRowGap = 3;
// The margins of the plot are measured on the widest axis label expected.
const QString kMarginSample = QStringLiteral("900000");

bool isPlotArea(const RectL& area) { return area.width() >= kMinimumPlotSide && area.height() >= kMinimumPlotSide; }

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChartInput& input, const ChartState& state, ChartLayout& layout)
        : m_painter(painter), m_input(input), m_state(state), m_layout(layout)
    {
    }

    // The axes and grid; gives the curves to draw over them.
    std::vector<ScreenCurve> drawGraphic(const RectL& area)
    {
        std::vector<ScreenCurve> curves;
        if (!isPlotArea(area))
            return curves;
        const Helper::CFontDC font(m_painter, m_state.legend.font());
        const QFontMetrics metrics(m_state.legend.font());
        const int mx = static_cast<int>(1.5 * metrics.horizontalAdvance(kMarginSample));
        const int my = 2 * metrics.height();
        drawAxis(m_painter, area.l + mx, area.r - mx, my, area.b - my);

        const int plotWidth = area.r - 2 * mx - area.l;
        const int plotHeight = area.b - 2 * my;
        double largestX = 0.0;
        double largestY = 0.0;
        for (const auto& node : m_input.nodes) {
            largestX = std::max(largestX, node->horizontalRangeByGraphic(m_input.graphicType).second);
            largestY = std::max(largestY, node->verticalRangeByGraphic(m_input.graphicType).second);
        }
        const PlotMapping mapping = makePlotMapping({area.l + mx, area.b - my}, plotWidth, plotHeight, largestX,
                                                    largestY, m_state.logarithmicX, m_state.logarithmicY);
        drawGrid(m_painter, area, mx, my, mapping.sx, mapping.sy, mapping.xmax, mapping.ymax, mapping.logX,
                 mapping.logY);

        m_layout.verticalAxisZone = {0, my, mx, area.b - my};
        m_layout.horizontalAxisZone = {mx, area.b - my, area.r - mx, area.b};

        curves.reserve(m_input.nodes.size());
        for (const auto& node : m_input.nodes) {
            const auto& points = node->graphicData(m_input.graphicType).points;
            ScreenCurve& curve = curves.emplace_back(ScreenCurve{node->pen(), {}});
            curve.points.reserve(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const QPoint screen = mapping.toScreen(points[i]);
                m_layout.points.add(screen, static_cast<int>(i), node->uid);
                curve.points.push_back(screen);
            }
        }
        return curves;
    }

    void drawLegend(const RectL& area)
    {
        if (!isPlotArea(area) || m_input.nodes.empty())
            return;
        const Helper::CFontDC font(m_painter, m_state.legend.font());
        const QFontMetrics metrics(m_state.legend.font());
        int maxWidth = 0;
        int total = 0;
        int last = 0;
        for (const auto& node : m_input.nodes) {
            const QString label = Helper::legendLabel(*node);
            maxWidth = std::max(maxWidth, metrics.horizontalAdvance(label));
            last = metrics.height();
            total += last + kLegendRowGap;
        }
        const int left = area.l + static_cast<int>(1.7 * metrics.horizontalAdvance(kMarginSample));
        Helper::CLegengOfGraph legend = m_state.legend;
        legend.updateRegion(left, kLegendTop, left + maxWidth + kLegendExtraWidth, total + kLegendExtraHeight);
        legend.draw(m_painter, m_input.nodes, last);
        m_layout.legendRegion = legend.region();
    }

private:
    QPainter& m_painter;
    const ChartInput& m_input;
    const ChartState& m_state;
    ChartLayout& m_layout;
};

void beginChartPainter(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace

QImage makeChartImage(QSize size)
{
    QImage image(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::white);
    return image;
}

ChartLayout render(QImage& image, const ChartInput& input, const ChartState& state, bool backup)
{
    ChartLayout layout;
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::white);
    if (!input.hasDocument || image.isNull())
        return layout;

    QPainter painter;
    beginChartPainter(painter, image);

    const RectL whole{0, 0, image.width(), image.height()};
    Helper::CGraphicTextItem primary = input.primaryTitle;
    Helper::CGraphicTextItem secondary = input.secondaryTitle;
    const int h1 = primary.draw(painter, whole, backup);
    const int h2 = secondary.draw(painter, whole, backup);
    layout.primaryTitleRect = primary.rect();
    layout.secondaryTitleRect = secondary.rect();

    const RectL plotArea{whole.l + h2, whole.t, whole.r, whole.b - h1};
    if (input.hasData) {
        ChartPainter chart(painter, input, state, layout);
        const std::vector<ScreenCurve> curves = chart.drawGraphic(plotArea);
        painter.end();  // the curves are drawn on the image by threads of their own
        const auto processors = static_cast<int>(std::thread::hardware_concurrency());
        drawCurves(image, curves, curveLayerCount(static_cast<int>(curves.size()), processors));
        beginChartPainter(painter, image);
        chart.drawLegend(plotArea);
    }
    layout.horizontalAxisZone.b += h1;
    return layout;
}

}  // namespace halvo::ui::chart
