#include "calc/models/trgcurv.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "calc/models/table_interpolation.h"
#include "calc/models/target_com.h"

namespace halvo::models {
namespace {

constexpr int kRefinement = 5;            // refined points per section interval
constexpr double kNegligibleSize = 1e-6;  // a curve point with both coordinates below this is dropped

// Coordinate along a plane at radius `plane` of the ring of radius `ring`
// (both from the pipe axis), or 0 where the ring does not reach the plane.
double chord(double ring, double plane) {
    const double square = ring * ring - plane * plane;
    return square >= 0.0 ? std::sqrt(square) : 0.0;
}

}  // namespace

void TRGCURV(std::span<const double> XSEC, std::span<const double> WSEC, double TDIST,
             double RPIPE, int NSEC, int /*NCORE*/, std::span<double> WREF, std::span<double> XREF,
             std::span<double> BSURF, std::span<double> CURVW, std::span<double> CURVZ,
             int& NREF, int& NCURV, int& IERR) {
    IERR = 0;
    if (kRefinement * (NSEC - 1) + 1 > kCurveCapacity)
        throw std::invalid_argument("TRGCURV: too many sections for the footprint curve");

    // Sections with a coordinate of their own.
    std::vector<std::size_t> sections;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(NSEC, 0)); ++i)
        if (sections.empty() || XSEC[i] != XSEC[sections.back()]) sections.push_back(i);

    // Fivefold refinement, the first section's point first.
    std::size_t m = 0;
    if (!sections.empty()) {
        XREF[0] = XSEC[sections[0]];
        WREF[0] = WSEC[sections[0]];
        m = 1;
    }
    for (std::size_t s = 1; s < sections.size(); ++s) {
        const std::size_t lo = sections[s - 1];
        const std::size_t hi = sections[s];
        const double arg[2] = {XSEC[lo], XSEC[hi]};
        const double val[2] = {WSEC[lo], WSEC[hi]};
        for (int k = 1; k <= kRefinement; ++k, ++m) {
            XREF[m] = XSEC[lo] + (XSEC[hi] - XSEC[lo]) / kRefinement * k;
            DINTLIN(XREF[m], arg, val, WREF[m], 2, IERR);
            if (IERR != 0) return;
        }
    }

    // Boundary surface: every refined point taken as the plane's distance.
    const auto leading = static_cast<std::size_t>(kRefinement * NSEC);
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t i = 0; i < m; ++i)
            BSURF[i + j * leading] = chord(RPIPE + XREF[i], RPIPE + XREF[j]);

    // Intersection with the target plane; points short of the plane give (0, 0).
    const double plane = RPIPE + TDIST;
    for (std::size_t i = 0; i < m; ++i) {
        const double ring = RPIPE + XREF[i];
        const bool reaches = ring * ring - plane * plane >= 0.0;
        CURVW[i] = reaches ? WREF[i] : 0.0;
        CURVZ[i] = reaches ? chord(ring, plane) : 0.0;
    }
    NREF = static_cast<int>(m);

    std::size_t kept = 0;
    for (std::size_t i = 0; i < m; ++i) {
        if (CURVW[i] < kNegligibleSize && CURVZ[i] < kNegligibleSize) continue;
        CURVW[kept] = CURVW[i];
        CURVZ[kept] = CURVZ[i];
        ++kept;
    }
    NCURV = static_cast<int>(kept);

    TRGCOM.NCURV = NCURV;
    std::copy_n(CURVW.begin(), kept, TRGCOM.CURVW.begin());
    std::copy_n(CURVZ.begin(), kept, TRGCOM.CURVZ.begin());
}

}  // namespace halvo::models
