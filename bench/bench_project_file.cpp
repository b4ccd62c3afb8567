// Save and load of a project of 300 nodes with results and curves; the goal
// is under 100 ms for each. The loads of projects of 10,000 and 100,000 such
// nodes (35 and 360 MB) report their time and memory per node: the cost of
// loading grows in proportion to the nodes, and the memory stays near what
// the file and the nodes themselves hold. The loads of files with many
// attributes report their time per attribute, which stays the same whatever
// their number: on one element (refused at the bound) or on many elements.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <chrono>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

#include "app/core/nodes.h"
#include "app/core/xml_document_check.h"

namespace {

using namespace halvo::core;

// Curve lengths of a results file: 5 thrust points, 20 sections, 12 radii.
constexpr int kCurvePoints[kGraphicTypeCount] = {5, 20, 12, 12, 12};

CNodes largeProject(int count = 300) {
    CNodes nodes;
    for (int i = 0; i < count; ++i) {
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

// Writes a project of `elements` nodes, each with `attributes` attributes,
// or one root with `attributes` attributes when `elements` is 0.
bool writeAttributeFile(const QString& path, int elements, int attributes) {
    const auto attributeList = [](int count) {
        QByteArray list;
        for (int i = 0; i < count; ++i) list += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
        return list;
    };
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<project version=\"1\"" + (elements == 0 ? attributeList(attributes) : "") +
                       "><environment><temperature>20</temperature></environment>\n";
    const QByteArray node = "<node" + attributeList(attributes) +
                            "><results><jet_thrust/><jet_impact/></results></node>\n";
    for (int i = 0; i < elements; ++i) bytes += node;
    bytes += "</project>\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void loadAttributeFile(benchmark::State& state, int elements, int attributes, bool loads) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("attributes.halvoprj"));
    if (!writeAttributeFile(path, elements, attributes)) {
        state.SkipWithError("write failed");
        return;
    }
    for (auto _ : state) {
        CNodes nodes;
        if (nodes.load(path) != loads || nodes.size() != (loads ? elements : 0)) state.SkipWithError("unexpected load");
        benchmark::DoNotOptimize(nodes);
    }
    const int total = std::max(elements, 1) * attributes;
    state.counters["file_KB"] = static_cast<double>(QFileInfo(path).size()) / 1e3;
    state.counters["time_per_attribute"] = benchmark::Counter(
        static_cast<double>(total), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One root with state.range(0) attributes: refused at the bound.
void BM_LoadRootWithManyAttributes(benchmark::State& state) {
    loadAttributeFile(state, 0, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_LoadRootWithManyAttributes)->Arg(10000)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond);

// state.range(0) nodes with as many attributes as an element may carry: loads.
void BM_LoadNodesWithTheMostAttributes(benchmark::State& state) {
    loadAttributeFile(state, static_cast<int>(state.range(0)), kMostAttributesOfAnElement, true);
}
BENCHMARK(BM_LoadNodesWithTheMostAttributes)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

std::size_t allocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long peakResidentKiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What one load of a large project cost, measured in a process of its own.
struct LoadCost {
    double seconds = 0.0;
    double keptBytes = 0.0;
    double peakGrowthBytes = 0.0;
    bool loaded = false;
};

// Runs `action` in a child process and returns what it hands back, so that
// the peak memory of each measurement is its own and not that of an earlier one.
template <class Result, class Action>
bool inChildProcess(Action action, Result& result) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result measured = action();
        const bool written = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    const bool read = child > 0 && ::read(channel[0], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(channel[0]);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && read;
}

// The load of a project of state.range(0) nodes; the time and memory per node
// stay the same from 10,000 to 100,000 nodes when the cost is proportional.
void BM_LoadLargeProject(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("huge.halvoprj"));
    bool saved = false;
    if (!inChildProcess([&] { return largeProject(count).save(path); }, saved) || !saved) {
        state.SkipWithError("save failed");
        return;
    }
    LoadCost cost;
    for (auto _ : state) {
        const bool measured = inChildProcess(
            [&] {
                LoadCost child;
                const std::size_t before = allocatedBytes();
                const long peakBefore = peakResidentKiB();
                const auto start = std::chrono::steady_clock::now();
                CNodes nodes;
                child.loaded = nodes.load(path) && nodes.size() == count;
                child.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                child.keptBytes = static_cast<double>(allocatedBytes() - before);
                child.peakGrowthBytes = static_cast<double>(std::max(0L, peakResidentKiB() - peakBefore)) * 1024.0;
                return child;
            },
            cost);
        if (!measured || !cost.loaded) state.SkipWithError("load failed");
        state.SetIterationTime(cost.seconds);
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["us_per_node"] = cost.seconds * 1e6 / count;
    state.counters["kept_bytes_per_node"] = cost.keptBytes / count;
    state.counters["peak_growth_bytes_per_node"] = cost.peakGrowthBytes / count;
}
BENCHMARK(BM_LoadLargeProject)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
