#include "calc/properties/if97_region3_states.h"

#include <cmath>

#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_solve.h"
#include "calc/properties/property_records.h"

namespace halvo::properties::if97 {

namespace {
constexpr ZeroFinderSettings kDensitySettings{1e-4, 1e-6, 1e-4, 1e-4, 100};

constexpr double kCriticalTemperatureCelsius = kCriticalTemperature - kKelvinOffset;
constexpr double kRegion13Temperature = 350.0;  // degC

// Newton steps on p3(rho, T) = p at fixed T take the zero finder's root,
// which meets the pressure only to 1e-4 (near the critical point that is
// most of a percent in density), on to the rounding level of the equation:
// until the pressure is met to this relative residual or a step changes the
// density by less than this fraction of it. Two or three steps usually do;
// the limit leaves room for the slow convergence at the critical point.
constexpr double kPolishedPressureResidual = 1e-13;
constexpr double kPolishedDensityStep = 1e-12;
constexpr int kMaxPolishSteps = 50;

// Bisection on an isobar stops when the temperature interval is this narrow;
// the system solver takes the state on from there.
constexpr double kBisectionWidth = 1e-2;  // K
constexpr int kMaxBisections = 60;

bool isFinite(const If97State& st)
{
    return std::isfinite(st.p) && std::isfinite(st.v) && std::isfinite(st.h) &&
           std::isfinite(st.s) && std::isfinite(st.cp) && std::isfinite(st.cv) &&
           std::isfinite(st.w);
}

bool onSide(const If97State& st, double p, DensitySide side)
{
    if (st.t >= kCriticalTemperatureCelsius) return true;
    const bool liquid = 1.0 / st.v > kCriticalDensity;
    switch (side) {
        case DensitySide::Liquid: return liquid;
        case DensitySide::Vapour: return !liquid;
        case DensitySide::FromPressure: break;
    }
    return liquid == (p >= if97SaturationPressure(st.t));
}

// The root of p3(rho, t) = p that Newton's method reaches from rho, at the
// rounding level of the equation; nothing when an iterate is not
// mechanically stable (the step would lead away from the root, as from a
// density next to a spinodal whose pressure stays short of p) or the steps
// do not settle within the limit.
std::optional<If97State> polishedDensityRoot(double p, double t, double rho)
{
    bool settled = false;
    for (int step = 0; step <= kMaxPolishSteps; ++step) {
        const If97State st = if97Region3(rho, t);
        if (!isFinite(st) || !(st.drhodpAtConstantTemperature > 0.0)) return std::nullopt;
        const double residual = p - st.p;
        if (settled || std::fabs(residual) <= kPolishedPressureResidual * p) return st;
        const double change = residual * st.drhodpAtConstantTemperature;
        rho += change;
        if (!(rho > 0.0)) return std::nullopt;
        settled = std::fabs(change) <= kPolishedDensityStep * rho;
    }
    return std::nullopt;
}
}  // namespace

bool isRegion3StateAt(const If97State& st, double p, DensitySide side)
{
    return isFinite(st) && st.v > 0.0 && st.cp > 0.0 && st.drhodpAtConstantTemperature > 0.0 &&
           std::fabs(1.0 - p / st.p) <= kRegion3RootTolerance && onSide(st, p, side);
}

double region3VapourStartDensity(double p)
{
    return 1.0 / if97Region2(p, if97B23Temperature(p)).v;
}

double region3LiquidStartDensity(double p)
{
    return 1.0 / if97Region1(p, kRegion13Temperature).v;
}

namespace {
// Whether a density that the zero finder leaves is taken on to the root, or
// taken as found (within the root tolerance of the pressure).
enum class Root { Polished, AsFound };

std::optional<If97State> stateFrom(double p, double t, double rhoStart, DensitySide side,
                                   Root root)
{
    IF97TGT.r3pt = {p, t};
    double rho = 0.0;
    if (!tryFindZero([](double x) { return IF97R3PTF(x); }, kDensitySettings, rhoStart, rho))
        return std::nullopt;
    const auto st = root == Root::Polished ? polishedDensityRoot(p, t, rho)
                                           : std::optional<If97State>(if97Region3(rho, t));
    if (!st || !isRegion3StateAt(*st, p, side)) return std::nullopt;
    return st;
}

std::optional<If97State> stateAt(double p, double t, DensitySide side, Root root)
{
    if (auto st = stateFrom(p, t, region3VapourStartDensity(p), side, root)) return st;
    return stateFrom(p, t, region3LiquidStartDensity(p), side, root);
}

// The saturated state of one side: the root at the saturation temperature.
// Within about 0.1 MPa below the critical pressure the isotherm of that
// temperature stays just short of the pressure on the vapour side (the
// six-digit region 3 equation's own saturation line lies a little off the
// saturation equation's); where it comes within the root tolerance, the
// density of its nearest approach stands for the vapour end of the isobar's
// two-phase step.
std::optional<If97State> saturatedState(double p, double tSat, DensitySide side)
{
    if (auto st = stateAt(p, tSat, side, Root::Polished)) return st;
    return stateAt(p, tSat, side, Root::AsFound);
}
}  // namespace

std::optional<If97State> region3StateFrom(double p, double t, double rhoStart, DensitySide side)
{
    return stateFrom(p, t, rhoStart, side, Root::Polished);
}

std::optional<If97State> region3StateAt(double p, double t, DensitySide side)
{
    return stateAt(p, t, side, Root::Polished);
}

std::optional<Region3Saturation> region3Saturation(double p)
{
    const double tSat = if97SaturationTemperature(p);
    const auto liquid = saturatedState(p, tSat, DensitySide::Liquid);
    if (!liquid) return std::nullopt;
    const auto vapour = saturatedState(p, tSat, DensitySide::Vapour);
    if (!vapour) return std::nullopt;
    return Region3Saturation{*liquid, *vapour};
}

double enthalpyOf(const If97State& st) { return st.h; }
double entropyOf(const If97State& st) { return st.s; }

std::optional<If97State> region3StateByBisection(double p, double target, StateQuantity quantity)
{
    auto low = region3StateAt(p, kRegion13Temperature, DensitySide::FromPressure);
    auto high = region3StateAt(p, if97B23Temperature(p), DensitySide::FromPressure);
    if (!low || !high || target < quantity(*low) || target > quantity(*high)) return std::nullopt;
    for (int i = 0; i < kMaxBisections && high->t - low->t > kBisectionWidth; ++i) {
        // From the density midway between the ends first: the two ends lie
        // on one branch of the isobar except across its step.
        const double t = 0.5 * (low->t + high->t);
        auto middle = region3StateFrom(p, t, 0.5 * (1.0 / low->v + 1.0 / high->v),
                                       DensitySide::FromPressure);
        if (!middle) middle = region3StateAt(p, t, DensitySide::FromPressure);
        if (!middle) return std::nullopt;
        (quantity(*middle) < target ? low : high) = middle;
    }
    return std::fabs(quantity(*low) - target) <= std::fabs(quantity(*high) - target) ? low : high;
}

}  // namespace halvo::properties::if97
