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
    // Subcooled hot water: every start of the search fails, the node falls
    // back to the noncompressible solution.
    "       U%03d     0.1013        219       12       1000     0    WT          7      207 BC_UNLIM          0      NO          0          0       0          0",
};

void BM_OutflowRun300(benchmark::State& state) { halvo::bench::timeWholeRuns(state, kRecords); }
BENCHMARK(BM_OutflowRun300)->Unit(benchmark::kMillisecond);

}  // namespace
