#pragma once
// Load of the plane radial jet on the target plane.
//
// The jet sections from the target section NCORE to the last one are mapped
// onto the target plane, pressure, temperature and wetness surfaces are
// fitted on a grid over the plane, and they are integrated over the quarter
// of the footprint bounded by the curve that TRGCURV left in TRGCOM.

#include <span>

namespace halvo::models {

// Inputs: the pipe outer diameter DIAM_EXT (m), the section coordinates X_JET
// (NSEC), the NSEC x NRAD grids WID_SEC, PRES_SEC, TEMP_SEC, WET_SEC (section
// index fastest), NCORE and NTRG = NSEC - NCORE + 1.
// Outputs: the target grids Z_PLN (NTRG) and W_PLN, P_PLN, T_PLN, WET_PLN
// (NTRG x NRAD, target section fastest), the force FTRG (N), the averaged
// excess pressure PAVG (Pa), temperature TAVG (degC) and wetness WAVG over
// the quarter footprint, and the quarter footprint's area ATRG (m2).
// IERR: 0, or 705 to 712, 751 or 752; on a code the outputs are incomplete.
// Target sections that share their coordinate on the plane with the section
// before them, and repeated points of one section, are left out of the
// surface fit (the first of them stands); the target grids keep them all.
void TRGLOAD(double DIAM_EXT, std::span<const double> X_JET, std::span<const double> WID_SEC,
             std::span<const double> PRES_SEC, std::span<const double> TEMP_SEC,
             std::span<const double> WET_SEC, int NSEC, int NRAD, int NCORE, int NTRG,
             std::span<double> Z_PLN, std::span<double> W_PLN, std::span<double> P_PLN,
             std::span<double> T_PLN, std::span<double> WET_PLN, double& FTRG, double& PAVG,
             double& TAVG, double& WAVG, double& ATRG, int& IERR);

}  // namespace halvo::models
