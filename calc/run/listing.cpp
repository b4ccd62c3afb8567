#include "calc/run/listing.h"

#include "calc/run/file_com.h"
#include "calc/run/io/record.h"
#include "calc/run/io/unit_table.h"

namespace halvo::run::listing {
namespace {

constexpr std::size_t kRuleLength = 70;

void line(const std::string& text) { io::units().writeLine(kListingUnit, text); }

void title(std::string_view text) {
    line("");
    line(std::string(text));
    line(std::string(kRuleLength, '='));
}

std::string trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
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
    line("");
    line("    ***RUPTURE-" + trimmed(noderup));
    line("NO ANALYSIS OF JET INFLUENCE ON TARGET");
}

}  // namespace halvo::run::listing
