// A whole run of 300 nodes that all have a target: saturated and superheated
// steam and cold water, circular and annular jets, through the library's entry.

#include "whole_run_bench.h"

namespace {

const char* const kRecords[] = {
    "       S%03d     0.1013        630       25      10000     2    ST         10      300 BC_UNLIM          0      NO          0          0       0       1500",
    "       W%03d     0.1013        325       16       5000     1    WT         10       20 BC_UNLIM          0      NO          0          0       0        800",
    "       L%03d     0.1013        630       25      20000     3    ST          7      400  BC_LIM          0     YES      20000         30      BS        400",
    "       C%03d     0.1013        325       16       5000     0    WT         10       20  BC_LIM          0     YES      10000         30      SS        300",
    "       H%03d     0.1013        219       12       3000     0    ST       15.5      450      CR          0      NO          0          0       0         50",
};

void BM_JetRun300(benchmark::State& state) { halvo::bench::timeWholeRuns(state, kRecords); }
BENCHMARK(BM_JetRun300)->Unit(benchmark::kMillisecond);

}  // namespace
