// One full evaluation of the IF97 region equations and of the backward equations.
#include <benchmark/benchmark.h>

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"

namespace {

using namespace halvo::properties;

// Times one call of `equation` at the given arguments; the first argument is
// hidden from the optimiser so that the call is made every time.
template <typename Equation, typename... Arguments>
void timeEquation(benchmark::State& state, Equation equation, double first, Arguments... rest)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(equation(first, rest...));
    }
}

BENCHMARK_CAPTURE(timeEquation, Region1, if97Region1, 3e6, 26.85);
BENCHMARK_CAPTURE(timeEquation, Region2, if97Region2, 1e6, 300.0);
BENCHMARK_CAPTURE(timeEquation, Region3, if97Region3, 500.0, 376.85);
BENCHMARK_CAPTURE(timeEquation, SaturationTemperature, if97SaturationTemperature, 1e6);
BENCHMARK_CAPTURE(timeEquation, BackwardT1ph, if97T1ph, 3e6, 500e3);
BENCHMARK_CAPTURE(timeEquation, BackwardT2bph, if97T2bph, 5e6, 3500e3);
BENCHMARK_CAPTURE(timeEquation, BackwardT2aps, if97T2aps, 0.1e6, 7500.0);

}  // namespace
