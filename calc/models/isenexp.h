#pragma once
// Isentropic exponent of steam from the real-fluid properties: a second state
// on the same isentrope at 1 % higher pressure gives k = -(dp/p)/(dv/v).

#include <cstdint>

namespace halvo::models {

inline constexpr std::int32_t kSuperheatedSteam = 28;  // at (P, T); saturated vapour when T <= Tsat(P)
inline constexpr std::int32_t kSaturatedSteam = 29;    // saturated vapour at P; T unused

// P in Pa (absolute), T in degC. IERR receives the code of the first failing
// property call (its text goes to IUNIT); k must then be discarded.
double ISENEXP(std::int32_t MEDIUM, double P, double T, std::int32_t& IERR, std::int32_t IUNIT);

}  // namespace halvo::models
