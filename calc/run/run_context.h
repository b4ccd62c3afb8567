#pragma once
// The working storage of one calculation run: sized once the node count is
// known, cleared to zeros and blanks, and released when the run returns.
// Stages pass their per-node results to later stages through it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/run/node_work.h"
#include "calc/run/jet_work.h"
#include "calc/run/solver_settings.h"

namespace halvo::run {

inline constexpr int kMaxNodes = 300;
inline constexpr int kSectionCount = 20;  // NSEC: jet sections
inline constexpr int kRadialPoints = 12;  // NRAD: profile points of a section

// A fixed-length text item, blank-padded as the input arrays hold it.
inline std::string blanks(std::size_t length) { return std::string(length, ' '); }

// The 16 items of one node record, in the units of the input file until the
// input corrections convert them to SI.
struct NodeInput {
    std::string NODE = blanks(8);
    double PAMB = 0.0;
    double DIAM_EXT = 0.0;
    double WALL_TH = 0.0;
    double LENGTH = 0.0;
    std::int32_t N_BEND = 0;
    std::string PHASE = blanks(8);
    double PRES = 0.0;
    double TEMP = 0.0;
    std::string RUPTYPE = blanks(10);
    double AREA_RUP = 0.0;
    std::string FLOLIM = blanks(3);
    double AREA_LIM = 0.0;
    double GAP_RP_LM = 0.0;
    std::string BLD_LM = blanks(3);
    double TARG_DIST = 0.0;
};

// One row of the thrust table, in the units of the results file.
struct ThrustRow {
    std::string name = blanks(8);
    std::string rupture = blanks(6);
    double AREA_C = 0.0;
    double THRSTFCT = 0.0;
    double THRUST = 0.0;
    double PRES_C = 0.0;
    double PRES_C_ST = 0.0;
    double VEL_C = 0.0;
    double FLOWRATE = 0.0;
    double TIMESS = 0.0;
};

// One row of the impact table, in the units of the results file.
struct ImpactRow {
    std::string name = blanks(8);
    std::string rupture = blanks(6);
    double distance = 0.0;
    double boundaryRadius = 0.0;
    double force = 0.0;
    double temperature = 0.0;
    double wetness = 0.0;
};

// A curve point: its first and second coordinate.
struct CurvePoint {
    double first = 0.0;
    double second = 0.0;
};

// The five curves of a node; for the profiles the first coordinate is the
// radial coordinate and the second the value.
struct NodeCurves {
    std::array<CurvePoint, 5> PlotTran{};
    std::vector<CurvePoint> PlotShape = std::vector<CurvePoint>(kSectionCount);
    std::vector<CurvePoint> PlotPres = std::vector<CurvePoint>(kRadialPoints);
    std::vector<CurvePoint> PlotTemp = std::vector<CurvePoint>(kRadialPoints);
    std::vector<CurvePoint> PlotWetn = std::vector<CurvePoint>(kRadialPoints);
};

struct RunContext {
    explicit RunContext(int nodeCount)
        : NNODE(nodeCount),
          input(static_cast<std::size_t>(nodeCount)),
          thrust(static_cast<std::size_t>(nodeCount)),
          impact(static_cast<std::size_t>(nodeCount)),
          curves(static_cast<std::size_t>(nodeCount)) {}

    int NNODE;
    int NSEC = kSectionCount;
    int NRAD = kRadialPoints;
    std::vector<NodeInput> input;
    std::vector<ThrustRow> thrust;
    std::vector<ImpactRow> impact;
    std::vector<NodeCurves> curves;
    // A node's tables and curves in the results file, made once its jet stage
    // has filled them (on that stage's thread); empty until then.
    std::vector<std::string> resultsTables = std::vector<std::string>(static_cast<std::size_t>(NNODE));
    std::vector<NodeWork> work = std::vector<NodeWork>(static_cast<std::size_t>(NNODE));
    SolverSettings settings;
    std::string separator = std::string(100, '=');  // the listing's separator line
};

}  // namespace halvo::run
