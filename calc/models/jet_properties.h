#pragma once
// The four property evaluations of the jet models, each one WATERSTEAMPROP
// call without transport properties. P in Pa (absolute), h in J/kg; T in
// degC, v in m3/kg. IERR is the property routine's code, its message goes to
// IUNIT; after a nonzero IERR the result must not be used.

namespace halvo::models {

struct JetPropertyPoint {
    double T = 0.0;  // temperature
    double h = 0.0;  // specific enthalpy
    double v = 0.0;  // specific volume
};

// Saturated liquid at P: saturation temperature, h', v'.
JetPropertyPoint saturatedLiquid(double P, int& IERR, int IUNIT);
// Saturated vapour at P: saturation temperature, h'', v''.
JetPropertyPoint saturatedVapour(double P, int& IERR, int IUNIT);
// Liquid at (P, h): T and v.
JetPropertyPoint liquidAt(double P, double h, int& IERR, int IUNIT);
// Steam at (P, h): T and v.
JetPropertyPoint steamAt(double P, double h, int& IERR, int IUNIT);

}  // namespace halvo::models
