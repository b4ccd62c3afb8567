#pragma once
// Classification of a node's jet and the jet stage's own codes.

#include <optional>
#include <string_view>

#include "calc/run/node_work.h"
#include "calc/run/run_context.h"

namespace halvo::run {

// Jet types: 1 circular (BL, CR), 2 circular (BC_UNLIM), 3 annular around
// the pipe (BC_LIM with a flow limiter), 4 plane radial sheet (BC_LIM without).
inline constexpr int kPlaneJet = 4;
// Jet media: 0 saturated steam, 1 flashing water, 2 water at or below
// 100 degC (constant-area jet), 3 superheated steam.
inline constexpr int kColdWaterJet = 2;

// The jet type of a node's FLOLIM/RUPTYPE pair; none for a pair without a jet model.
std::optional<int> jetTypeOf(const NodeInput& node);
// The jet medium of a node from its MEDIUM word and TEXC373; none for a blank medium.
std::optional<int> jetMediumOf(const NodeWork& work);

// A plane jet (circumferential break with close pipe ends) cannot be computed yet.
// A node whose rupture, flow limiter or medium has no jet model.
inline constexpr int kJetTypeUndefined = 692;
inline constexpr std::string_view kJetTypeUndefinedText = " !ERROR 692 MAIN:JET TYPE UNDEFINED";

// Threshold of the target distance, m: at or below it the node has no target.
inline constexpr double kNoTargetDistance = 1e-7;

}  // namespace halvo::run
