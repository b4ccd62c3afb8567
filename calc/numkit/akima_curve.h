#pragma once

#include <span>

// Modified Akima interpolation of one curve: a cubic Hermite interpolant whose slopes are
// weighted means of the neighbouring secants. It passes through every point, reproduces
// straight lines exactly and does not swing between points the way a cubic spline can.

namespace halvo::numkit {

// Value at t of the curve through (nodes[i], values[i]); nodes strictly increasing.
// Outside [nodes.front(), nodes.back()] the end value is held. One point gives a constant,
// two a straight line.
double akimaValue(std::span<const double> nodes, std::span<const double> values, double t);

}  // namespace halvo::numkit
