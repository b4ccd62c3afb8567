#pragma once

#include <span>

// Least-squares fit of a polynomial to (x, y) points.

namespace halvo::numkit {

// Fits y = b[0] + b[1] x + ... + b[ndeg] x^ndeg to the first nobs points. A point with a
// NaN in x or y is left out. sspoly[i] is the sequential sum of squares that the term of
// degree i adds to the fit.
// Status: {4, 3} every point contains a NaN; {4, 7} the x values are all equal;
// {3, 4} fewer distinct x values than coefficients (a minimum-norm fit is returned);
// {5, 1} nobs < 1, ndeg < 0 or spans too short (outputs untouched).
void DRCURV(int nobs, std::span<const double> xdata, std::span<const double> ydata, int ndeg,
            std::span<double> b, std::span<double> sspoly);

}  // namespace halvo::numkit
