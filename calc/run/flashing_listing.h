#pragma once
// The listing lines of a node solved by the flashing-water loop, written
// ahead of the node's row of the outflow table.

#include "calc/run/flashing_loop.h"
#include "calc/run/node_work.h"
#include "calc/run/run_context.h"

namespace halvo::run::listing {

void writeFlashingParameters(const NodeInput& node, const NodeWork& work, const FlashingOutcome& outcome);

}  // namespace halvo::run::listing
