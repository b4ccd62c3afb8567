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
    // One thread per kNodesPerJetThread nodes with a target (only those have
    // a jet to compute), unless set otherwise.
    explicit JetStages(RunContext& run);

    // The outflow of `node` and of every node before it is known.
    void outflowKnown(int node) { runner_.release(node); }
    // Runs the jet stage of each node, with its stage line and its no-errors
    // line in the error file; 0 or the code that ends the run.
    int finish(const std::function<int(int node)>& afterNode) { return runner_.finish(afterNode); }

private:
    OrderedNodeRunner runner_;
};

}  // namespace halvo::run
