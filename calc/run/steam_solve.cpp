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
#include "calc/numkit/bisection.h"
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
// for a sonic exit of a line without limiter do the two branches meet in a
// double root, at which a solve ends up to 0.5 % above one.
constexpr double kLargestSonicCoefficient = 1.05;
constexpr double kLargestSubsonicCoefficient = 1.0;

// A section is sonic where its continuity asks for a flow function at least
// that of this coefficient (the one from which AGGGF's subsonic inverse
// returns exactly one).
constexpr double kSonicSection = 0.999;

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

constexpr std::size_t kInlet = 0;
constexpr std::size_t kPipeEnd = 1;
constexpr std::size_t kOpening = 2;

// How one solve ended.
struct Attempt {
    bool residualFailed = false;  // a call inside the residual (or of its start) failed, its code in IERRF
    numkit::KitStatus status;
    Point lambda{};
    double fnorm = 0.0;
    bool atRoot = false;  // a root of the model lies within ERRREL of lambda
};

// A limiter line's sections by what their continuity asks of them.
struct LimiterSections {
    std::optional<double> opening;  // the opening's coefficient from the exits' balance; none: it is critical
    double pipeEndFlow = 0.0;       // q(lambda2) that the continuity up to that opening asks for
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

    SteamSolution solve(const std::optional<Point>& seeds) {
        return limiter_ ? limiterLine(seeds) : lineWithoutLimiter(seeds.value());
    }

private:
    // Without a limiter the pipe end's continuity asks for q(lambda2) =
    // AC/A2: the seeds first, then the start from the Fanno relation.
    SteamSolution lineWithoutLimiter(const Point& seeds) {
        const double largest = sonic(FLOWCOM.AC / FLOWCOM.A2) ? kLargestSonicCoefficient : kLargestSubsonicCoefficient;
        const Attempt fromSeeds = attempt(seeds, largest);
        if (fromSeeds.residualFailed) return residualFailure();
        if (acceptedAtOnce(fromSeeds)) return solution(fromSeeds);
        return chosen(fromSeeds, fannoStart(seeds, largest));
    }

    // The opening's coefficient is fixed by the limiter's areas, the pipe
    // end's by the continuity up to the opening. A pipe end whose continuity
    // asks for the flow function of a sonic section (or more than one: the
    // opening passes more than the pipe can feed) is held at lambda2 = 1; an
    // opening that cannot feed the exits at lambda3 = 1. Otherwise the model
    // is solved from its seeds, then from the start with the pipe end held
    // at its coefficient.
    SteamSolution limiterLine(const std::optional<Point>& seeds) {
        const LimiterSections sections = limiterSections();
        if (sonic(sections.pipeEndFlow)) return sonicPipeEnd(seeds, sections.pipeEndFlow);
        if (!sections.opening) {
            const std::optional<Point> start = behindOpening(seeds, 1.0);
            if (!start) return gasDynamicFailure();
            return heldSolve(CriticalSection::Opening, *start, kPipeEnd);
        }
        std::optional<Attempt> fromSeeds;
        if (seeds) {
            fromSeeds = attempt(*seeds, kLargestSubsonicCoefficient);
            if (fromSeeds->residualFailed) return residualFailure();
            if (acceptedAtOnce(*fromSeeds)) return solution(*fromSeeds);
        }
        return chosen(fromSeeds, heldAttempt(pipeEndHeldBehindOpening(seeds, sections), kOpening));
    }

    LimiterSections limiterSections() const {
        LimiterSections s;
        s.opening = models::limiterOpeningCoefficient(FLOWCOM.A3 / (FLOWCOM.AC * models::NBLEED), k_);
        s.pipeEndFlow = models::AGGGF(s.opening.value_or(1.0), k_, 6) * FLOWCOM.A3 / FLOWCOM.A2;
        return s;
    }

    // A sonic pipe end (lambda2 = 1): the opening behind it is sonic too
    // where its continuity asks for q(lambda3) = A2/A3 of a sonic section (an
    // opening of the bore's area), and is solved for otherwise. The model's
    // own root where the pipe end's continuity asks for at most one.
    SteamSolution sonicPipeEnd(const std::optional<Point>& seeds, double pipeEndFlow) {
        Point start = seeds.value_or(Point{1.0, 1.0, 1.0});
        start[kPipeEnd] = 1.0;
        const double openingFlow = FLOWCOM.A2 / FLOWCOM.A3;
        if (sonic(openingFlow)) {
            start[kOpening] = 1.0;
            return heldSolve(CriticalSection::OpeningAndPipeEnd, start, std::nullopt);
        }
        start[kOpening] = models::AGGGF(openingFlow, k_, 16);
        if (models::AGGGFCOM.IERRA != 0) return gasDynamicFailure();
        return heldSolve(pipeEndFlow > 1.0 ? CriticalSection::PipeEnd : CriticalSection::Exit, start, kOpening);
    }

