#include "calc/models/fanno_relation.h"

#include <cmath>

namespace halvo::models {
namespace {

// Halvings of the bracket [0, lambda2]: each halves its width, so 64 of
// them leave it at the rounding of lambda2 itself.
constexpr int kHalvings = 64;

}  // namespace

double fannoFrictionTerm(double lambda1, double lambda2) {
    const double l1 = lambda1 * lambda1;
    const double l2 = lambda2 * lambda2;
    return (1.0 / l1 - 1.0 / l2) - std::log(l2 / l1);
}

double fannoInletCoefficient(double frictionParameter, double outletCoefficient) {
    double below = 0.0;  // the term is larger than the parameter here
    double above = outletCoefficient;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = 0.5 * (below + above);
        if (middle <= below || middle >= above) break;
        (fannoFrictionTerm(middle, outletCoefficient) > frictionParameter ? below : above) = middle;
    }
    return 0.5 * (below + above);
}

}  // namespace halvo::models
