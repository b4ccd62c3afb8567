// IF97 backward equations T(p, h), T(p, s) and the 2b/2c boundary.
#include "calc/properties/if97_backward.h"

#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_term_sums.h"
#include "calc/properties/tables/if97_backward_coefficients.h"

namespace halvo::properties {

namespace {
using namespace if97;

constexpr double kMPa = 1.0e6;

// theta = sum n a^I b^J gives the temperature in K.
template <const auto& Table>
double celsiusFrom(double a, double b)
{
    return sumTerms<Table>(a, b) - kKelvinOffset;
}
}  // namespace

double if97T1ph(double p, double h) { return celsiusFrom<kT1ph>(p / kMPa, h / 2500.0e3 + 1.0); }
double if97T2aph(double p, double h) { return celsiusFrom<kT2aph>(p / kMPa, h / 2000.0e3 - 2.1); }
double if97T2bph(double p, double h)
{
    return celsiusFrom<kT2bph>(p / kMPa - 2.0, h / 2000.0e3 - 2.6);
}
double if97T2cph(double p, double h)
{
    return celsiusFrom<kT2cph>(p / kMPa + 25.0, h / 2000.0e3 - 1.8);
}
double if97T1ps(double p, double s) { return celsiusFrom<kT1ps>(p / kMPa, s / 1.0e3 + 2.0); }
double if97T2bps(double p, double s) { return celsiusFrom<kT2bps>(p / kMPa, 10.0 - s / 0.7853e3); }
double if97T2cps(double p, double s) { return celsiusFrom<kT2cps>(p / kMPa, 2.0 - s / 2.9251e3); }

// Subregion 2a by (p, s) has pressure exponents in quarters: the table holds
// 4 I, and pi^(I) = (pi^(1/4))^(4 I).
double if97T2aps(double p, double s)
{
    const double quarterPower = std::sqrt(std::sqrt(p / kMPa));
    return celsiusFrom<kT2aps>(quarterPower, s / 2.0e3 - 2.0);
}

double if97B2bcPressure(double h)
{
    const double eta = h / 1.0e3;
    return (kB2bc[0] + (kB2bc[1] + kB2bc[2] * eta) * eta) * kMPa;
}

double if97B2bcEnthalpy(double p)
{
    return (kB2bc[3] + std::sqrt((p / kMPa - kB2bc[4]) / kB2bc[2])) * 1.0e3;
}

void IF97T1PH(const double& P, const double& H, double& T) { T = if97T1ph(P, H); }
void IF97T2APH(const double& P, const double& H, double& T) { T = if97T2aph(P, H); }
void IF97T2BPH(const double& P, const double& H, double& T) { T = if97T2bph(P, H); }
void IF97T2CPH(const double& P, const double& H, double& T) { T = if97T2cph(P, H); }
void IF97T1PS(const double& P, const double& S, double& T) { T = if97T1ps(P, S); }
void IF97T2APS(const double& P, const double& S, double& T) { T = if97T2aps(P, S); }
void IF97T2BPS(const double& P, const double& S, double& T) { T = if97T2bps(P, S); }
void IF97T2CPS(const double& P, const double& S, double& T) { T = if97T2cps(P, S); }

void IF97B2BC(const int& KIND, double& H, double& P)
{
    if (KIND == 1) P = if97B2bcPressure(H);
    else if (KIND == 2) H = if97B2bcEnthalpy(P);
}

}  // namespace halvo::properties