    // Whether a section whose continuity asks for the flow function
    // flowFunction is sonic.
    bool sonic(double flowFunction) const { return flowFunction >= models::AGGGF(kSonicSection, k_, 6); }

    // A trial point past lambdaMax lies outside the gas-dynamic functions:
    // the solver takes it as a failed step, as a residual that is not a
    // number, and goes on from its last iterate.
    bool residual(std::span<const double> x, std::span<double> f) {
        lastEvaluated_.reset();
        if (std::any_of(x.begin(), x.end(), [this](double lambda) { return lambda > lambdaMax_; })) {
            std::fill(f.begin(), f.end(), std::numeric_limits<double>::quiet_NaN());
            return true;
        }
        Point point{};
        std::copy(x.begin(), x.end(), point.begin());
        lastEvaluated_ = point;
        return model_(x, f);
    }

    // One solve of the model from the guess, its solution subsonic where no
    // coefficient exceeds largest.
    Attempt attempt(const Point& guess, double largest) {
        const numkit::SystemFunction function = [this](std::span<const double> x, std::span<double> f) {
            return residual(x, f);
        };
        return solved(function, n_, guess, largest);
    }

    Attempt solved(const numkit::SystemFunction& function, int n, const Point& guess, double largest) {
        Attempt a;
        const auto size = static_cast<std::size_t>(n);
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(function, settings_.ERRREL, n, settings_.ITMAX, std::span(guess).first(size),
                       std::span(a.lambda).first(size), a.fnorm);
        a.residualFailed = FLOWCOM.IERRF != 0;
        a.status = numkit::lastStatus();
        const std::span<const double> lambda = std::span(a.lambda).first(size);
        const bool subsonic = std::all_of(lambda.begin(), lambda.end(), [largest](double l) { return l <= largest; });
        a.atRoot = !a.residualFailed && subsonic && reachedRoot(function, n, a);
        return a;
    }

    // The residuals of a solution that is at the level of a root, or of a
    // converged one at most ERRREL.
    bool smallResiduals(double fnorm) const { return fnorm <= kRootResidualNorm || fnorm <= settings_.ERRREL; }

    // A seeds' solution with small residuals ends the line's solve.
    bool acceptedAtOnce(const Attempt& a) const { return a.atRoot && smallResiduals(a.fnorm); }

    // The seeds' solution, unless the further start found one with small
    // residuals (or the seeds none); where neither solved, the failure of
    // the seeds' solve, or of the further start for a line without seeds.
    SteamSolution chosen(const std::optional<Attempt>& fromSeeds, const std::optional<Attempt>& further) {
        const bool seedsSolved = fromSeeds && fromSeeds->atRoot;
        const bool furtherSolved = further && further->atRoot;
        if (furtherSolved && (!seedsSolved || smallResiduals(further->fnorm))) return solution(*further);
        if (seedsSolved) return solution(*fromSeeds);
        return failure(fromSeeds ? *fromSeeds : further.value());
    }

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
    std::optional<Attempt> fannoStart(const Point& seeds, double largest) {
        if (models::STEAMCOM.ARATIO < models::kFrictionAreaRatio) return std::nullopt;
        const double pipeEnd = models::AGGGF(FLOWCOM.AC / FLOWCOM.A1, k_, 16);
        if (models::AGGGFCOM.IERRA != 0) return std::nullopt;
        Point start = seeds;
        if (!fannoInlet(pipeEnd, start[kInlet])) return failedStart();
        return attempt(start, largest);
    }

    // A start with the opening at lambda3 and the pipe end from the
    // continuity up to it, whose flow function lies below a sonic section's;
    // the inlet's first guess is its seed, or the pipe end's coefficient
    // where the line has no seeds. None where AGGGF fails (its code in
    // IERRA).
    std::optional<Point> behindOpening(const std::optional<Point>& seeds, double lambda3) const {
        Point start = seeds.value_or(Point{});
        start[kOpening] = lambda3;
        start[kPipeEnd] = models::AGGGF(models::AGGGF(lambda3, k_, 6) * FLOWCOM.A3 / FLOWCOM.A2, k_, 16);
        if (models::AGGGFCOM.IERRA != 0) return std::nullopt;
        if (!seeds) start[kInlet] = start[kPipeEnd];
        return start;
    }

