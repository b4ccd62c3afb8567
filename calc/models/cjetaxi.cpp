#include "calc/models/cjetaxi.h"

#include <algorithm>
#include <cmath>

#include "calc/models/jet_steps.h"

namespace halvo::models {
namespace {

using jet::kPi;

// Radii and lengths of a circular or annular jet. For the annular jet every
// radius is an outer radius around the pipe of radius R_P.
struct AxiGeometry {
    bool annular = false;
    double R_P = 0.0;   // pipe outer radius
    double R_E = 0.0;   // exit radius
    double L_E = 0.0;   // length scale: exit radius, or annulus width
    double R_JC = 0.0;  // radius after the initial expansion
    double R_A = 0.0;   // radius of the asymptotic section
    double L_C = 0.0;   // core-closing length of the annular jet

    double inner() const { return annular ? R_P : 0.0; }
    double radiusOfArea(double area) const {
        return annular ? std::sqrt(area / kPi + R_P * R_P) : std::sqrt(area / kPi);
    }
    // Radial coordinate of a profile point as a share of the jet: r/R for the
    // circular jet, the equivalent circular radius share for the annular one.
    double relativeRadius(double r, double R, double area) const {
        return annular ? std::sqrt(kPi * (r * r - R_P * R_P) / area) : r / R;
    }
};

// Radii, X_ASMP, X_CORE and AREA_CORE from the exit and asymptotic states.
AxiGeometry radiiAndLengths(const JetNodeInputs& in, CompressibleJetScalars& s) {
    AxiGeometry g;
    g.annular = in.JTYPE == 3;
    g.R_P = 0.5 * in.DIAM_EXT;
    const double R_P2 = g.R_P * g.R_P;
    if (g.annular) {
        g.R_E = std::sqrt(in.AREA_C / kPi + R_P2);
        g.L_E = g.R_E - g.R_P;
        g.R_JC = std::sqrt(s.AREA_JETC / kPi + R_P2);
        g.R_A = std::sqrt(s.AREA_ASMP / kPi + R_P2);
        const double m = kPi * R_P2 / in.AREA_C;
        s.X_ASMP = g.R_E * (std::sqrt((s.AREA_ASMP / in.AREA_C + m) / (m + 1.0)) - 1.0);
    } else {
        g.R_E = std::sqrt(in.AREA_C / kPi);
        g.L_E = g.R_E;
        g.R_JC = std::sqrt(s.AREA_JETC / kPi);
        g.R_A = std::sqrt(s.AREA_ASMP / kPi);
        s.X_ASMP = g.R_E * (std::sqrt(s.AREA_ASMP / in.AREA_C) - 1.0);
    }
    const double coreFactor = s.TC_SUBCOL > 0.0 ? 1.0 + jet::k0_7 * std::sqrt(s.TC_SUBCOL) : 1.0;
    s.X_CORE = g.L_E * coreFactor;
    g.L_C = g.R_E * coreFactor;
    if (g.annular) {
        const double R2 = g.R_JC * g.R_JC + (g.L_C / s.X_ASMP) * (g.R_A * g.R_A - g.R_JC * g.R_JC);
        s.AREA_CORE = kPi * (R2 - R_P2);
    } else {
        s.AREA_CORE = jetAreaLaw(s.X_CORE, s);
    }
    return g;
}

double jetLength(const JetNodeInputs& in, const CompressibleJetScalars& s) {
    return std::max({3.0 * in.TARG_DIST, 2.0 * s.X_CORE, 2.0 * s.X_ASMP, 50.0 * std::sqrt(s.AREA_JETC / kPi)});
}

// The pressure passes over the sections; each writes its own range.
class ProfilePasses {
public:
    ProfilePasses(const JetNodeInputs& in, const CompressibleJetScalars& s, const AxiGeometry& g, JetSections& jet)
        : in_(in), s_(s), g_(g), jet_(jet), K_(jetExpansionFactor(s.TC_SUBCOL)), p_c_(in.THRUST / s.AREA_JETC) {}

    // Uniform jet (the core outlasts the expansion).
    void uniform(int first, int last) {
        for (int i = first; i <= last; ++i) {
            setAreaLawSection(i);
            setStandardProfilePoints(jet_.RAD_SEC, i, g_.inner(), jet_.R_JET(i));
            setUniformSectionPressure(jet_, i, in_.THRUST / jet_.F_JET(i));
        }
    }

