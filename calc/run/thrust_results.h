#pragma once
// The jet thrust results of one node from its outflow solution in FLOWCOM:
// exit area, thrust and thrust coefficient, exit pressures and velocity,
// flow rate per exit, time to steady thrust, and the thrust curve.

#include "calc/run/run_context.h"

namespace halvo::run {

// The time to steady thrust by outflow model.
enum class ThrustModel {
    Steam,                 // the pipe content empties at the flow rate
    TwoPhaseWater,         // flashing water with an accepted two-phase solution: as steam
    NoncompressibleWater   // twice that time
};

// Fills the node's working thrust values, its results-file row and PlotTran.
void computeThrustResults(RunContext& run, int node, ThrustModel model, bool limiter);

}  // namespace halvo::run
