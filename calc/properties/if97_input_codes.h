#pragma once
// The phase and input codes that the region searches and the iterative
// inversions show in their error messages.

namespace halvo::properties {

inline constexpr int kImplicitPhase = 0;  // the region is chosen from the state
inline constexpr int kInputCodePT = 21;   // by (p, T)
inline constexpr int kInputCodePS = 24;   // by (p, s)
inline constexpr int kInputCodePH = 25;   // by (p, h)

}  // namespace halvo::properties
