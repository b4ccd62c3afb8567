#pragma once
// Residuals of the steam outflow models for the system solver. Steam is an
// ideal gas with the isentropic exponent of ISENEXP and R = 461 J/(kg K);
// the unknowns are velocity coefficients: the pipe inlet and end (sections 1
// and 2) and, with a flow limiter, the rupture opening (section 3). The pipe
// follows the friction relation of a gas in a constant-area pipe; the exit
// section is critical. Each evaluation leaves its flow rate, section
// pressures and exit velocity in FLOWCOM.
//
// A failed property, ISENEXP or AGGGF call leaves its code in FLOWCOM.IERRF
// and the function returns false, which aborts the solve.

#include <span>

namespace halvo::models {

// With a flow limiter: X = lambda1, lambda2, lambda3; NBLEED exits of area AC.
bool FCNFLO1(std::span<const double> X, std::span<double> F);
// Without a flow limiter: X = lambda1, lambda2; the rupture area AC is the exit.
bool FCNFLO2(std::span<const double> X, std::span<double> F);

// The pipe's friction parameter 2k/(k+1) lambda_e L/D at X = lambda1,
// lambda2 (lambda_e: friction factor and bends), as residual 1 of both
// models forms it. Writes the trial point's flow rate and pipe pressures
// into FLOWCOM as the residuals do.
bool frictionParameter(std::span<const double> X, double& parameter);

}  // namespace halvo::models
