#pragma once
// Writer of the results file: two header lines, then one block per node with
// its thrust and impact tables and its five curves.

#include "calc/run/run_context.h"

namespace halvo::run {

// Writes the whole results file on `unit` from the run's result arrays.
void WRRES(int unit, const RunContext& run);

}  // namespace halvo::run
