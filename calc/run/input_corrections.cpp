// Geometry, default rupture areas and pipe-end gaps, the rupture area of
// limited circumferential breaks, and the conversion of every node to SI
// units. Each applied correction is listed.

#include <cmath>
#include <string>

#include "calc/run/file_com.h"
#include "calc/textio/latin1.h"
#include "calc/textio/record.h"
#include "calc/textio/unit_table.h"
#include "calc/run/node_keywords.h"
#include "calc/run/pipe_bore.h"
#include "calc/run/stages.h"

namespace halvo::run {
namespace {

// Single-precision constants of the pass, widened.
using bore::kPi;
constexpr double kLengthToSI = static_cast<double>(0.001f);  // mm to m
constexpr double kAreaToSI = static_cast<double>(1e-6f);     // mm2 to m2
constexpr double kMegaPascal = 1e6;

constexpr double kUnspecifiedArea = 1e-6;       // m2: below it no area was given
constexpr double kUnspecifiedGap = 1e-6;        // m: below it no gap was given
constexpr double kSquareMm = 1e6;               // m2 to mm2, for messages
constexpr double kLimiterGap = 30.0;            // mm, BC_LIM with a flow limiter
constexpr double kGapOfInnerDiameter = 0.24975; // gap x pi DINT is 0.999 of the pipe area

// The input error codes of the node record check.
constexpr int kRuptureTypeInvalid = 506;
constexpr int kRuptureAreaInvalid = 507;
constexpr int kFlowLimiterInvalid = 508;
constexpr int kBleedSidesInvalid = 511;

std::string trimmedName(const NodeInput& node) { return std::string(withoutTrailingBlanks(node.NODE)); }

// The messages quote the node's Latin-1 texts as read.
void writeError(const std::string& message) {
    io::units().writeLine(kErrorUnit, "");
    io::units().writeLine(kErrorUnit, io::latin1ToUtf8(message));
}

// The keywords that decide the node's defaults and outflow model. A node
// that the record check would refuse ends the run here, since nodes from
// project files and imports reach the run unchecked.
int checkKeywords(const NodeInput& node) {
    const Rupture rupture = ruptureOf(node.RUPTYPE);
    const std::string name = trimmedName(node);
    const std::string rupType(withoutTrailingBlanks(node.RUPTYPE));
    if (rupture == Rupture::Unknown) {
        writeError(" !ERROR 506: INPUT RUPTURE TYPE INVALID: NODE - " + name + " RUPTURE -" + rupType);
        return kRuptureTypeInvalid;
    }
    if (!hasFlowLimiter(node.FLOLIM) && !isKeyword(node.FLOLIM, "NO")) {
        writeError(" !ERROR 508: INPUT FLOW LIMITER INVALID: NODE - " + name + " FLOW LIMITER -" +
                   std::string(withoutTrailingBlanks(node.FLOLIM)));
        return kFlowLimiterInvalid;
    }
    if (!hasFlowLimiter(node.FLOLIM)) return 0;
    if (rupture != Rupture::BC_LIM) {
        writeError(" !ERROR 508: INPUT FLOW LIMITER INVALID FOR THAT RUPTURE TYPE: NODE - " + name + " RUPTURE -" +
                   rupType);
        return kFlowLimiterInvalid;
    }
    if (!isKeyword(node.BLD_LM, "BS") && !isKeyword(node.BLD_LM, "SS")) {
        writeError(" !ERROR 511: INPUT NUMBER OF FLOW LIMITER BLEED SIDES UNDEFINED: NODE - " + name +
                   " BLEED SIDES -" + std::string(withoutTrailingBlanks(node.BLD_LM)));
        return kBleedSidesInvalid;
    }
    return 0;
}

void listCorrection(const NodeInput& node, const char* message, const char* label, double value) {
    io::units().writeLine(
        kListingUnit,
        io::Record().X(4).text(message).text(" NODE- ").A(node.NODE, 8).text(label).D(value, 10, 3).str());
}

// A length or an area of a node twice: in SI units, which the run computes
// with, and in the record's mm or mm2, which the bore decides on (as the
// record check does). A correction replaces both at once.
struct Measure {
    double si;
    double record;
};

Measure lengthOf(double mm) { return {mm * kLengthToSI, mm}; }
Measure areaOf(double mm2) { return {mm2 * kAreaToSI, mm2}; }

// The side surface of a gap on a pipe diameter.
Measure gapSurface(Measure diameter, Measure gap) {
    return {kPi * diameter.si * gap.si, kPi * diameter.record * gap.record};
}

bool tooLargeForTheBore(Measure area, Measure pipeArea) { return bore::areaTooLarge(area.record, pipeArea.record); }

// A default area that the pipe cannot carry (a crack in a wall thicker
// than about 0.43 of the diameter) ends the run, as the record check
// refuses it.
int checkDefaultArea(const NodeInput& node, Measure defaultArea, Measure pipeArea) {
    if (!tooLargeForTheBore(defaultArea, pipeArea)) return 0;
    writeError(io::Record()
                   .text(" !ERROR 507: INPUT RUPTURE AREA INVALID: NODE - " + trimmedName(node) + " A =")
                   .F(defaultArea.si * kSquareMm, 10, 1)
                   .text(" mm^2")
                   .str());
    return kRuptureAreaInvalid;
}

// A steam node without flow limiter leaves through its rupture area, and its
// model takes no exit above the pipe's flow area: an area above the flow area
// that the bore accepts runs as the flow area.
void fitSteamExitToTheBore(const NodeInput& node, Measure& area, Measure pipeArea) {
    if (!isKeyword(node.PHASE, "ST") || hasFlowLimiter(node.FLOLIM)) return;
    if (area.si <= pipeArea.si || tooLargeForTheBore(area, pipeArea)) return;
    area = pipeArea;
    listCorrection(node, "FOR STEAM RUPTURE AREA IS REDUCED TO PIPE FLOW AREA:", " AREA_RUP=", area.si);
}

// The pipe's geometry and the node's defaults.
struct Geometry {
    Measure outerDiameter, innerDiameter, pipeArea, defaultArea, defaultGap;
};

Geometry geometryOf(const NodeInput& node, Rupture rupture, bool limiter) {
    const double inner = bore::innerDiameter(node.DIAM_EXT, node.WALL_TH);
    const Measure pipeArea = areaOf(bore::flowArea(inner));
    return {lengthOf(node.DIAM_EXT), lengthOf(inner), pipeArea,
            rupture == Rupture::CR ? areaOf(bore::crackArea(inner, node.WALL_TH)) : pipeArea,
            lengthOf(rupture != Rupture::BC_LIM ? 0.0 : limiter ? kLimiterGap : kGapOfInnerDiameter * inner)};
}

// The corrections of the rupture area and the pipe-end gap, each listed.
int correctRupture(const NodeInput& node, Rupture rupture, bool limiter, const Geometry& pipe, Measure& area,
                   Measure& gap) {
    if (area.si < kUnspecifiedArea) {
        area = pipe.defaultArea;
        listCorrection(node, "UNSPECIFIED RUPTURE AREA IS APPLIED AS DEFAULT VALUE:", " AREA_RUP=", area.si);
        if (const int code = checkDefaultArea(node, pipe.defaultArea, pipe.pipeArea); code != 0) return code;
    }
    if (rupture == Rupture::BC_UNLIM &&
        std::abs(area.si - pipe.defaultArea.si) / area.si > bore::kUnlimitedBreakAreaDeviation) {
        area = pipe.defaultArea;
        listCorrection(node, "FOR BC_UNLIM RUPTURE AREA IS REDEFINED AS DEFAULT VALUE:", " AREA_RUP=", area.si);
    }
    if (rupture != Rupture::BC_LIM) {
        fitSteamExitToTheBore(node, area, pipe.pipeArea);
        return 0;
    }
    if (gap.si < kUnspecifiedGap) {
        gap = pipe.defaultGap;
        listCorrection(node, "UNSPECIFIED PIPE ENDS GAP FOR BC_LIM IS APPLIED AS DEFAULT VALUE:", " GAP_RP_LM=",
                       gap.si);
    }
    // The rupture area of a limited circumferential break is the side surface
    // of the gap: on the outer diameter with a flow limiter, the inner without.
    if (limiter) {
        area = gapSurface(pipe.outerDiameter, gap);
        listCorrection(node, "FOR BC_LIM WITH FLOW LIMITER RUPTURE AREA IS RECALCULATED:", " AREA_RUP=", area.si);
    } else {
        area = gapSurface(pipe.innerDiameter, gap);
        listCorrection(node, "FOR BC_LIM WITHOUT FLOW LIMITER RUPTURE AREA IS RECALCULATED:", " AREA_RUP=",
                       area.si);
        // A gap of a quarter of the inner diameter opens the flow area itself.
        fitSteamExitToTheBore(node, area, pipe.pipeArea);
    }
    return 0;
}

int correctNode(NodeInput& node, NodeWork& work) {
    const Rupture rupture = ruptureOf(node.RUPTYPE);
    const bool limiter = hasFlowLimiter(node.FLOLIM);
    const Geometry pipe = geometryOf(node, rupture, limiter);
    Measure area = areaOf(node.AREA_RUP);
    Measure gap = lengthOf(node.GAP_RP_LM);

    const double ambient = kMegaPascal * node.PAMB;
    node.DIAM_EXT = pipe.outerDiameter.si;
    node.WALL_TH *= kLengthToSI;
    node.LENGTH *= kLengthToSI;
    node.TARG_DIST *= kLengthToSI;
    node.AREA_LIM *= kAreaToSI;
    node.PRES = kMegaPascal * node.PRES + ambient;
    work.DINT = pipe.innerDiameter.si;
    work.pipeArea = pipe.pipeArea.si;

    io::units().writeLine(kListingUnit, "");
    io::units().writeLine(kListingUnit, "    INPUT DATA CORRECTIONS IF REQUIRED");
    const int code = correctRupture(node, rupture, limiter, pipe, area, gap);
    node.AREA_RUP = area.si;
    node.GAP_RP_LM = gap.si;
    return code;
}

}  // namespace

int correctInputs(RunContext& run) {
    for (std::size_t i = 0; i < run.input.size(); ++i) {
        if (const int code = checkKeywords(run.input[i]); code != 0) return code;
        if (const int code = correctNode(run.input[i], run.work[i]); code != 0) return code;
    }
    return 0;
}

}  // namespace halvo::run
