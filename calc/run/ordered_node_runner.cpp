#include "calc/run/ordered_node_runner.h"

#include <exception>
#include <limits>
#include <system_error>
#include <utility>

#include "calc/run/global_records_copy.h"
#include "calc/textio/unit_table.h"

namespace halvo::run {

// What one node starts from and what its stage left, for the calling thread
// to make its own.
struct OrderedNodeRunner::Outcome {
    std::shared_ptr<const GlobalRecords> start;  // shared by the nodes of one release
    io::UnitTable writes;
    GlobalRecords records;
    int code = 0;
    std::exception_ptr failure;
    bool done = false;
};

OrderedNodeRunner::OrderedNodeRunner(int nodeCount, int threads, NodeStage stage)
    : nodeCount_(nodeCount), stage_(std::move(stage)), lastNode_(std::numeric_limits<int>::max()) {
    if (threads <= 1 || nodeCount <= 1) return;
    outcomes_.resize(static_cast<std::size_t>(nodeCount));  // each made at its release
    // As many as the system gives: with none, the nodes run on the calling thread.
    try {
        for (int t = 0; t < threads; ++t) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }
}

OrderedNodeRunner::~OrderedNodeRunner() {
    stopAfter(-1);
    for (auto& thread : threads_) thread.join();
}

// Only the calling thread changes released_, and no worker looks at a node
// before its release: the outcomes are made without holding the lock. Only
// as many workers are woken as there are nodes for them: a wake-up that
// finds no node costs the calling thread its processor as often as not.
void OrderedNodeRunner::release(int node) {
    if (threads_.empty()) return;
    const int first = released_;
    const int count = std::min(node + 1, nodeCount_);
    if (count <= first) return;
    const auto start = std::make_shared<const GlobalRecords>(GlobalRecords::ofThisThread());
    for (int k = first; k < count; ++k) {
        auto& outcome = outcomes_[static_cast<std::size_t>(k)];
        outcome = std::make_unique<Outcome>();
        outcome->start = start;
    }
    {
        const std::lock_guard lock(mutex_);
        released_ = count;
    }
    if (count - first == 1) nodesReleased_.notify_one();
    else nodesReleased_.notify_all();
}

int OrderedNodeRunner::finish(const std::function<int(int node)>& afterNode) {
    if (threads_.empty()) {
        for (int node = 0; node < nodeCount_; ++node) {
            if (const int ierr = stage_(node); ierr != 0) return ierr;
            if (const int ierr = afterNode(node); ierr != 0) return ierr;
        }
        return 0;
    }
    release(nodeCount_ - 1);
    for (int node = 0; node < nodeCount_; ++node) {
        int ierr = takeOver(node);
        if (ierr == 0) ierr = afterNode(node);
        if (ierr != 0) {
            stopAfter(node);
            return ierr;
        }
    }
    return 0;
}

// Waits for the node's outcome, makes its writes and its records the calling
// thread's, and gives its code (or rethrows what it threw).
int OrderedNodeRunner::takeOver(int node) {
    Outcome& outcome = *outcomes_[static_cast<std::size_t>(node)];
    {
        std::unique_lock lock(mutex_);
        outcomeDone_.wait(lock, [&outcome] { return outcome.done; });
    }
    outcome.writes.replayOnto(io::units());
    outcome.records.makeThisThreads();
    const int code = outcome.code;
    const std::exception_ptr failure = outcome.failure;
    outcomes_[static_cast<std::size_t>(node)].reset();
    if (failure) std::rethrow_exception(failure);
    return code;
}

void OrderedNodeRunner::stopAfter(int node) {
    {
        const std::lock_guard lock(mutex_);
        lastNode_ = std::min(lastNode_, node);
    }
    nodesReleased_.notify_all();
}

void OrderedNodeRunner::work() {
    while (true) {
        int node = 0;
        Outcome* outcome = nullptr;
        {
            std::unique_lock lock(mutex_);
            nodesReleased_.wait(lock, [this] { return next_ < released_ || next_ > lastNode_ || next_ >= nodeCount_; });
            if (next_ >= nodeCount_ || next_ > lastNode_) return;
            node = next_++;
            outcome = outcomes_[static_cast<std::size_t>(node)].get();
        }
        outcome->writes.startRecording(&keptBlocks_);
        try {
            outcome->start->makeThisThreads();
            const io::UnitsOfThisThread recorded(outcome->writes);
            outcome->code = stage_(node);
        } catch (...) {
            outcome->failure = std::current_exception();
        }
        try {
            outcome->records = GlobalRecords::ofThisThread();
        } catch (...) {
            if (!outcome->failure) outcome->failure = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            if (outcome->code != 0 || outcome->failure) lastNode_ = std::min(lastNode_, node);
            outcome->done = true;
        }
        outcomeDone_.notify_one();  // only the calling thread waits for outcomes
    }
}

}  // namespace halvo::run
