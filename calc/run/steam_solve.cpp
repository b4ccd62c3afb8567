#include "calc/run/steam_solve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "calc/models/agggf.h"
#include "calc/models/fanno_relation.h"
#include "calc/models/global_records.h"
#include "calc/models/limiter_relation.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/steam_outflow.h"
#include "calc/numkit/kit_status.h"
#include "calc/numkit/system_solver.h"
#include "calc/run/outflow_codes.h"

namespace halvo::run {
namespace {

using models::FLOWCOM;
using Point = std::array<double, 3>;

// The residuals are relative balances, of order one at the seeds. A sum of
// squares of at most 1e-16 (residuals of at most 1e-8) is the level of a
// root whatever the solver says of its end: solves that stall at a double
// root (an exit of the pipe's area) end at 1e-31, solves that reach the
// root in the last calls of a small iteration limit at 1e-24.
constexpr double kRootResidualNorm = 1e-16;

// How near a root a solve that the solver takes for converged has ended
// cannot be read from the size of its residuals: on short lines with a small
// opening the friction balance is the difference of two nearly equal terms,
// and an end 3e-8 from the root has squared residuals of up to 0.3. A polish
// from the end at a tight tolerance finds the root; the end is a solution
// where it lies within ERRREL of that root in the solver's own measure, the
// relative error of the scaled unknowns. A polish starts at most a few
// evaluations from its root; one that makes no progress from the end finds
// none there.
constexpr double kPolishTolerance = 1e-12;
constexpr int kPolishEvaluations = 100;

// The line is subsonic up to its critical exit. The friction and continuity
// balances also hold on their supersonic branch, so a solve can end at a
// root with a supersonic pipe end or opening, whose flow is not the line's:
// a coefficient above one is that branch. Only where the continuity asks
// for a sonic pipe end do the two branches meet in a double root, at which a
// solve ends up to 0.5 % above one.
constexpr double kLargestSonicCoefficient = 1.05;

// The pipe end is sonic at the root where its continuity asks for a flow
// function at least that of this coefficient (the one from which AGGGF's
// subsonic inverse returns exactly one).
constexpr double kSonicPipeEnd = 0.999;

// Evaluations of the friction parameter for a start from the Fanno
// relation: it depends on the flow only through the Reynolds number, which
// the second evaluation takes from the first start.
constexpr int kFannoEvaluations = 2;

// The kit's codes of a fatal system solve.
constexpr int kIterationLimit = 1;  // the iteration limit was reached
constexpr int kErrRelTooSmall = 2;  // the tolerance cannot be met
constexpr int kNoProgress = 3;      // no good progress

constexpr int kWithLimiter = 1;
constexpr int kWithoutLimiter = 2;

// How one solve ended.
struct Attempt {
    bool residualFailed = false;  // a call inside the residual failed (its code in IERRF)
    numkit::KitStatus status;
    Point lambda{};
    double fnorm = 0.0;
    std::optional<Point> rejected;  // the last trial point outside the functions' domain
    bool atRoot = false;            // a root of the model lies within ERRREL of lambda
};

class SteamSolver {
public:
    SteamSolver(const SolverSettings& settings, bool limiter, double k)
        : settings_(settings),
          limiter_(limiter),
          k_(k),
          n_(limiter ? 3 : 2),
          model_(limiter ? numkit::SystemFunction(models::FCNFLO1) : numkit::SystemFunction(models::FCNFLO2)),
          lambdaMax_(models::lambdaMaxOf(k)) {}

