#pragma once
// Newton refinement of the temperature of a Gibbs-equation state (regions 1,
// 2 and 5) given by pressure and enthalpy or entropy: takes a temperature
// from a backward equation or a zero finder to within a microkelvin of the
// basic equation's state. P in Pa, T in degC.

#include <optional>

#include "calc/properties/if97_basic.h"

namespace halvo::properties::if97 {

// The equation of region 1, 2 or 5 at (p, t).
If97State gibbsRegionState(int region, double p, double t);

// The state of region 1, 2 or 5 at pressure p whose enthalpy (byEntropy
// false) or entropy (true) is target, refined from the temperature guess;
// nothing when no temperature between -50 and 2000 degC gives the target.
std::optional<If97State> refinedGibbsState(int region, double p, double target, double guess,
                                           bool byEntropy);

}  // namespace halvo::properties::if97
