#include "calc/models/wjet.h"

#include <algorithm>
#include <cmath>

#include "calc/models/jet_properties.h"
#include "calc/models/jet_steps.h"

namespace halvo::models {
namespace {

// Absolute pressure above which the target temperature is evaluated at this cap.
constexpr double kTemperaturePressureCap = 2.2e7;
constexpr double kJetLengthInRadii = 50.0;

// Sections 2 to 5 advance to the target in equal steps, the rest to JET_LEN.
void placeWaterJetSections(const JetNodeInputs& in, double JET_LEN, JetSections& jet) {
    const int NCORE = kWaterJetTargetSection;
    jet.X_JET(1) = 0.0;
    for (int i = 2; i <= NCORE; ++i) jet.X_JET(i) = jet.X_JET(i - 1) + in.TARG_DIST / 4.0;
    const double step = (JET_LEN - in.TARG_DIST) / (jet.NSEC - NCORE);
    for (int i = NCORE + 1; i <= jet.NSEC; ++i) jet.X_JET(i) = jet.X_JET(i - 1) + step;
}

// Fills the sections of a uniform jet whose outer coordinate in section i is
// outer(i) and whose profile starts at `inner`; copies the target section
// and evaluates its temperature point by point.
template <class OuterCoordinate>
void fillUniformSections(const JetNodeInputs& in, double inner, OuterCoordinate outer, JetSections& jet,
                         int& IERR, int IUNIT) {
    const int NCORE = kWaterJetTargetSection;
    for (int i = 1; i <= jet.NSEC; ++i) {
        jet.F_JET(i) = in.AREA_C;
        jet.R_JET(i) = outer(i);
        const double p = in.THRUST / jet.F_JET(i);
        setStandardProfilePoints(jet.RAD_SEC, i, inner, jet.R_JET(i));
        for (int j = 1; j <= jet.NRAD; ++j) {
            jet.PRES_SEC(i, j) = p;
            if (i != NCORE) continue;
            jet.RAD_TRG(j) = jet.RAD_SEC(i, j);
            jet.PRES_TRG(j) = jet.PRES_SEC(i, j);
            const double P = std::min(kTemperaturePressureCap, jet.PRES_TRG(j) + in.PAMB);
            const JetPropertyPoint liquid = liquidAt(P, in.ENTALP0, IERR, IUNIT);
            if (IERR != 0) return;
            jet.TEMP_TRG(j) = liquid.T;
            jet.WET_TRG(j) = 1.0;
        }
    }
    // The pressure is the same everywhere, and so is the thermal state.
    jet.R_CORE.fill(0.0);
    jet.P_JET_AX.fill(in.THRUST / in.AREA_C);
    jet.TEMP_SEC.fill(jet.TEMP_TRG(1));
    jet.WET_SEC.fill(1.0);
}

}  // namespace

void WJETAXI(const JetNodeInputs& in, double& JET_LEN, JetSections& jet, int& NCORE, int& IERR, int IUNIT) {
    IERR = 0;
    const double R_P = 0.5 * in.DIAM_EXT;
    const bool annular = in.JTYPE == 3;
    const double R = annular ? std::sqrt(in.AREA_C / jet::kPi + R_P * R_P) : std::sqrt(in.AREA_C / jet::kPi);
    JET_LEN = std::max(3.0 * in.TARG_DIST, kJetLengthInRadii * R);
    NCORE = kWaterJetTargetSection;
    placeWaterJetSections(in, JET_LEN, jet);
    fillUniformSections(in, annular ? R_P : 0.0, [R](int) { return R; }, jet, IERR, IUNIT);
}

void WJETPLN(const JetNodeInputs& in, double& JET_LEN, JetSections& jet, int& NCORE, int& IERR, int IUNIT) {
    IERR = 0;
    const double D = in.DIAM_EXT;
    const double R_P = 0.5 * D;
    const double b_E = 0.5 * in.AREA_C / ((jet::kPi + jet::kPi) * R_P);
    JET_LEN = std::max(3.0 * in.TARG_DIST, kJetLengthInRadii * b_E);
    NCORE = kWaterJetTargetSection;
    placeWaterJetSections(in, JET_LEN, jet);
    const auto halfWidth = [&](int i) { return 0.5 * in.AREA_C / (jet::kPi * (D + 2.0 * jet.X_JET(i))); };
    fillUniformSections(in, 0.0, halfWidth, jet, IERR, IUNIT);
}

}  // namespace halvo::models
