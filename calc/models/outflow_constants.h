#pragma once
// Constants of the outflow residuals. Several are single-precision values
// used in double-precision arithmetic; they are kept exactly as widened.

#include <cmath>

namespace halvo::models {

inline constexpr double kCelsiusOffset = 273.0;      // stagnation temperatures in K
inline constexpr double kSteamGasConstant = 461.0;   // J/(kg K), steam as an ideal gas
inline constexpr double kWallRoughness = 8e-5;       // m
inline constexpr double kFrictionCoefficient = static_cast<double>(0.11f);
inline constexpr double kReynoldsCoefficient = 68.0;
inline constexpr double kBendLoss = static_cast<double>(0.2f);          // per bend
inline constexpr double kLimiterInletLoss = static_cast<double>(1.2f);  // on the velocity head of section 3
inline constexpr double kExitLoss = 1.0;                                // velocity head of the exit
inline constexpr double kMinimumVelocityCoefficient = 1e-9;
// Below this exit-to-pipe area ratio the pipe friction is dropped.
inline constexpr double kFrictionAreaRatio = 0.003;

// Pipe friction factor 0.11 (k/D + 68/Re)^0.25; not a number for a negative
// base (a negative trial velocity).
inline double frictionFactor(double dint, double reynolds) {
    return kFrictionCoefficient * std::pow(kWallRoughness / dint + kReynoldsCoefficient / reynolds, 0.25);
}

// Friction factor with the bend losses spread over the pipe, so that its
// product with L/D is the friction loss plus 0.2 per bend.
inline double effectiveFriction(double friction, int bends, double dint, double length) {
    return friction + kBendLoss * bends * dint / length;
}

}  // namespace halvo::models
