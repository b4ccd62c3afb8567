#include "calc/models/limiter_relation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvo::models {
namespace {

// The balance at lambda3 from the gas-dynamic functions written out: with
// c = (k-1)/(k+1), eps = (1 - c l^2)^(1/(k-1)), q = l ((k+1)/2 (1 - c l^2))^(1/(k-1)).
double balance(double l, double k) {
    const double c = (k - 1.0) / (k + 1.0);
    const double eps = std::pow(1.0 - c * l * l, 1.0 / (k - 1.0));
    const double q = l * std::pow((k + 1.0) / 2.0 * (1.0 - c * l * l), 1.0 / (k - 1.0));
    return (1.0 - static_cast<double>(1.2f) * 0.5 * 2.0 * k / (k + 1.0) * eps * l * l) / q;
}

// The opening's coefficient balances the exits for every ratio down to the
// critical opening's; below it (exits larger than the opening can feed)
// there is none.
TEST(LimiterRelation, OpeningCoefficientBalancesTheExits) {
    for (double k : {1.135, 1.3}) {
        SCOPED_TRACE(k);
        const double critical = balance(1.0, k);
        EXPECT_NEAR(limiterExitBalance(1.0, k), critical, 1e-12);
        EXPECT_GT(critical, 0.5);
        EXPECT_LT(critical, 0.65);
        double previous = 0.0;
        for (double ratio : {50.0, 5.0, 2.0, 1.0, 0.8, critical * 1.0001}) {
            const auto opening = limiterOpeningCoefficient(ratio, k);
            ASSERT_TRUE(opening.has_value()) << ratio;
            EXPECT_NEAR(balance(*opening, k), ratio, 1e-9 * ratio);
            EXPECT_GT(*opening, previous);
            EXPECT_LE(*opening, 1.0);
            previous = *opening;
        }
        EXPECT_FALSE(limiterOpeningCoefficient(critical * 0.9999, k).has_value());
        EXPECT_FALSE(limiterOpeningCoefficient(1.0 / 1.9, k).has_value());
    }
}

}  // namespace
}  // namespace halvo::models