    // The model's seeds first, where they could be formed; a solve that ends
    // away from a root goes on to the line's further start. A solution of the
    // seeds whose residuals are not small gives way to one of the further
    // start whose residuals are. A failure of both reports the first. A
    // limiter line whose opening cannot feed its exits (no opening
    // coefficient from the limiter's areas), or whose opening passes more
    // than a sonic pipe end delivers (the continuity up to it asks for
    // q(lambda2) above one), has no root: its critical section moves into
    // the line, the pipe end before the opening.
    SteamSolution solve(const std::optional<Point>& seeds) {
        std::optional<double> opening;
        if (limiter_) {
            opening = models::limiterOpeningCoefficient(FLOWCOM.A3 / (FLOWCOM.AC * models::NBLEED), k_);
            const double pipeEndFlow = models::AGGGF(opening.value_or(1.0), k_, 6) * FLOWCOM.A3 / FLOWCOM.A2;
            if (pipeEndFlow > 1.0) return critical(criticalPipeEnd(seeds));
            largestCoefficient_ = largestCoefficientOf(pipeEndFlow);
            if (!opening) return critical(criticalOpening(seeds));
        } else {
            largestCoefficient_ = largestCoefficientOf(FLOWCOM.AC / FLOWCOM.A2);
        }
        std::optional<Attempt> first;
        if (seeds) {
            first = attempt(*seeds);
            if (first->residualFailed) return residualFailure();
            if (first->atRoot && smallResiduals(first->fnorm)) return solution(*first);
        }
        const std::optional<SteamSolution> further =
            limiter_ ? limiterStart(seeds, *opening) : seeds ? fannoStart(*seeds) : std::nullopt;
        const bool firstAtRoot = first && first->atRoot;
        if (further && (further->code != 0 || !firstAtRoot || smallResiduals(further->fnorm))) return *further;
        if (firstAtRoot) return solution(*first);
        return first ? failure(*first) : written(outflow::kSolverNoRootText, outflow::kSolverNoRoot);
    }

private:
    // A trial point past lambdaMax lies outside the gas-dynamic functions:
    // the solver takes it as a failed step, as a residual that is not a
    // number, and goes on from its last iterate.
    bool residual(std::span<const double> x, std::span<double> f) {
        lastEvaluated_.reset();
        if (std::any_of(x.begin(), x.end(), [this](double lambda) { return lambda > lambdaMax_; })) {
            Point point{};
            std::copy(x.begin(), x.end(), point.begin());
            rejected_ = point;
            std::fill(f.begin(), f.end(), std::numeric_limits<double>::quiet_NaN());
            return true;
        }
        Point point{};
        std::copy(x.begin(), x.end(), point.begin());
        lastEvaluated_ = point;
        return model_(x, f);
    }

    // The largest velocity coefficient of a solution on the subsonic branch,
    // for a pipe end whose continuity asks for the flow function
    // pipeEndFlow <= 1.
    double largestCoefficientOf(double pipeEndFlow) const {
        const bool sonic = pipeEndFlow >= models::AGGGF(kSonicPipeEnd, k_, 6);
        return sonic ? kLargestSonicCoefficient : 1.0;
    }

    bool subsonic(std::span<const double> lambda) const {
        return std::all_of(lambda.begin(), lambda.end(), [this](double l) { return l <= largestCoefficient_; });
    }

    // One solve of the model from the guess.
    Attempt attempt(const Point& guess) {
        const numkit::SystemFunction function = [this](std::span<const double> x, std::span<double> f) {
            return residual(x, f);
        };
        return solved(function, n_, guess);
    }

    Attempt solved(const numkit::SystemFunction& function, int n, const Point& guess) {
        rejected_.reset();
        Attempt a;
        const auto size = static_cast<std::size_t>(n);
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(function, settings_.ERRREL, n, settings_.ITMAX, std::span(guess).first(size),
                       std::span(a.lambda).first(size), a.fnorm);
        a.residualFailed = FLOWCOM.IERRF != 0;
        a.status = numkit::lastStatus();
        a.rejected = rejected_;
        a.atRoot = !a.residualFailed && subsonic(std::span(a.lambda).first(size)) && reachedRoot(function, n, a);
        return a;
    }

    // The residuals of a solution that is at the level of a root, or of a
    // converged one at most ERRREL.
    bool smallResiduals(double fnorm) const { return fnorm <= kRootResidualNorm || fnorm <= settings_.ERRREL; }

    // Whether the solve ended at a solution: its residuals at the level of a
    // root, or a converged end with a root within ERRREL of it.
    bool reachedRoot(const numkit::SystemFunction& function, int n, const Attempt& a) {
        if (a.fnorm <= kRootResidualNorm) return true;
        if (a.status.type != numkit::kNoError) return false;
        const auto size = static_cast<std::size_t>(n);
        Point root{};
        Point scale{};
        double fnorm = 0.0;
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(function, kPolishTolerance, n, kPolishEvaluations, std::span(a.lambda).first(size),
                       std::span(root).first(size), fnorm, std::span(scale).first(size));
        const bool polished = FLOWCOM.IERRF == 0 &&
                              (numkit::lastStatus().type == numkit::kNoError || fnorm <= kRootResidualNorm);
        FLOWCOM.IERRF = 0;
        return polished && scaledDistance(root, a.lambda, scale, size) <= settings_.ERRREL;
    }

