#include "calc/run/node_stage_threads.h"

#include <algorithm>
#include <atomic>

#include "calc/run/usable_processors.h"

namespace halvo::run {
namespace {

std::atomic<int> g_threadSetting{0};

}  // namespace

void setNodeStageThreads(int count) { g_threadSetting.store(std::max(count, 0)); }

int defaultNodeStageThreads(int costlyNodes, int nodesPerThread, int processors) {
    const int gainful = (std::max(costlyNodes, 0) + nodesPerThread - 1) / nodesPerThread;
    return std::clamp(gainful, 1, std::max(processors, 1));
}

int nodeStageThreads(int costlyNodes, int nodesPerThread, int nodeCount) {
    if (const int setting = g_threadSetting.load(); setting > 0) return std::min(setting, std::max(nodeCount, 1));
    return defaultNodeStageThreads(costlyNodes, nodesPerThread, usableProcessors());
}

}  // namespace halvo::run
