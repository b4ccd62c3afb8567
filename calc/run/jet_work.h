#pragma once
// The jet stage's working arrays of one node, zeroed when made and
// overwritten by its jet model where it computes them. (The plane jet's
// footprint curve has work arrays of its own.)

#include "calc/models/jet_grid.h"
#include "calc/models/jet_sections.h"

namespace halvo::run {

struct JetWork {
    JetWork(int nsec, int nrad) : sections(nsec, nrad), FORCE(nsec) {}

    models::JetSections sections;           // section arrays, grids and target section
    models::CompressibleJetScalars scalars;  // scalar results of the compressible jets
    models::JetArray FORCE;                  // force of each section, N
    int NCORE = 0;                           // index of the section at the target
};

}  // namespace halvo::run
