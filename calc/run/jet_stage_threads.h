#pragma once
// The jet stages of a run's nodes. They do not depend on one another, so they
// run on worker threads, each as soon as its node's outflow is known, with
// the files, progress lines and code of running them one after the other once
// every outflow is done (see OrderedNodeRunner). After a code, the results in
// the run of nodes after the failing one may have been filled.

#include <functional>

#include "calc/run/ordered_node_runner.h"
#include "calc/run/run_context.h"

namespace halvo::run {

class JetStages {
public:
    // After the input corrections: the nodes and their targets are known.
    explicit JetStages(RunContext& run);

    // The outflow of `node` and of every node before it is known.
    void outflowKnown(int node) { runner_.release(node); }
    // Runs the jet stage of each node, with its stage line and its no-errors
    // line in the error file; 0 or the code that ends the run.
    int finish(const std::function<int()>& afterNode) { return runner_.finish(afterNode); }

private:
    OrderedNodeRunner runner_;
};

// Threads for the jet stages: 0 for the default, 1 runs every node on the
// calling thread.
void setJetStageThreads(int count);

// A worker pays for itself only with some 25 ms of jet work, about 25 nodes
// (a jet stage takes about 1 ms, a plane one 3 ms): its start, the hand-over
// of the global records and files per node and, on a busy machine, the wait
// for a processor at every hand-over cost more than a few nodes gain.
inline constexpr int kNodesPerJetThread = 25;

// The default: one thread per kNodesPerJetThread nodes with a target (begun),
// no more than the processors this process may use, at least 1.
int defaultJetStageThreads(int nodesWithTarget, int processors);

}  // namespace halvo::run
