#pragma once
// Constant-area jets of water that leaves the rupture without flashing
// (water at or below 100 degC): every section keeps the exit area AREA_C and
// carries the uniform excess pressure THRUST/AREA_C. WJETAXI serves the
// circular (JTYPE 1, 2) and the annular jet around the pipe (JTYPE 3),
// WJETPLN the plane radial sheet of a circumferential break (R_JET and
// RAD_SEC then hold the half-width and the transverse coordinate).
//
// Reads JTYPE (WJETAXI only), DIAM_EXT, AREA_C, PAMB, ENTALP0, THRUST and
// TARG_DIST of `in`. Writes JET_LEN and every section array of `jet`: the
// target section is always section 5 (NCORE), sections 2 to 5 run to the
// target in equal steps and the rest to JET_LEN = max(3 TARG_DIST, 50 L),
// L the outer radius or the exit half-width. Since the pressure is uniform,
// the whole jet has the liquid temperature at (min(P, 22 MPa), h0), wetness
// 1.0, no core, and the axis pressure THRUST/AREA_C.
//
// IERR is 0 or the property routine's code; the first failure ends the
// routine with the arrays filled so far. NSEC must be at least 6 and NRAD at
// least 3.

#include "calc/models/jet_sections.h"

namespace halvo::models {

inline constexpr int kWaterJetTargetSection = 5;

void WJETAXI(const JetNodeInputs& in, double& JET_LEN, JetSections& jet, int& NCORE, int& IERR, int IUNIT);
void WJETPLN(const JetNodeInputs& in, double& JET_LEN, JetSections& jet, int& NCORE, int& IERR, int IUNIT);

}  // namespace halvo::models