    // Core zone: the core pressure inside the shrinking core, a mixing layer outside.
    void core(int first, int last) {
        for (int i = first; i <= last; ++i) {
            const double x = jet_.X_JET(i);
            setAreaLawSection(i);
            const double R = jet_.R_JET(i);
            // The circular core ends at X_CORE; rounding of the section
            // coordinates must not give it a negative radius there.
            const double r_c = g_.annular ? g_.R_JC * (1.0 - x / g_.L_C)
                                          : g_.R_JC * std::max(0.0, 1.0 - x / s_.X_CORE);
            jet_.R_CORE(i) = r_c;
            const double q = g_.annular ? (r_c - g_.R_P) / (R - g_.R_P) : r_c / R;
            setCoreProfilePoints(jet_.RAD_SEC, i, g_.inner(), r_c, R, jetCorePointCount(q));
            if (i == 1) {
                setUniformSectionPressure(jet_, i, p_c_);
                continue;
            }
            const MixingLayer layer = g_.annular ? annularLayer(i, r_c) : circularLayer(i, r_c);
            for (int j = 1; j <= jet_.NRAD; ++j) {
                const double r = jet_.RAD_SEC(i, j);
                if (r <= r_c) {
                    jet_.PRES_SEC(i, j) = p_c_;
                    jet_.P_JET_AX(i) = p_c_;
                } else {
                    jet_.PRES_SEC(i, j) = layerPressure(i, r_c, r, layer);
                }
            }
        }
    }

    // Transition zone: a profile whose axis value falls from the core pressure
    // towards the asymptotic one; negative values are cut to zero.
    void transition(int first, int last) {
        const double AC = in_.AREA_C;
        const double s1 = 3.0 * K_ * AC / s_.AREA_ASMP;
        for (int i = first; i <= last; ++i) {
            const double x = jet_.X_JET(i);
            setAreaLawSection(i);
            const double F = jet_.F_JET(i);
            const double startShare = g_.annular ? F / AC : s_.AREA_CORE / AC;
            const double s0 = startShare <= 6.0 * K_ ? 1.0 : 6.0 * K_ * AC / F;
            const double s = s0 - (s0 - s1) * (s_.X_ASMP / x) * (x - s_.X_CORE) / (s_.X_ASMP - s_.X_CORE);
            jet_.P_JET_AX(i) = p_c_ * s;
            const double f = 1.0 - (3.0 * K_ * AC / F) * p_c_ / jet_.P_JET_AX(i);
            setStandardProfilePoints(jet_.RAD_SEC, i, g_.inner(), jet_.R_JET(i));
            for (int j = 1; j <= jet_.NRAD; ++j) {
                const double rho = g_.relativeRadius(jet_.RAD_SEC(i, j), jet_.R_JET(i), F);
                jet_.PRES_SEC(i, j) = std::max(0.0, jet_.P_JET_AX(i) * (1.0 - rho) * (1.0 - 2.0 * rho * f));
            }
        }
    }

    // Far zone: the jet spreads at 10 degrees with a linear profile, or stays
    // uniform when the core outlasts the expansion.
    void far(int first, int last, bool uniformJet) {
        const double spread = std::tan(kPi / 18.0);
        const double t = g_.R_P / g_.R_A;
        for (int i = first; i <= last; ++i) {
            const double g = 1.0 + ((jet_.X_JET(i) - s_.X_ASMP) / g_.R_A) * spread;
            jet_.F_JET(i) = g_.annular ? s_.AREA_ASMP * (g * g - t * t) / (1.0 - t * t) : s_.AREA_ASMP * g * g;
            jet_.R_JET(i) = g_.radiusOfArea(jet_.F_JET(i));
            setStandardProfilePoints(jet_.RAD_SEC, i, g_.inner(), jet_.R_JET(i));
            if (uniformJet) {
                setUniformSectionPressure(jet_, i, in_.THRUST / jet_.F_JET(i));
                continue;
            }
            jet_.P_JET_AX(i) = 3.0 * in_.THRUST / jet_.F_JET(i);
            for (int j = 1; j <= jet_.NRAD; ++j) {
                const double rho = g_.relativeRadius(jet_.RAD_SEC(i, j), jet_.R_JET(i), jet_.F_JET(i));
                jet_.PRES_SEC(i, j) = jet_.P_JET_AX(i) * (1.0 - rho);
            }
        }
    }

private:
    // Mixing layer of one core-zone section: the narrow form p_c u (1 - f w)
    // or the wide form p_c f u^2, with u falling from 1 at the core edge to 0
    // at the jet boundary and w = 1 - u, in the geometry of the jet.
    struct MixingLayer {
        bool wide = false;
        double f = 0.0;
    };

