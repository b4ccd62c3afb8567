#pragma once
// The friction relation of an ideal gas in a constant-area pipe (Fanno flow)
// in velocity coefficients: between an inlet lambda1 and an outlet lambda2,
//   (1/lambda1^2 - 1/lambda2^2) - ln(lambda2^2/lambda1^2) = 2k/(k+1) lambda L/D,
// the right-hand side being the pipe's friction parameter.

namespace halvo::models {

// The left-hand side of the relation.
double fannoFrictionTerm(double lambda1, double lambda2);

// The subsonic inlet coefficient 0 < lambda1 < lambda2 for a positive
// friction parameter and an outlet coefficient 0 < lambda2 <= 1; the left
// side falls from infinity to 0 over that range, so the root is unique.
double fannoInletCoefficient(double frictionParameter, double outletCoefficient);

}  // namespace halvo::models
