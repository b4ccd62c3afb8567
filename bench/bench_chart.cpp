// The chart's render of 300 checked nodes with 20-point curves at 1200 x 700
// (the thrust transient kind, every node in the legend); goal under 50 ms per
// frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/core/node.h"
#include "app/ui/chart/chart_renderer.h"
#include "app/ui/chart/chart_titles.h"

namespace {

std::vector<std::shared_ptr<halvo::core::CNode>> checkedNodesWithCurves(int count, int points)
{
    std::vector<std::shared_ptr<halvo::core::CNode>> nodes;
    for (int n = 0; n < count; ++n) {
        auto node = std::make_shared<halvo::core::CNode>();
        node->node_id = QStringLiteral("N%1").arg(n + 1);
        node->rupture_type = halvo::core::EnRuptureType::BC_UNLIM;
        node->setCheck(true);
        auto& curve = node->graphicData(halvo::core::GT_THRUST_TRANSIENT).points;
        for (int i = 0; i < points; ++i) {
            const double t = 0.01 * i;
            curve.emplace_back(t, (1000.0 + 10.0 * n) * (1.0 - std::exp(-t / 0.05)));
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void BM_RenderThreeHundredNodes(benchmark::State& state)
{
    halvo::ui::chart::ChartInput input;
    input.hasDocument = true;
    input.hasData = true;
    input.graphicType = halvo::core::GT_THRUST_TRANSIENT;
    input.nodes = checkedNodesWithCurves(300, 20);
    input.primaryTitle = halvo::ui::chart::primaryTitle(input.graphicType);
    input.secondaryTitle = halvo::ui::chart::secondaryTitle(input.graphicType);
    const halvo::ui::chart::ChartState chartState;
    QImage image = halvo::ui::chart::makeChartImage({1200, 700});
    for (auto _ : state) {
        auto layout = halvo::ui::chart::render(image, input, chartState, false);
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_RenderThreeHundredNodes)->Unit(benchmark::kMillisecond);

}  // namespace
