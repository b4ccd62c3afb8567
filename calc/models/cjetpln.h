#pragma once
// Compressible jet of a circumferential break whose pipe ends stay close
// together (JTYPE 4): the steam or flashing water leaves through the gap all
// around the pipe as a plane radial sheet. x is the distance from the pipe
// outer surface; a section at x is a ring of circumference pi (D + 2x) and
// thickness 2b, b the half-width of the sheet, so F_JET = 2 pi (D + 2x) b.
// The transverse coordinate y runs from the sheet's mid-plane (profile point
// 1) to its edge (point NRAD).
//
// The model is the axisymmetric jet's in plane geometry: it shares the exit
// and asymptotic states, the section placement, the thermal fields and the
// target section with CJETAXI, and has its own half-widths, lengths and
// pressure profiles. In `jet`, R_JET, R_CORE, RAD_SEC and RAD_TRG receive the
// half-widths W_JET, W_CORE and the transverse coordinates WID_SEC, WID_TRG.
//
// IERR is 0 or the code of the first failing property call, which ends the
// routine at once (a negative core-zone excess pressure below the property
// range does so too). THRUST, AREA_C, DIAM_EXT and the stagnation pressure
// must be positive; jet.NSEC at least 13 and jet.NRAD at least 12.

#include "calc/models/jet_sections.h"

namespace halvo::models {

// FORCE(i): the force of section i on the cylinder through it around the
// pipe, both halves of the sheet: 2 pi (D + 2 X_JET(i)) times the
// trapezoidal integral of PRES_SEC over WID_SEC, pi the single-precision
// value and 2 pi computed as pi + pi.
JetArray planeSectionForces(const JetSections& jet, double DIAM_EXT);

void CJETPLN(const JetNodeInputs& in, CompressibleJetScalars& out, JetSections& jet, int& NCORE, int& IERR,
             int IUNIT);

}  // namespace halvo::models
