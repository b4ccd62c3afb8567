#include "calc/models/cjetpln.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/models/jet_steps.h"
#include "calc/models/table_interpolation.h"

namespace halvo::models {
namespace {

using jet::kPi;
constexpr double k0_35 = 0.3499999940395355;  // single-precision 0.35

// Geometry of the sheet that every pass uses.
struct Sheet {
    double D = 0.0;        // pipe outer diameter
    double K = 0.0;        // expansion factor
    double b_E = 0.0;      // exit half-width
    double b_JC = 0.0;     // half-width after the initial expansion
    double b_A = 0.0;      // half-width in the asymptotic section
    double p_c = 0.0;      // core excess pressure THRUST/AREA_JETC
    double F = 0.0;        // thrust
};

// Half-width of a section of area `area` at x.
double halfWidth(double area, double x, double D) { return 0.5 * area / (kPi * (D + 2.0 * x)); }

// Section i of the area law (passes a, b and c): area and half-width.
void setAreaLawSection(JetSections& jet, int i, const CompressibleJetScalars& s, double D) {
    const double x = jet.X_JET(i);
    jet.F_JET(i) = jetAreaLaw(x, s);
    jet.R_JET(i) = halfWidth(jet.F_JET(i), x, D);
}

// (a) Uniform jet: the thrust spread evenly over the section.
void uniformSection(JetSections& jet, int i, const Sheet& sheet) {
    const double b = jet.R_JET(i);
    setStandardProfilePoints(jet.RAD_SEC, i, 0.0, b);
    setUniformSectionPressure(jet, i, sheet.F / jet.F_JET(i));
}

// (b) Core zone: the core of uniform pressure p_c narrows to nothing at
// X_CORE; outside it the mixing-layer profile. No clipping here.
void coreSection(JetSections& jet, int i, const Sheet& sheet, const CompressibleJetScalars& s) {
    const double x = jet.X_JET(i);
    const double b = jet.R_JET(i);
    const double D = sheet.D;
    const double b_c = sheet.b_JC * (1.0 - x / s.X_CORE);
    jet.R_CORE(i) = b_c;
    const int n = jetCorePointCount(b_c / b);
    setCoreProfilePoints(jet.RAD_SEC, i, 0.0, b_c, b, n);
    const double p_c = sheet.p_c;
    if (i == 1) {
        setUniformSectionPressure(jet, i, p_c);
        return;
    }
    const double ring = D / (D + 2.0 * x);
    const bool linearLayer = (b - b_c) / sheet.b_E - 3.0 * sheet.K * D / (D + 2.0 * x) <= 0.0;
    for (int j = 1; j <= jet.NRAD; ++j) {
        const double y = jet.RAD_SEC(i, j);
        if (y <= b_c) {
            jet.PRES_SEC(i, j) = p_c;
            jet.P_JET_AX(i) = p_c;
            continue;
        }
        const double u = (b - y) / (b - b_c);
        const double w = (y - b_c) / (b - b_c);
        if (linearLayer) {
            const double f = (2.0 * sheet.K * sheet.b_E / (b - b_c)) * ring;
            jet.PRES_SEC(i, j) = p_c * u * (1.0 - 3.0 * w * ((b + b_c) / (b - b_c) - f));
        } else {
            const double f = (sheet.K * sheet.b_E * ring - b_c) / (b - b_c);
            jet.PRES_SEC(i, j) = 3.0 * p_c * u * u * f;
        }
    }
}

// (c) Transition zone: the axis pressure falls from the core's to the
// asymptotic value; negative values are cut to 0.
void transitionSection(JetSections& jet, int i, const Sheet& sheet, const CompressibleJetScalars& s) {
    const double x = jet.X_JET(i);
    const double b = jet.R_JET(i);
    const double D = sheet.D;
    const double K = sheet.K;
    const double s0 = b / sheet.b_E - 3.0 * K * D / (D + 2.0 * s.X_CORE) <= 0.0
                          ? 1.0
                          : 3.0 * K * (sheet.b_E / b) * D / (D + 2.0 * s.X_CORE);
    const double s1 = 2.0 * K * (D / (D + 2.0 * s.X_ASMP)) * sheet.b_E / sheet.b_A;
    const double ratio = s0 - (s0 - s1) * (s.X_ASMP / x) * (x - s.X_CORE) / (s.X_ASMP - s.X_CORE);
    jet.P_JET_AX(i) = sheet.p_c * ratio;
    setStandardProfilePoints(jet.RAD_SEC, i, 0.0, b);
    const double f = 1.0 - (2.0 * K * sheet.b_E / b) * (D / (D + 2.0 * x)) * sheet.p_c / jet.P_JET_AX(i);
    for (int j = 1; j <= jet.NRAD; ++j) {
        const double eta = jet.RAD_SEC(i, j) / b;
        const double p = jet.P_JET_AX(i) * (1.0 - eta) * (1.0 - 3.0 * eta * f);
        jet.PRES_SEC(i, j) = std::max(p, 0.0);
    }
}

// (d) Far zone: the half-width grows at 10 degrees from b_A; a linear
// profile, or the uniform one when the core outlasts the asymptotic section.
void farSection(JetSections& jet, int i, const Sheet& sheet, const CompressibleJetScalars& s,
                bool uniform) {
    const double x = jet.X_JET(i);
    const double D = sheet.D;
    const double g = 1.0 + ((x - s.X_ASMP) / sheet.b_A) * std::tan(kPi / 18.0);
    jet.F_JET(i) = s.AREA_ASMP * g * (D + 2.0 * x) / (D + 2.0 * s.X_ASMP);
    const double b = halfWidth(jet.F_JET(i), x, D);
    jet.R_JET(i) = b;
    setStandardProfilePoints(jet.RAD_SEC, i, 0.0, b);
    if (uniform) {
        setUniformSectionPressure(jet, i, sheet.F / jet.F_JET(i));
        return;
    }
    jet.P_JET_AX(i) = 2.0 * sheet.F / jet.F_JET(i);
    for (int j = 1; j <= jet.NRAD; ++j)
        jet.PRES_SEC(i, j) = jet.P_JET_AX(i) * (1.0 - jet.RAD_SEC(i, j) / b);
}

}  // namespace

void CJETPLN(const JetNodeInputs& in, CompressibleJetScalars& out, JetSections& jet, int& NCORE, int& IERR,
             int IUNIT) {
    IERR = 0;
    jetExitAndAsymptoticStates(in, out, IERR, IUNIT);
    if (IERR != 0) return;

    Sheet sheet;
    sheet.D = in.DIAM_EXT;
    sheet.K = jetExpansionFactor(out.TC_SUBCOL);
    sheet.F = in.THRUST;
    sheet.p_c = in.THRUST / out.AREA_JETC;
    const double D = sheet.D;
    const double R_P = 0.5 * D;
    const double twoPi = 2.0 * kPi;

    // Half-widths and lengths.
    sheet.b_E = 0.5 * in.AREA_C / (twoPi * R_P);
    sheet.b_JC = 0.5 * out.AREA_JETC / (twoPi * R_P);
    // X_ASMP: the positive root of 2 pi (D + 2x)(b_E + x) = AREA_ASMP.
    const double u = D / (2.0 * sheet.b_E);
    const double v = u - 1.0;
    const double w = std::sqrt(v * v + 4.0 * u * out.AREA_ASMP / in.AREA_C);
    out.X_ASMP = 2.0 * sheet.b_E * 0.25 * (w - (u + 1.0));
    sheet.b_A = halfWidth(out.AREA_ASMP, out.X_ASMP, D);
    out.X_CORE = out.TC_SUBCOL <= 0.0 ? sheet.b_E
                                      : 2.0 * sheet.b_E * (k0_35 * std::sqrt(out.TC_SUBCOL) + 0.5);
    if (out.X_CORE > R_P) out.X_CORE = R_P;
    out.AREA_CORE = jetAreaLaw(out.X_CORE, out);
    out.JET_LEN = std::max({3.0 * in.TARG_DIST, 2.0 * out.X_CORE, 2.0 * out.X_ASMP, 50.0 * sheet.b_JC});

    const JetSectionPlacement placement =
        placeJetSections(in.TARG_DIST, out.X_CORE, out.X_ASMP, out.JET_LEN, jet.X_JET);
    NCORE = placement.NCORE;

    // Geometry and pressure profiles, pass by pass.
    jet.R_CORE.fill(0.0);
    const bool coreOutlastsExpansion = out.X_CORE > out.X_ASMP;
    if (coreOutlastsExpansion) {
        for (int i = 1; i <= placement.K_A; ++i) {
            setAreaLawSection(jet, i, out, D);
            uniformSection(jet, i, sheet);
        }
    } else {
        for (int i = 1; i <= placement.K_C; ++i) {
            setAreaLawSection(jet, i, out, D);
            coreSection(jet, i, sheet, out);
        }
        for (int i = placement.K_C + 1; i <= placement.K_A; ++i) {
            setAreaLawSection(jet, i, out, D);
            transitionSection(jet, i, sheet, out);
        }
    }
    for (int i = placement.K_A + 1; i <= jet.NSEC; ++i) farSection(jet, i, sheet, out, coreOutlastsExpansion);

    fillJetThermalFieldsAndTarget(jet, NCORE, in.PAMB, in.ENTALP0, IERR, IUNIT);
}

JetArray planeSectionForces(const JetSections& jet, double DIAM_EXT) {
    JetArray force(jet.NSEC);
    for (int i = 1; i <= jet.NSEC; ++i) {
        const std::vector<double> y = jet.RAD_SEC.section(i);
        const std::vector<double> p = jet.PRES_SEC.section(i);
        force(i) = (kPi + kPi) * (DIAM_EXT + 2.0 * jet.X_JET(i)) * DTRAPZ(jet.NRAD, y, p, 1, jet.NRAD);
    }
    return force;
}

}  // namespace halvo::models
