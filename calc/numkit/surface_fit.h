#pragma once

#include <span>

// Smooth surface through scattered data, evaluated on a rectangular grid.

namespace halvo::numkit {

// Fits a surface through the ndata points (xydata[2k], xydata[2k+1]) with values fdata[k]
// and writes its value at (xout[i], yout[j]) to surf[i + j*ldsurf].
//
// The data are taken as lines of equal x (sections across which values were sampled).
// Along each line the surface is the modified Akima curve through that line's points, held
// constant beyond the line's first and last point; across the lines, at a given y, it is
// the modified Akima curve through the lines' values, held constant beyond the first and
// last line. On a data line the surface therefore depends on that line's points alone and
// passes through each of them. Points of distinct x form lines of one point each.
//
// Status: {4, 5} two data points coincide; {4, 6} xout not strictly increasing;
// {4, 7} yout not strictly increasing; {5, 1} ndata < 1, nxout < 1, nyout < 1,
// ldsurf < nxout or spans too short. surf is untouched on any error.
void DSURF(int ndata, std::span<const double> xydata, std::span<const double> fdata,
           int nxout, int nyout, std::span<const double> xout, std::span<const double> yout,
           std::span<double> surf, int ldsurf);

}  // namespace halvo::numkit
