// Load of the plane jet on the target: mapping of the target sections,
// surfaces, quadrature over the quarter footprint and the error codes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "calc/models/table_interpolation.h"
#include "calc/models/target_codes.h"
#include "calc/models/target_com.h"
#include "calc/models/target_integrands.h"
#include "calc/models/trgcurv.h"
#include "calc/models/trgload.h"

namespace halvo::models {
namespace {

constexpr int kSections = 20;
constexpr int kPoints = 12;
constexpr double kPi = 3.1415998935699463;

// Section arrays of a plane sheet around a pipe of diameter D: half-width
// growing linearly from b0, a linear excess-pressure profile that carries the
// thrust F through every ring, and temperature and wetness profiles.
struct PlaneSheet {
    double D = 0.3;
    double F = 1.0e5;
    std::vector<double> x = std::vector<double>(kSections);
    std::vector<double> width = std::vector<double>(kSections);
    std::vector<double> wid = std::vector<double>(kSections * kPoints);
    std::vector<double> pres = wid, temp = wid, wet = wid;

    double& at(std::vector<double>& grid, int i, int j) { return grid[i + j * kSections]; }  // 0-based

    // Profile point coordinates 0, 0.05 b, then equal steps to b.
    void setPoints(int i) {
        const double b = width[i];
        at(wid, i, 0) = 0.0;
        at(wid, i, 1) = 0.05 * b;
        for (int j = 2; j < kPoints; ++j) at(wid, i, j) = at(wid, i, j - 1) + 0.95 * b / (kPoints - 2);
    }
};

PlaneSheet linearSheet(double targetDistance = 0.04) {
    PlaneSheet s;
    for (int i = 0; i < kSections; ++i) {
        s.x[i] = i < 5 ? targetDistance / 4 * i : targetDistance + 0.05 * (i - 4);
        s.width[i] = 0.004 + std::tan(kPi / 18) * s.x[i];
        s.setPoints(i);
        const double area = 2 * kPi * (s.D + 2 * s.x[i]) * s.width[i];
        for (int j = 0; j < kPoints; ++j) {
            const double eta = s.at(s.wid, i, j) / s.width[i];
            s.at(s.pres, i, j) = 2 * s.F / area * (1 - eta);
            s.at(s.temp, i, j) = 120 + 30 * (1 - eta);
            s.at(s.wet, i, j) = 0.1 + 0.2 * eta;
        }
    }
    return s;
}

struct Load {
    int ncurv = 0;
    int ierr = -1;
    int ntrg = 0;
    std::vector<double> z, w, p, t, wet;
    double FTRG = 0, PAVG = 0, TAVG = 0, WAVG = 0, ATRG = 0;
};

// The footprint curve of the sheet for a target on section ncore, then the load.
Load targetLoad(PlaneSheet& s, int ncore = 5, const std::function<void()>& beforeLoad = {}) {
    std::vector<double> wref(5 * kSections), xref(5 * kSections), curvw(5 * kSections), curvz(5 * kSections);
    std::vector<double> bsurf(25 * kSections * kSections);
    int nref = 0, ncurv = 0, ierr = 0;
    TRGCURV(s.x, s.width, s.x[ncore - 1], 0.5 * s.D, kSections, ncore, wref, xref, bsurf, curvw, curvz, nref,
            ncurv, ierr);
    EXPECT_EQ(ierr, 0);
    if (beforeLoad) beforeLoad();
    Load r;
    r.ncurv = ncurv;
    r.ntrg = kSections - ncore + 1;
    const auto grid = static_cast<std::size_t>(r.ntrg * kPoints);
    r.z.assign(static_cast<std::size_t>(r.ntrg), -1.0);
    r.w.assign(grid, -1.0);
    r.p = r.t = r.wet = r.w;
    TRGLOAD(s.D, s.x, s.wid, s.pres, s.temp, s.wet, kSections, kPoints, ncore, r.ntrg, r.z, r.w, r.p, r.t, r.wet,
            r.FTRG, r.PAVG, r.TAVG, r.WAVG, r.ATRG, r.ierr);
    return r;
}

bool gridsReleased() {
    return TRGGRIDS.XDATA.capacity() == 0 && TRGGRIDS.YDATA.capacity() == 0 && TRGGRIDS.FDATA_P.capacity() == 0 &&
           TRGGRIDS.FDATA_T.capacity() == 0 && TRGGRIDS.FDATA_W.capacity() == 0;
}

TEST(TargetLoad, MapsTheTargetSectionsOntoThePlaneTangentToTheTargetRing) {
    PlaneSheet s = linearSheet();
    const Load r = targetLoad(s, 5);
    ASSERT_EQ(r.ierr, 0);
    ASSERT_EQ(r.ntrg, 16);
    EXPECT_EQ(r.z[0], 0.0);
    const double plane = 0.5 * s.D + s.x[4];
    for (int k = 0; k < r.ntrg; ++k) {
        const double ring = 0.5 * s.D + s.x[4 + k];
        EXPECT_DOUBLE_EQ(r.z[k], std::sqrt(ring * ring - plane * plane)) << k;
        for (int j = 0; j < kPoints; ++j) {
            const auto grid = static_cast<std::size_t>(k + j * r.ntrg);
            EXPECT_EQ(r.w[grid], s.at(s.wid, 4 + k, j));
            EXPECT_EQ(r.p[grid], s.at(s.pres, 4 + k, j));
            EXPECT_EQ(r.t[grid], s.at(s.temp, 4 + k, j));
            EXPECT_EQ(r.wet[grid], s.at(s.wet, 4 + k, j));
        }
    }
    EXPECT_TRUE(gridsReleased());
}

// The footprint curve and the surfaces integrated inside it measure the
// coordinate along the plane from the same origin: every target section's
// edge is a point of the curve.
TEST(TargetLoad, FootprintCurvePassesThroughTheEdgeOfEveryTargetSection) {
    for (const int ncore : {3, 5, 7, 12}) {
        PlaneSheet s = linearSheet();
        const Load r = targetLoad(s, ncore);
        ASSERT_EQ(r.ierr, 0) << ncore;
        ASSERT_EQ(r.ncurv, 5 * (r.ntrg - 1) + 1) << ncore;
        for (int k = 0; k < r.ntrg; ++k) {
            EXPECT_NEAR(TRGCOM.CURVZ[static_cast<std::size_t>(5 * k)], r.z[static_cast<std::size_t>(k)], 1e-12)
                << ncore << " " << k;
            EXPECT_NEAR(TRGCOM.CURVW[static_cast<std::size_t>(5 * k)],
                        r.w[static_cast<std::size_t>(k + (kPoints - 1) * r.ntrg)], 1e-12)
                << ncore << " " << k;
        }
    }
}

TEST(TargetLoad, IntegratesOverTheQuarterFootprint) {
    PlaneSheet s = linearSheet();
    const Load r = targetLoad(s);
    ASSERT_EQ(r.ierr, 0);
    // The area under the curve, which is straight between its points.
    double quarter = 0.0;
    for (int k = 1; k < TRGCOM.NCURV; ++k)
        quarter += 0.5 * (TRGCOM.CURVW[k] + TRGCOM.CURVW[k - 1]) * (TRGCOM.CURVZ[k] - TRGCOM.CURVZ[k - 1]);
    EXPECT_NEAR(r.ATRG, quarter, 1e-3 * quarter);
    EXPECT_EQ(TRGCOM.XA, 0.0);
    EXPECT_EQ(TRGCOM.XB, TRGCOM.CURVZ[static_cast<std::size_t>(TRGCOM.NCURV - 1)]);
    EXPECT_NEAR(r.FTRG, 4.0 * r.PAVG * r.ATRG, 1e-9 * r.FTRG);
    // The plane takes part of the thrust that every ring of the sheet carries.
    EXPECT_GT(r.FTRG, 0.1 * s.F);
    EXPECT_LT(r.FTRG, s.F);
    // Averages stay inside the ranges of their profiles.
    EXPECT_GT(r.TAVG, 120.0);
    EXPECT_LT(r.TAVG, 150.0);
    EXPECT_GT(r.WAVG, 0.1);
    EXPECT_LT(r.WAVG, 0.3);
}

// Between two sections the footprint reaches beyond the narrower section's
// edge: the surfaces hold the edge's values there, so that uniform profiles
// average to their own values, whatever the target's place on the sheet
// (to the quadrature's tolerance).
TEST(TargetLoad, UniformProfilesAverageToTheirValues) {
    for (const int ncore : {3, 5, 9}) {
        PlaneSheet s = linearSheet();
        for (double& p : s.pres) p = 2.0e5;
        for (double& t : s.temp) t = 18.6;
        for (double& w : s.wet) w = 0.35;
        const Load r = targetLoad(s, ncore);
        ASSERT_EQ(r.ierr, 0) << ncore;
        EXPECT_NEAR(r.PAVG, 2.0e5, 2e-4 * 2.0e5) << ncore;
        EXPECT_NEAR(r.TAVG, 18.6, 2e-4 * 18.6) << ncore;
        EXPECT_NEAR(r.WAVG, 0.35, 2e-4 * 0.35) << ncore;
    }
}

TEST(TargetLoad, LateralCoordinatesCloserThanAMicrometreShareAGridLine) {
    struct Case {
        double perSection;  // change of the half-width from section to section
        int fewestLines;
        int mostLines;
    };
    const int allDistinct = 16 * (kPoints - 1) + 1;  // the mid-plane is shared
    for (const Case c : {Case{0.0, kPoints, kPoints}, Case{2e-8, kPoints, kPoints},
                         Case{2e-4, allDistinct - 10, allDistinct}}) {
        PlaneSheet s = linearSheet();
        for (int i = 0; i < kSections; ++i) {
            s.width[i] = 0.01 + c.perSection * i;
            s.setPoints(i);
        }
        const Load r = targetLoad(s);
        EXPECT_EQ(r.ierr, 0) << c.perSection;
        EXPECT_GE(TRGCOM.NYG, c.fewestLines) << c.perSection;
        EXPECT_LE(TRGCOM.NYG, c.mostLines) << c.perSection;
    }
}

// A target at the end of the core gives target sections that share one
// coordinate, and the last core section has two points on the mid-plane:
// both are fitted once.
TEST(TargetLoad, CoincidentSectionsAndRepeatedPointsAreFittedOnce) {
    PlaneSheet s = linearSheet();
    for (int i = 5; i <= 6; ++i) {  // sections 6 and 7 at the target section's coordinate
        s.x[i] = s.x[4];
        s.width[i] = s.width[4];
        for (int j = 0; j < kPoints; ++j) {
            s.at(s.wid, i, j) = s.at(s.wid, 4, j);
            s.at(s.pres, i, j) = s.at(s.pres, 4, j);
        }
    }
    s.at(s.wid, 4, 1) = 0.0;  // a second point on the mid-plane
    const Load r = targetLoad(s);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(TRGCOM.NXG, 14);
    EXPECT_EQ(r.z[1], 0.0);  // the target grids keep every section
    EXPECT_GT(r.FTRG, 0.1 * s.F);
    EXPECT_LT(r.FTRG, s.F);
}

TEST(TargetLoad, ErrorsEndTheCallWithTheirCodeAndReleaseTheGrids) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        int ierr;
        std::function<void(PlaneSheet&)> damage;
        std::function<void()> damageCurve;
    };
    const Case cases[] = {
        {"a profile of NaN only", kProfileFitNaN,
         [](PlaneSheet& s) { for (int j = 0; j < kPoints; ++j) s.at(s.pres, 7, j) = kNaN; }, {}},
        {"a section of no width", kProfileFitConstantX,
         [](PlaneSheet& s) { for (int j = 0; j < kPoints; ++j) s.at(s.wid, 7, j) = 0.0; }, {}},
        {"a section back at an earlier one", kSurfacePointsNotDistinct,
         [](PlaneSheet& s) {
             s.x[9] = s.x[7];
             for (int j = 0; j < kPoints; ++j) s.at(s.wid, 9, j) = s.at(s.wid, 7, j);
         }, {}},
        {"sections out of order", kSurfaceXNotIncreasing,
         [](PlaneSheet& s) { s.x[9] = 0.5 * (s.x[7] + s.x[8]); }, {}},
        {"two infinite edges", kSurfaceYNotIncreasing,
         [](PlaneSheet& s) { s.at(s.wid, 7, kPoints - 1) = s.at(s.wid, 9, kPoints - 1) = kInf; }, {}},
        {"a NaN pressure (integrand not finite)", kQuadratureLimit, [](PlaneSheet& s) { s.at(s.pres, 7, 3) = kNaN; }, {}},
        {"a curve of one point", kTableTooShort, {}, [] { TRGCOM.NCURV = 1; }},
        {"no curve", kTableTooShort, {}, [] { TRGCOM.NCURV = 0; }},
        {"a curve with a repeated point", kCoincidingArguments, {}, [] { TRGCOM.CURVZ[2] = TRGCOM.CURVZ[1]; }},
    };
    for (const Case& c : cases) {
        PlaneSheet s = linearSheet();
        if (c.damage) c.damage(s);
        const Load r = targetLoad(s, 5, c.damageCurve);
        EXPECT_EQ(r.ierr, c.ierr) << c.name;
        EXPECT_TRUE(gridsReleased()) << c.name;
    }
}