    // |D (end - root)| / |D root|: the relative error of the end that the
    // solver's convergence test bounds.
    static double scaledDistance(const Point& root, const Point& end, const Point& scale, std::size_t size) {
        double error = 0.0;
        double length = 0.0;
        for (std::size_t i = 0; i < size; ++i) {
            error += std::pow(scale[i] * (end[i] - root[i]), 2);
            length += std::pow(scale[i] * root[i], 2);
        }
        return std::sqrt(error / length);
    }

    // Without a limiter, where friction is kept: the inlet's coefficient from
    // the Fanno relation with the pipe end at the critical exit's continuity
    // coefficient, the pipe end's seed kept. Its solution counts as the
    // seeds' would, also where the choked exit lies below ambient pressure
    // (the thrust results then bound that exit).
    std::optional<SteamSolution> fannoStart(const Point& seeds) {
        if (models::STEAMCOM.ARATIO < models::kFrictionAreaRatio) return std::nullopt;
        const double pipeEnd = models::AGGGF(FLOWCOM.AC / FLOWCOM.A1, k_, 16);
        if (models::AGGGFCOM.IERRA != 0) return std::nullopt;
        Point start = seeds;
        if (!fannoInlet(pipeEnd, start[0])) return residualFailure();
        const Attempt fanno = attempt(start);
        if (fanno.residualFailed) return residualFailure();
        if (fanno.atRoot) return solution(fanno);
        return std::nullopt;
    }

    // With a limiter: the opening's coefficient from the limiter's areas, the
    // pipe end's from the continuity up to the opening, the inlet's from the
    // Fanno relation.
    std::optional<SteamSolution> limiterStart(const std::optional<Point>& seeds, double opening) {
        std::optional<Point> start = behindOpening(seeds, opening);
        if (!start) return std::nullopt;
        if (!limiterInlet((*start)[1], (*start)[0])) return residualFailure();
        const Attempt limited = attempt(*start);
        if (limited.residualFailed) return residualFailure();
        if (limited.atRoot) return solution(limited);
        return std::nullopt;
    }

    // A start with the opening at lambda3 and the pipe end from the
    // continuity up to it; the inlet's first guess is its seed, or the pipe
    // end's coefficient where the line has no seeds.
    std::optional<Point> behindOpening(const std::optional<Point>& seeds, double lambda3) const {
        Point start = seeds.value_or(Point{});
        start[2] = lambda3;
        if (!pipeEndBehindOpening(start[2], start[1])) return std::nullopt;
        if (!seeds) start[0] = start[1];
        return start;
    }

    // A critical section's solution, or the failure of a line without one.
    SteamSolution critical(const std::optional<SteamSolution>& solved) const {
        return solved ? *solved : written(outflow::kSolverNoRootText, outflow::kSolverNoRoot);
    }

    // The rupture opening as the critical section (lambda3 = 1), the pipe end
    // from the continuity up to it.
    std::optional<SteamSolution> criticalOpening(const std::optional<Point>& seeds) {
        const std::optional<Point> start = behindOpening(seeds, 1.0);
        if (!start) return std::nullopt;
        return criticalSection(CriticalSection::Opening, *start);
    }

    // The pipe end as the critical section (lambda2 = 1) behind an opening
    // larger than the bore, the opening's coefficient from the continuity
    // up to it; the inlet's first guess as behind an opening.
    std::optional<SteamSolution> criticalPipeEnd(const std::optional<Point>& seeds) {
        Point start = seeds.value_or(Point{1.0, 1.0, 1.0});
        start[1] = 1.0;
        start[2] = models::AGGGF(FLOWCOM.A2 / FLOWCOM.A3, k_, 16);
        if (models::AGGGFCOM.IERRA != 0) return std::nullopt;
        return criticalSection(CriticalSection::PipeEnd, start);
    }

    // The solution with a critical section inside the line, its coefficient
    // held at one: the pipe friction and the continuity from the pipe end to
    // the opening solved for the other two from the start, the inlet's
    // coefficient from the Fanno relation; the exits pass that flow below
    // the balance of the model.
    std::optional<SteamSolution> criticalSection(CriticalSection section, Point start) {
        const std::size_t held = section == CriticalSection::Opening ? 2 : 1;
        const std::size_t other = 3 - held;
        const auto withHeld = [held, other](std::span<const double> x) {
            Point point{};
            point[0] = x[0];
            point[other] = x[1];
            point[held] = 1.0;
            return point;
        };
        if (!limiterInlet(start[1], start[0])) return residualFailure();
        const numkit::SystemFunction pipeToOpening = [this, &withHeld](std::span<const double> x,
                                                                       std::span<double> f) {
            Point all{};
            if (!residual(withHeld(x), all)) return false;
            f[0] = all[0];
            f[1] = all[2];
            return true;
        };
        Attempt a = solved(pipeToOpening, 2, {start[0], start[other], 0.0});
        if (a.residualFailed) return residualFailure();
        if (!a.atRoot) return std::nullopt;
        a.lambda = withHeld(a.lambda);
        SteamSolution s = solution(a);
        s.critical = section;
        return s;
    }

