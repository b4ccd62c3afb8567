/*
 * Converts between a core::CNode and the flat values its dialog edits. fromNode copies the node's
 * fields and its choice indexes; applyTo writes them back, passing the four choices together to
 * setEmunsProperties. The free helpers derive dialog values: a default rupture area from the
 * diameter, wall thickness and rupture type, and the reset of the limiter fields when the rupture
 * type is not kRuptureBcLim.
 */
#include "app/ui/nodes/node_dialog_values.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "app/core/node.h"

namespace halvo::ui {

NodeDialogValues NodeDialogValues::fromNode(const core::CNode& node)
{
    NodeDialogValues values;
    values.nodeId = node.node_id;
    values.externalDiameter = node.external_diameter;
    values.wallThickness = node.wall_thickness;
    values.length = node.length;
    values.numberOfBends = node.number_of_bends;
    values.phase = node.phaseIndex();
    values.gaugePressure = node.gauge_pressure;
    values.temperature = node.temperature;
    // A steam quality outside [0, 1] is not loaded; the field keeps its default value.
    if (node.steam_quality >= 0.0 && node.steam_quality <= 1.0)
        values.steamQuality = node.steam_quality;
    values.ambientPressure = node.ambient_pressure;
    values.ruptureType = node.ruptureTypeIndex();
    values.useDefault = node.use_default ? 1 : 0;
    values.area = node.area;
    values.flowLimiter = node.flowLimiterIndex();
    values.outflowArea = node.outflow_area;
    values.pipeEndsGap = node.pipe_ends_gap;
    values.jetBleed = node.JetBleedIndex();
    values.distanceToTarget = node.distance_to_target;
    return values;
}

void NodeDialogValues::applyTo(core::CNode& node) const
{
    node.node_id = nodeId;
    node.external_diameter = externalDiameter;
    node.wall_thickness = wallThickness;
    node.length = length;
    node.number_of_bends = numberOfBends;
    node.gauge_pressure = gaugePressure;
    node.temperature = temperature;
    node.steam_quality = steamQuality;
    node.area = area;
    node.outflow_area = outflowArea;
    node.pipe_ends_gap = pipeEndsGap;
    node.distance_to_target = distanceToTarget;
    node.ambient_pressure = ambientPressure;
    node.use_default = useDefault == 1;
    node.setEmunsProperties(phase, ruptureType, flowLimiter, jetBleed);
}

void NodeDialogValues::clear()
{
    NodeDialogValues cleared;
    // Every value returns to its default except the use-default choice.
    cleared.useDefault = useDefault;
    *this = cleared;
}

double fullBoreArea(double externalDiameter, double wallThickness)
{
    const double bore = externalDiameter - 2.0 * wallThickness;
    // Example: diameter 10 and wall 1 give a bore of 8 and an area of π/4 · 64 ≈ 50.265.
    return std::numbers::pi / 4.0 * bore * bore;
}

bool updateDefaultRuptureArea(NodeDialogValues& values)
{
    const bool typeChosen = values.ruptureType >= kRuptureBcUnlim && values.ruptureType <= kRuptureCrack;
    // The negated comparisons also reject NaN dimensions. Without the default flag, valid
    // dimensions and a rupture type from kRuptureBcUnlim to kRuptureCrack, the area is left
    // unchanged.
    if (!values.useDefault || !(values.externalDiameter > DBL_EPSILON) || !(values.wallThickness > DBL_EPSILON) ||
        !typeChosen)
        return false;
    const double bore = values.externalDiameter - 2.0 * values.wallThickness;
    // For a crack, diameter 10 and wall 1 give 0.25 · 8 · 1 = 2.
    const double area = values.ruptureType == kRuptureCrack ? 0.25 * bore * values.wallThickness
                                                            : fullBoreArea(values.externalDiameter, values.wallThickness);
    // Truncated toward zero to three decimals: 50.2654… becomes 50.265.
    values.area = std::trunc(area * 1000.0) / 1000.0;
    return true;
}

void resetLimiterUnlessLimited(NodeDialogValues& values)
{
    // Only this rupture type keeps its gap, limiter, outflow area and jet bleed.
    if (values.ruptureType == kRuptureBcLim)
        return;
    values.pipeEndsGap = 0.0;
    values.flowLimiter = kLimiterNo;
    values.outflowArea = 0.0;
    values.jetBleed = kNoChoice;
}

}  // namespace halvo::ui
