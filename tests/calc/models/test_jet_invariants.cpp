// Invariants of the circular and annular jets over a table of steam,
// superheated steam, flashing and cold water nodes: thrust conservation in
// every section, the force and the averages on the target, a growing jet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/models/cjetaxi.h"
#include "calc/models/jet_properties.h"
#include "calc/models/jet_steps.h"
#include "calc/models/jet_target_results.h"
#include "calc/models/wjet.h"
#include "jet_test_nodes.h"

namespace halvo::models {
namespace {

using testing::JetTestNode;
using testing::kJetTestNodes;

struct ModelRun {
    JetNodeInputs in;
    CompressibleJetScalars scalars;
    JetSections jet{20, 12};
    int NCORE = 0;
    int IERR = -1;
    bool water = false;
};

ModelRun runModel(const JetTestNode& node, int points = 12) {
    ModelRun run;
    run.jet = JetSections(20, points);
    run.in = testing::jetInputs(node);
    run.water = run.in.JMED == 2;
    if (run.water) WJETAXI(run.in, run.scalars.JET_LEN, run.jet, run.NCORE, run.IERR, 0);
    else CJETAXI(run.in, run.scalars, run.jet, run.NCORE, run.IERR, 0);
    return run;
}

// A profiled section: the excess pressure is not the same at every point.
bool isProfiled(const JetSections& jet, int i) {
    for (int j = 2; j <= jet.NRAD; ++j)
        if (jet.PRES_SEC(i, j) != jet.PRES_SEC(i, 1)) return true;
    return false;
}

// A transition section whose negative values were cut to zero inside the
// jet does not keep the thrust.
bool hasCutValues(const JetSections& jet, int i) {
    for (int j = 1; j < jet.NRAD; ++j)
        if (jet.PRES_SEC(i, j) == 0.0) return true;
    return false;
}

TEST(JetInvariants, EverySectionCarriesTheThrust) {
    // Uniform sections integrate exactly (trapezoids of a linear integrand).
    // The linear far-zone profile of 12 points stays within 3 % of the thrust
    // (the trapezoid error). The core-zone layers may span a single interval
    // on 12 points, so their formulas are checked on a fine profile of 400
    // points, where the trapezoid error falls below 0.5 %: what is left comes
    // from the first interval, which keeps 5 % of the jet width whatever the
    // point count, and over which the annular profile rises as a square root
    // from the pipe surface.
    constexpr double kUniformTolerance = 1e-9;
    constexpr double kFarZoneTolerance = 0.03;
    constexpr double kFineProfileTolerance = 0.005;
    for (const JetTestNode& node : kJetTestNodes) {
        SCOPED_TRACE(node.name);
        const ModelRun run = runModel(node);
        ASSERT_EQ(run.IERR, 0);
        const JetArray force = axisymmetricSectionForces(run.jet);
        for (int i = 1; i <= run.jet.NSEC; ++i) {
            const double relative = force(i) / node.THRUST - 1.0;
            if (!isProfiled(run.jet, i)) {
                EXPECT_NEAR(relative, 0.0, kUniformTolerance) << "section " << i;
            } else if (run.jet.X_JET(i) > run.scalars.X_ASMP) {
                EXPECT_NEAR(relative, 0.0, kFarZoneTolerance) << "section " << i;
            }
        }

        const ModelRun fine = runModel(node, 400);
        ASSERT_EQ(fine.IERR, 0);
        const JetArray fineForce = axisymmetricSectionForces(fine.jet);
        for (int i = 1; i <= fine.jet.NSEC; ++i) {
            if (hasCutValues(fine.jet, i)) continue;
            EXPECT_NEAR(fineForce(i) / node.THRUST, 1.0, kFineProfileTolerance) << "fine section " << i;
        }
    }
}

TEST(JetInvariants, TargetResultsStayInsideTheirPhysicalBounds) {
    // The averaged temperature lies between the saturation temperature at the
    // ambient pressure and the stagnation temperature, allowing 0.5 K for the
    // core-zone layer pressures slightly below ambient and 3 K for the
    // throttling warm-up of liquid water at constant enthalpy.
    constexpr double kTemperatureTolerance = 3.0;
    for (const JetTestNode& node : kJetTestNodes) {
        SCOPED_TRACE(node.name);
        const ModelRun run = runModel(node);
        ASSERT_EQ(run.IERR, 0);
        const JetArray force = axisymmetricSectionForces(run.jet);
        const JetTargetResults target = axisymmetricTargetResults(run.jet, force, run.NCORE);
        int ierr = 0;
        const double ambientSaturation = saturatedLiquid(node.PAMB, ierr, 0).T;
        const double stagnation = run.in.TEMP0 - 273.0;
        EXPECT_GE(target.WAVG, 0.0);
        EXPECT_LE(target.WAVG, 1.0);
        EXPECT_GE(target.TAVG, std::min(ambientSaturation, stagnation) - kTemperatureTolerance);
        EXPECT_LE(target.TAVG, std::max(ambientSaturation, stagnation) + kTemperatureTolerance);
        EXPECT_NEAR(target.boundaryRadius / run.jet.R_JET(run.NCORE), 1.0, 1e-12);
        if (run.water) {
            EXPECT_NEAR(target.FTRG / node.THRUST, 1.0, 1e-9);
        }
    }
}

TEST(JetInvariants, JetBoundaryGrowsWithDistance) {
    for (const JetTestNode& node : kJetTestNodes) {
        SCOPED_TRACE(node.name);
        const ModelRun run = runModel(node);
        ASSERT_EQ(run.IERR, 0);
        for (int i = 2; i <= run.jet.NSEC; ++i) {
            EXPECT_GE(run.jet.X_JET(i), run.jet.X_JET(i - 1)) << i;
            EXPECT_GE(run.jet.R_JET(i), run.jet.R_JET(i - 1) * (1.0 - 1e-12)) << i;
        }
        if (!run.water) {
            EXPECT_GT(run.jet.R_JET(run.jet.NSEC), 2.0 * run.jet.R_JET(1));
        }
        EXPECT_NEAR(run.jet.X_JET(run.NCORE), node.TARG_DIST, 1e-12);
    }
}

}  // namespace
}  // namespace halvo::models