    // The pipe end's coefficient from the continuity up to an opening of
    // coefficient lambda3; false where that flow would need a supersonic
    // pipe end (an opening larger than the bore).
    bool pipeEndBehindOpening(double lambda3, double& lambda2) const {
        const double ratio = models::AGGGF(lambda3, k_, 6) * FLOWCOM.A3 / FLOWCOM.A2;
        if (models::AGGGFCOM.IERRA != 0 || ratio > 1.0) return false;
        lambda2 = models::AGGGF(ratio, k_, 16);
        return models::AGGGFCOM.IERRA == 0;
    }

    // The limiter line's inlet coefficient: equal to the pipe end's where
    // friction is dropped, from the Fanno relation otherwise.
    bool limiterInlet(double pipeEnd, double& lambda1) {
        if (models::STEAMCOM.ARATIO < models::kFrictionAreaRatio) {
            lambda1 = pipeEnd;
            return true;
        }
        return fannoInlet(pipeEnd, lambda1);
    }

    // The inlet coefficient of the Fanno relation from the pipe end's
    // coefficient, lambda1 holding the first guess; false after a failed
    // property call (its code in IERRF).
    bool fannoInlet(double pipeEnd, double& lambda1) {
        for (int i = 0; i < kFannoEvaluations; ++i) {
            double parameter = 0.0;
            if (!models::frictionParameter(std::array{lambda1, pipeEnd}, parameter)) return false;
            lambda1 = models::fannoInletCoefficient(parameter, pipeEnd);
        }
        return true;
    }

    // The solver's last evaluation may have been a trial point beside the
    // solution (a step it refused, a difference of its Jacobian) or the
    // polish: the listed values are those of the model at the solution.
    SteamSolution solution(const Attempt& a) {
        if (lastEvaluated_ != a.lambda) {
            Point f{};
            model_(std::span(a.lambda).first(static_cast<std::size_t>(n_)),
                   std::span(f).first(static_cast<std::size_t>(n_)));
            lastEvaluated_ = a.lambda;
        }
        return {0, a.lambda, a.fnorm};
    }

    SteamSolution residualFailure() const {
        return {outflow::reportResidualFailure(limiter_ ? kWithLimiter : kWithoutLimiter), {}, 0.0};
    }

    // The failure of a solve away from a root: the solver's code where it
    // gave up; for a solve that could not leave the functions' domain the
    // gas-dynamic error of its last rejected point, as the model reports it
    // there; otherwise (the solver took its end for converged) no root.
    SteamSolution failure(const Attempt& a) {
        const bool fatal = a.status.type == numkit::kFatal;
        if (fatal && a.status.code == kIterationLimit)
            return written(outflow::kSolverIterationsText, outflow::kSolverIterations);
        if (fatal && a.status.code == kErrRelTooSmall) return written(outflow::kSolverErrRelText, outflow::kSolverErrRel);
        if (fatal && a.status.code == kNoProgress)
            return written(outflow::kSolverNoProgressText, outflow::kSolverNoProgress);
        if (fatal && a.rejected) {
            Point f{};
            model_(std::span(*a.rejected).first(static_cast<std::size_t>(n_)),
                   std::span(f).first(static_cast<std::size_t>(n_)));
            return residualFailure();
        }
        return written(outflow::kSolverNoRootText, outflow::kSolverNoRoot);
    }

    static SteamSolution written(std::string_view text, int code) {
        io::units().writeLine(kErrorUnit, text);
        return {code, {}, 0.0};
    }

    const SolverSettings& settings_;
    bool limiter_;
    double k_;
    int n_;
    numkit::SystemFunction model_;
    double lambdaMax_;
    std::optional<Point> rejected_;
    double largestCoefficient_ = kLargestSonicCoefficient;
    std::optional<Point> lastEvaluated_;  // the point of the model's last evaluation
};

}  // namespace

SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::optional<std::array<double, 3>>& seeds) {
    return SteamSolver(settings, limiter, k).solve(seeds);
}

}  // namespace halvo::run
