#pragma once
// The jet thrust results of one node from its outflow solution in FLOWCOM:
// exit area, thrust and thrust coefficient, exit pressures and velocity,
// flow rate per exit, time to steady thrust, and the thrust curve.

#include "calc/run/run_context.h"

namespace halvo::run {

enum class ThrustModel {
    Steam,               // the pipe content empties at the flow rate
    NoncompressibleWater // twice that time
};

// Fills the node's working thrust values, its results-file row and PlotTran.
void computeThrustResults(RunContext& run, int node, ThrustModel model, bool limiter);

}  // namespace halvo::run
