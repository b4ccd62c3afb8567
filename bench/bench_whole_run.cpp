// Whole runs of the seven node kinds of the golden case: saturated and
// superheated steam with and without a flow limiter, cold water, flashing
// water, circular, annular and plane jets, and nodes without a target. 300
// nodes of all kinds in turn, 300 nodes of each kind alone (the cost per kind)
// and a project of 20 mixed nodes; the outflow and jet stages on the default
// threads (threads:0: one per 15 nodes of water above 100 degC for the
// outflows, one per 25 nodes with a target for the jets, on the processors
// the process may use), on the calling thread alone (threads:1) or on 2, 4 or
// 8 workers each.

#include "calc/run/node_stage_threads.h"
#include "whole_run_bench.h"
#include "whole_run_records.h"

namespace {

using halvo::bench::kWholeRunRecords;

// The second argument, when given, is the number of threads of each node stage.
void setThreads(const benchmark::State& state, int argument) {
    halvo::run::setNodeStageThreads(state.range(argument));
}

void BM_WholeRun300(benchmark::State& state) {
    setThreads(state, 0);
    halvo::bench::timeWholeRuns(state, kWholeRunRecords);
}
BENCHMARK(BM_WholeRun300)->ArgName("threads")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_WholeRun20(benchmark::State& state) {
    setThreads(state, 0);
    halvo::bench::timeWholeRuns(state, kWholeRunRecords, 20);
}
BENCHMARK(BM_WholeRun20)->ArgName("threads")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// One kind repeated: the first argument is the record's index in kWholeRunRecords.
void BM_OneKind300(benchmark::State& state) {
    setThreads(state, 1);
    const char* const record[] = {kWholeRunRecords[state.range(0)]};
    halvo::bench::timeWholeRuns(state, record);
}
BENCHMARK(BM_OneKind300)
    ->ArgNames({"kind", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(kWholeRunRecords)) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
