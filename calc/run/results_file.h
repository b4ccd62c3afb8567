#pragma once
// Writer of the results file: two header lines, then one block per node with
// its thrust and impact tables and its five curves.

#include <string>

#include "calc/run/run_context.h"

namespace halvo::run {

// Writes the whole results file on `unit` from the run's result arrays,
// taking a node's tables from its resultsTables where they were made.
void WRRES(int unit, const RunContext& run);

// The placeholder results file of a run whose result arrays are still as
// they were made (zeros and blanks): the same as WRRES, with the tables,
// alike for every node, made once.
void writePlaceholderResults(int unit, const RunContext& run);

// The tables and curves of a node's block, each line ended by CR LF.
std::string resultsBlockTables(const ThrustRow& thrust, const ImpactRow& impact, const NodeCurves& curves);

}  // namespace halvo::run
