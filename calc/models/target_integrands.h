#pragma once
// Integrands and inner limits of the target-load quadrature. They read the
// grids and the footprint curve through TRGCOM and TRGGRIDS only, and report
// a failed interpolation through TRGCOM.IERRT (0 = none); the quadrature's
// caller reads it after each integral.

namespace halvo::models {

double TRGONE(double x, double y);  // 1.0: the area
double TRGFP(double x, double y);   // excess-pressure surface at (x, y); IERRT 711/712
double TRGFT(double x, double y);   // temperature surface at (x, y); IERRT 711/712
double TRGFW(double x, double y);   // wetness surface at (x, y), held within [0, 1]; IERRT 711/712

double TRGYLO(double x);  // 0.0: the lower limit of the inner integral
// Half-width of the footprint at x from the curve in TRGCOM; IERRT receives
// the table interpolation's code (751, 752), and the value is then meaningless.
double TRGYHI(double x);

}  // namespace halvo::models
