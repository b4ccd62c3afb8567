// IF97 region 4 (the saturation line) and the boundary between regions 2 and 3.
#include <cmath>

#include "calc/properties/if97_basic.h"
#include "calc/properties/tables/if97_region4_coefficients.h"

namespace halvo::properties {

namespace {
using if97::kB23;
using if97::kRegion4;

// n1 .. n10 of the saturation equations; the table holds n1 at index 0.
constexpr double n(int k) { return kRegion4[k - 1]; }
}  // namespace

double if97SaturationPressure(double t)
{
    const double tKelvin = t + kKelvinOffset;
    // The saturation equation works in a shifted temperature theta, not in T itself.
    const double theta = tKelvin + n(9) / (tKelvin - n(10));
    const double a = (theta + n(1)) * theta + n(2);
    const double b = (n(3) * theta + n(4)) * theta + n(5);
    const double c = (n(6) * theta + n(7)) * theta + n(8);
    // x solves a x^2 + b x + c = 0 and equals the fourth root of p in MPa. The root is taken in
    // the 2c/(-b + sqrt(...)) form.
    const double x = 2.0 * c / (-b + std::sqrt(b * b - 4.0 * a * c));
    const double x2 = x * x;
    // Raises x to the fourth power and converts MPa to Pa.
    return x2 * x2 * 1.0e6;
}

double if97SaturationTemperature(double p)
{
    // beta is the fourth root of the pressure in MPa, the same quantity x as in the saturation
    // pressure.
    const double beta = std::sqrt(std::sqrt(p / 1.0e6));
    const double e = (beta + n(3)) * beta + n(6);
    const double f = (n(1) * beta + n(4)) * beta + n(7);
    const double g = (n(2) * beta + n(5)) * beta + n(8);
    const double d = 2.0 * g / (-f - std::sqrt(f * f - 4.0 * e * g));
    const double sum = n(10) + d;
    // Solves the quadratic for theta and undoes the shift, which gives the Kelvin temperature. The
    // offset is then subtracted to return degC.
    return (sum - std::sqrt(sum * sum - 4.0 * (n(9) + n(10) * d))) / 2.0 - kKelvinOffset;
}

double if97B23Pressure(double t)
{
    const double theta = t + kKelvinOffset;
    // The boundary pressure is a quadratic in Kelvin temperature, in MPa, then scaled to Pa.
    return (kB23[0] + (kB23[1] + kB23[2] * theta) * theta) * 1.0e6;
}

double if97B23Temperature(double p)
{
    // Inverts that quadratic by taking its square root about the Celsius vertex temperature.
    return if97::kB23N4Celsius + std::sqrt((p / 1.0e6 - kB23[4]) / kB23[2]);
}

void IF97R4(const int& KIND, double& T, double& P)
{
    // Any KIND other than 1 or 2 leaves both T and P unchanged.
    if (KIND == 1) P = if97SaturationPressure(T);
    else if (KIND == 2) T = if97SaturationTemperature(P);
}

void IF97B23(const int& KIND, double& T, double& P)
{
    if (KIND == 1) P = if97B23Pressure(T);
    else if (KIND == 2) T = if97B23Temperature(P);
}

}  // namespace halvo::properties
