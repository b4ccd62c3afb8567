#include "calc/models/trgload.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "calc/models/target_codes.h"
#include "calc/models/target_com.h"
#include "calc/models/target_integrands.h"
#include "calc/numkit/curve_fit.h"
#include "calc/numkit/kit_status.h"
#include "calc/numkit/quadrature.h"
#include "calc/numkit/sort.h"
#include "calc/numkit/surface_fit.h"

namespace halvo::models {
namespace {

constexpr double kSameLateralCoordinate = 1e-6;  // lateral coordinates closer than this share a grid line
constexpr int kProfileFitDegree = 3;
constexpr double kQuadratureTolerance = 0.001;    // absolute and relative
constexpr int kKronrodRule = 2;

// The interpolation grids live for one call: released on every way out.
struct GridsForOneCall {
    GridsForOneCall(std::size_t sections, std::size_t lateral) {
        TRGGRIDS.XDATA.assign(sections, 0.0);
        TRGGRIDS.YDATA.assign(lateral, 0.0);
        TRGGRIDS.FDATA_P.assign(sections * lateral, 0.0);
        TRGGRIDS.FDATA_T.assign(sections * lateral, 0.0);
        TRGGRIDS.FDATA_W.assign(sections * lateral, 0.0);
    }
    ~GridsForOneCall() { TRGGRIDS = TargetGrids{}; }
    GridsForOneCall(const GridsForOneCall&) = delete;
    GridsForOneCall& operator=(const GridsForOneCall&) = delete;
};

bool isFailure(numkit::KitStatus status) {
    return status.type == numkit::kFatal || status.type == numkit::kTerminal;
}

// Code of a failed profile fit: 705 (every point NaN, and any other failure) or 706.
int profileFitCode(numkit::KitStatus status) {
    if (!isFailure(status)) return 0;
    if (status.type == numkit::kFatal && status.code == 7) return kProfileFitConstantX;
    return kProfileFitNaN;
}

// Code of a failed surface fit: 708, 709, or 707 (points not distinct, and any other failure).
int surfaceFitCode(numkit::KitStatus status) {
    if (!isFailure(status)) return 0;
    if (status.type == numkit::kFatal && status.code == 6) return kSurfaceXNotIncreasing;
    if (status.type == numkit::kFatal && status.code == 7) return kSurfaceYNotIncreasing;
    return kSurfacePointsNotDistinct;
}

// Integral over the quarter footprint of the integrand given by its columns
// (see numkit::integrateByColumns), or a code: the integrand's or limit's own
// (TRGCOM.IERRT), else 710 for any failure of the quadrature.
template <class Columns>
int integrate(Columns&& columnAt, double& result) {
    TRGCOM.IERRT = 0;
    numkit::ERSET(0, 0, 0);
    double errest = 0.0;
    numkit::integrateByColumns(columnAt, TRGCOM.XA, TRGCOM.XB, TRGYLO, TRGYHI, kQuadratureTolerance,
                               kQuadratureTolerance, kKronrodRule, result, errest);
    if (TRGCOM.IERRT != 0) return TRGCOM.IERRT;
    return isFailure(numkit::lastStatus()) ? kQuadratureLimit : 0;
}

// The surface integrand over the grids as they now stand.
int integrateSurface(TargetSurface surface, double& result) {
    TargetSurfaceColumns columns(surface);
    return integrate(columns, result);
}

}  // namespace

void TRGLOAD(double DIAM_EXT, std::span<const double> X_JET, std::span<const double> WID_SEC,
             std::span<const double> PRES_SEC, std::span<const double> TEMP_SEC,
             std::span<const double> WET_SEC, int NSEC, int NRAD, int NCORE, int NTRG,
             std::span<double> Z_PLN, std::span<double> W_PLN, std::span<double> P_PLN,
             std::span<double> T_PLN, std::span<double> WET_PLN, double& FTRG, double& PAVG,
             double& TAVG, double& WAVG, double& ATRG, int& IERR) {
    const auto ntrg = static_cast<std::size_t>(std::max(NTRG, 0));
    const auto nrad = static_cast<std::size_t>(std::max(NRAD, 0));
    const auto nsec = static_cast<std::size_t>(std::max(NSEC, 0));
    if (NCORE < 1 || NCORE + NTRG - 1 > NSEC)
        throw std::invalid_argument("TRGLOAD: target sections outside the jet");
    const GridsForOneCall grids(ntrg, nrad * ntrg);
    IERR = 0;
    TRGCOM.NXG = NTRG;

    // Target sections NCORE ... NSEC on the plane tangent to the ring of the target section.
    const double pipeRadius = 0.5 * DIAM_EXT;
    const auto target = static_cast<std::size_t>(NCORE - 1);
    const double planeRadius = pipeRadius + X_JET[target];
    for (std::size_t k = 0; k < ntrg; ++k) {
        const std::size_t i = target + k;
        const double ringRadius = pipeRadius + X_JET[i];
        Z_PLN[k] = std::sqrt(ringRadius * ringRadius - planeRadius * planeRadius);
        for (std::size_t j = 0; j < nrad; ++j) {
            W_PLN[k + j * ntrg] = WID_SEC[i + j * nsec];
            P_PLN[k + j * ntrg] = PRES_SEC[i + j * nsec];
            T_PLN[k + j * ntrg] = TEMP_SEC[i + j * nsec];
            WET_PLN[k + j * ntrg] = WET_SEC[i + j * nsec];
        }
    }
    const auto at = [ntrg](std::span<const double> grid, std::size_t k, std::size_t j) {
        return grid[k + j * ntrg];
    };

    // Distinct lateral coordinates, the first one met standing for its neighbours.
    std::vector<double> wlist;
    wlist.reserve(nrad * ntrg);
    for (std::size_t k = 0; k < ntrg; ++k) {
        for (std::size_t j = 0; j < nrad; ++j) {
            const double w = at(W_PLN, k, j);
            const bool known = std::any_of(wlist.begin(), wlist.end(), [w](double v) {
                return std::abs(w - v) < kSameLateralCoordinate;
            });
            if (!known) wlist.push_back(w);
        }
    }
    const int nyg = static_cast<int>(wlist.size());
    TRGCOM.NYG = nyg;
    std::vector<double> sortedW(wlist.size());
    numkit::DSVRGN(nyg, wlist, sortedW);

    // Data check of every profile by a cubic least-squares fit.
    std::vector<double> w(nrad), values(nrad);
    std::array<double, kProfileFitDegree + 1> coefficients{}, sums{};
    for (std::size_t k = 0; k < ntrg; ++k) {
        for (std::size_t j = 0; j < nrad; ++j) w[j] = at(W_PLN, k, j);
        for (const std::span<const double> grid : {std::span<const double>(P_PLN), std::span<const double>(T_PLN),
                                                    std::span<const double>(WET_PLN)}) {
            for (std::size_t j = 0; j < nrad; ++j) values[j] = at(grid, k, j);
            numkit::ERSET(0, 0, 0);
            numkit::DRCURV(NRAD, w, values, kProfileFitDegree, coefficients, sums);
            IERR = profileFitCode(numkit::lastStatus());
            if (IERR != 0) return;
        }
    }

    // Sections of the surface fit: each with a coordinate of its own on the plane.
    std::vector<std::size_t> sections;
    for (std::size_t k = 0; k < ntrg; ++k)
        if (sections.empty() || Z_PLN[k] != Z_PLN[sections.back()]) sections.push_back(k);
    const auto nxg = sections.size();
    TRGCOM.NXG = static_cast<int>(nxg);
    std::vector<double> zout(nxg);
    for (std::size_t c = 0; c < nxg; ++c) zout[c] = Z_PLN[sections[c]];

    // Scattered points (z, w) of those sections, a repeated lateral coordinate taken once.
    std::vector<double> points, pressure, temperature, wetness;
    for (const std::size_t k : sections) {
        for (std::size_t j = 0; j < nrad; ++j) {
            bool repeated = false;
            for (std::size_t earlier = 0; earlier < j; ++earlier)
                repeated = repeated || at(W_PLN, k, earlier) == at(W_PLN, k, j);
            if (repeated) continue;
            points.push_back(Z_PLN[k]);
            points.push_back(at(W_PLN, k, j));
            pressure.push_back(at(P_PLN, k, j));
            temperature.push_back(at(T_PLN, k, j));
            wetness.push_back(at(WET_PLN, k, j));
        }
    }
    const int ndata = static_cast<int>(pressure.size());
    const std::array<std::pair<const std::vector<double>*, std::vector<double>*>, 3> surfaces{{
        {&pressure, &TRGGRIDS.FDATA_P}, {&temperature, &TRGGRIDS.FDATA_T}, {&wetness, &TRGGRIDS.FDATA_W}}};
    for (const auto& [data, surface] : surfaces) {
        numkit::ERSET(0, 0, 0);
        numkit::DSURF(ndata, points, *data, static_cast<int>(nxg), nyg, zout, sortedW, *surface,
                      static_cast<int>(nxg));
        IERR = surfaceFitCode(numkit::lastStatus());
        if (IERR != 0) return;
    }

    // Beyond each section's lateral range there is no jet, and the surfaces
    // hold the section's values at the nearer end of the range. The sheet's
    // width changes from section to section, so between two sections the
    // quadrature meets grid points beyond the narrower one's edge but inside
    // the footprint, and the quadratic interpolation carries whatever stands
    // beyond an edge into the footprint. A pressure profile that falls to 0
    // at the edge (that of every sheet but a uniform one) thus has the 0 of
    // no jet there. A uniform pressure (the sheet of cold water, or of
    // flashing water whose core outlasts the expansion) and the temperature
    // and wetness keep their edge values: a step to 0 between two lateral
    // lines a micrometre apart makes the interpolation swing by tens of times
    // the profile's values (ending the quadrature with 710, or giving a force
    // above the thrust), and zeros averaged in would pull the averages below
    // every value of the jet.
    for (std::size_t c = 0; c < nxg; ++c) {
        const std::size_t k = sections[c];
        const double first = at(W_PLN, k, 0);
        const double last = at(W_PLN, k, nrad - 1);
        const std::array<std::pair<std::span<const double>, std::vector<double>*>, 3> profiles{{
            {P_PLN, &TRGGRIDS.FDATA_P}, {T_PLN, &TRGGRIDS.FDATA_T}, {WET_PLN, &TRGGRIDS.FDATA_W}}};
        for (std::size_t m = 0; m < sortedW.size(); ++m) {
            if (sortedW[m] >= first && sortedW[m] <= last) continue;
            const std::size_t edge = sortedW[m] < first ? 0 : nrad - 1;
            for (const auto& [profile, surface] : profiles) (*surface)[c + m * nxg] = at(profile, k, edge);
        }
    }

    std::copy(zout.begin(), zout.end(), TRGGRIDS.XDATA.begin());
    std::copy(sortedW.begin(), sortedW.end(), TRGGRIDS.YDATA.begin());
    TRGCOM.XA = 0.0;
    // The outer integral runs to the last curve point; the inner limit needs two.
    if (TRGCOM.NCURV < 2) {
        IERR = kTableTooShort;
        return;
    }
    TRGCOM.XB = TRGCOM.CURVZ[static_cast<std::size_t>(std::min(TRGCOM.NCURV, kCurveCapacity)) - 1];

    double ip = 0.0, it = 0.0, iw = 0.0;
    const auto area = [](double x) { return [x](double y) { return TRGONE(x, y); }; };
    if ((IERR = integrate(area, ATRG)) != 0) return;
    if ((IERR = integrateSurface(TargetSurface::pressure, ip)) != 0) return;
    if ((IERR = integrateSurface(TargetSurface::temperature, it)) != 0) return;
    if ((IERR = integrateSurface(TargetSurface::wetness, iw)) != 0) return;

    // The footprint is symmetric in z and w: the force is four quarter integrals,
    // the averages are quarter integrals over the quarter area.
    PAVG = ip / ATRG;
    FTRG = 4.0 * ip;
    TAVG = it / ATRG;
    WAVG = iw / ATRG;
}

}  // namespace halvo::models
