#include "calc/models/jet_target_results.h"

#include <vector>

#include "calc/models/jet_steps.h"
#include "calc/models/table_interpolation.h"

namespace halvo::models {
namespace {

constexpr double kTwoPi = jet::kPi + jet::kPi;

// The integral of 2 pi r v(r) over the points r, by the trapezoidal rule.
double ringIntegral(std::span<const double> r, std::span<const double> v) {
    std::vector<double> integrand(r.size());
    for (std::size_t j = 0; j < r.size(); ++j) integrand[j] = kTwoPi * r[j] * v[j];
    const int n = static_cast<int>(r.size());
    return DTRAPZ(n, r, integrand, 1, n);
}

}  // namespace

JetArray axisymmetricSectionForces(const JetSections& jet) {
    JetArray FORCE(jet.NSEC);
    for (int i = 1; i <= jet.NSEC; ++i) FORCE(i) = ringIntegral(jet.RAD_SEC.section(i), jet.PRES_SEC.section(i));
    return FORCE;
}

JetTargetResults axisymmetricTargetResults(const JetSections& jet, const JetArray& FORCE, int NCORE) {
    JetTargetResults target;
    const double inner = jet.RAD_TRG(1);
    const double outer = jet.RAD_TRG(jet.NRAD);
    target.FTRG = FORCE(NCORE);
    target.ATRG = jet::kPi * (outer * outer - inner * inner);
    target.TAVG = ringIntegral(jet.RAD_TRG.values(), jet.TEMP_TRG.values()) / target.ATRG;
    target.WAVG = ringIntegral(jet.RAD_TRG.values(), jet.WET_TRG.values()) / target.ATRG;
    target.boundaryRadius = outer;
    return target;
}

}  // namespace halvo::models
