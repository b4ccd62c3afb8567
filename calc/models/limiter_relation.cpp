#include "calc/models/limiter_relation.h"

#include "calc/models/agggf.h"
#include "calc/models/outflow_constants.h"

namespace halvo::models {
namespace {

// Halvings of the bracket (0, 1]: 64 of them leave it at the rounding of 1.
constexpr int kHalvings = 64;

}  // namespace

double limiterExitBalance(double lambda3, double k) {
    const double density = AGGGF(lambda3, k, 4);
    const double flowFunction = AGGGF(lambda3, k, 6);
    const double velocityHeads = kLimiterInletLoss * 0.5 * 2.0 * k / (k + 1.0) * density * lambda3 * lambda3;
    return (1.0 - velocityHeads) / flowFunction;
}

std::optional<double> limiterOpeningCoefficient(double openingOverExits, double k) {
    if (limiterExitBalance(1.0, k) > openingOverExits) return std::nullopt;
    double below = kMinimumVelocityCoefficient;  // g is larger than the ratio here
    double above = 1.0;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = 0.5 * (below + above);
        if (middle <= below || middle >= above) break;
        (limiterExitBalance(middle, k) > openingOverExits ? below : above) = middle;
    }
    return above;
}

}  // namespace halvo::models
