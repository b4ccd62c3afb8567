// The program's windows on the offscreen platform (or the one that
// QT_QPA_PLATFORM names). The Run road of a project
// of 20 nodes through the node list pane with the real library (input file,
// run, results read into the nodes, case files removed, progress shown),
// followed by the refresh of the list; the same run followed by the refresh
// of all three panes (list, tables, chart); the Run button of a project of
// 300 nodes with the three panes shown, up to the panes painted, with the
// process's memory after it; the refresh of the three result tables for 20
// and 300 checked nodes. The application is made by
// the benchmarks' offscreen main.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/core/halvo_doc.h"
#include "app/core/message_notifier.h"
#include "app/core/nodes.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/chart_pane/graphics_form.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/tables/tables_form.h"

namespace {

constexpr int kSampleRepeats = 5;  // the sample's 4 nodes, 5 times: 20 nodes
constexpr int kLargeSampleRepeats = 75;  // 300 nodes

// The library's progress lines go to /dev/null while it lives.
class SilencedStandardOutput {
public:
    SilencedStandardOutput() : m_saved(::dup(STDOUT_FILENO)), m_discard(::open("/dev/null", O_WRONLY))
    {
        std::fflush(stdout);
        ::dup2(m_discard, STDOUT_FILENO);
    }
    ~SilencedStandardOutput()
    {
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        ::close(m_discard);
    }
    SilencedStandardOutput(const SilencedStandardOutput&) = delete;
    SilencedStandardOutput& operator=(const SilencedStandardOutput&) = delete;

private:
    int m_saved;
    int m_discard;
};

// The sample input imported `repeats` times; null when it cannot be read.
std::shared_ptr<halvo::core::CNodes> sampleNodes(int repeats = kSampleRepeats)
{
    auto nodes = std::make_shared<halvo::core::CNodes>();
    for (int i = 0; i < repeats; ++i)
        if (!nodes->importFromTextFile(QStringLiteral(HALVO_SAMPLE_INPUT)))
            return nullptr;
    return nodes;
}

void BM_NodeListRunRoad20Nodes(benchmark::State& state)
{
    const auto nodes = sampleNodes();
    if (!nodes) {
        state.SkipWithError("the sample input could not be read");
        return;
    }
    halvo::core::CHalvoDoc document;
    document.setData(nodes);
    halvo::ui::CNodesList pane(nullptr, &document);
    pane.resize(300, 600);
    pane.show();
    QApplication::processEvents();
    auto* run = pane.findChild<QPushButton*>(QStringLiteral("run"));

    const SilencedStandardOutput silenced;
    for (auto _ : state) {
        run->click();
        pane.refresh();
    }
    if (nodes->size() != 4 * kSampleRepeats || !(nodes->node(nodes->size() - 1)->thrust.thrust_force > 0.0))
        state.SkipWithError("the run left no results");
    state.counters["nodes"] = nodes->size();
}
BENCHMARK(BM_NodeListRunRoad20Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three panes of a project whose nodes are all checked, shown at the
// window's usual sizes and painted once.
struct ShownPanes {
    explicit ShownPanes(const std::shared_ptr<halvo::core::CNodes>& nodes)
    {
        for (int i = 0; i < nodes->size(); ++i)
            nodes->node(i)->setCheck(true);
        document.setData(nodes);
        list.resize(300, 600);
        tables.resize(1000, 300);
        chart.resize(1000, 500);
        list.show();
        tables.show();
        chart.show();
        QApplication::processEvents();
    }
    QPushButton* runButton() { return list.findChild<QPushButton*>(QStringLiteral("run")); }

    halvo::core::CHalvoDoc document;
    halvo::ui::CNodesList list{nullptr, &document};
    halvo::ui::CTablesForm tables{nullptr, &document};
    halvo::ui::CGraphicsForm chart{nullptr, &document};
};

void BM_RunRoad20NodesAndAllPanes(benchmark::State& state)
{
    const auto nodes = sampleNodes();
    if (!nodes) {
        state.SkipWithError("the sample input could not be read");
        return;
    }
    ShownPanes panes(nodes);
    auto& [document, list, tables, chart] = panes;
    QPushButton* run = panes.runButton();

    const SilencedStandardOutput silenced;
    for (auto _ : state) {
        run->click();
        document.refreshAllViews();
        QApplication::processEvents();
    }
    if (chart.chart()->layout().points.empty())
        state.SkipWithError("the chart shows no curve");
}
BENCHMARK(BM_RunRoad20NodesAndAllPanes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's resident memory now and at its peak, in MB.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

double peakResidentMegabytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One press of Run and the paint of all it changed; kept out of line so that
// an instruction count (valgrind --toggle-collect) can take it alone.
[[gnu::noinline]] void pressRunAndPaint(QPushButton* run)
{
    run->click();
    QApplication::processEvents();
}

// What the user waits for after pressing Run on a project of 300 checked
// nodes: the run with its progress bar, the three result files read, the
// refresh of the panes that the run asks for, and their paint.
void BM_NodeListRun300NodesWithPanes(benchmark::State& state)
{
    const auto nodes = sampleNodes(kLargeSampleRepeats);
    if (!nodes) {
        state.SkipWithError("the sample input could not be read");
        return;
    }
    ShownPanes panes(nodes);
    auto& [document, list, tables, chart] = panes;
    QPushButton* run = panes.runButton();

    const SilencedStandardOutput silenced;
    for (auto _ : state)
        pressRunAndPaint(run);
    const int last = nodes->size() - 1;
    if (nodes->size() != 4 * kLargeSampleRepeats || !(nodes->node(last)->thrust.thrust_force > 0.0))
        state.SkipWithError("the run left no results");
    if (chart.chart()->layout().points.empty() || nodes->resultLisString().isEmpty())
        state.SkipWithError("the chart or the listing is empty");
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["peak_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_NodeListRun300NodesWithPanes)->Unit(benchmark::kMillisecond)->UseRealTime();

// `count` checked nodes of every rupture type with input values and results.
std::shared_ptr<halvo::core::CNodes> checkedNodes(int count) {
    auto nodes = std::make_shared<halvo::core::CNodes>();
    for (int i = 0; i < count; ++i) {
        auto node = std::make_shared<halvo::core::CNode>();
        node->node_id = QStringLiteral("N%1").arg(i);
        node->external_diameter = 100.0 + i;
        node->wall_thickness = 5.0 + i * 0.01;
        node->length = 10000.0 / (i + 1);
        node->number_of_bends = i % 5;
        node->phase = i % 2 ? halvo::core::EnPhases::Water : halvo::core::EnPhases::Steam;
        node->gauge_pressure = 1.0 + i * 0.03;
        node->temperature = 200.0 + i / 7.0;
        node->rupture_type = static_cast<halvo::core::EnRuptureType>(1 + i % 4);
        node->area = 1234.5678 + i;
        node->flow_limiter = halvo::core::YesNoType::No;
        node->distance_to_target = 300.0 + i;
        node->thrust = {1.0 / (i + 1), 1.26, 12345.678 * i, 10.1, 5.2, 420.5, 99.9, 0.0123};
        node->impact = {55.5, 6789.0 / (i + 1), 180.25, 0.125};
        node->setCheck(true);
        nodes->push_back(node);
    }
    return nodes;
}

void BM_RefreshResultTables(benchmark::State& state) {
    halvo::core::CHalvoDoc document;
    document.setData(checkedNodes(static_cast<int>(state.range(0))));
    halvo::ui::CTablesForm form(nullptr, &document);
    form.resize(1000, 300);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.refresh();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshResultTables)->Arg(20)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
