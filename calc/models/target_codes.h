#pragma once
// Codes of the plane jet's target-load routines (the run's error file gives
// their texts). 751 and 752 come from the table interpolation.

#include "calc/models/table_interpolation.h"

namespace halvo::models {

inline constexpr int kProfileFitNaN = 705;            // a profile fit finds every point NaN (and other fit failures)
inline constexpr int kProfileFitConstantX = 706;      // a profile fit finds all lateral coordinates equal
inline constexpr int kSurfacePointsNotDistinct = 707; // surface fit: data points coincide (and other surface failures)
inline constexpr int kSurfaceXNotIncreasing = 708;    // surface fit: output x not increasing
inline constexpr int kSurfaceYNotIncreasing = 709;    // surface fit: output y not increasing
inline constexpr int kQuadratureLimit = 710;          // quadrature: subinterval limit (and other quadrature failures)
inline constexpr int kGridXNotIncreasing = 711;       // grid interpolation: XDATA not strictly increasing
inline constexpr int kGridYNotIncreasing = 712;       // grid interpolation: YDATA not strictly increasing

}  // namespace halvo::models
