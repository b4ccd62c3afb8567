// Region 5 by (p, h) or (p, s) and region 3 by (p, T), (p, h) or (p, s), by
// the zero finder or the system solver.
#include <span>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_inversions.h"
#include "calc/properties/if97_solve.h"
#include "calc/properties/property_records.h"

namespace halvo::properties {

namespace {
constexpr int kImplicitPhase = 0;
constexpr int kInputCodePT = 21;
constexpr int kInputCodePS = 24;
constexpr int kInputCodePH = 25;

constexpr if97::ZeroFinderSettings kZeroSettings{1e-4, 1e-6, 1e-4, 1e-4, 100};
constexpr double kSystemErrrel = 1e-5;
constexpr int kSystemItmax = 100;

constexpr double kRegion5Guess = 1073.15;  // degC

// Writes a region 5 state except its free Helmholtz energy.
void writeRegion5(const If97State& st, double& G, double& V, double& U, double& S, double& H,
                  double& CP, double& CV, double& W)
{
    G = st.g;
    V = st.v;
    U = st.u;
    S = st.s;
    H = st.h;
    CP = st.cp;
    CV = st.cv;
    W = st.w;
}

// Writes a region 3 state: P recomputed, F, U, S, H, CP, CV, W, V = 1/rho.
void writeRegion3(const If97State& st, double& P, double& F, double& V, double& U, double& S,
                  double& H, double& CP, double& CV, double& W)
{
    P = st.p;
    F = st.f;
    V = st.v;
    U = st.u;
    S = st.s;
    H = st.h;
    CP = st.cp;
    CV = st.cv;
    W = st.w;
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

bool systemResidual(void (*residual)(std::span<const double>, std::span<double>, int),
                    std::span<const double> x, std::span<double> f)
{
    residual(x, f, 2);
    return true;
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
    double t = 0.0;
    if (!if97::findZero([](double x) { return IF97T5PHF(x); }, kZeroSettings, kRegion5Guess, t,
                        kImplicitPhase, kInputCodePH))
        return;
    T = t;
    writeRegion5(if97Region5(P, t), G, V, U, S, H, CP, CV, W);
}

void IF97T5PS(const double& P, double& S, double& T, double& G, double& /*F*/, double& V,
              double& U, double& H, double& CP, double& CV, double& W)
{
    IF97TGT.t5ps = {P, S};
    double t = 0.0;
    if (!if97::findZero([](double x) { return IF97T5PSF(x); }, kZeroSettings, kRegion5Guess, t,
                        kImplicitPhase, kInputCodePS))
        return;
    T = t;
    writeRegion5(if97Region5(P, t), G, V, U, S, H, CP, CV, W);
}

void IF97R3PT(double& P, const double& T, double& /*G*/, double& F, double& V, double& U,
              double& S, double& H, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    IF97TGT.r3pt = {P, T};
    double rho = 0.0;
    if (!if97::findZero([](double x) { return IF97R3PTF(x); }, kZeroSettings, guess.rho, rho,
                        kImplicitPhase, kInputCodePT))
        return;
    writeRegion3(if97Region3(rho, T), P, F, V, U, S, H, CP, CV, W);
}

void IF97R3PH(double& P, double& H, double& T, double& /*G*/, double& F, double& V, double& U,
              double& S, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    IF97TGT.r3ph = {P, H};
    double x[2];
    if (!if97::solveSystem([](std::span<const double> xs, std::span<double> f) {
            return systemResidual(IF97R3PHF, xs, f);
        }, kSystemErrrel, kSystemItmax, {guess.rho, guess.t}, x, kImplicitPhase, kInputCodePH))
        return;
    T = x[1];
    writeRegion3(if97Region3(x[0], x[1]), P, F, V, U, S, H, CP, CV, W);
}

void IF97R3PS(double& P, double& S, double& T, double& /*G*/, double& F, double& V, double& U,
              double& H, double& CP, double& CV, double& W)
{
    const BoundaryGuess guess = boundaryGuess(P);
    V = guess.v;
    IF97TGT.r3ps = {P, S};
    double x[2];
    if (!if97::solveSystem([](std::span<const double> xs, std::span<double> f) {
            return systemResidual(IF97R3PSF, xs, f);
        }, kSystemErrrel, kSystemItmax, {guess.rho, guess.t}, x, kImplicitPhase, kInputCodePS))
        return;
    T = x[1];
    writeRegion3(if97Region3(x[0], x[1]), P, F, V, U, S, H, CP, CV, W);
}

}  // namespace halvo::properties
