#pragma once
// Writers of the listing's sections: the input as read, the outflow rows,
// the jet thrust table and the heads of the jet section. Each section title
// is an empty line, the title and a rule line of 70 "=".

#include <string_view>

#include "calc/models/jet_grid.h"
#include "calc/models/jet_sections.h"
#include "calc/models/jet_target_results.h"
#include "calc/run/node_work.h"
#include "calc/run/run_context.h"

namespace halvo::run::listing {

// Section INPUT DATA: the node records in the input's units.
void writeInputData(const RunContext& run);

// Section RUPTURE BLEED PARAMETERS: the title and header, then one row per
// node with the outflow solution in SI units (`node` after the corrections).
void writeBleedTitle();
void writeBleedRow(const NodeInput& node, const NodeWork& work);

// Section JET THRUST: one row per node, SI units.
void writeJetThrust(const RunContext& run);

// Section JET EXCESSIVE PRESSURE: its title, and the block of a node without a target.
void writeJetTitle();
void writeNoTargetBlock(std::string_view noderup);

// The head of a jet block: the rupture line, the estimated jet length and,
// unless the jet is of cold water, the compressible jet's general parameters.
void writeJetHead(std::string_view noderup, const models::JetNodeInputs& in,
                  const models::CompressibleJetScalars& scalars);

// The block of a circular or annular jet with a target: its head, the
// parameters of every section and the excess pressure on the target.
struct AxisymmetricJetBlock {
    std::string_view noderup;
    const models::JetNodeInputs& in;
    const models::CompressibleJetScalars& scalars;
    const models::JetSections& jet;
    const models::JetArray& force;
    int targetSection;  // NCORE
    const models::JetTargetResults& target;
};
void writeAxisymmetricJetBlock(const AxisymmetricJetBlock& block);

}  // namespace halvo::run::listing
