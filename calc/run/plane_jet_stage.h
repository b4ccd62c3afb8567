#pragma once
// The plane path of the jet stage: the radial sheet of a circumferential
// break with close pipe ends (jet type 4), its section forces on the
// cylinders around the pipe, its footprint on the target plane and its load
// on the target, the listing blocks of all of them, the jet profile section,
// the impact row and the jet curves of the node.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/models/jet_sections.h"
#include "calc/run/run_context.h"

namespace halvo::run {

// The error file's line for a code of the target curve or the target load
// (705 to 712, 751, 752); none for any other code.
std::optional<std::string> targetErrorLine(int code);

// Runs the plane jet of node `node` (0-based), which has a target, with the
// model inputs `in` (JMED 2: the constant-area water jet, else the
// compressible sheet). After the model, `writeBlockHead` writes the head of
// the node's listing block (rupture line, jet length, compressible block);
// then this writes the rest of the block, the profile section and the
// node's results, and the progress line, with `work` for the jet arrays.
// Returns 0, the model's property code (no text of its own), or a code of
// the target curve or load after writing its line to the error file.
int runPlaneJetStage(RunContext& run, int node, const models::JetNodeInputs& in, JetWork& work,
                     const std::function<void()>& writeBlockHead);

}  // namespace halvo::run
