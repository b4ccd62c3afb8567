#include "calc/numkit/system_solver.h"

#include <cminpack.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {

// hybrd settings: automatic variable scaling, the customary initial step bound, no
// printing, a dense forward-difference Jacobian with steps of machine precision.
constexpr int kScaleAutomatically = 1;
constexpr double kStepBoundFactor = 100.0;
constexpr double kMachinePrecisionSteps = 0.0;

// hybrd's return values.
constexpr int kInfoImproperInput = 0;
constexpr int kInfoConverged = 1;
constexpr int kInfoEvaluationLimit = 2;
constexpr int kInfoTolTooSmall = 3;
constexpr int kInfoNoProgressJacobians = 4;
constexpr int kInfoNoProgressIterations = 5;

// A trial point whose residual is not a number is a failed step: the solve goes
// on from its last iterate with the step bound cut tenfold, a few times at most.
constexpr double kStepBoundCut = 0.1;
constexpr int kStepBoundCuts = 5;

// Work space for systems up to this size lives on the stack.
constexpr int kStackUnknowns = 8;

struct CallContext {
    const SystemFunction* fcn;
    bool aborted = false;        // the residual asked to end the solve
    bool notANumber = false;     // the residual of the last point is not finite
};

int evaluateResidual(void* p, int n, const double* x, double* fvec, int /*iflag*/) {
    auto* context = static_cast<CallContext*>(p);
    const auto size = static_cast<std::size_t>(n);
    if (!(*context->fcn)(std::span<const double>(x, size), std::span<double>(fvec, size))) {
        context->aborted = true;
        return -1;
    }
    // hybrd would take such a residual into its Jacobian update and lose every
    // later step; it stops here instead.
    if (!std::all_of(fvec, fvec + n, [](double f) { return std::isfinite(f); })) {
        context->notANumber = true;
        return -1;
    }
    return 0;
}

KitStatus statusOfInfo(int info, bool aborted) {
    if (aborted) return {kFatal, 4};  // also a residual that stayed not a number
    switch (info) {
        case kInfoConverged: return {};
        case kInfoEvaluationLimit: return {kFatal, 1};
        case kInfoTolTooSmall: return {kFatal, 2};
        case kInfoNoProgressJacobians:
        case kInfoNoProgressIterations: return {kFatal, 3};
        case kInfoImproperInput:
        default: return {kTerminal, 1};
    }
}

std::size_t workSize(int n) {
    const auto m = static_cast<std::size_t>(n);
    // fvec, diag, qtf, wa1..wa4 (n each), fjac (n*n), r (n*(n+1)/2)
    return 7 * m + m * m + m * (m + 1) / 2;
}

}  // namespace

void DNEQNF(const SystemFunction& fcn, double errrel, int n, int itmax,
            std::span<const double> xguess, std::span<double> x, double& fnorm) {
    DNEQNF(fcn, errrel, n, itmax, xguess, x, fnorm, {});
}

void DNEQNF(const SystemFunction& fcn, double errrel, int n, int itmax,
            std::span<const double> xguess, std::span<double> x, double& fnorm, std::span<double> scale) {
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    if (n < 1 || itmax < 1 || !(errrel >= 0.0) || xguess.size() < size || x.size() < size ||
        (!scale.empty() && scale.size() < size)) {
        setLastStatus({kTerminal, 1});
        return;
    }

    std::array<double, 7 * kStackUnknowns + kStackUnknowns * kStackUnknowns +
                           kStackUnknowns * (kStackUnknowns + 1) / 2>
        stackWork{};
    std::vector<double> heapWork;
    double* work = stackWork.data();
    if (n > kStackUnknowns) {
        heapWork.assign(workSize(n), 0.0);
        work = heapWork.data();
    }
    double* fvec = work;
    double* diag = fvec + size;
    double* qtf = diag + size;
    double* wa1 = qtf + size;
    double* wa2 = wa1 + size;
    double* wa3 = wa2 + size;
    double* wa4 = wa3 + size;
    double* fjac = wa4 + size;
    double* r = fjac + size * size;
    const int lr = n * (n + 1) / 2;

    std::copy_n(xguess.begin(), size, x.begin());
    CallContext context{&fcn};
    // One iteration of the limit is one residual call, Jacobian differences included.
    int calls = 0;
    int info = kInfoImproperInput;
    double stepBound = kStepBoundFactor;
    for (int cut = 0;; ++cut) {
        context.notANumber = false;
        int nfev = 0;
        info = hybrd(evaluateResidual, &context, n, x.data(), fvec, errrel, itmax - calls, n - 1, n - 1,
                     kMachinePrecisionSteps, diag, kScaleAutomatically, stepBound, 0, &nfev, fjac, n, r, lr, qtf,
                     wa1, wa2, wa3, wa4);
        calls += nfev;
        if (!context.notANumber || cut == kStepBoundCuts || calls >= itmax) break;
        stepBound *= kStepBoundCut;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < size; ++i) sum += fvec[i] * fvec[i];
    fnorm = sum;
    if (!scale.empty()) std::copy_n(diag, size, scale.begin());
    setLastStatus(statusOfInfo(info, context.aborted || context.notANumber));
}

}  // namespace halvo::numkit
