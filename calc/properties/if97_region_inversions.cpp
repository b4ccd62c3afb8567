// Region 5 by (p, h) or (p, s) and region 3 by (p, T), (p, h) or (p, s), by
// the zero finder or the system solver.
#include <cmath>
#include <optional>
#include <span>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_input_codes.h"
#include "calc/properties/if97_region3_states.h"
#include "calc/properties/if97_solve.h"
#include "calc/properties/if97_state_outputs.h"
#include "calc/properties/if97_temperature_refinement.h"
#include "calc/properties/property_records.h"

namespace halvo::properties {

namespace {
constexpr if97::ZeroFinderSettings kZeroSettings{1e-4, 1e-6, 1e-4, 1e-4, 100};
constexpr double kSystemErrrel = 1e-5;
constexpr int kSystemItmax = 100;

constexpr int kRegion5 = 5;
constexpr double kRegion5Guess = 1073.15;  // degC

constexpr double kRegion13Temperature = 350.0;  // degC, lowest temperature of region 3
// A region 3 root may lie this far outside its temperature range: the
// solver's tolerance on the temperature.
constexpr double kRegionTemperatureSlack = 0.01;  // K
constexpr int kNoGoodProgress = 3;  // the system solver's failure code

// Writes a region 3 state: V = 1/rho, then P recomputed, F, U, S, H, CP, CV, W.
void writeRegion3(const If97State& st, double& P, double& F, double& V, double& U, double& S,
                  double& H, double& CP, double& CV, double& W)
{
    V = st.v;
    writeHelmholtzState(st, P, F, U, S, H, CP, CV, W);
}

// The initial guess of the region 3 inversions: the region 2 state on the
// 2-3 boundary at the given pressure.
struct BoundaryGuess {
    double rho;
    double t;
    double v;
};

BoundaryGuess boundaryGuess(double p)
{
    const double t23 = if97B23Temperature(p);
    const double v23 = if97Region2(p, t23).v;
    return {1.0 / v23, t23, v23};
}

using Region5Residual = double (*)(const double&);
using Region3Residual = void (*)(std::span<const double>, std::span<double>, int);

// Region 5 at pressure P: T from the residual, whose target the caller has
// stored in IF97TGT, then refined on the region 5 equation (the zero finder
// stops once the relative residual is below 1e-4, a kelvin in entropy), then
// the state at (P, T). 704 when either finds no temperature.
void solveRegion5(Region5Residual residual, int inputCode, double p, double target, bool byEntropy,
                  double& T, double& G, double& V, double& U, double& S, double& H, double& CP,
                  double& CV, double& W)
{
    double t = 0.0;
    if (!if97::findZero([residual](double x) { return residual(x); }, kZeroSettings,
                        kRegion5Guess, t, kImplicitPhase, inputCode))
        return;
    const auto st = if97::refinedGibbsState(kRegion5, p, target, t, byEntropy);
    if (!st) {
        if97::reportZeroFinderFailure(kImplicitPhase, inputCode);
        return;
    }
    T = st->t;
    writeGibbsState(*st, G, V, U, S, H, CP, CV, W);
}

// A root of the region 3 system is a state of region 3 when the equation
// gives a physical state at P there, between 350 degC and the 2-3 boundary
// temperature, whose enthalpy or entropy meets the target. A root above the
// boundary temperature whose value lies below the region 2 value there is
// one in the gap that the six-digit tables leave between the two equations
// on the boundary (see the region search), and is taken as well.
std::optional<If97State> region3Root(const double (&x)[2], double p, double target,
                                     if97::StateQuantity quantity)
{
    const If97State st = if97Region3(x[0], x[1]);
    const double t23 = if97B23Temperature(p);
    const bool belowBoundary = st.t <= t23 + kRegionTemperatureSlack ||
                               quantity(st) <= quantity(if97Region2(p, t23));
    const bool inRegion = st.t >= kRegion13Temperature - kRegionTemperatureSlack && belowBoundary;
    if (!inRegion || !if97::isRegion3StateAt(st, p, if97::DensitySide::FromPressure) ||
        !(std::fabs(1.0 - target / quantity(st)) <= if97::kRegion3RootTolerance))
        return std::nullopt;
    return st;
}

// One solve of the region 3 system from start: the state, or nothing with
// the solver's failure code (0 when it converged to a root that is no state).
std::optional<If97State> solveRegion3From(Region3Residual residual, const double (&start)[2],
                                          double p, double target, if97::StateQuantity quantity,
                                          int& failure)
{
    double x[2];
    failure = if97::trySolveSystem([residual](std::span<const double> xs, std::span<double> f) {
        residual(xs, f, 2);
        return true;
    }, kSystemErrrel, kSystemItmax, start, x);
    if (failure != 0) return std::nullopt;
    return region3Root(x, p, target, quantity);
}

// Region 3: (rho, T) from the two residuals, whose targets the caller has
// stored in IF97TGT, starting at the boundary guess; where that solve fails
// or ends at no state of region 3, once more from the state that bisection
// on the isobar brackets. Then the state, or 701 to 703 (703 when the
// solver converged to no state).
void solveRegion3(Region3Residual residual, int inputCode, const BoundaryGuess& guess,
                  double target, if97::StateQuantity quantity, double& P, double& T, double& F,
                  double& V, double& U, double& S, double& H, double& CP, double& CV, double& W)
{
    const double p = P;
    int failure = 0;
    auto st = solveRegion3From(residual, {guess.rho, guess.t}, p, target, quantity, failure);
    if (!st) {
        if (const auto bracketed = if97::region3StateByBisection(p, target, quantity)) {
            int retryFailure = 0;
            st = solveRegion3From(residual, {1.0 / bracketed->v, bracketed->t}, p, target,
                                  quantity, retryFailure);
            if (retryFailure != 0) failure = retryFailure;
        }
    }
    if (!st) {
        if97::reportSystemSolverFailure(failure != 0 ? failure : kNoGoodProgress, kImplicitPhase,
                                        inputCode);
        return;
    }
    T = st->t;
    writeRegion3(*st, P, F, V, U, S, H, CP, CV, W);
}
}  // namespace

double IF97T5PHF(const double& t)
{
    return 1.0 - IF97TGT.t5ph.h / if97Region5(IF97TGT.t5ph.p, t).h;
}

double IF97T5PSF(const double& t)
{
    return 1.0 - IF97TGT.t5ps.s / if97Region5(IF97TGT.t5ps.p, t).s;
}

double IF97R3PTF(const double& rho)
{
    return 1.0 - IF97TGT.r3pt.p / if97Region3(rho, IF97TGT.r3pt.t).p;
}

void IF97R3PHF(std::span<const double> x, std::span<double> f, int /*n*/)
{
    const If97State st = if97Region3(x[0], x[1]);
    f[0] = 1.0 - IF97TGT.r3ph.p / st.p;
    f[1] = 1.0 - IF97TGT.r3ph.h / st.h;
}

void IF97R3PSF(std::span<const double> x, std::span<double> f, int /*n*/)
{
    const If97State st = if97Region3(x[0], x[1]);
    f[0] = 1.0 - IF97TGT.r3ps.p / st.p;
    f[1] = 1.0 - IF97TGT.r3ps.s / st.s;
}

void IF97T5PH(const double& P, double& H, double& T, double& G, double& /*F*/, double& V,
              double& U, double& S, double& CP, double& CV, double& W)
{
    IF97TGT.t5ph = {P, H};
    solveRegion5(IF97T5PHF, kInputCodePH, P, H, false, T, G, V, U, S, H, CP, CV, W);
}

void IF97T5PS(const double& P, double& S, double& T, double& G, double& /*F*/, double& V,
              double& U, double& H, double& CP, double& CV, double& W)
{
    IF97TGT.t5ps = {P, S};
    solveRegion5(IF97T5PSF, kInputCodePS, P, S, true, T, G, V, U, S, H, CP, CV, W);
}

void IF97R3PT(double& P, const double& T, double& /*G*/, double& F, double& V, double& U,
              double& S, double& H, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    // From the boundary density first; where that root is no state of
    // region 3 at (P, T), from the liquid density at 350 degC.
    auto st = if97::region3StateFrom(P, T, guess.rho, if97::DensitySide::FromPressure);
    if (!st)
        st = if97::region3StateFrom(P, T, if97::region3LiquidStartDensity(P),
                                    if97::DensitySide::FromPressure);
    if (!st) {
        if97::reportZeroFinderFailure(kImplicitPhase, kInputCodePT);
        return;
    }
    writeRegion3(*st, P, F, V, U, S, H, CP, CV, W);
}

void IF97R3PH(double& P, double& H, double& T, double& /*G*/, double& F, double& V, double& U,
              double& S, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    IF97TGT.r3ph = {P, H};
    solveRegion3(IF97R3PHF, kInputCodePH, guess, H, if97::enthalpyOf, P, T, F, V, U, S, H, CP, CV, W);
}

void IF97R3PS(double& P, double& S, double& T, double& /*G*/, double& F, double& V, double& U,
              double& H, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    IF97TGT.r3ps = {P, S};
    solveRegion3(IF97R3PSF, kInputCodePS, guess, S, if97::entropyOf, P, T, F, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
