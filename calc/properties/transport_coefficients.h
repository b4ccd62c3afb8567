#pragma once
// Coefficients of the viscosity and thermal conductivity equations of the
// IAPS Formulation 1985 (revised to ITS-90). Rule: every published value is
// cut (truncated toward zero, not rounded) to six significant digits on its
// decimal digits, e.g. 0.5132047 -> 0.513204, -0.01578386 -> -0.0157838.
// Rows are the powers i of (1/Tbar - 1), columns the powers j of (rhobar - 1).

#include <array>

namespace halvo::properties::transport_coefficients {

inline constexpr double kReducingTemperature = 647.226;  // T*, K
inline constexpr double kReducingDensity = 317.763;      // rho*, kg/m3
inline constexpr double kReducingViscosity = 5.5071e-5;  // mu*, Pa s
inline constexpr double kReducingConductivity = 0.4945;  // lambda*, W/(m K)
inline constexpr double kReducingPressure = 22.115e6;    // p*, Pa

// Dilute-gas viscosity: mu0 = sqrt(Tbar) / sum H_i Tbar^-i.
inline constexpr std::array<double, 4> kViscosityH = {1.0, 0.978197, 0.579829, -0.202354};

// Residual viscosity: mu1 = exp(rhobar sum H_ij (1/Tbar - 1)^i (rhobar - 1)^j).
inline constexpr std::array<std::array<double, 7>, 6> kViscosityHij = {{
    {0.513204, 0.215177, -0.281810, 0.177806, -0.0417661, 0.0, 0.0},
    {0.320565, 0.731788, -1.07078, 0.460504, 0.0, -0.0157838, 0.0},
    {0.0, 1.24104, -1.26318, 0.234037, 0.0, 0.0, 0.0},
    {0.0, 1.47678, 0.0, -0.492417, 0.160043, 0.0, -0.00362948},
    {-0.778256, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.188544, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
}};

// Dilute-gas conductivity: lambda0 = sqrt(Tbar) / sum L_k Tbar^-k.
inline constexpr std::array<double, 4> kConductivityL = {1.0, 6.97826, 2.59909, -0.998254};

// Residual conductivity: lambda1 = exp(rhobar sum L_ij (1/Tbar - 1)^i (rhobar - 1)^j).
inline constexpr std::array<std::array<double, 6>, 5> kConductivityLij = {{
    {1.32930, -0.404524, 0.244094, 0.0186607, -0.129610, 0.0448099},
    {1.70183, -2.21568, 1.65110, -0.767360, 0.372833, -0.112031},
    {5.22461, -10.1241, 4.98746, -0.272976, -0.430833, 0.133338},
    {8.71276, -9.50006, 4.37866, -0.917837, 0.0, 0.0},
    {-1.85259, 0.934046, 0.0, 0.0, 0.0, 0.0},
}};

}  // namespace halvo::properties::transport_coefficients
