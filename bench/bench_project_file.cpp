// Save and load of a project of 300 nodes with results and curves; the goal
// is under 100 ms for each.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/core/nodes.h"

namespace {

using namespace halvo::core;

// Curve lengths of a results file: 5 thrust points, 20 sections, 12 radii.
constexpr int kCurvePoints[kGraphicTypeCount] = {5, 20, 12, 12, 12};

CNodes largeProject() {
    CNodes nodes;
    for (int i = 0; i < 300; ++i) {
        auto node = std::make_shared<CNode>();
        node->node_id = QStringLiteral("N%1").arg(i);
        node->external_diameter = 100.0 + i;
        node->wall_thickness = 5.0 + i * 0.01;
        node->length = 10000.0 / (i + 1);
        node->phase = i % 2 ? EnPhases::Water : EnPhases::Steam;
        node->gauge_pressure = 1.0 + i * 0.03;
        node->temperature = 200.0 + i / 7.0;
        node->rupture_type = static_cast<EnRuptureType>(1 + i % 4);
        node->area = 1234.5678 + i;
        node->distance_to_target = 300.0 + i;
        node->setCheck(i % 3 == 0);
        node->thrust = {1.0 / (i + 1), 1.26, 12345.678 * i, 10.1, 5.2, 420.5, 99.9, 0.0123};
        node->impact = {55.5, 6789.0 / (i + 1), 180.25, 0.125};
        for (int k = 0; k < kGraphicTypeCount; ++k)
            for (int p = 0; p < kCurvePoints[k]; ++p)
                node->graphicData(k).points.emplace_back(p * 0.123456 + i, 1000.0 / (p + 1) - k);
        nodes.push_back(node);
    }
    return nodes;
}

void BM_SaveProject(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("large.halvoprj"));
    CNodes nodes = largeProject();
    for (auto _ : state) {
        if (!nodes.save(path)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("large.halvoprj"));
    CNodes written = largeProject();
    if (!written.save(path)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        CNodes nodes;
        if (!nodes.load(path) || nodes.size() != 300) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(nodes);
    }
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

}  // namespace
