#include "calc/run/listing.h"

#include "calc/run/file_com.h"
#include "calc/run/fixed_text.h"
#include "calc/textio/record.h"
#include "calc/textio/unit_table.h"

namespace halvo::run::listing {
namespace {

constexpr std::size_t kRuleLength = 70;

// Ahead of the outflow row of a steam node whose critical exit lies below
// ambient pressure (the thrust results say how such an exit is taken).
constexpr std::string_view kExitBelowAmbientText =
    " !!! CRITICAL EXIT PRESSURE IS BELOW AMBIENT: FLOW RATE IS AN UPPER BOUND, THRUST HAS NO PRESSURE TERM !!!";

void line(const std::string& text) { io::units().writeLine(kListingUnit, text); }

void title(std::string_view text) {
    line("");
    line(std::string(text));
    line(std::string(kRuleLength, '='));
}

// The first line of a node's jet block, after an empty line.
void ruptureLine(std::string_view noderup) {
    line("");
    line("    ***RUPTURE-" + std::string(withoutTrailingBlanks(noderup)));
}

constexpr int kColdWaterJet = 2;
constexpr std::size_t kLabelLength = 31;
constexpr int kProfileColumn = 40;

// A labelled line of the jet block: four blanks and the 31-character label.
io::Record labelled(std::string_view label) {
    const std::string_view text = label.substr(0, kLabelLength);
    io::Record record;
    record.X(4).text(text).X(static_cast<int>(kLabelLength - text.size()));
    return record;
}

// A profile row: the label, then one value per point from column 40.
template <typename Value>
void profileRow(std::string_view label, int points, Value value, bool exponent) {
    io::Record record = labelled(label);
    record.T(kProfileColumn);
    for (int j = 1; j <= points; ++j) {
        if (exponent) record.E(value(j), 12, 4);
        else record.F(value(j), 12, 4);
    }
    line(record.str());
}

}  // namespace

void writeInputData(const RunContext& run) {
    title("INPUT DATA");
    line("    GENERAL INPUT DATA");
    line(io::Record().X(4).text("NUMBER OF RUPTURE POINTS").T(60).I(run.NNODE, 6).str());
    line("");
    line("    RUPTURE INPUT DATA");
    line("    NODE    PAMB  DIAM_EXT   WALL_TH    LENGTH  N_BEND"
         "   PHASE    PRES    TEMP   RUPTYPE  AREA_RUP  FLOLIM  AREA_LIM"
         " GAP_RP_LM  BLD_LM TARG_DIST");
    line("             MPa        mm        mm        mm        "
         "             MPa       C               mm**2             mm**2"
         "        mm               mm");
    if (run.input.empty()) line("");
    for (const NodeInput& n : run.input) {
        line(io::Record()
                 .A(n.NODE, 8).F(n.PAMB, 8, 3).F(n.DIAM_EXT, 10, 1).F(n.WALL_TH, 10, 1).F(n.LENGTH, 10, 1)
                 .I(n.N_BEND, 8).A(n.PHASE, 8).F(n.PRES, 8, 3).F(n.TEMP, 8, 1).A(n.RUPTYPE, 10)
                 .F(n.AREA_RUP, 10, 1).A(n.FLOLIM, 8).F(n.AREA_LIM, 10, 1).F(n.GAP_RP_LM, 10, 1)
                 .A(n.BLD_LM, 8).F(n.TARG_DIST, 10, 1)
                 .str());
    }
}

void writeBleedTitle() {
    title("RUPTURE BLEED PARAMETERS");
    line("    NODE    DINT  LENGTH  N_BEND   PHASE     PRES0   TEMP0"
         "   RUPTYPE     A_RUP  FLOLIM     A_LIM BLD_LIM"
         "     PRES1     PRES2     PRES3     PRESC   PRES1ST   PRES2ST"
         "   PRES3ST   PRESCST      LAM1      LAM2      LAM3      U1"
         "      U2      U3      UC         G FnormSolv");
}

void writeBleedRow(const NodeInput& node, const NodeWork& work) {
    if (work.exitBelowAmbient) line(std::string(kExitBelowAmbientText));
    const OutflowRow& r = work.row;
    io::Record row;
    row.A(node.NODE, 8).F(work.DINT, 8, 3).F(node.LENGTH, 8, 1).I(node.N_BEND, 8).A(node.PHASE, 8)
        .E(node.PRES, 10, 3).F(node.TEMP, 8, 1).A(node.RUPTYPE, 10).E(node.AREA_RUP, 10, 3)
        .A(node.FLOLIM, 8).E(node.AREA_LIM, 10, 3).A(node.BLD_LM, 8);
    for (double pressure : {r.PRES1, r.PRES2, r.PRES3, r.PRESC, r.PRES1ST, r.PRES2ST, r.PRES3ST, r.PRESCST})
        row.E(pressure, 10, 3);
    for (double lambda : r.LAM) row.E(lambda, 10, 3);
    for (double velocity : r.UVEL) row.F(velocity, 8, 2);
    row.F(r.UC, 8, 2).E(r.G, 10, 3).E(r.FnormSolv, 10, 3);
    line(row.str());
}

void writeJetThrust(const RunContext& run) {
    title("JET THRUST");
    line("    NODE   RUPTYPE    AREA_C  THRSTFCT    THRUST    PRES_C"
         " PRES_C_ST     VEL_C  FLOWRATE    TIMESS");
    if (run.input.empty()) line("");
    for (std::size_t i = 0; i < run.input.size(); ++i) {
        const NodeWork& w = run.work[i];
        line(io::Record()
                 .A(run.input[i].NODE, 8).A(run.input[i].RUPTYPE, 10).E(w.AREA_C, 10, 3).F(w.THRSTFCT, 10, 3)
                 .E(w.THRUST, 10, 3).E(w.PRES_C, 10, 3).E(w.PRES_C_ST, 10, 3).F(w.VEL_C, 10, 3)
                 .F(w.FLOWRATE, 10, 3).F(w.TIMESS, 10, 3)
                 .str());
    }
}

void writeJetTitle() { title("JET EXCESSIVE PRESSURE"); }

void writeNoTargetBlock(std::string_view noderup) {
    ruptureLine(noderup);
    line("NO ANALYSIS OF JET INFLUENCE ON TARGET");
}

void writeJetHead(std::string_view noderup, const models::JetNodeInputs& in,
                  const models::CompressibleJetScalars& c) {
    ruptureLine(noderup);
    line(labelled("JET ESTIMATED LENGHT").F(c.JET_LEN, 12, 4).str());
    if (in.JMED == kColdWaterJet) return;
    line("    COMPRESSIBLE JET GENERAL PARAMETERS");
    line("  FLOWRATE    AREA_C AREA_JETC AREA_CORE AREA_ASMP    X_ASMP"
         "    X_CORE   ENTALP0    PC_TOT   PC_STAT    TC_TOT    TC_SAT"
         " TC_SUBCOL     STM_C    P_ASMP TASMP_TOT TASMP_SAT  STM_ASMP"
         " DENS_ASMP");
    io::Record row;
    for (double value : {in.FLOWRATE, in.AREA_C, c.AREA_JETC, c.AREA_CORE, c.AREA_ASMP, c.X_ASMP, c.X_CORE,
                         in.ENTALP0, in.PC_TOT, in.PC_STAT})
        row.E(value, 10, 3);
    row.F(c.TC_TOT, 10, 1).F(c.TC_SAT, 10, 1).F(c.TC_SUBCOL, 10, 3).F(c.STM_C, 10, 3).E(c.P_ASMP, 10, 3)
        .F(c.TASMP_TOT, 10, 1).F(c.TASMP_SAT, 10, 1).F(c.STM_ASMP, 10, 3).F(c.DENS_ASMP, 10, 3);
    line(row.str());
}

void writeAxisymmetricJetBlock(const AxisymmetricJetBlock& b) {
    const models::JetSections& jet = b.jet;
    writeJetHead(b.noderup, b.in, b.scalars);
    line("");
    line("    PARAMETERS IN THE JET SECTIONS");
    for (int i = 1; i <= jet.NSEC; ++i) {
        line(labelled("SECTION NUMBER").I(i, 12).str());
        line(labelled("COORDINATE FROM THE BREAK PLANE").F(jet.X_JET(i), 12, 4).str());
        line(labelled("JET AREA").F(jet.F_JET(i), 12, 4).str());
        line(labelled("JET RADIUS").F(jet.R_JET(i), 12, 4).str());
        line(labelled("JET CORE RADIUS").F(jet.R_CORE(i), 12, 4).str());
        profileRow("COORDINATE FROM THE JET AXIS", jet.NRAD, [&](int j) { return jet.RAD_SEC(i, j); }, false);
        profileRow("REL. COORD. FROM THE JET AXIS", jet.NRAD, [&](int j) { return jet.RAD_SEC(i, j) / jet.R_JET(i); },
                   false);
        profileRow("PRESSURE", jet.NRAD, [&](int j) { return jet.PRES_SEC(i, j); }, true);
        profileRow("TEMPERATURE", jet.NRAD, [&](int j) { return jet.TEMP_SEC(i, j); }, true);
        profileRow("WETNESS", jet.NRAD, [&](int j) { return jet.WET_SEC(i, j); }, true);
        line(labelled("FORCE").F(b.force(i), 12, 1).str());
    }
    line("");
    line("    EXCESSIVE PRESSURE ON THE TARGET");
    const double outerRadius = jet.RAD_TRG(jet.NRAD);
    line(labelled("DISTANCE TO TARGET").F(b.in.TARG_DIST, 12, 4).str());
    line(labelled("TARGET SECTION NUMBER").I(b.targetSection, 12).str());
    line(labelled("JET SECTION AREA ON THE TARGET").F(jet.F_JET(b.targetSection), 12, 4).str());
    line(labelled("JET RADIUS ON THE TARGET").F(outerRadius, 12, 4).str());
    profileRow("COORDINATE FROM THE JET AXIS", jet.NRAD, [&](int j) { return jet.RAD_TRG(j); }, false);
    profileRow("REL. COORD. FROM THE JET AXIS", jet.NRAD, [&](int j) { return jet.RAD_TRG(j) / outerRadius; }, false);
    profileRow("PRESSURE", jet.NRAD, [&](int j) { return jet.PRES_TRG(j); }, true);
    line(labelled("JET FORCE").F(b.target.FTRG, 12, 1).str());
    line(labelled("AVERAGED TEMPERATURE ON TARGET").F(b.target.TAVG, 12, 1).str());
    line(labelled("AVERAGED WETNESS ON TARGET").F(b.target.WAVG, 12, 3).str());
}

}  // namespace halvo::run::listing
