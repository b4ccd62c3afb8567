#pragma once
// Gas-dynamic functions of the velocity coefficient lambda (velocity over the
// critical speed of sound) of an ideal gas with isentropic exponent k, and
// their inverses. With c = (k-1)/(k+1), A = ((k+1)/2)^(1/(k-1)) and
// lambdaMax = sqrt((k+1)/(k-1)):
//
//   IFUNC  result              argument
//    1     tau = 1 - c l^2       lambda
//    2     r = tau/(1 + l^2)     lambda
//    3     y = A l/tau           lambda
//    4     eps = tau^(1/(k-1))   lambda
//    5     pi = tau^(k/(k-1))    lambda
//    6     q (1 at lambda = 1)   lambda
//    7     f = (1+l^2) eps       lambda
//    8     z = l + 1/l           lambda
//    9/10  lambda sub/supersonic z
//   11-15  lambda                tau, eps, pi, y, r
//   16/17  lambda sub/supersonic q (zero of AGGGFQ)
//
// On an error AGGGF sets AGGGFCOM.IERRA (801-810, 704), writes its text to
// AGGGFCOM.IUNITA and returns a value that must not be used. At the ends of
// their ranges the functions return their limits: z(0) and y(lambdaMax) are
// +infinity, lambda(y = 0) is 0.

#include <cstdint>

namespace halvo::models {

double AGGGF(double X, double KAD, std::int32_t IFUNC);

// lambdaMax = sqrt((k+1)/(k-1)): the largest velocity coefficient that the
// functions of lambda (codes 1-8) accept.
double lambdaMaxOf(double KAD);

// AGGGFCOM.XTARG - q(lambda) with k = AGGGFCOM.KAD: the residual of the q inversion.
double AGGGFQ(double lambda);

}  // namespace halvo::models
