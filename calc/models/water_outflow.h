#pragma once
// Residuals of the water outflow without phase change, for the zero finder:
// the root is the pipe velocity U1 (m/s) at which the stagnation pressure,
// less the friction, bend, limiter and exit losses, equals the ambient
// pressure. Each evaluation leaves its section pressures, exit velocity and
// flow rate in FLOWCOM. A failed property call leaves its code in
// FLOWCOM.IERRF and the result is not a number.

namespace halvo::models {

double FCNFLO3(double U1);  // with a flow limiter of NBLEED exits of area AC each
double FCNFLO4(double U1);  // without a flow limiter: the rupture area AC is the exit

}  // namespace halvo::models
