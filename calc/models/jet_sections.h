#pragma once
// What the jet models take from the outflow stage for one node and what
// they give back: the node's inputs, the compressible jets' scalar results
// and the section arrays. Units SI (m, m2, Pa absolute for the inputs, N,
// kg/s, J/kg); temperatures in degC; every pressure in the section arrays is
// an excess pressure over the ambient pressure PAMB.

#include "calc/models/jet_grid.h"

namespace halvo::models {

// The model inputs of one node, in the models' argument order. JMED, TEMP0,
// PC_STAT and THRSTFCT are carried for the listing and the plane jet and not
// read by the axisymmetric or water jets.
struct JetNodeInputs {
    int JTYPE = 0;          // 1, 2 circular jet; 3 annular jet around the pipe; 4 plane radial sheet
    int JMED = 0;           // jet medium: 0 saturated steam, 1 flashing water, 2 water, 3 superheated steam
    double DIAM_EXT = 0.0;  // pipe outer diameter, m
    double AREA_C = 0.0;    // exit area, m2
    double PAMB = 0.0;      // ambient pressure, Pa
    double PRES0 = 0.0;     // stagnation pressure, Pa
    double TEMP0 = 0.0;     // stagnation temperature, K
    double ENTALP0 = 0.0;   // stagnation enthalpy h0, J/kg
    double PC_TOT = 0.0;    // total pressure in the exit section, Pa
    double PC_STAT = 0.0;   // static pressure in the exit section, Pa
    double FLOWRATE = 0.0;  // mass flow rate, kg/s
    double THRUST = 0.0;    // jet thrust force, N
    double THRSTFCT = 0.0;  // thrust coefficient
    double TARG_DIST = 0.0; // distance from the exit to the target, m
};

// Scalar results of the compressible jets.
struct CompressibleJetScalars {
    double TC_SAT = 0.0;     // saturation temperature at PC_TOT, degC
    double TC_TOT = 0.0;     // temperature at (PC_TOT, h0), degC
    double TC_SUBCOL = 0.0;  // subcooling in the exit section, K
    double STM_C = 0.0;      // exit dryness by enthalpy, not clipped
    double AREA_JETC = 0.0;  // jet area after the initial expansion, m2
    double P_ASMP = 0.0;     // pressure in the asymptotic section, Pa
    double TASMP_SAT = 0.0;  // saturation temperature at P_ASMP, degC
    double TASMP_TOT = 0.0;  // temperature at (P_ASMP, h0), degC
    double STM_ASMP = 0.0;   // asymptotic dryness by enthalpy, not clipped
    double DENS_ASMP = 0.0;  // density in the asymptotic section, kg/m3
    double AREA_ASMP = 0.0;  // jet area in the asymptotic section, m2
    double AREA_CORE = 0.0;  // jet area at the end of the core, m2
    double JET_LEN = 0.0;    // estimated jet length, m
    double X_ASMP = 0.0;     // distance of the asymptotic section from the exit, m
    double X_CORE = 0.0;     // core length, m
};

// The section arrays of one jet. For the plane jet R_JET, R_CORE, RAD_SEC
// and RAD_TRG hold the half-widths W_JET, W_CORE and the transverse
// coordinates WID_SEC, WID_TRG. Each model overwrites the parts it computes.
struct JetSections {
    JetSections(int nsec, int nrad)
        : NSEC(nsec), NRAD(nrad),
          X_JET(nsec), F_JET(nsec), R_JET(nsec), R_CORE(nsec), P_JET_AX(nsec),
          RAD_SEC(nsec, nrad), PRES_SEC(nsec, nrad), TEMP_SEC(nsec, nrad), WET_SEC(nsec, nrad),
          RAD_TRG(nrad), PRES_TRG(nrad), TEMP_TRG(nrad), WET_TRG(nrad) {}

    int NSEC;
    int NRAD;
    JetArray X_JET;     // section coordinate along the axis, m
    JetArray F_JET;     // jet cross-section area, m2
    JetArray R_JET;     // jet outer radius, m
    JetArray R_CORE;    // core radius (outer radius of the annular core), 0 where there is none, m
    JetArray P_JET_AX;  // excess pressure on the axis (first profile point), Pa
    SectionGrid RAD_SEC;   // radial coordinate of each profile point, m
    SectionGrid PRES_SEC;  // excess pressure, Pa
    SectionGrid TEMP_SEC;  // temperature, degC
    SectionGrid WET_SEC;   // wetness
    JetArray RAD_TRG;   // profile of the section at the target distance
    JetArray PRES_TRG;
    JetArray TEMP_TRG;
    JetArray WET_TRG;
};

}  // namespace halvo::models