    double layerPressure(int i, double r_c, double r, const MixingLayer& layer) const {
        double u = 0.0, w = 0.0;
        layerCoordinates(i, r_c, r, u, w);
        return layer.wide ? p_c_ * layer.f * u * u : p_c_ * u * (1.0 - layer.f * w);
    }

    void layerCoordinates(int i, double r_c, double r, double& u, double& w) const {
        if (g_.annular) {
            const double A = jet_.F_JET(i);
            const double A_co = coreArea(r_c);
            const double a = kPi * (r * r - g_.R_P * g_.R_P);
            u = (1.0 - std::sqrt(a / A)) / (1.0 - std::sqrt(A_co / A));
            w = (std::sqrt(a / A_co) - 1.0) / (std::sqrt(A / A_co) - 1.0);
        } else {
            const double R = jet_.R_JET(i);
            u = (R - r) / (R - r_c);
            w = (r - r_c) / (R - r_c);
        }
    }

    double coreArea(double r_c) const { return kPi * (r_c * r_c - g_.R_P * g_.R_P); }

    MixingLayer circularLayer(int i, double r_c) const {
        const double R = jet_.R_JET(i);
        const double R_E2 = g_.R_E * g_.R_E;
        const double S = (R * R + 2.0 * R * r_c + 3.0 * r_c * r_c) / R_E2;
        MixingLayer layer{S > 6.0 * K_, 0.0};
        if (!layer.wide)
            layer.f = 2.0 * (R * R + R * r_c + r_c * r_c - 3.0 * K_ * R_E2) / (R * R - r_c * r_c);
        else
            layer.f = 6.0 * (K_ * R_E2 - r_c * r_c) / ((R - r_c) * (R + 3.0 * r_c));
        return layer;
    }

    MixingLayer annularLayer(int i, double r_c) const {
        const double AC = in_.AREA_C;
        const double A = jet_.F_JET(i);
        const double A_co = coreArea(r_c);
        const double S = A / AC + 2.0 * std::sqrt(A * A_co) / AC + 3.0 * A_co / AC;
        MixingLayer layer{S > 6.0 * K_, 0.0};
        if (!layer.wide) {
            layer.f = 2.0 * (A / AC + std::sqrt(A * A_co) / AC + A_co / AC - 3.0 * K_) / (A / AC - A_co / AC);
        } else {
            const double ratio = std::sqrt(A / A_co);
            layer.f = 6.0 * (K_ * AC / A_co - 1.0) / ((ratio - 1.0) * (ratio + 3.0));
        }
        return layer;
    }

    void setAreaLawSection(int i) {
        jet_.F_JET(i) = jetAreaLaw(jet_.X_JET(i), s_);
        jet_.R_JET(i) = g_.radiusOfArea(jet_.F_JET(i));
    }

    const JetNodeInputs& in_;
    const CompressibleJetScalars& s_;
    const AxiGeometry& g_;
    JetSections& jet_;
    double K_;    // expansion factor
    double p_c_;  // core excess pressure THRUST/AREA_JETC
};

}  // namespace

void CJETAXI(const JetNodeInputs& in, CompressibleJetScalars& out, JetSections& jet, int& NCORE, int& IERR,
             int IUNIT) {
    IERR = 0;
    jetExitAndAsymptoticStates(in, out, IERR, IUNIT);
    if (IERR != 0) return;
    const AxiGeometry geometry = radiiAndLengths(in, out);
    out.JET_LEN = jetLength(in, out);

    const JetSectionPlacement placement =
        placeJetSections(in.TARG_DIST, out.X_CORE, out.X_ASMP, out.JET_LEN, jet.X_JET);
    NCORE = placement.NCORE;

    jet.R_CORE.fill(0.0);
    ProfilePasses passes(in, out, geometry, jet);
    const bool uniformJet = out.X_CORE > out.X_ASMP;
    if (uniformJet) {
        passes.uniform(1, placement.K_A);
    } else {
        passes.core(1, placement.K_C);
        passes.transition(placement.K_C + 1, placement.K_A);
    }
    passes.far(placement.K_A + 1, jet.NSEC, uniformJet);

    fillJetThermalFieldsAndTarget(jet, NCORE, in.PAMB, in.ENTALP0, IERR, IUNIT);
}

}  // namespace halvo::models
