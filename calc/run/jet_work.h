#pragma once
// The jet stage's working arrays: allocated and zeroed once per run, and
// overwritten by each node's jet model where it computes them.

#include "calc/models/jet_grid.h"
#include "calc/models/jet_sections.h"
#include "calc/run/plane_curve_work.h"

namespace halvo::run {

struct JetWork {
    JetWork(int nsec, int nrad) : sections(nsec, nrad), FORCE(nsec), planeCurve(nsec) {}

    models::JetSections sections;           // section arrays, grids and target section
    models::CompressibleJetScalars scalars;  // scalar results of the compressible jets
    models::JetArray FORCE;                  // force of each section, N
    int NCORE = 0;                           // index of the section at the target
    PlaneCurveWork planeCurve;               // footprint curve work arrays of the plane jet
};

}  // namespace halvo::run