TEST(TargetIntegrands, PreparedColumnsGiveTheIntegrandsValuesAndCodes) {
    // A 4 x 5 grid cut to zero at its edge, with wetness that the parabolas swing beyond [0, 1].
    TRGGRIDS.XDATA = {0.0, 0.4, 1.0, 1.5};
    TRGGRIDS.YDATA = {0.0, 0.1, 0.25, 0.6, 0.7};
    TRGGRIDS.FDATA_P = {5e5, 4e5, 3e5, 1e5, 6e5, 5e5, 2e5, 0, 4e5, 3e5, 1e5, 0, 1e5, 0, 0, 0, 0, 0, 0, 0};
    TRGGRIDS.FDATA_T = {300, 290, 280, 270, 300, 295, 285, 0, 280, 270, 260, 0, 250, 0, 0, 0, 0, 0, 0, 0};
    TRGGRIDS.FDATA_W = {0.9, 1.0, 1.0, 0.8, 1.0, 1.0, 0.7, 0, 0.5, 0.2, 0.1, 0, 0.1, 0, 0, 0, 0, 0, 0, 0};
    TRGCOM.NXG = 4;
    TRGCOM.NYG = 5;
    struct Surface {
        TargetSurface kind;
        double (*integrand)(double, double);
    };
    const Surface surfaces[] = {{TargetSurface::pressure, &TRGFP},
                                {TargetSurface::temperature, &TRGFT},
                                {TargetSurface::wetness, &TRGFW}};
    for (const Surface& surface : surfaces) {
        TargetSurfaceColumns columns(surface.kind);
        const std::vector<double> ys{0.0, 0.05, 0.175, 0.42, 0.65, 0.7, 0.8};
        for (double x : {0.0, 0.2, 0.7, 1.25, 1.5, 1.9}) {
            const auto column = columns(x);
            std::vector<double> batch(ys.size());
            TRGCOM.IERRT = -1;
            column(ys, batch);
            EXPECT_EQ(TRGCOM.IERRT, 0);
            for (std::size_t k = 0; k < ys.size(); ++k) {
                const double expected = surface.integrand(x, ys[k]);
                TRGCOM.IERRT = -1;
                EXPECT_EQ(column(ys[k]), expected) << "(" << x << ", " << ys[k] << ")";
                EXPECT_EQ(batch[k], expected) << "(" << x << ", " << ys[k] << ")";
                EXPECT_EQ(TRGCOM.IERRT, 0);
            }
        }
    }
    // A faulty grid: no values, and the integrands' code at every point.
    TRGGRIDS.XDATA = {0.0, 0.4, 0.4, 1.5};
    TargetSurfaceColumns badX(TargetSurface::pressure);
    EXPECT_TRUE(std::isnan(badX(0.3)(0.2)));
    EXPECT_EQ(TRGCOM.IERRT, kGridXNotIncreasing);
    TRGGRIDS.XDATA = {0.0, 0.4, 1.0, 1.5};
    TRGGRIDS.YDATA = {0.0, 0.1, 0.1, 0.6, 0.7};
    TargetSurfaceColumns badY(TargetSurface::wetness);
    EXPECT_TRUE(std::isnan(badY(0.3)(0.2)));
    EXPECT_EQ(TRGCOM.IERRT, kGridYNotIncreasing);
    const double ys[] = {0.2};
    double batch[] = {0.0};
    TRGCOM.IERRT = 0;
    badY(0.3)(ys, batch);
    EXPECT_TRUE(std::isnan(batch[0]));
    EXPECT_EQ(TRGCOM.IERRT, kGridYNotIncreasing);
    TRGGRIDS = TargetGrids{};
}

