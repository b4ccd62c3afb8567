#pragma once
// IAPWS-IF97 basic equations: regions 1, 2, 3 and 5, the saturation line
// (region 4) and the region 2-3 boundary. Pressures in Pa, temperatures in
// degrees Celsius, specific quantities per kg (SI). None of these routines
// checks its range of validity or reports an error.

namespace halvo::properties {

inline constexpr double kIf97GasConstant = 461.526;        // R, J/(kg K)
inline constexpr double kKelvinOffset = 273.15;            // T[K] = t[degC] + 273.15
inline constexpr double kCriticalTemperature = 647.096;    // K
inline constexpr double kCriticalPressure = 22.064e6;      // Pa
inline constexpr double kCriticalDensity = 322.0;          // kg/m3

// Everything one evaluation of a region's equation gives. Regions 1, 2 and 5
// (Gibbs equations) fill g and leave f at 0; region 3 (Helmholtz equation)
// fills f and leaves g at 0. The two derivatives are those the thermal
// conductivity's critical enhancement needs.
struct If97State {
    double p = 0.0;   // pressure, Pa (recomputed from rho and T in region 3)
    double t = 0.0;   // temperature, degC
    double g = 0.0;   // specific Gibbs free energy, J/kg
    double f = 0.0;   // specific Helmholtz free energy, J/kg
    double v = 0.0;   // specific volume, m3/kg
    double u = 0.0;   // specific internal energy, J/kg
    double s = 0.0;   // specific entropy, J/(kg K)
    double h = 0.0;   // specific enthalpy, J/kg
    double cp = 0.0;  // isobaric heat capacity, J/(kg K)
    double cv = 0.0;  // isochoric heat capacity, J/(kg K)
    double w = 0.0;   // speed of sound, m/s
    double dpdtAtConstantDensity = 0.0;   // (dp/dT) at constant rho, Pa/K
    double drhodpAtConstantTemperature = 0.0;  // (drho/dp) at constant T, kg/(m3 Pa)
};

// One full evaluation of a region's equation.
If97State if97Region1(double p, double t);      // Gibbs equation at (p, t)
If97State if97Region2(double p, double t);      // ideal-gas plus residual part
If97State if97Region5(double p, double t);      // 1997 edition of region 5
If97State if97Region3(double rho, double t);    // Helmholtz equation at (rho, t)

double if97SaturationPressure(double t);        // Pa of t in degC
double if97SaturationTemperature(double p);     // degC of p in Pa
double if97B23Pressure(double t);               // 2-3 boundary pressure, Pa, of t in degC
double if97B23Temperature(double p);            // 2-3 boundary temperature, degC, of p in Pa

// The library's routines, arguments by reference as the callers hold them.
void IF97R1(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W);
void IF97R2(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W);
void IF97R5(const double& P, const double& T, double& G, double& V, double& U, double& S,
            double& H, double& CP, double& CV, double& W);
// Region 3 at (RHO, T): writes P = p3(RHO, T); the caller forms V = 1/RHO.
void IF97R3(const double& RHO, const double& T, double& P, double& F, double& U, double& S,
            double& H, double& CP, double& CV, double& W);
// KIND 1: P = saturation pressure of T; KIND 2: T = saturation temperature of P;
// any other KIND: nothing.
void IF97R4(const int& KIND, double& T, double& P);
// KIND 1: P = 2-3 boundary pressure of T; KIND 2: T = boundary temperature of P;
// any other KIND: nothing.
void IF97B23(const int& KIND, double& T, double& P);

}  // namespace halvo::properties
