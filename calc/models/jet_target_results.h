#pragma once
// Section forces of a circular or annular jet and its load on a target at
// the section NCORE.

#include "calc/models/jet_sections.h"

namespace halvo::models {

// FORCE(i): the trapezoidal integral of 2 pi r PRES_SEC over the profile
// points of section i (over the disc, or the annulus around the pipe).
JetArray axisymmetricSectionForces(const JetSections& jet);

struct JetTargetResults {
    double FTRG = 0.0;            // force on the target, N
    double ATRG = 0.0;            // area the jet covers on the target, m2
    double TAVG = 0.0;            // averaged temperature, degC
    double WAVG = 0.0;            // averaged wetness
    double boundaryRadius = 0.0;  // jet boundary radius on the target, m
};

// FTRG = FORCE(NCORE); TAVG and WAVG are the area averages of TEMP_TRG and
// WET_TRG over the area the jet covers: the disc of radius RAD_TRG(NRAD),
// or for the annular jet the annulus between the pipe (RAD_TRG(1)) and
// RAD_TRG(NRAD), so that a uniform field averages to itself.
JetTargetResults axisymmetricTargetResults(const JetSections& jet, const JetArray& FORCE, int NCORE);

}  // namespace halvo::models
