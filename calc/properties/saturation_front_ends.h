#pragma once
// Saturated liquid or vapour by one variable on the saturation line, and the
// saturation line's limits shared by the saturation and wet-steam front ends.
// P in Pa, T in degC, specific quantities per kg.

namespace halvo::properties {

inline constexpr double kSaturationMinTemperature = 0.0;      // degC
inline constexpr double kSaturationMaxTemperature = 350.0;    // degC
inline constexpr double kSaturationMinPressure = 611.213;     // Pa
inline constexpr double kSaturationMaxPressure = 22.064e6;    // Pa

// Limits compared as the front ends compare them: T in K within
// 273.15 K..623.15 K, P within 611.213 Pa..22.064 MPa, both inclusive.
bool saturationTemperatureInRange(double t);
bool saturationPressureInRange(double p);

// Reports 4001 (T outside the limits) or 4002 (P outside the limits) for the
// shown phase and input code; true when the value is accepted.
bool checkSaturationTemperature(int phase, int icode, double t);
bool checkSaturationPressure(int phase, int icode, double p);

// Saturated liquid (PHASE 1) or vapour (PHASE 2) by KIND 1 T, 2 P, 4 S, 5 H.
// KIND 1 and 2 write P or T for every PHASE; the state only for PHASE 1 or 2.
// Errors: 4001, 4002 (limits), 4003, 4004 (entropy, enthalpy out of the
// line's range), 4014 (enthalpy of saturated vapour is no valid input).
void WSPSAT(const int& PHASE, const int& KIND, double& P, double& T, double& G, double& V,
            double& U, double& S, double& H, double& CP, double& CV, double& W);

}  // namespace halvo::properties
