#include "calc/models/limiter_relation.h"

#include "calc/models/agggf.h"
#include "calc/models/outflow_constants.h"
#include "calc/numkit/bisection.h"

namespace halvo::models {

double limiterExitBalance(double lambda3, double k) {
    const double density = AGGGF(lambda3, k, 4);
    const double flowFunction = AGGGF(lambda3, k, 6);
    const double velocityHeads = kLimiterInletLoss * 0.5 * 2.0 * k / (k + 1.0) * density * lambda3 * lambda3;
    return (1.0 - velocityHeads) / flowFunction;
}

std::optional<double> limiterOpeningCoefficient(double openingOverExits, double k) {
    if (limiterExitBalance(1.0, k) > openingOverExits) return std::nullopt;
    // Over [1e-9, 1], from the model's lowest coefficient, where g is far
    // larger than any ratio, to the critical opening; the upper end, where g
    // is at most the ratio, is the coefficient.
    const auto balance = [k](double lambda3) { return limiterExitBalance(lambda3, k); };
    return numkit::bisectFalling(balance, openingOverExits, {kMinimumVelocityCoefficient, 1.0}).above;
}

}  // namespace halvo::models
