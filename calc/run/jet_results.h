#pragma once
// The results that every jet with a target gives the same way: the jet-shape
// curve, the points of the target profiles and the impact row, in the result
// units (mm, MPa).

#include <cstddef>

#include "calc/models/jet_sections.h"
#include "calc/run/run_context.h"

namespace halvo::run {

// PlotShape: X_JET and R_JET of every section.
void fillJetShapeCurve(NodeCurves& curves, const models::JetSections& jet);

// Point p of PlotPres, PlotTemp and PlotWetn at `coordinate` (m) across the
// target: pressure (Pa), temperature and wetness.
void setTargetProfilePoint(NodeCurves& curves, std::size_t p, double coordinate, double pressure,
                           double temperature, double wetness);

// Impact row of node i cleared to its node name and rupture type.
void startImpactRow(RunContext& run, std::size_t i);

// Impact row of node i: started, then the target distance, the jet's boundary
// radius at the target (m), the force and the averaged temperature and wetness.
void fillImpactRow(RunContext& run, std::size_t i, double boundaryRadius, double force,
                   double temperature, double wetness);

}  // namespace halvo::run
