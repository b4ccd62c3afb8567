#include "calc/models/isenexp.h"

#include "calc/models/property_call.h"

namespace halvo::models {
namespace {

constexpr double kPressureStep = 0.01;

PropertyState saturatedVapour(double p, std::int32_t unit) {
    return waterSteam({.phase = kSteam, .icode = kSaturationByP, .P = p}, unit);
}

}  // namespace

double ISENEXP(std::int32_t MEDIUM, double P, double T, std::int32_t& IERR, std::int32_t IUNIT) {
    IERR = 0;
    PropertyState first;
    if (MEDIUM == kSuperheatedSteam) {
        const PropertyState saturation = saturatedVapour(P, IUNIT);
        if ((IERR = saturation.IERR) != 0) return 0.0;
        first = T > saturation.T ? waterSteam({.phase = kSteam, .icode = kStateByPT, .P = P, .T = T}, IUNIT)
                                 : saturation;
    } else {
        first = saturatedVapour(P, IUNIT);
    }
    if ((IERR = first.IERR) != 0) return 0.0;

    const double p2 = P + kPressureStep * P;
    const PropertyState second = waterSteam({.phase = kSteam, .icode = kStateByPS, .P = p2, .S = first.S}, IUNIT);
    if ((IERR = second.IERR) != 0) return 0.0;
    return -(p2 / P - 1.0) / (second.V / first.V - 1.0);
}

}  // namespace halvo::models
