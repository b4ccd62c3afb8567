#pragma once
// Jet model inputs of a few representative nodes, with the stagnation
// enthalpy from the property routine. The outflow values (exit total
// pressure, flow rate, thrust) are of the size an outflow solution gives.

#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/models/jet_sections.h"
#include "calc/properties/water_steam_prop.h"

namespace halvo::models::testing {

enum class Medium { SaturatedSteam, SuperheatedSteam, Water };

struct JetTestNode {
    std::string name;
    Medium medium;
    int JTYPE;
    double DIAM_EXT, AREA_C, PAMB, PRES0, TEMP_C, PC_TOT, FLOWRATE, THRUST, TARG_DIST;
};

inline double stagnationEnthalpy(Medium medium, double P, double T) {
    double x = 0.0, g = 0.0, f = 0.0, v = 0.0, u = 0.0, s = 0.0, h = 0.0, cp = 0.0, cv = 0.0, w = 0.0;
    double visc = 0.0, cond = 0.0, sigma = 0.0;
    int ierr = 0;
    const int phase = medium == Medium::Water ? 1 : 2;
    const int icode = medium == Medium::SaturatedSteam ? 2 : 21;
    properties::WATERSTEAMPROP(phase, icode, x, P, T, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, 0);
    return h;
}

inline JetNodeInputs jetInputs(const JetTestNode& node) {
    JetNodeInputs in;
    in.JTYPE = node.JTYPE;
    in.JMED = node.medium == Medium::SaturatedSteam ? 0 : node.medium == Medium::SuperheatedSteam ? 3
              : node.TEMP_C > 100.0                 ? 1 : 2;
    in.DIAM_EXT = node.DIAM_EXT;
    in.AREA_C = node.AREA_C;
    in.PAMB = node.PAMB;
    in.PRES0 = node.PRES0;
    in.TEMP0 = node.TEMP_C + 273.0;
    in.ENTALP0 = stagnationEnthalpy(node.medium, node.PRES0, node.TEMP_C);
    in.PC_TOT = node.PC_TOT;
    in.PC_STAT = 0.6 * node.PC_TOT;
    in.FLOWRATE = node.FLOWRATE;
    in.THRUST = node.THRUST;
    in.THRSTFCT = node.THRUST / node.PRES0 / node.AREA_C;
    in.TARG_DIST = node.TARG_DIST;
    return in;
}

// Steam, superheated steam, flashing and cold water; circular and annular
// jets; targets in front of the core end, between, and in the far zone.
inline const JetTestNode kJetTestNodes[] = {
    {"saturated steam, near target", Medium::SaturatedSteam, 1, 0.325, 0.01, 1.0e5, 7.1e6, 286.0, 6.0e6, 106.0, 88000.0, 0.02},
    {"saturated steam, far target", Medium::SaturatedSteam, 2, 0.325, 0.05, 1.0e5, 7.1e6, 286.0, 6.0e6, 530.0, 440000.0, 3.0},
    {"superheated steam, mid target", Medium::SuperheatedSteam, 1, 0.2, 0.005, 1.0e5, 4.0e6, 400.0, 3.5e6, 24.2, 25200.0, 0.06},
    {"superheated steam, annular", Medium::SuperheatedSteam, 3, 0.2, 0.0063, 1.0e5, 4.0e6, 400.0, 3.5e6, 30.5, 31700.0, 0.5},
    {"subcooled flashing water", Medium::Water, 1, 0.1, 0.002, 1.0e5, 15.1e6, 300.0, 12.0e6, 80.0, 40000.0, 0.3},
    {"flashing water, saturated exit", Medium::Water, 2, 0.1, 0.002, 1.0e5, 9.0e6, 300.0, 8.0e6, 60.0, 25000.0, 1.0},
    {"flashing water, annular", Medium::Water, 3, 0.273, 0.0086, 1.0e5, 15.1e6, 300.0, 12.0e6, 340.0, 170000.0, 0.2},
    {"strongly subcooled water, core beyond the expansion", Medium::Water, 1, 0.1, 0.002, 1.0e5, 15.1e6, 200.0, 12.0e6, 100.0, 40000.0, 0.15},
    {"cold water, circular", Medium::Water, 1, 0.1, 0.004, 1.0e5, 5.1e6, 40.0, 5.0e6, 400.0, 40000.0, 0.5},
    {"cold water, annular", Medium::Water, 3, 0.159, 0.005, 1.0e5, 2.1e6, 80.0, 2.0e6, 300.0, 19000.0, 0.2},
};

inline const JetTestNode& jetTestNode(std::string_view name) {
    for (const JetTestNode& n : kJetTestNodes)
        if (n.name == name) return n;
    throw std::invalid_argument("no such jet test node");
}

}  // namespace halvo::models::testing
