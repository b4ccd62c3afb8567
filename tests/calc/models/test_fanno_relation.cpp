#include "calc/models/fanno_relation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvo::models {
namespace {

// The inlet coefficient satisfies the relation, lies below the outlet's and
// falls as the friction grows, down to the long thin lines' 0.07 and below.
TEST(FannoRelation, InletCoefficientSatisfiesTheFrictionRelation) {
    struct Case {
        double parameter, outlet, inlet;  // inlet 0 where not known in closed form
    };
    const Case cases[] = {
        {1e-6, 1.0, 0.0}, {0.5, 1.0, 0.0}, {2.0, 0.7, 0.0}, {185.0, 1.0, 0.0}, {1e4, 1.0, 0.0},
        // 1/l1^2 - 1 + ln(l1^2) at l1 = 0.5: 3 - ln 4.
        {3.0 - std::log(4.0), 1.0, 0.5},
    };
    double previous = 1.0;
    for (const Case& c : cases) {
        const double inlet = fannoInletCoefficient(c.parameter, c.outlet);
        EXPECT_GT(inlet, 0.0);
        EXPECT_LT(inlet, c.outlet);
        EXPECT_NEAR(fannoFrictionTerm(inlet, c.outlet), c.parameter, 1e-9 * (1.0 + c.parameter));
        if (c.inlet > 0.0) {
            EXPECT_NEAR(inlet, c.inlet, 1e-12);
        }
        if (c.outlet == 1.0 && c.inlet == 0.0) {
            EXPECT_LT(inlet, previous);
            previous = inlet;
        }
    }
}

}  // namespace
}  // namespace halvo::models