    // The further start of a limiter line with its model's root: the pipe
    // end held at its coefficient from the continuity up to the opening, the
    // opening solved for from the exits' coefficient; the inlet's first
    // guess as behind an opening.
    Point pipeEndHeldBehindOpening(const std::optional<Point>& seeds, const LimiterSections& sections) const {
        Point start = seeds.value_or(Point{});
        start[kOpening] = *sections.opening;
        start[kPipeEnd] = subsonicCoefficient(sections.pipeEndFlow);
        if (!seeds) start[kInlet] = start[kPipeEnd];
        return start;
    }

    // The coefficient 0 < lambda <= 1 whose flow function is flowFunction
    // (at most one), to the rounding of its double.
    double subsonicCoefficient(double flowFunction) const {
        const auto falling = [this](double lambda) { return -models::AGGGF(lambda, k_, 6); };
        return numkit::bisectFalling(falling, -flowFunction, {models::kMinimumVelocityCoefficient, 1.0}).above;
    }

    // A solve with the pipe end, the opening, or both held at their values
    // in start, the inlet's coefficient from the Fanno relation: the pipe
    // friction and, where a section is free, the continuity from the pipe
    // end to the opening solved. Every free coefficient is subsonic, its
    // continuity asking for less than a sonic section's flow function. The
    // exits pass that flow below the balance of the model wherever a section
    // ahead of them is critical.
    SteamSolution heldSolve(CriticalSection section, const Point& start, std::optional<std::size_t> free) {
        const Attempt a = heldAttempt(start, free);
        if (!a.atRoot) return failure(a);
        SteamSolution s = solution(a);
        s.critical = section;
        return s;
    }

    Attempt heldAttempt(const Point& start, std::optional<std::size_t> free) {
        Point guess = start;
        if (!limiterInlet(start[kPipeEnd], guess[kInlet])) return failedStart();
        const auto withHeld = [&start, free](std::span<const double> x) {
            Point point = start;
            point[kInlet] = x[0];
            if (free) point[*free] = x[1];
            return point;
        };
        const numkit::SystemFunction reduced = [this, &withHeld, free](std::span<const double> x,
                                                                       std::span<double> f) {
            Point all{};
            if (!residual(withHeld(x), all)) return false;
            f[0] = all[0];
            if (free) f[1] = all[2];
            return true;
        };
        const Point reducedGuess{guess[kInlet], free ? guess[*free] : 0.0, 0.0};
        Attempt a = solved(reduced, free ? 2 : 1, reducedGuess, kLargestSubsonicCoefficient);
        a.lambda = withHeld(a.lambda);
        return a;
    }

    // A start whose inlet coefficient could not be formed: a failed
    // property call of the friction parameter (its code in IERRF).
    static Attempt failedStart() {
        Attempt a;
        a.residualFailed = true;
        return a;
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

    // The failure of a solve away from a root: a failed call inside the
    // residual, the solver's code where it gave up, otherwise (the solver
    // took its end for converged, or could not leave the functions' domain)
    // no root.
    SteamSolution failure(const Attempt& a) const {
        if (a.residualFailed) return residualFailure();
        const bool fatal = a.status.type == numkit::kFatal;
        if (fatal && a.status.code == kIterationLimit)
            return written(outflow::kSolverIterationsText, outflow::kSolverIterations);
        if (fatal && a.status.code == kErrRelTooSmall) return written(outflow::kSolverErrRelText, outflow::kSolverErrRel);
        if (fatal && a.status.code == kNoProgress)
            return written(outflow::kSolverNoProgressText, outflow::kSolverNoProgress);
        return written(outflow::kSolverNoRootText, outflow::kSolverNoRoot);
    }

    // A start that AGGGF could not form ends the run with its code, as a
    // seed's does; AGGGF has written its text.
    static SteamSolution gasDynamicFailure() { return {models::AGGGFCOM.IERRA, {}, 0.0}; }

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
    std::optional<Point> lastEvaluated_;  // the point of the model's last evaluation
};

}  // namespace

SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::optional<std::array<double, 3>>& seeds) {
    return SteamSolver(settings, limiter, k).solve(seeds);
}

}  // namespace halvo::run
