#include "calc/run/flashing_loop.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "calc/models/flashing_outflow.h"
#include "calc/models/global_records.h"
#include "calc/models/property_call.h"
#include "calc/numkit/system_solver.h"
#include "calc/numkit/zero_finder.h"
#include "calc/run/flashing_seeds.h"
#include "calc/run/outflow_codes.h"

namespace halvo::run {
namespace {

using models::FLOWCOM;
using models::FlowCom;
using flashing::single;

constexpr int kResidualWithLimiter = 5;
constexpr int kResidualWithoutLimiter = 6;
constexpr int kExponentResidual = 7;

// Exponent step: the seed, then (J + 1) times the seed for J = 1..10.
constexpr int kExponentAttempts = 11;
constexpr double kLowestAcceptedExponent = single(1.29f);
constexpr double kHighestExponent = 10.0;
// Search grid of starts: flow-rate factor by K1_it, vapour fraction by K2_it.
constexpr int kGridSize = 20;
constexpr double kLargestAcceptedNorm = 1e-6;
constexpr double kLowestSearchExponent = 1.2;
constexpr double kLowestSearchFraction = 0.001;
constexpr double kLowestRangeExponent = single(1.2f);
// Further starts after the grid, in the grid's steps: flow factors on to 2.5
// (K1_it up to 40), then larger exponent starts, each over the whole range of
// flow factors.
constexpr int kFurtherFlowRounds = 40;
constexpr double kFurtherExponentStarts[] = {2.0, 2.5, 3.0, 3.5};
// The last start comes from the system with the vapour fraction held: the
// fraction is bracketed between two vapour fraction rounds (K2_it 0..20,
// from 0.05) and narrowed by halving to this width. Its solve is listed as
// the flow round after the further ones.
constexpr double kHeldFractionWidth = 1e-7;
constexpr int kHeldFractionHalvings = 30;
constexpr int kHeldFractionFlowRound = kFurtherFlowRounds + 1;
// Critical pressure guess: short pipes, the friction-reduced middle, long pipes.
constexpr double kShortPipe = 10.0;
constexpr double kLongPipe = 350.0;
constexpr double kMiddleReduction = single(0.3f);
constexpr double kLongPipeFactor = single(0.7f);

struct SaturatedVolumes {
    double liquid, vapour;
};

int saturatedVolumes(double p, SaturatedVolumes& volumes) {
    const models::PropertyState liquid =
        models::waterSteam({.phase = models::kLiquid, .icode = models::kSaturationByP, .P = p}, FLOWCOM.IUNIT);
    if (liquid.IERR != 0) return liquid.IERR;
    const models::PropertyState vapour =
        models::waterSteam({.phase = models::kSteam, .icode = models::kSaturationByP, .P = p}, FLOWCOM.IUNIT);
    if (vapour.IERR != 0) return vapour.IERR;
    volumes = {liquid.V, vapour.V};
    return 0;
}

class FlashingLoop {
public:
    explicit FlashingLoop(const FlashingInput& input)
        : in_(input),
          model_(input.limiter ? models::FCNFLO5 : models::FCNFLO6),
          systemResidual_(systemResidual(model_)) {}

    FlashingOutcome run() {
        out_.flashing = true;
        models::BETACR = flashing::vapourFractionSeed(in_.DPFLASH);
        const double betaSeed = models::BETACR;
        double n = 0.0;
        if (exponentStep(n)) search(betaSeed, n);
        if (out_.code != 0) return out_;
        if (!out_.flashing) fallBack();
        return out_;
    }

private:
    // Root of FCNFLO7 from the seed and its multiples; false when none is
    // accepted (the model is then dropped) or the residual failed.
    bool exponentStep(double& n) {
        const double seed = flashing::exponentSeed(models::BETACR);
        double x = 0.0;
        for (int attempt = 0; attempt < kExponentAttempts; ++attempt) {
            if (!exponentRoot((attempt + 1) * seed, x)) return false;
            if (flashing::exponentAccepted(numkit::lastStatus(), x)) {
                n = x;
                return true;
            }
        }
        // No root to show: the message gives the seed fraction and the last
        // rejected exponent.
        dropModel(models::BETACR, x);
        return false;
    }

