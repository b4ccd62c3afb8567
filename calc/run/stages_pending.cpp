// Stages whose models are not built yet. They fill only the node name and
// rupture type of the result tables, which the results file carries for
// every node, and compute nothing.

#include "calc/run/stages.h"

namespace halvo::run {

int runJetStage(RunContext& run, int node) {
    const auto i = static_cast<std::size_t>(node);
    run.impact[i].name = run.input[i].NODE;
    run.impact[i].rupture = run.input[i].RUPTYPE.substr(0, 6);
    return 0;
}

}  // namespace halvo::run
