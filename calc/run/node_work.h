#pragma once
// Per-node working values that the input corrections and the outflow stage
// hand to the thrust results, the jet stage and the listing, in SI units.

#include <array>
#include <string>

namespace halvo::run {

// The node's row of the outflow listing: the solution as the solver left it.
struct OutflowRow {
    // Section pressures, total and static, Pa (section 3 is 0 without a flow limiter).
    double PRES1 = 0.0, PRES2 = 0.0, PRES3 = 0.0, PRESC = 0.0;
    double PRES1ST = 0.0, PRES2ST = 0.0, PRES3ST = 0.0, PRESCST = 0.0;
    std::array<double, 3> LAM{};   // velocity coefficients of sections 1-3 (steam)
    std::array<double, 3> UVEL{};  // velocities of sections 1-3, m/s
    double UC = 0.0;               // exit velocity, m/s
    double G = 0.0;                // total mass flow rate, kg/s
    double FnormSolv = 0.0;        // residual norm of the system solve
};

struct NodeWork {
    double DINT = 0.0;      // inner diameter, m
    double pipeArea = 0.0;  // pipe flow area, m2
    double TSAT = 0.0;      // saturation temperature at the node's pressure, degC
    double ENTALP0 = 0.0;   // stagnation enthalpy, J/kg
    double TEXC373 = 0.0;   // stagnation temperature - 373.0 K, water nodes only
    double rho0 = 0.0;      // stagnation density, kg/m3
    double DPFLASH = 0.0;   // relative flashing margin of water, (P0 - Psat)/P0
    // Jet thrust results: one exit section.
    double AREA_C = 0.0;     // m2
    double THRSTFCT = 0.0;   // thrust over stagnation pressure times exit area
    double THRUST = 0.0;     // N
    double PRES_C = 0.0;     // exit total pressure, Pa
    double PRES_C_ST = 0.0;  // exit static pressure, Pa
    double VEL_C = 0.0;      // m/s
    double FLOWRATE = 0.0;   // kg/s through one exit
    double TIMESS = 0.0;     // time to steady thrust, s
    bool exitBelowAmbient = false;  // a choked steam exit whose static pressure lies below ambient
    std::string MEDIUM = std::string(8, ' ');    // "STMSUP", "STMSAT" or "WATER"
    std::string NODERUP = std::string(18, ' ');  // node name "_" rupture type, for messages
    OutflowRow row;
};

}  // namespace halvo::run
