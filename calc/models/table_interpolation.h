#pragma once
// Linear interpolation in an argument/value table and the trapezoidal rule
// over tabulated values. Indices are 1-based; neither routine keeps state or
// writes a message.

#include <span>

namespace halvo::models {

inline constexpr int kTableTooShort = 751;       // fewer than two table entries
inline constexpr int kCoincidingArguments = 752;  // two equal table arguments

// Interpolates VAL over ARG (ascending, N entries) at X into Y. An argument
// within the single-precision tolerance 1e-5 of a table argument (relative for
// X != 0, absolute for X = 0) returns that entry's value; X outside the table
// returns the value at the nearer end. IERR is 0, 751 or 752; on an error, or
// when no interval holds X (a NaN), Y is unchanged.
void DINTLIN(double X, std::span<const double> ARG, std::span<const double> VAL, double& Y, int N, int& IERR);

// Trapezoidal integral of Y over X from index I1 to I2; 0.0 when I2 <= I1.
// N is not used.
double DTRAPZ(int N, std::span<const double> X, std::span<const double> Y, int I1, int I2);

}  // namespace halvo::models
