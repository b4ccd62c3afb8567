#include "calc/properties/if97_temperature_refinement.h"

#include <algorithm>
#include <cmath>

namespace halvo::properties::if97 {

namespace {
// The backward equations are good to about 10 mK and the zero finder of
// region 5 to its residual of 1e-4 (about a kelvin in entropy); the refined
// temperature is good to within a microkelvin, which one or two Newton steps
// usually reach.
constexpr double kRefinementTolerance = 1.0e-6;  // K
// Enough steps for bisection over the whole temperature range down to the
// tolerance, should Newton steps be refused all the way.
constexpr int kRefinementMaxSteps = 60;
// The temperatures between which the refinement looks for the state: the
// upper end of IF97, and a lower end below 0 degC that leaves room for
// slightly supercooled liquid.
constexpr double kLowestRefinedTemperature = -50.0;   // degC
constexpr double kHighestRefinedTemperature = 2000.0;  // degC
// Where a guess far outside the region's range gives a temperature at which
// the equation has no physical state, the refinement starts from a
// temperature where it has one at every pressure: cold liquid, hot steam.
constexpr double kLiquidFallbackStart = 0.0;    // degC
constexpr double kSteamFallbackStart = 2000.0;  // degC

// A state that the equation gives where it describes water or steam.
bool isPhysical(const If97State& st)
{
    return std::isfinite(st.v) && std::isfinite(st.h) && std::isfinite(st.s) &&
           std::isfinite(st.cp) && std::isfinite(st.cv) && std::isfinite(st.w) && st.v > 0.0 &&
           st.cp > 0.0;
}
}  // namespace

If97State gibbsRegionState(int region, double p, double t)
{
    if (region == 1) return if97Region1(p, t);
    return region == 5 ? if97Region5(p, t) : if97Region2(p, t);
}

// Newton iteration on T: dh/dT = cp and ds/dT = cp/T at constant pressure, so
// the quantity rises with T. The iterates keep a bracket of the state within
// the refined range: a Newton step that leaves it is replaced by bisection,
// and a step to a temperature where the equation gives no physical state is
// halved back towards the last iterate (that temperature then bounds the
// bracket). The state returned is the first whose next Newton step would be
// below the tolerance.
std::optional<If97State> refinedGibbsState(int region, double p, double target, double guess,
                                           bool byEntropy)
{
    double low = kLowestRefinedTemperature;
    double high = kHighestRefinedTemperature;
    double t = std::clamp(guess, low, high);
    If97State state = gibbsRegionState(region, p, t);
    if (!isPhysical(state)) {
        t = region == 1 ? kLiquidFallbackStart : kSteamFallbackStart;
        state = gibbsRegionState(region, p, t);
        if (!isPhysical(state)) return std::nullopt;
    }
    for (int step = 0; step < kRefinementMaxSteps; ++step) {
        const double residual = (byEntropy ? state.s : state.h) - target;
        (residual > 0.0 ? high : low) = t;
        const double slope = byEntropy ? state.cp / (t + kKelvinOffset) : state.cp;
        const double dt = residual / slope;
        if (std::fabs(dt) <= kRefinementTolerance) {
            state.t = t;
            return state;
        }
        if (high - low <= kRefinementTolerance) break;
        double next = t - dt;
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        If97State nextState = gibbsRegionState(region, p, next);
        while (!isPhysical(nextState) && std::fabs(next - t) > kRefinementTolerance) {
            (next < t ? low : high) = next;
            next = 0.5 * (next + t);
            nextState = gibbsRegionState(region, p, next);
        }
        if (!isPhysical(nextState)) break;
        t = next;
        state = nextState;
    }
    return std::nullopt;
}

}  // namespace halvo::properties::if97
