// Cost of one WATERSTEAMPROP state in the forms the models use.
#include <benchmark/benchmark.h>

#include "calc/properties/water_steam_prop.h"

namespace {

using halvo::properties::WATERSTEAMPROP;

struct Inputs {
    int phase;
    int icode;
    double p;       // Pa
    double second;  // T degC, S J/(kg K) or H J/kg as the code names it
    int itrans;
};

void runState(benchmark::State& state, Inputs in) {
    const int unit = 0;  // not open: no message text
    double x = 0, p = in.p, t = 0, g = 0, f = 0, v = 0, u = 0, s = 0, h = 0, cp = 0, cv = 0, w = 0;
    double visc = 0, cond = 0, sigma = 0;
    int ierr = 0;
    for (auto _ : state) {
        p = in.p;
        if (in.icode == 21) t = in.second;
        if (in.icode == 24) s = in.second;
        if (in.icode == 25) h = in.second;
        WATERSTEAMPROP(in.phase, in.icode, x, p, t, g, f, v, u, s, h, cp, cv, w, in.itrans, visc, cond, sigma,
                       ierr, unit);
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(visc);
    }
    if (ierr != 0) state.SkipWithError("property call failed");
}

}  // namespace

BENCHMARK_CAPTURE(runState, pt_region1, Inputs{1, 21, 10.0e6, 150.0, 0});
BENCHMARK_CAPTURE(runState, pt_region2, Inputs{2, 21, 1.0e6, 300.0, 0});
BENCHMARK_CAPTURE(runState, pt_region1_transport, Inputs{1, 21, 10.0e6, 150.0, 1});
BENCHMARK_CAPTURE(runState, pt_region2_transport, Inputs{2, 21, 1.0e6, 300.0, 1});
BENCHMARK_CAPTURE(runState, ph_region1, Inputs{1, 25, 10.0e6, 640.0e3, 0});
BENCHMARK_CAPTURE(runState, ph_region2, Inputs{2, 25, 1.0e6, 3.05e6, 0});
BENCHMARK_CAPTURE(runState, ps_region1, Inputs{1, 24, 10.0e6, 1830.0, 0});
BENCHMARK_CAPTURE(runState, ps_region2, Inputs{2, 24, 1.0e6, 7120.0, 0});
BENCHMARK_CAPTURE(runState, ps_steam_near_critical, Inputs{2, 24, 20.0e6, 5000.0, 0});
BENCHMARK_CAPTURE(runState, saturation_by_pressure, Inputs{2, 2, 1.0e6, 0.0, 0});
// The implicit phase in region 3: by (P,T) from the boundary start, and by
// (P,h) and (P,s) where the boundary start ends at no state and the solve
// starts again from the bracketed state.
BENCHMARK_CAPTURE(runState, pt_region3_implicit, Inputs{0, 21, 30.0e6, 400.0, 0});
BENCHMARK_CAPTURE(runState, ph_region3_implicit, Inputs{0, 25, 60.0e6, 2.4e6, 0});
BENCHMARK_CAPTURE(runState, pt_region3_implicit_liquid_retry, Inputs{0, 21, 70.67e6, 350.000167, 0});
BENCHMARK_CAPTURE(runState, ph_region3_implicit_retry, Inputs{0, 25, 27239008.3, 1731982.03, 0});
BENCHMARK_CAPTURE(runState, ps_region3_implicit_retry, Inputs{0, 24, 28147692.2, 3656.77128, 0});
// Region 5 by (P,s): the zero finder's temperature refined on the equation.
BENCHMARK_CAPTURE(runState, ps_region5_implicit, Inputs{0, 24, 96961.58, 11563.652, 0});
