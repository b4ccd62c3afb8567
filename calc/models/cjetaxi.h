#pragma once
// Free jet of steam or flashing water from a ruptured pipe: a circular jet
// (JTYPE 1, 2) or an annular jet around the pipe (JTYPE 3; any other value is
// treated as circular, the jet stage sends no other). From the node's exit
// area, stagnation enthalpy, exit total pressure, flow rate and thrust it
// computes the exit and asymptotic states, the jet areas and lengths, NSEC
// sections along the axis (the target distance, the core end and the
// asymptotic section each on one of the sections 3, 7, 12), their excess
// pressure, temperature and wetness profiles over NRAD points, and a copy of
// the target section (index NCORE).
//
// IERR is 0 or the code of the first failing property call, which ends the
// routine at once: outputs written before it keep their new values, the
// rest their earlier ones. THRUST, AREA_C and the stagnation pressure must be
// positive; jet.NSEC at least 13 and jet.NRAD at least 12.

#include "calc/models/jet_sections.h"

namespace halvo::models {

void CJETAXI(const JetNodeInputs& in, CompressibleJetScalars& out, JetSections& jet, int& NCORE, int& IERR,
             int IUNIT);

}  // namespace halvo::models