    // One zero-finder solve of FCNFLO7 at the vapour fraction BETACR; false
    // when the residual failed (out_.code set). The kit's status tells
    // whether the root in x stands.
    bool exponentRoot(double guess, double& x) {
        // A failed property call stops every later evaluation, so that the
        // flag survives until the loop reads it.
        bool residualFailed = false;
        const numkit::ZeroFunction residual = [&](double trial) {
            if (residualFailed) return std::numeric_limits<double>::quiet_NaN();
            const double f = models::FCNFLO7(trial);
            residualFailed = FLOWCOM.IERRF != 0;
            return f;
        };
        const SolverSettings& s = in_.settings;
        const std::array<double, 1> start{guess};
        std::array<double, 1> root{};
        std::array<int, 1> info{};
        numkit::ERSET(0, 0, 0);
        numkit::DZREAL(residual, s.ERRABS, s.ERRREL, s.EPS, s.ETA, 1, s.ITMAX, start, root, info);
        x = root[0];
        if (!residualFailed) return true;
        out_.code = outflow::reportResidualFailure(kExponentResidual);
        return false;
    }

    // The grid of starts for the system, then the further starts and the
    // held fraction's start; stops at the first accepted solve.
    void search(double betaSeed, double n) {
        const FlowCom& c = FLOWCOM;
        const double eps = models::criticalPressureRatio(n);
        const double pcr = flashing::criticalPressureGuess(c.PRES0, eps, c.LENGTH / c.DINT);
        SaturatedVolumes sat{};
        if ((out_.code = saturatedVolumes(pcr, sat)) != 0) return;
        const double vm = sat.liquid * sat.vapour / (sat.vapour - models::BETACR * (sat.vapour - sat.liquid));
        const double exitArea = in_.limiter ? c.AC * models::NBLEED : c.AC;
        const double criticalFlow = exitArea * std::sqrt(n * pcr / vm);

        if (solveFromStarts(criticalFlow, {n, 1, kGridSize})) return;
        // Every start of the grid failed. The root may lie beyond it, at more
        // flow and a larger exponent (water well below saturation): further
        // starts, with the same acceptance test, before the fallback.
        if (solveFromStarts(criticalFlow, {n, kGridSize + 1, kFurtherFlowRounds})) return;
        for (const double exponent : kFurtherExponentStarts)
            if (exponent > n && solveFromStarts(criticalFlow, {exponent, 1, kFurtherFlowRounds})) return;
        // Water still further below saturation leaves with little vapour and
        // an exponent up to 10, beyond every start so far.
        if (solveFromHeldFraction(exitArea)) return;
        // The last trial's exit pressure may lie outside the property range:
        // nothing of it is used, the node falls back at once.
        out_.notConverged = true;
        dropModel(betaSeed, n);
    }

    // Starts from one exponent: flow rounds K1_it = first..last (flow factor
    // 0.5 + 0.05 K1_it of the critical flow), each with the vapour fractions
    // of K2_it = 1..20 (0.05 + 0.045 K2_it).
    struct Starts {
        double exponent;
        int first, last;
    };

    // True when a solve from one of the starts is accepted or a residual
    // failed (out_.code set).
    bool solveFromStarts(double criticalFlow, const Starts& starts) {
        for (int k1 = starts.first; k1 <= starts.last; ++k1)
            for (int k2 = 1; k2 <= kGridSize; ++k2)
                if (solveFrom({flowFactor(k1) * criticalFlow, starts.exponent, vapourFraction(k2)}, k1, k2))
                    return true;
        return false;
    }

    // The system with the vapour fraction held: the flow and exponent that
    // satisfy F(1) and F(2), and how much drier the exit mixture of the
    // energy balance is than the homogeneous mixture of the held fraction.
    // F(3) compares the two as vapour fractions and has a pole where the exit
    // dryness passes 0, right beside the roots of water far below
    // saturation; as drynesses the excess is continuous and falls as the
    // held fraction rises, through 0 at a root of the system.
    struct HeldFraction {
        double beta = 0.0, G = 0.0, KcrMix = 0.0, drynessExcess = 0.0;
    };

    enum class Held { Solved, Unsolved, Failed };  // Failed: out_.code set

    // The held system at the vapour fraction round k2 (0.05 + 0.045 K2_it),
    // from the root of FCNFLO7 at that fraction (where the kit reports no
    // error and the root lies above 1.29) and the critical flow of that
    // exponent and fraction at the critical pressure guess.
    Held solveHeldAtRound(int k2, double exitArea, HeldFraction& point) {
        const FlowCom& c = FLOWCOM;
        const double beta = models::BETACR = vapourFraction(k2);
        double exponent = 0.0;
        if (!exponentRoot(flashing::exponentSeed(beta), exponent)) return Held::Failed;
        if (numkit::lastStatus().type != numkit::kNoError || !(exponent > kLowestAcceptedExponent))
            return Held::Unsolved;
        const double pcr = models::clampFlashingPressure(
            flashing::criticalPressureGuess(c.PRES0, models::criticalPressureRatio(exponent), c.LENGTH / c.DINT));
        SaturatedVolumes sat{};
        if ((out_.code = saturatedVolumes(pcr, sat)) != 0) return Held::Failed;
        const double vm = sat.liquid * sat.vapour / (sat.vapour - beta * (sat.vapour - sat.liquid));
        return solveHeld(beta, {exitArea * std::sqrt(exponent * pcr / vm), exponent}, point);
    }

