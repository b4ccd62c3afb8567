// Cost of the numerical kit's solvers on residuals shaped like the outflow stage's: the
// inversion of the gas-dynamic flow function q(lambda) and small systems of friction-pipe
// relations. The residuals themselves cost well under a microsecond here, so the figures
// show the solvers' own overhead per solve.
#include <benchmark/benchmark.h>

#include <cmath>
#include <span>

#include "calc/numkit/kit_status.h"
#include "calc/numkit/system_solver.h"
#include "calc/numkit/zero_finder.h"

namespace {

using halvo::numkit::DNEQNF;
using halvo::numkit::DZREAL;

// A benchmark of a failing solve would measure the wrong thing.
void requireSuccess(benchmark::State& state) {
    if (halvo::numkit::lastStatus().type != 0) state.SkipWithError("solve did not converge");
}

constexpr double kIsentropic = 1.3;

// Gas-dynamic flow function q(lambda) of an ideal gas.
double flowFunction(double lambda) {
    const double k = kIsentropic;
    return lambda * std::pow((k + 1.0) / 2.0, 1.0 / (k - 1.0)) *
           std::pow(1.0 - (k - 1.0) / (k + 1.0) * lambda * lambda, 1.0 / (k - 1.0));
}

void BM_ZeroFinderFlowFunction(benchmark::State& state) {
    const double target = 0.6;
    const auto residual = [target](double lambda) { return target - flowFunction(lambda); };
    for (auto _ : state) {
        const double xguess[1] = {0.06};
        double x[1];
        int info[1];
        DZREAL(residual, 1e-6, 1e-6, 1e-4, 1e-4, 1, 100, xguess, x, info);
        benchmark::DoNotOptimize(x[0]);
        state.counters["iterations"] = info[0];
    }
    requireSuccess(state);
}
BENCHMARK(BM_ZeroFinderFlowFunction);

// Pipe inlet and end velocity coefficients with a critical exit, in the shape of the
// steam outflow equations (friction relation plus mass balance).
bool pipeSystem(std::span<const double> x, std::span<double> f) {
    const double l1 = x[0];
    const double l2 = x[1];
    const double friction = 0.8;
    f[0] = (1.0 / (l1 * l1) - 1.0 / (l2 * l2)) - std::log(l2 * l2 / (l1 * l1)) - friction;
    f[1] = flowFunction(l2) - 0.85;
    return true;
}

bool limiterSystem(std::span<const double> x, std::span<double> f) {
    double f2[2];
    pipeSystem(x.first(2), f2);
    f[0] = f2[0];
    f[1] = flowFunction(x[1]) - 0.8 * flowFunction(x[2]);
    f[2] = flowFunction(x[2]) - 0.95;
    return true;
}

void BM_SystemSolverTwoUnknowns(benchmark::State& state) {
    for (auto _ : state) {
        const double xguess[2] = {0.3, 0.5};
        double x[2];
        double fnorm;
        DNEQNF(pipeSystem, 1e-6, 2, 100, xguess, x, fnorm);
        benchmark::DoNotOptimize(x[0]);
    }
    requireSuccess(state);
}
BENCHMARK(BM_SystemSolverTwoUnknowns);

void BM_SystemSolverThreeUnknowns(benchmark::State& state) {
    for (auto _ : state) {
        const double xguess[3] = {0.3, 0.5, 0.7};
        double x[3];
        double fnorm;
        DNEQNF(limiterSystem, 1e-6, 3, 100, xguess, x, fnorm);
        benchmark::DoNotOptimize(x[0]);
    }
    requireSuccess(state);
}
BENCHMARK(BM_SystemSolverThreeUnknowns);

}  // namespace
