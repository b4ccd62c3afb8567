// One full evaluation of the IF97 region equations and of the backward equations.
#include <benchmark/benchmark.h>

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"

namespace {

using namespace halvo::properties;

void BM_Region1(benchmark::State& state)
{
    double p = 3e6, t = 26.85;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97Region1(p, t));
    }
}
BENCHMARK(BM_Region1);

void BM_Region2(benchmark::State& state)
{
    double p = 1e6, t = 300.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97Region2(p, t));
    }
}
BENCHMARK(BM_Region2);

void BM_Region3(benchmark::State& state)
{
    double rho = 500.0, t = 376.85;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rho);
        benchmark::DoNotOptimize(if97Region3(rho, t));
    }
}
BENCHMARK(BM_Region3);

void BM_SaturationTemperature(benchmark::State& state)
{
    double p = 1e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97SaturationTemperature(p));
    }
}
BENCHMARK(BM_SaturationTemperature);

void BM_BackwardT1ph(benchmark::State& state)
{
    double p = 3e6, h = 500e3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97T1ph(p, h));
    }
}
BENCHMARK(BM_BackwardT1ph);

void BM_BackwardT2bph(benchmark::State& state)
{
    double p = 5e6, h = 3500e3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97T2bph(p, h));
    }
}
BENCHMARK(BM_BackwardT2bph);

void BM_BackwardT2aps(benchmark::State& state)
{
    double p = 0.1e6, s = 7500.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(if97T2aps(p, s));
    }
}
BENCHMARK(BM_BackwardT2aps);

}  // namespace
