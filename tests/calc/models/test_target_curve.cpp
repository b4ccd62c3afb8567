// Footprint curve of the plane jet on the target plane and its boundary surface.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/models/target_com.h"
#include "calc/models/trgcurv.h"

namespace halvo::models {
namespace {

constexpr int kSections = 20;
constexpr int kRefined = 5 * kSections;

struct Curve {
    std::vector<double> wref = std::vector<double>(kRefined, -1.0);
    std::vector<double> xref = std::vector<double>(kRefined, -1.0);
    std::vector<double> bsurf = std::vector<double>(kRefined * kRefined, -1.0);
    std::vector<double> curvw = std::vector<double>(kRefined, -1.0);
    std::vector<double> curvz = std::vector<double>(kRefined, -1.0);
    int nref = -1;
    int ncurv = -1;
    int ierr = -1;

    double surface(int i, int j) const { return bsurf[(i - 1) + (j - 1) * kRefined]; }  // 1-based
};

Curve boundaryCurve(const std::vector<double>& xsec, const std::vector<double>& wsec, double tdist,
                    double pipeRadius) {
    Curve c;
    TRGCURV(xsec, wsec, tdist, pipeRadius, static_cast<int>(xsec.size()), 5, c.wref, c.xref, c.bsurf,
            c.curvw, c.curvz, c.nref, c.ncurv, c.ierr);
    return c;
}

// A sheet of 20 sections whose half-width grows from 5 mm by 0.1 per metre.
struct Sheet {
    std::vector<double> x, w;
};
Sheet growingSheet() {
    Sheet s;
    for (int i = 0; i < kSections; ++i) {
        s.x.push_back(i < 5 ? 0.01 * i : 0.04 + 0.05 * (i - 4));
        s.w.push_back(0.005 + 0.1 * s.x.back());
    }
    return s;
}

TEST(TargetCurve, RefinesTwentySectionsFivefoldInto96Points) {
    const Sheet s = growingSheet();
    const Curve c = boundaryCurve(s.x, s.w, 0.04, 0.0);
    ASSERT_EQ(c.ierr, 0);
    EXPECT_EQ(c.nref, 96);
    EXPECT_EQ(c.xref[0], s.x[0]);
    EXPECT_DOUBLE_EQ(c.xref[95], s.x[19]);
    for (int i = 1; i < kSections; ++i) {
        EXPECT_DOUBLE_EQ(c.xref[5 * i], s.x[i]) << i;       // every fifth point is a section
        EXPECT_DOUBLE_EQ(c.wref[5 * i], s.w[i]) << i;
        EXPECT_NEAR(c.xref[5 * i - 2], s.x[i - 1] + 0.6 * (s.x[i] - s.x[i - 1]), 1e-15);
        EXPECT_NEAR(c.wref[5 * i - 2], s.w[i - 1] + 0.6 * (s.w[i] - s.w[i - 1]), 1e-15);
    }
}

TEST(TargetCurve, BoundarySurfaceIsTheChordOfEveryPointOnEveryPlane) {
    const Sheet s = growingSheet();
    for (const double pipeRadius : {0.0, 0.15}) {
        const Curve c = boundaryCurve(s.x, s.w, 0.04, pipeRadius);
        for (int j = 1; j <= c.nref; ++j) {
            for (int i = 1; i <= c.nref; ++i) {
                const double ri = pipeRadius + c.xref[i - 1], rj = pipeRadius + c.xref[j - 1];
                if (j >= i)
                    EXPECT_EQ(c.surface(i, j), 0.0) << i << " " << j;
                else
                    EXPECT_NEAR(c.surface(i, j), std::sqrt(ri * ri - rj * rj), 1e-14) << i << " " << j;
            }
        }
    }
}

TEST(TargetCurve, CurveStartsAtTheTargetAndDropsPointsShortOfIt) {
    const Sheet s = growingSheet();
    const double pipeRadius = 0.15;
    const double tdist = s.x[4];  // the target on section 5, refined point 21
    const Curve c = boundaryCurve(s.x, s.w, tdist, pipeRadius);
    ASSERT_EQ(c.ierr, 0);
    // Points 1 to 20 lie short of the plane and give (0, 0): dropped.
    ASSERT_EQ(c.ncurv, 96 - 20);
    EXPECT_EQ(c.curvz[0], 0.0);
    EXPECT_EQ(c.curvw[0], c.wref[20]);
    const double plane = pipeRadius + tdist;
    for (int k = 0; k < c.ncurv; ++k) {
        const double ring = pipeRadius + c.xref[20 + k];
        EXPECT_DOUBLE_EQ(c.curvz[k], std::sqrt(ring * ring - plane * plane)) << k;
        EXPECT_EQ(c.curvw[k], c.wref[20 + k]) << k;
    }
    // The curve reaches TRGCOM.
    EXPECT_EQ(TRGCOM.NCURV, c.ncurv);
    for (int k = 0; k < c.ncurv; ++k) {
        EXPECT_EQ(TRGCOM.CURVZ[k], c.curvz[k]);
        EXPECT_EQ(TRGCOM.CURVW[k], c.curvw[k]);
    }
}

TEST(TargetCurve, KeepsAPointOfNegligibleWidthAwayFromThePlane) {
    Sheet s = growingSheet();
    s.w.back() = 0.0;  // the sheet closes at its last section
    const Curve c = boundaryCurve(s.x, s.w, 0.04, 0.0);
    ASSERT_EQ(c.ierr, 0);
    EXPECT_EQ(c.curvw[c.ncurv - 1], 0.0);
    EXPECT_GT(c.curvz[c.ncurv - 1], 1e-6);
    EXPECT_EQ(c.ncurv, 96 - 20);
}

TEST(TargetCurve, TargetBeyondTheJetGivesNoCurve) {
    const Sheet s = growingSheet();
    TRGCOM.NCURV = 7;
    const Curve c = boundaryCurve(s.x, s.w, s.x.back() * 1.01, 0.1);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.nref, 96);
    EXPECT_EQ(c.ncurv, 0);
    EXPECT_EQ(TRGCOM.NCURV, 0);
}

// A target at the end of the core or of the asymptotic zone gives sections
// that share one coordinate; they are refined as one section instead of
// making zero-length intervals.
TEST(TargetCurve, SectionsSharingACoordinateAreRefinedOnce) {
    Sheet s = growingSheet();
    for (int i = 3; i <= 6; ++i) {  // sections 4 to 7 at the coordinate of section 3
        s.x[i] = s.x[2];
        s.w[i] = s.w[2];
    }
    const Curve c = boundaryCurve(s.x, s.w, s.x[2], 0.1);
    ASSERT_EQ(c.ierr, 0);
    EXPECT_EQ(c.nref, 5 * (kSections - 4 - 1) + 1);
    for (int k = 1; k < c.nref; ++k) EXPECT_LT(c.xref[k - 1], c.xref[k]) << k;
    for (int k = 1; k < c.ncurv; ++k) EXPECT_LT(c.curvz[k - 1], c.curvz[k]) << k;
    EXPECT_EQ(c.curvz[0], 0.0);
}

}  // namespace
}  // namespace halvo::models
