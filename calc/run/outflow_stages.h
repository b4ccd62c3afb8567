#pragma once
// The outflow stages of a run's nodes. Each sets every record it reads from
// its own node, so they do not depend on one another and run on worker
// threads, with the files, progress lines and code of running them one after
// the other (see OrderedNodeRunner). After a code, the outflow of nodes after
// the failing one may have been filled.

#include <functional>

#include "calc/run/ordered_node_runner.h"
#include "calc/run/run_context.h"

namespace halvo::run {

class OutflowStages {
public:
    // After the input corrections. One thread per kNodesPerOutflowThread
    // nodes of water hotter than 100 degC (the outflows that may flash take
    // the time), unless set otherwise. The nodes start at once, from the
    // records as they are now, while the caller makes ready for their
    // outcomes.
    explicit OutflowStages(RunContext& run);

    // Runs the outflow stage of each node, with its stage line, its listing
    // row and its no-errors line; `afterNode` is called with each node once
    // that node's outflow is the calling thread's. 0 or the code that ends
    // the run.
    int finish(const std::function<int(int node)>& afterNode) { return runner_.finish(afterNode); }

private:
    OrderedNodeRunner runner_;
};

// The threads the outflow stages of the process's last run ran on (see
// OrderedNodeRunner::threads), 0 before any run reached them: what a run
// chose, for tests and benchmarks.
int lastOutflowThreads();

}  // namespace halvo::run
