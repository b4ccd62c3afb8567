#pragma once
// The flow limiter of the steam outflow model in closed form. The exit
// balance (total pressure of the exits = total pressure of the rupture
// opening less 1.2 velocity heads) and the continuity from the opening to the
// critical exits together fix the opening's velocity coefficient lambda3 by
// the areas alone:
//   g(lambda3) = (1 - 1.2 x 0.5 x 2k/(k+1) eps(lambda3) lambda3^2) / q(lambda3)
//              = A3 / (NBLEED AC),
// with eps and q the gas-dynamic functions. g falls from infinity at
// lambda3 = 0 to g(1) at a critical opening, so a subsonic opening exists
// exactly when the exits' total area is at most A3/g(1); larger exits need
// more flow than the opening can pass.

#include <optional>

namespace halvo::models {

// g(lambda3) for 0 < lambda3 <= 1 and the isentropic exponent k.
double limiterExitBalance(double lambda3, double k);

// The opening coefficient lambda3 in [1e-9, 1] (the model's lowest
// coefficient to a critical opening) with g(lambda3) equal to
// openingOverExits (A3 over the exits' total area); nullopt where the exits
// are larger than a critical opening can feed, g(1) > openingOverExits.
std::optional<double> limiterOpeningCoefficient(double openingOverExits, double k);

}  // namespace halvo::models
