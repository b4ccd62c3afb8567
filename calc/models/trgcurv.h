#pragma once
// Outline of the plane jet's footprint on the target plane.
//
// The radial sheet leaves the gap between the pipe ends; a section at
// distance x from the pipe surface is a ring of radius RPIPE + x around the
// pipe axis, WSEC(x) wide on either side of the sheet's mid-plane. A target
// plane parallel to the pipe axis at TDIST from the pipe surface meets that
// ring where z = sqrt((RPIPE + x)^2 - (RPIPE + TDIST)^2) along the plane. The
// pairs (z, WSEC(x)) bound one quarter of the footprint (z >= 0, w >= 0).
// Radii are taken from the pipe axis, the origin the target grids use, so
// that the integration domain and the surfaces integrated over it agree.

#include <span>

namespace halvo::models {

// Refines the section table XSEC/WSEC (NSEC sections, ascending) fivefold
// into XREF/WREF (NREF points), fills the boundary surface BSURF (element
// (i, j) at BSURF[i + j * 5 NSEC]: the coordinate z of refined point i on a
// plane at refined point j) and the footprint curve CURVW/CURVZ (NCURV
// points), and copies the curve into TRGCOM. Sections that share a coordinate
// with the section before them are left out of the refinement (the first of
// them stands), so that a target at the end of a zone does not make
// zero-length intervals. The caller sizes WREF, XREF, CURVW and CURVZ to
// 5 NSEC and BSURF to 5 NSEC x 5 NSEC; NSEC may not exceed 20. NCORE is not
// used. IERR is 0, or 751/752 from the table interpolation, in which case
// TRGCOM is unchanged. A target beyond the whole jet gives NCURV = 0.
void TRGCURV(std::span<const double> XSEC, std::span<const double> WSEC, double TDIST,
             double RPIPE, int NSEC, int NCORE, std::span<double> WREF, std::span<double> XREF,
             std::span<double> BSURF, std::span<double> CURVW, std::span<double> CURVZ,
             int& NREF, int& NCURV, int& IERR);

}  // namespace halvo::models
