// A whole run of 300 nodes, steam, cold water and hot water that flashes
// mixed, through the library's entry (no target distances, so the jet stage
// does little).

#include "whole_run_bench.h"

namespace {

const char* const kRecords[] = {
    "       S%03d     0.1013        630       25      10000     2    ST         10      300 BC_UNLIM          0      NO          0          0       0          0",
    "       W%03d     0.1013        325       16       5000     1    WT         10       20 BC_UNLIM          0      NO          0          0       0          0",
    "       L%03d     0.1013        630       25      20000     3    ST          7      400  BC_LIM          0     YES      20000         30      BS          0",
    "       C%03d     0.1013        325       16       5000     0    WT         10       20  BC_LIM          0     YES      10000         30      SS          0",
    "       H%03d     0.1013        219       12       3000     0    ST       15.5      450      CR          0      NO          0          0       0          0",
    // Hot water near saturation: an accepted two-phase solution.
    "       F%03d     0.1013        325       16       5000     1    WT          7      285 BC_UNLIM          0      NO          0          0       0          0",
    "       B%03d     0.1013        219       12      60000     2    WT       15.5      344  BC_LIM          0     YES       5000         30      SS          0",
    // Subcooled hot water: its root lies beyond the grid of starts, found at
    // the further flow rounds.
    "       U%03d     0.1013        219       12       1000     0    WT          7      207 BC_UNLIM          0      NO          0          0       0          0",
};

void BM_OutflowRun300(benchmark::State& state) { halvo::bench::timeWholeRuns(state, kRecords); }
BENCHMARK(BM_OutflowRun300)->Unit(benchmark::kMillisecond);

// A run of one hot water node, by the path of its search: accepted from the
// grid of starts; accepted from the held fraction's start after every other
// start failed; fallen back after every start (its root's exponent lies
// above 10).
const char* const kFlashingNodes[][1] = {
    {"       F%03d     0.1013        325       16       5000     1    WT          7      285 BC_UNLIM          0      NO          0          0       0          0"},
    {"       N%03d     0.1013        219       10       1990     0    WT         20    252.1  BC_LIM    20640.3     YES      10000         30      SS          0"},
    {"       L%03d     0.1013        219       10        597     0    WT       15.5      221      BL    31102.6      NO          0          0       0          0"},
};

void BM_FlashingNode(benchmark::State& state) {
    halvo::bench::timeWholeRuns(state, kFlashingNodes[state.range(0)], 1);
}
BENCHMARK(BM_FlashingNode)->ArgName("path")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
