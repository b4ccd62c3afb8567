#pragma once

#include <span>

// Quadratic interpolation of a function tabulated on a rectangular grid.

namespace halvo::numkit {

// Value at (x, y) of the biquadratic through the 3 x 3 grid points nearest to (x, y);
// outside the grid the end parabolas extrapolate. fdata(i, j), the value at
// (xdata[i], ydata[j]), is fdata[i + j*ldf]. With check set, the grid is checked first.
// Status: {4, 6} xdata not strictly increasing, {4, 7} ydata not strictly increasing
// (checked only with check set; NaN returned); {3, 1} fewer than 3 x values, {3, 2} fewer
// than 3 y values (interpolation of the order the points allow); {5, 1} nxdata < 1,
// nydata < 1, ldf < nxdata or spans too short (NaN returned).
double DQD2VL(double x, double y, int nxdata, std::span<const double> xdata, int nydata,
              std::span<const double> ydata, std::span<const double> fdata, int ldf,
              bool check);

}  // namespace halvo::numkit
