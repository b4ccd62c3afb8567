#include "calc/run/jet_stages.h"

#include <algorithm>

#include "calc/run/file_com.h"
#include "calc/run/jet_stage.h"
#include "calc/run/node_stage_threads.h"
#include "calc/run/results_file.h"
#include "calc/run/run_messages.h"
#include "calc/run/stages.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {
namespace {

// The jet stage of one node as the run frame reports it, with fresh working
// arrays so that no node sees what another left in them.
int jetStageOfNode(RunContext& run, int node) {
    io::units().writeLine(kErrorUnit, stageLine(run.input[static_cast<std::size_t>(node)].NODE, "JET"));
    JetWork work(run.NSEC, run.NRAD);
    if (const int ierr = runJetStage(run, node, work); ierr != 0) return ierr;
    io::units().writeLine(kErrorUnit, kNoErrors);
    // Made here, on the node's own thread, so that the final results file
    // only writes it.
    const auto i = static_cast<std::size_t>(node);
    run.resultsTables[i] = resultsBlockTables(run.thrust[i], run.impact[i], run.curves[i]);
    return 0;
}

int threadCount(const RunContext& run) {
    const auto withTarget = std::count_if(run.input.begin(), run.input.end(),
                                          [](const NodeInput& node) { return node.TARG_DIST > kNoTargetDistance; });
    return nodeStageThreads(static_cast<int>(withTarget), kNodesPerJetThread, run.NNODE);
}

}  // namespace

JetStages::JetStages(RunContext& run)
    : runner_(run.NNODE, threadCount(run), [&run](int node) { return jetStageOfNode(run, node); }) {}

}  // namespace halvo::run
