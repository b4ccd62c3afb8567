#include "calc/run/jet_stage_threads.h"

#include <algorithm>
#include <atomic>

#include "calc/run/file_com.h"
#include "calc/run/jet_stage.h"
#include "calc/run/ordered_node_runner.h"
#include "calc/run/run_messages.h"
#include "calc/run/stages.h"
#include "calc/run/usable_processors.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {
namespace {

std::atomic<int> g_threadSetting{0};

// The jet stage of one node as the run frame reports it, with fresh working
// arrays so that no node sees what another left in them.
int jetStageOfNode(RunContext& run, int node) {
    io::units().writeLine(kErrorUnit, stageLine(run.input[static_cast<std::size_t>(node)].NODE, "JET"));
    JetWork work(run.NSEC, run.NRAD);
    if (const int ierr = runJetStage(run, node, work); ierr != 0) return ierr;
    io::units().writeLine(kErrorUnit, kNoErrors);
    return 0;
}

// The set number, else the default for the nodes with a target (only those
// have a jet to compute) on the processors this process may use.
int threadCount(const RunContext& run) {
    if (const int setting = g_threadSetting.load(); setting > 0) return std::min(setting, std::max(run.NNODE, 1));
    const auto withTarget = std::count_if(run.input.begin(), run.input.end(),
                                          [](const NodeInput& node) { return node.TARG_DIST > kNoTargetDistance; });
    return defaultJetStageThreads(static_cast<int>(withTarget), usableProcessors());
}

}  // namespace

void setJetStageThreads(int count) { g_threadSetting.store(std::max(count, 0)); }

int defaultJetStageThreads(int nodesWithTarget, int processors) {
    const int gainful = (std::max(nodesWithTarget, 0) + kNodesPerJetThread - 1) / kNodesPerJetThread;
    return std::clamp(gainful, 1, std::max(processors, 1));
}

JetStages::JetStages(RunContext& run)
    : runner_(run.NNODE, threadCount(run), [&run](int node) { return jetStageOfNode(run, node); }) {}

}  // namespace halvo::run
