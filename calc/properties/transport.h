#pragma once
// Transport properties of water and steam: dynamic viscosity and thermal
// conductivity after the IAPS Formulation 1985 (revised, ITS-90), surface
// tension after the IAPWS release of 1994. RHO in kg/m3, T in degC, P in Pa.

namespace halvo::properties {

// Dynamic viscosity, Pa s. Outside its range (or for a density that is not a
// positive finite number) it reports 6003 and returns 0.0.
double WSPVISC(const double& RHO, const double& T, const double& P);

// Thermal conductivity, W/(m K), with the critical enhancement from the IF97
// equation of the state's region. Reports 6001 outside its range (or for a
// density that is not a positive finite number) and 6002 for a saturated
// state whose density matches neither phase; both return 0.0.
double WSPCOND(const double& RHO, const double& T, const double& P);

// Surface tension, N/m. Above 374 degC the value of 373.85 degC is used;
// between the critical temperature and 374 degC there is no surface: 0.0.
double WSPSIGMA(const double& T);

}  // namespace halvo::properties