TEST(TargetIntegrands, InterpolateOnACheckedGridAndReportItsFaults) {
    TRGGRIDS.XDATA = {0.0, 1.0, 2.0};
    TRGGRIDS.YDATA = {0.0, 1.0, 2.0};
    TRGGRIDS.FDATA_P = {0, 1, 2, 10, 11, 12, 20, 21, 22};  // 10 y + x
    TRGGRIDS.FDATA_T = TRGGRIDS.FDATA_P;
    TRGGRIDS.FDATA_W = {0.0, 0.01, 0.02, 0.1, 0.11, 0.12, 0.2, 0.21, 0.22};
    TRGCOM.NXG = 3;
    TRGCOM.NYG = 3;
    EXPECT_DOUBLE_EQ(TRGFP(0.5, 1.5), 15.5);
    EXPECT_DOUBLE_EQ(TRGFT(0.5, 1.5), 15.5);
    EXPECT_DOUBLE_EQ(TRGFW(0.5, 1.5), 0.155);
    EXPECT_EQ(TRGCOM.IERRT, 0);
    // Wetness stays a fraction where the interpolation swings beyond it.
    TRGGRIDS.FDATA_W = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};  // the parabola gives 1.125
    EXPECT_EQ(TRGFW(0.5, 1.5), 1.0);
    TRGGRIDS.FDATA_W = {1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // the parabola gives -0.125
    EXPECT_EQ(TRGFW(0.5, 1.5), 0.0);
    struct Case {
        std::vector<double> x, y;
        int ierrt;
    };
    const Case cases[] = {
        {{0.0, 1.0, 1.0}, {0.0, 1.0, 2.0}, kGridXNotIncreasing},
        {{0.0, 1.0, 2.0}, {0.0, 2.0, 1.0}, kGridYNotIncreasing},
    };
    for (const Case& c : cases) {
        TRGGRIDS.XDATA = c.x;
        TRGGRIDS.YDATA = c.y;
        for (auto* integrand : {&TRGFP, &TRGFT, &TRGFW}) {
            integrand(0.5, 0.5);
            EXPECT_EQ(TRGCOM.IERRT, c.ierrt);
        }
    }
    TRGGRIDS = TargetGrids{};

    EXPECT_EQ(TRGONE(0.3, 0.7), 1.0);
    EXPECT_EQ(TRGYLO(0.3), 0.0);
    TRGCOM.NCURV = 3;
    TRGCOM.CURVZ[0] = 0.0, TRGCOM.CURVZ[1] = 1.0, TRGCOM.CURVZ[2] = 2.0;
    TRGCOM.CURVW[0] = 0.5, TRGCOM.CURVW[1] = 0.7, TRGCOM.CURVW[2] = 0.3;
    EXPECT_DOUBLE_EQ(TRGYHI(1.5), 0.5);
    EXPECT_EQ(TRGCOM.IERRT, 0);
    TRGCOM.NCURV = 1;
    TRGYHI(0.5);
    EXPECT_EQ(TRGCOM.IERRT, kTableTooShort);
}

}  // namespace
}  // namespace halvo::models