    Held solveHeld(double beta, const std::array<double, 2>& guess, HeldFraction& point) {
        const numkit::SystemFunction held =
            systemResidual([model = model_, beta](std::span<const double> x, std::span<double> f) {
                std::array<double, 3> residuals{};
                if (!model(std::array{x[0], x[1], beta}, residuals)) return false;
                f[0] = residuals[0];
                f[1] = residuals[1];
                return true;
            });
        std::array<double, 2> x{};
        double fnorm = 0.0;
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(held, in_.settings.ERRREL, 2, in_.settings.ITMAX, guess, x, fnorm);
        if (FLOWCOM.IERRF != 0) return residualFailed();
        const numkit::KitStatus status = numkit::lastStatus();
        if (status.type == numkit::kFatal || status.type == numkit::kTerminal || !(fnorm <= kLargestAcceptedNorm))
            return Held::Unsolved;
        std::array<double, 3> residuals{};
        if (!model_(std::array{x[0], x[1], beta}, residuals)) return residualFailed();
        SaturatedVolumes sat{};
        if ((out_.code = saturatedVolumes(models::clampFlashingPressure(FLOWCOM.PRESCST), sat)) != 0)
            return Held::Failed;
        // F(3) = 1 - beta/betah, with 1/betah = (1 - x)/x r + 1 for the exit
        // dryness x and r = v'/v''.
        const double r = sat.liquid / sat.vapour;
        const double dryness = r / ((1.0 - residuals[2]) / beta - 1.0 + r);
        const double homogeneousDryness = 1.0 / ((1.0 / beta - 1.0) / r + 1.0);
        point = {beta, x[0], x[1], dryness - homogeneousDryness};
        return std::isfinite(point.drynessExcess) ? Held::Solved : Held::Unsolved;
    }

    Held residualFailed() {
        out_.code = outflow::reportResidualFailure(in_.limiter ? kResidualWithLimiter : kResidualWithoutLimiter);
        return Held::Failed;
    }

    // Brackets the held fraction at which the dryness excess passes 0
    // between two rounds, narrows it by halving (each held solve from the
    // drier end) and solves the system from the drier end. True as for
    // solveFromStarts.
    bool solveFromHeldFraction(double exitArea) {
        std::optional<HeldFraction> drier;  // the last solved round with a positive excess
        for (int k2 = 0; k2 <= kGridSize; ++k2) {
            HeldFraction point{};
            const Held held = solveHeldAtRound(k2, exitArea, point);
            if (held == Held::Failed) return true;
            if (held == Held::Unsolved) continue;
            if (point.drynessExcess > 0.0) {
                drier = point;
                continue;
            }
            if (!drier) continue;
            HeldFraction wetter = point;
            for (int halving = 0; halving < kHeldFractionHalvings && wetter.beta - drier->beta > kHeldFractionWidth;
                 ++halving) {
                HeldFraction middle{};
                const Held h = solveHeld(0.5 * (drier->beta + wetter.beta), {drier->G, drier->KcrMix}, middle);
                if (h == Held::Failed) return true;
                if (h == Held::Unsolved) break;
                (middle.drynessExcess > 0.0 ? *drier : wetter) = middle;
            }
            return solveFrom({drier->G, drier->KcrMix, drier->beta}, kHeldFractionFlowRound, k2);
        }
        return false;
    }

    static double flowFactor(int k1) { return single(0.5f + 0.05f * static_cast<float>(k1)); }
    static double vapourFraction(int k2) { return single(0.05f + 0.045f * static_cast<float>(k2)); }

    // One system solve from a start, listed as rounds k1 and k2 when it is
    // accepted. True when it is accepted or its residual failed.
    bool solveFrom(const std::array<double, 3>& guess, int k1, int k2) {
        std::array<double, 3> x{};
        double fnorm = 0.0;
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(systemResidual_, in_.settings.ERRREL, 3, in_.settings.ITMAX, guess, x, fnorm);
        if (FLOWCOM.IERRF != 0) {
            residualFailed();
            return true;
        }
        if (!flashing::solveAccepted(numkit::lastStatus(), fnorm, x[1], x[2])) return false;
        out_.K1_it = k1;
        out_.K2_it = k2;
        out_.FnormSolv = fnorm;
        accept(x);
        return true;
    }