namespace halvo::models {
namespace {

TEST(JetTargetAverages, UniformFieldAveragesToItselfOverTheAnnulusTheJetCovers) {
    for (std::string_view name : {"cold water, annular", "cold water, circular"}) {
        SCOPED_TRACE(name);
        const ModelRun run = runModel(testing::jetTestNode(name));
        ASSERT_EQ(run.IERR, 0);
        const JetTargetResults target =
            axisymmetricTargetResults(run.jet, axisymmetricSectionForces(run.jet), run.NCORE);
        const double inner = run.jet.RAD_TRG(1);
        const double outer = run.jet.RAD_TRG(12);
        EXPECT_NEAR(target.ATRG, jet::kPi * (outer * outer - inner * inner), 1e-15);
        EXPECT_NEAR(target.TAVG, run.jet.TEMP_TRG(1), 1e-9 * run.jet.TEMP_TRG(1));
        EXPECT_NEAR(target.WAVG, 1.0, 1e-12);
    }
}

TEST(JetTargetAverages, TargetInsideAUniformCoreTakesTheWholeThrust) {
    const ModelRun run = runModel(testing::jetTestNode("strongly subcooled water, core beyond the expansion"));
    ASSERT_EQ(run.IERR, 0);
    ASSERT_LT(run.in.TARG_DIST, run.scalars.X_CORE);
    const JetTargetResults target =
        axisymmetricTargetResults(run.jet, axisymmetricSectionForces(run.jet), run.NCORE);
    EXPECT_NEAR(target.FTRG / run.in.THRUST, 1.0, 1e-9);
}

}  // namespace
}  // namespace halvo::models
