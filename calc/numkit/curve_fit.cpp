/*
 * Fits a least-squares polynomial of degree ndeg to the pairs (xdata, ydata) and drops any pair
 * with a NaN. It returns the coefficients b in powers of x and, in sspoly, what each degree adds
 * to the sum of squares. Results are reported through setLastStatus: terminal 1 for bad sizes,
 * fatal 3 for no usable pair, fatal 7 when all x are equal, and warning 4 when there are fewer
 * distinct x than terms.
 */
#include "calc/numkit/curve_fit.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {

// Built as a running product, which stays integral at every step. For example, n = 3, k = 2 gives
// 1*2/1 = 2, then 2*3/2 = 3.
double binomial(int n, int k) {
    double value = 1.0;
    for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
    return value;
}

}  // namespace

void DRCURV(int nobs, std::span<const double> xdata, std::span<const double> ydata, int ndeg,
            std::span<double> b, std::span<double> sspoly) {
    const auto size = static_cast<std::size_t>(std::max(nobs, 0));
    const auto terms = static_cast<std::size_t>(std::max(ndeg, 0) + 1);
    if (nobs < 1 || ndeg < 0 || xdata.size() < size || ydata.size() < size ||
        b.size() < terms || sspoly.size() < terms) {
        setLastStatus({kTerminal, 1});
        return;
    }

    Eigen::VectorXd x(nobs), y(nobs);
    Eigen::Index valid = 0;
    // Usable pairs are packed at the front; valid counts them, and the tail is cut off below.
    for (std::size_t i = 0; i < size; ++i) {
        if (std::isnan(xdata[i]) || std::isnan(ydata[i])) continue;
        x[valid] = xdata[i];
        y[valid] = ydata[i];
        ++valid;
    }
    if (valid == 0) {
        setLastStatus({kFatal, 3});
        return;
    }
    x.conservativeResize(valid);
    y.conservativeResize(valid);
    const double lo = x.minCoeff();
    const double hi = x.maxCoeff();
    // With equal ends, halfRange would be zero and the scaled coordinate t undefined.
    if (lo == hi) {
        setLastStatus({kFatal, 7});
        return;
    }

    // Fit in t = (x - centre)/halfRange, in [-1, 1], for a well-conditioned basis.
    const double centre = 0.5 * (lo + hi);
    const double halfRange = 0.5 * (hi - lo);
    const auto columns = static_cast<Eigen::Index>(terms);
    Eigen::MatrixXd basis(valid, columns);
    basis.col(0).setOnes();
    const Eigen::ArrayXd t = (x.array() - centre) / halfRange;
    for (Eigen::Index k = 1; k < columns; ++k)
        basis.col(k) = basis.col(k - 1).array() * t;

    // Unpivoted QR: the k-th component of Q^T y is what the term of degree k adds.
    const Eigen::HouseholderQR<Eigen::MatrixXd> sequential(basis);
    const Eigen::VectorXd qty = sequential.householderQ().transpose() * y;
    for (Eigen::Index k = 0; k < columns; ++k)
        sspoly[k] = k < valid ? qty[k] * qty[k] : 0.0;

    // Gives the minimum-norm solution even when the basis is rank-deficient (fewer distinct x than
    // terms), where the warning below applies.
    const Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> fit(basis);
    const Eigen::VectorXd c = fit.solve(y);

    // Back from powers of t to powers of x: t^k = sum_j C(k, j) x^j (-centre)^(k-j) / halfRange^k.
    for (Eigen::Index j = 0; j < columns; ++j) {
        double sum = 0.0;
        for (Eigen::Index k = j; k < columns; ++k)
            sum += c[k] * binomial(static_cast<int>(k), static_cast<int>(j)) *
                   std::pow(-centre, static_cast<double>(k - j)) /
                   std::pow(halfRange, static_cast<double>(k));
        b[j] = sum;
    }

    // x is no longer needed for the fit; sorting it lets std::unique count the distinct abscissae.
    std::sort(x.begin(), x.end());
    const auto distinct = std::unique(x.begin(), x.end()) - x.begin();
    setLastStatus(distinct < columns ? KitStatus{kWarning, 4} : KitStatus{});
}

}  // namespace halvo::numkit
