#pragma once
// Runs a stage that is independent from node to node for every node of a run
// on worker threads, as if the nodes ran one after the other on the calling
// thread. A node runs once it is released, from the global records the
// calling thread has at its release; its writes to the case files and its
// progress lines are kept and made on the calling thread in node order, and
// the calling thread takes over the records of the last node it made. The
// run ends at the first node (in order) whose stage gives a code or throws
// (rethrown on the calling thread, after that node's writes), or after which
// `afterNode` gives a code; later nodes may have run meanwhile, but nothing of
// them is made. Dropped before finish(), the runner makes nothing at all.
//
// With one thread, or when no worker thread can be started, finish() runs
// every node on the calling thread, each from the records the one before it
// left, and release() does nothing.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "calc/textio/kept_text_blocks.h"

namespace halvo::run {

using NodeStage = std::function<int(int node)>;

class OrderedNodeRunner {
public:
    OrderedNodeRunner(int nodeCount, int threads, NodeStage stage);
    ~OrderedNodeRunner();
    OrderedNodeRunner(const OrderedNodeRunner&) = delete;
    OrderedNodeRunner& operator=(const OrderedNodeRunner&) = delete;

    // The nodes up to `node` may run (from the records as they are now).
    void release(int node);
    // Releases the rest, makes every node's outcome in order, each followed
    // by `afterNode` of that node; 0 or the code that ends the run.
    int finish(const std::function<int(int node)>& afterNode);
    // The threads the stage runs on: the worker threads started, or 1 when
    // every node runs on the calling thread.
    int threads() const { return threads_.empty() ? 1 : static_cast<int>(threads_.size()); }

private:
    struct Outcome;
    void work();
    int takeOver(int node);
    void stopAfter(int node);

    const int nodeCount_;
    const NodeStage stage_;
    // The blocks of the nodes' kept writes, used again once made.
    io::KeptTextBlocks keptBlocks_;
    std::vector<std::unique_ptr<Outcome>> outcomes_;
    int released_ = 0;  // nodes below it may run
    int next_ = 0;      // the next node a worker takes
    int lastNode_;      // no node after it is started
    std::mutex mutex_;
    std::condition_variable nodesReleased_;  // for the workers; also when the run stops
    std::condition_variable outcomeDone_;    // for the calling thread
    std::vector<std::thread> threads_;
};

}  // namespace halvo::run
