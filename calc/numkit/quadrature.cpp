#include "calc/numkit/quadrature.h"

namespace halvo::numkit {

namespace quadrature_detail {

KitStatus statusOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::converged: return {};
        case Outcome::intervalTooSmall: return {kFatal, 3};
        case Outcome::limitReached: return {kFatal, 1};
        case Outcome::notFinite: return {kFatal, 2};
    }
    return {};
}

}  // namespace quadrature_detail

void DTWODQ(const Integrand2D& f, double a, double b, const LimitFunction& g,
            const LimitFunction& h, double errabs, double errrel, int irule, double& result,
            double& errest) {
    const auto columnAt = [&f](double x) {
        return [&f, x](double y) { return f(x, y); };
    };
    integrateByColumns(columnAt, a, b, g, h, errabs, errrel, irule, result, errest);
}

}  // namespace halvo::numkit
