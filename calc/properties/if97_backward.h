#pragma once
// IAPWS-IF97 backward equations T(p, h) and T(p, s) of region 1 and of
// subregions 2a, 2b, 2c, and the 2b/2c boundary. P in Pa, H in J/kg,
// S in J/(kg K), T in degC. No range is checked and nothing is reported.

namespace halvo::properties {

double if97T1ph(double p, double h);
double if97T2aph(double p, double h);
double if97T2bph(double p, double h);
double if97T2cph(double p, double h);
double if97T1ps(double p, double s);
double if97T2aps(double p, double s);
double if97T2bps(double p, double s);
double if97T2cps(double p, double s);
double if97B2bcPressure(double h);   // Pa of the 2b/2c boundary at enthalpy h
double if97B2bcEnthalpy(double p);   // J/kg of the 2b/2c boundary at pressure p

void IF97T1PH(const double& P, const double& H, double& T);
void IF97T2APH(const double& P, const double& H, double& T);
void IF97T2BPH(const double& P, const double& H, double& T);
void IF97T2CPH(const double& P, const double& H, double& T);
void IF97T1PS(const double& P, const double& S, double& T);
void IF97T2APS(const double& P, const double& S, double& T);
void IF97T2BPS(const double& P, const double& S, double& T);
void IF97T2CPS(const double& P, const double& S, double& T);
// KIND 1: P = boundary pressure of H; KIND 2: H = boundary enthalpy of P;
// any other KIND: nothing.
void IF97B2BC(const int& KIND, double& H, double& P);

}  // namespace halvo::properties
