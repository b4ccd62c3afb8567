#include "calc/run/steam_solve.h"

#include <algorithm>
#include <limits>
#include <span>

#include "calc/models/agggf.h"
#include "calc/models/fanno_relation.h"
#include "calc/models/global_records.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/steam_outflow.h"
#include "calc/numkit/kit_status.h"
#include "calc/numkit/system_solver.h"
#include "calc/run/outflow_codes.h"

namespace halvo::run {
namespace {

using models::FLOWCOM;

// Evaluations of the friction parameter for the Fanno start: it depends on
// the flow only through the Reynolds number, which the second evaluation
// takes from the first start.
constexpr int kFannoEvaluations = 2;

// The kit's codes of a fatal system solve.
constexpr int kIterationLimit = 1;  // the iteration limit was reached
constexpr int kErrRelTooSmall = 2;  // the tolerance cannot be met
constexpr int kNoProgress = 3;      // no good progress

constexpr int kWithLimiter = 1;
constexpr int kWithoutLimiter = 2;

enum class Outcome { Solved, SolverFailed, LeftDomain, ResidualFailed };

struct Attempt {
    Outcome outcome = Outcome::Solved;
    int kitCode = 0;  // of a failed solve
    std::array<double, 3> lambda{};
    double fnorm = 0.0;
    std::array<double, 3> rejected{};  // the last trial point outside the functions' domain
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

    // The model's seeds first; after they fail for lack of progress or
    // outside the functions' domain, one start from the Fanno relation. Its
    // solution counts as the seeds' would, also where the choked exit lies
    // below ambient pressure (the thrust results then bound that exit). A
    // failure of both reports the first.
    SteamSolution solve(const std::array<double, 3>& seeds) {
        const Attempt first = attempt(seeds);
        if (first.outcome == Outcome::Solved) return solution(first);
        if (first.outcome == Outcome::ResidualFailed) return residualFailure();
        if (fannoApplies() && farFromTheSeeds(first)) {
            std::array<double, 3> start = seeds;
            if (!fannoInlet(seeds[0], start[0])) return residualFailure();
            const Attempt fanno = attempt(start);
            if (fanno.outcome == Outcome::ResidualFailed) return residualFailure();
            if (fanno.outcome == Outcome::Solved) return solution(fanno);
        }
        return failure(first);
    }

private:
    // A trial point past lambdaMax lies outside the gas-dynamic functions:
    // the solver takes it as a failed step, as a residual that is not a
    // number, and goes on from its last iterate.
    bool residual(std::span<const double> x, std::span<double> f) {
        if (std::any_of(x.begin(), x.end(), [this](double lambda) { return lambda > lambdaMax_; })) {
            std::copy(x.begin(), x.end(), rejected_.begin());
            leftDomain_ = true;
            std::fill(f.begin(), f.end(), std::numeric_limits<double>::quiet_NaN());
            return true;
        }
        return model_(x, f);
    }

    Attempt attempt(const std::array<double, 3>& guess) {
        leftDomain_ = false;
        Attempt a;
        const numkit::SystemFunction function = [this](std::span<const double> x, std::span<double> f) {
            return residual(x, f);
        };
        const auto n = static_cast<std::size_t>(n_);
        numkit::ERSET(0, 0, 0);
        numkit::DNEQNF(function, settings_.ERRREL, n_, settings_.ITMAX, std::span(guess).first(n),
                       std::span(a.lambda).first(n), a.fnorm);
        a.rejected = rejected_;
        if (FLOWCOM.IERRF != 0) {
            a.outcome = Outcome::ResidualFailed;
            return a;
        }
        const numkit::KitStatus status = numkit::lastStatus();
        if (status.type != numkit::kFatal) return a;
        if (stalledAtRoot(status, a.fnorm)) return a;
        if (status.code >= kIterationLimit && status.code <= kNoProgress) {
            a.outcome = Outcome::SolverFailed;
            a.kitCode = status.code;
        } else if (leftDomain_) {
            a.outcome = Outcome::LeftDomain;
        }
        return a;
    }

    // A solve that made no progress or left the functions' domain; the
    // iteration limit and a too small tolerance are the settings' faults,
    // which another start does not mend.
    static bool farFromTheSeeds(const Attempt& a) {
        return a.outcome == Outcome::LeftDomain || a.kitCode == kNoProgress;
    }

    // The Fanno relation holds for the pipe of the model without a limiter,
    // whose end is tied to the critical exit, when friction is kept.
    bool fannoApplies() const { return !limiter_ && models::STEAMCOM.ARATIO >= models::kFrictionAreaRatio; }

    // The inlet coefficient of the Fanno relation with the pipe end at the
    // critical exit's continuity coefficient; false after a failed property
    // call (its code in IERRF).
    bool fannoInlet(double seed, double& lambda1) {
        const double pipeEnd = models::AGGGF(FLOWCOM.AC / FLOWCOM.A1, k_, 16);
        lambda1 = seed;
        for (int i = 0; i < kFannoEvaluations; ++i) {
            double parameter = 0.0;
            if (!models::frictionParameter(std::array{lambda1, pipeEnd}, parameter)) return false;
            lambda1 = models::fannoInletCoefficient(parameter, pipeEnd);
        }
        return true;
    }

    SteamSolution solution(const Attempt& a) const { return {0, a.lambda, a.fnorm}; }

    SteamSolution residualFailure() const {
        return {outflow::reportResidualFailure(limiter_ ? kWithLimiter : kWithoutLimiter), {}, 0.0};
    }

    // The failure of a solve: the solver's code, or for a solve that could
    // not leave the functions' domain the gas-dynamic error of its last
    // rejected point, as the model reports it there.
    SteamSolution failure(const Attempt& a) {
        if (a.outcome == Outcome::LeftDomain) {
            std::array<double, 3> f{};
            model_(std::span(a.rejected).first(static_cast<std::size_t>(n_)),
                   std::span(f).first(static_cast<std::size_t>(n_)));
            return residualFailure();
        }
        switch (a.kitCode) {
            case kIterationLimit: return written(outflow::kSolverIterationsText, outflow::kSolverIterations);
            case kErrRelTooSmall: return written(outflow::kSolverErrRelText, outflow::kSolverErrRel);
            default: return written(outflow::kSolverNoProgressText, outflow::kSolverNoProgress);
        }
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
    std::array<double, 3> rejected_{};
    bool leftDomain_ = false;
};

}  // namespace

// Sum of squares of the residuals at which a solve that the solver ends for
// lack of progress has reached its root. The residuals are relative
// balances, of order one at the seeds and exact to about 1e-16. Where the
// exit area equals the pipe's, the continuity residual has a double root at
// lambda2 = 1: solves that reach it make no progress in x and end at 1e-31
// or below, while solves that stall away from a root end above 1e-4, and
// converged solves end at about 1e-13. At 1e-20 each residual is below
// 1e-10, so the flow rate (a simple root) is as exact as a converged one's.
constexpr double kRootResidualNorm = 1e-20;

bool stalledAtRoot(numkit::KitStatus status, double fnorm) {
    return status.type == numkit::kFatal && status.code == kNoProgress && fnorm <= kRootResidualNorm;
}

SteamSolution solveSteamOutflow(const SolverSettings& settings, bool limiter, double k,
                                const std::array<double, 3>& seeds) {
    return SteamSolver(settings, limiter, k).solve(seeds);
}

}  // namespace halvo::run
