#include "calc/run/outflow_stages.h"

#include <algorithm>
#include <atomic>

#include "calc/run/file_com.h"
#include "calc/run/listing.h"
#include "calc/run/node_keywords.h"
#include "calc/run/node_stage_threads.h"
#include "calc/run/run_messages.h"
#include "calc/run/stages.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {
namespace {

constexpr double kBoilingPointC = 100.0;

std::atomic<int> g_lastOutflowThreads{0};

// The outflow stage of one node as the run frame reports it.
int outflowStageOfNode(RunContext& run, int node) {
    const auto i = static_cast<std::size_t>(node);
    io::units().writeLine(kErrorUnit, stageLine(run.input[i].NODE, "FLOW"));
    if (const int ierr = runOutflowStage(run, node); ierr != 0) return ierr;
    listing::writeBleedRow(run.input[i], run.work[i]);
    io::units().writeLine(kErrorUnit, kNoErrors);
    return 0;
}

int threadCount(const RunContext& run) {
    const auto mayFlash = std::count_if(run.input.begin(), run.input.end(), [](const NodeInput& node) {
        return isKeyword(node.PHASE, "WT") && node.TEMP > kBoilingPointC;
    });
    return nodeStageThreads(static_cast<int>(mayFlash), kNodesPerOutflowThread, run.NNODE);
}

}  // namespace

OutflowStages::OutflowStages(RunContext& run)
    : runner_(run.NNODE, threadCount(run), [&run](int node) { return outflowStageOfNode(run, node); }) {
    g_lastOutflowThreads.store(runner_.threads());
    runner_.release(run.NNODE - 1);
}

int lastOutflowThreads() { return g_lastOutflowThreads.load(); }

}  // namespace halvo::run
