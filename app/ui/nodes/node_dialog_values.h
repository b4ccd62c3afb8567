#pragma once
// The node dialog's own copy of the values it edits, with the rules that
// tie them together. The combo boxes keep indexes (-1 = none chosen) in the
// order of the node's index helpers.

#include <QString>

namespace halvo::core {
class CNode;
}

namespace halvo::ui {

// Combo box indexes that the rules look at.
inline constexpr int kPhaseSteam = 0;
inline constexpr int kRuptureBcUnlim = 0;
inline constexpr int kRuptureBcLim = 1;
inline constexpr int kRuptureCrack = 3;
inline constexpr int kLimiterYes = 0;
inline constexpr int kLimiterNo = 1;
inline constexpr int kNoChoice = -1;

struct NodeDialogValues {
    QString nodeId;
    double externalDiameter = 0.0;  // mm
    double wallThickness = 0.0;     // mm
    double length = 0.0;            // mm
    int numberOfBends = 0;
    int phase = kNoChoice;
    double gaugePressure = 0.0;  // MPa
    double temperature = 0.0;    // °C
    double steamQuality = 0.0;
    double ambientPressure = 0.1013;  // MPa
    int ruptureType = kNoChoice;
    int useDefault = 1;  // 1 = the rupture area is the default one
    double area = 0.0;   // mm²
    int flowLimiter = kNoChoice;
    double outflowArea = 0.0;  // mm²
    double pipeEndsGap = 0.0;  // mm
    int jetBleed = kNoChoice;
    double distanceToTarget = 0.0;  // mm

    // The values of a node. A steam quality outside 0..1 (which the hidden
    // field could never correct) takes the new-node value 0.
    static NodeDialogValues fromNode(const core::CNode& node);
    // Writes every value into the node (its check mark and results stay).
    void applyTo(core::CNode& node) const;

    // Clear All: every value as for a new node, the default-area choice kept.
    void clear();
};

// π/4 × (D − 2s)², the flow area of the bore.
double fullBoreArea(double externalDiameter, double wallThickness);

// Recomputes the default rupture area when it is on, D and s are positive
// and a rupture type is chosen: 0.25 × d × s for a crack, else the bore
// area, with d = D − 2s, truncated to 0.001 mm². True when it did.
bool updateDefaultRuptureArea(NodeDialogValues& values);

// The rupture-type rule for the values: a type other than BC_LIM has no
// gap, no limiter ("NO"), no outflow area and no jet bleed.
void resetLimiterUnlessLimited(NodeDialogValues& values);

}  // namespace halvo::ui
