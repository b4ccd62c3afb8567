#pragma once

#include <span>

// Ascending sort of a real vector.

namespace halvo::numkit {

// Copies ra[0..n) into rb[0..n) in ascending order; NaN values go last. ra and rb may be
// the same storage. Spans shorter than n (or n < 0): status {5, 1}, rb untouched.
void DSVRGN(int n, std::span<const double> ra, std::span<double> rb);

}  // namespace halvo::numkit
