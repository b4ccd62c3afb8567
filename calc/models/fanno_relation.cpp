/*
 * Computes the Fanno friction term between two velocity coefficients, and inverts it by bisection
 * to get the inlet coefficient for a given friction parameter and outlet coefficient.
 */
#include "calc/models/fanno_relation.h"

#include <cmath>

#include "calc/numkit/bisection.h"

namespace halvo::models {

double fannoFrictionTerm(double lambda1, double lambda2) {
    const double l1 = lambda1 * lambda1;
    const double l2 = lambda2 * lambda2;
    // For lambda1 = 0.5 and lambda2 = 1: (4 - 1) - ln 4 ≈ 1.614.
    return (1.0 / l1 - 1.0 / l2) - std::log(l2 / l1);
}

double fannoInletCoefficient(double frictionParameter, double outletCoefficient) {
    // The term is infinite at 0 and 0 at the outlet coefficient.
    const auto term = [outletCoefficient](double inlet) { return fannoFrictionTerm(inlet, outletCoefficient); };
    const numkit::Bracket root = numkit::bisectFalling(term, frictionParameter, {0.0, outletCoefficient});
    // The midpoint of the final bracket is returned.
    return 0.5 * (root.below + root.above);
}

}  // namespace halvo::models