    // The accepted solve: its unknowns, the dryness of the exit mixture and
    // the range check.
    void accept(const std::array<double, 3>& x) {
        FLOWCOM.G = x[0];
        out_.KcrMix = x[1];
        out_.BETACR = models::BETACR = x[2];
        SaturatedVolumes sat{};
        if ((out_.code = saturatedVolumes(models::clampFlashingPressure(FLOWCOM.PRESCST), sat)) != 0) return;
        out_.STMDRYCR = 1.0 / ((1.0 / out_.BETACR - 1.0) * sat.vapour / sat.liquid + 1.0);
        if (!flashing::inRange(out_.KcrMix, out_.BETACR)) dropModel(out_.BETACR, out_.KcrMix);
    }

    void dropModel(double beta, double kcrMix) {
        out_.flashing = false;
        out_.messageBetaCr = beta;
        out_.messageKcrMix = kcrMix;
    }

    // The noncompressible solution in place of the two-phase one.
    void fallBack() {
        FlowCom& c = FLOWCOM;
        const NoncompressibleSolution& s = in_.saved;
        out_.FnormSolv = 0.0;
        out_.K1_it = out_.K2_it = 0;
        c.PRESCST = c.PAMB;
        c.UC = s.UC;
        c.G = s.G;
        c.PRESC = s.PRESC;
        c.PRES1 = s.PRES1;
        c.PRES2 = s.PRES2;
        c.PRES3 = s.PRES3;
        c.PRES1ST = s.PRES1ST;
        c.PRES2ST = s.PRES2ST;
        c.PRES3ST = s.PRES3ST;
        out_.KcrMix = 0.0;
        out_.BETACR = models::BETACR = 0.0;
        out_.STMDRYCR = 0.0;
    }

    // A trial point that is not finite ends that solve as failed, before any
    // property call sees it; the search then goes on with its next start.
    template <typename Model>
    static numkit::SystemFunction systemResidual(Model model) {
        return [model](std::span<const double> x, std::span<double> f) {
            for (double value : x)
                if (!std::isfinite(value)) return false;
            return model(x, f);
        };
    }

    // The two-phase critical-flow model of the node: with or without a limiter.
    using Model = bool (*)(std::span<const double>, std::span<double>);

    const FlashingInput& in_;
    const Model model_;
    const numkit::SystemFunction systemResidual_;
    FlashingOutcome out_;
};

}  // namespace

NoncompressibleSolution keepNoncompressible(double rho0) {
    const FlowCom& c = FLOWCOM;
    return {.G = c.G,
            .UC = c.UC,
            .PRESC = c.PAMB + 0.5 * rho0 * c.UC * c.UC,
            .PRES1 = c.PRES1,
            .PRES2 = c.PRES2,
            .PRES3 = c.PRES3,
            .PRES1ST = c.PRES1ST,
            .PRES2ST = c.PRES2ST,
            .PRES3ST = c.PRES3ST};
}

FlashingOutcome solveFlashingWater(const FlashingInput& input) { return FlashingLoop(input).run(); }

namespace flashing {

double vapourFractionSeed(double DPFLASH) {
    for (const MarginBand& band : kVapourFractionSeeds)
        if (DPFLASH <= band.upper) return band.vapourFraction;
    return std::end(kVapourFractionSeeds)[-1].vapourFraction;
}

double exponentSeed(double vapourFraction) {
    for (const FractionBand& band : kExponentSeeds)
        if (vapourFraction >= band.lower) return band.exponent;
    return std::end(kExponentSeeds)[-1].exponent;
}

bool exponentAccepted(numkit::KitStatus status, double X) {
    return status.type == numkit::kNoError && status.code == 0 && X > kLowestAcceptedExponent &&
           X < kHighestExponent;
}

bool solveAccepted(numkit::KitStatus status, double FnormSolv, double KcrMix, double BETACR) {
    return status.type != numkit::kFatal && status.type != numkit::kTerminal && FnormSolv <= kLargestAcceptedNorm &&
           KcrMix > kLowestSearchExponent && KcrMix < kHighestExponent && BETACR > kLowestSearchFraction &&
           BETACR < 1.0;
}

bool inRange(double KcrMix, double BETACR) {
    return !(KcrMix < kLowestRangeExponent || KcrMix > kHighestExponent || BETACR < 0.0 || BETACR > 1.0);
}

double criticalPressureGuess(double P0, double eps, double slenderness) {
    if (slenderness <= kShortPipe) return P0 * eps;
    if (slenderness < kLongPipe) return P0 * eps * (1.0 - kMiddleReduction * (slenderness - kShortPipe) / kLongPipe);
    return kLongPipeFactor * P0 * eps;
}

}  // namespace flashing

}  // namespace halvo::run
