#pragma once
// How many worker threads each node stage of a run takes (the outflow
// stages, then the jet stages; see OrderedNodeRunner).

namespace halvo::run {

// Threads for each node stage: 0 for the default, 1 runs every node on the
// calling thread.
void setNodeStageThreads(int count);

// A worker pays for itself only with some 25 ms of work: its start, the
// hand-over of the global records and files per node and, on a busy machine,
// the wait for a processor at every hand-over cost more than a few nodes
// gain. A jet stage takes about 1 ms (a plane one 3 ms), so 25 nodes with a
// target make a worker. The outflow of water hotter than 100 degC, which may
// flash, takes about 1.5 ms (up to 0.6 s where its search falls back), so 15
// such nodes make one; a steam or cold water outflow takes about 0.1 ms and
// is not counted.
inline constexpr int kNodesPerJetThread = 25;
inline constexpr int kNodesPerOutflowThread = 15;

// The default: one thread per `nodesPerThread` costly nodes (begun), no more
// than `processors`, at least 1.
int defaultNodeStageThreads(int costlyNodes, int nodesPerThread, int processors);

// The set number (no more than the run's nodes), else the default on the
// processors this process may use.
int nodeStageThreads(int costlyNodes, int nodesPerThread, int nodeCount);

}  // namespace halvo::run
