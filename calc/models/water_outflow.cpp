/*
 * Computes the residual of the water outflow at pipe velocity U1 for a zero finder. pipeFlow turns
 * the stagnation state (PRES0, TEMP0) into a density and a friction loss coefficient. FCNFLO4
 * (rupture area as exit) and FCNFLO3 (NBLEED limiter exits) then write the section pressures, exit
 * velocity UC and flow rate G into FLOWCOM. The summed losses go to residual. After a failed
 * property call, the section values in FLOWCOM are not written.
 */
#include "calc/models/water_outflow.h"

#include <limits>

#include "calc/models/global_records.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/property_call.h"

namespace halvo::models {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

struct PipeFlow {
    double rho;           // density at the stagnation state
    double frictionLoss;  // lambda_e L/D
};

// Stagnation density and friction of the pipe at velocity u1; false after a
// failed property call (its code is in IERRF).
bool pipeFlow(double u1, PipeFlow& flow) {
    FlowCom& c = FLOWCOM;
    // Cleared first so that a code left by an earlier evaluation is not read as this call's
    // failure.
    c.IERRF = 0;
    const PropertyState water = waterSteam(
        {.phase = kLiquid, .icode = kStateByPT, .P = c.PRES0, .T = c.TEMP0 - kCelsiusOffset, .transport = true},
        c.IUNIT);
    if (water.IERR != 0) {
        c.IERRF = water.IERR;
        return false;
    }
    flow.rho = 1.0 / water.V;
    const double kinematicViscosity = water.VISC / flow.rho;
    const double reynolds = u1 * c.DINT / kinematicViscosity;
    const double friction = effectiveFriction(frictionFactor(c.DINT, reynolds), c.N_BEND, c.DINT, c.LENGTH);
    // lambda_e L/D; multiplied by the pipe's dynamic head, it gives the pressure drop from section
    // 1 to section 2.
    flow.frictionLoss = friction * (c.LENGTH / c.DINT);
    return true;
}

// Zero when the stagnation pressure less the losses equals ambient. For example, PRES0 = 3e5, PAMB
// = 1e5 and losses = 2e5 give 1 - 1e5/1e5 = 0. Smaller losses give a negative value.
double residual(double losses) { return 1.0 - (FLOWCOM.PRES0 - losses) / FLOWCOM.PAMB; }

}  // namespace

double FCNFLO4(double U1) {
    PipeFlow flow{};
    if (!pipeFlow(U1, flow)) return kNotANumber;
    FlowCom& c = FLOWCOM;
    const double head = 0.5 * flow.rho * U1 * U1;
    c.UC = U1 * c.A1 / c.AC;
    c.PRES1 = c.PRES0;
    c.PRES2 = c.PRES1 - flow.frictionLoss * head;
    c.PRESC = c.PRES2;
    c.PRES1ST = c.PRES1 - head;
    c.PRES2ST = c.PRES2 - head;
    c.PRESCST = c.PAMB;
    c.G = c.UC * flow.rho * c.AC;
    const double exitRatio = c.A1 / c.AC;
    // Since UC = U1 A1/AC, the exit head 0.5 rho UC^2 equals head times (A1/AC)^2, so the exit
    // loss is expressed in the pipe head.
    return residual(head * (flow.frictionLoss + kExitLoss * exitRatio * exitRatio));
}

double FCNFLO3(double U1) {
    PipeFlow flow{};
    if (!pipeFlow(U1, flow)) return kNotANumber;
    FlowCom& c = FLOWCOM;
    const double head = 0.5 * flow.rho * U1 * U1;
    const double exitArea = c.AC * NBLEED;
    const double u3 = U1 * c.A1 / c.A3;
    c.UC = U1 * c.A1 / exitArea;
    c.PRES1 = c.PRES0;
    c.PRES2 = c.PRES1 - flow.frictionLoss * head;
    c.PRES3 = c.PRES2;
    // The limiter inlet loss is taken on the head at section 3, whose velocity u3 = U1 A1/A3 comes
    // from continuity.
    c.PRESC = c.PRES3 - 0.5 * kLimiterInletLoss * flow.rho * u3 * u3;
    c.PRES1ST = c.PRES1 - head;
    c.PRES2ST = c.PRES2 - head;
    c.PRES3ST = c.PRES3 - 0.5 * flow.rho * u3 * u3;
    c.PRESCST = c.PAMB;
    c.G = c.UC * flow.rho * exitArea;
    const double openingRatio = c.A1 / c.A3;
    const double exitRatio = c.A1 / exitArea;
    return residual(head * (flow.frictionLoss + kLimiterInletLoss * openingRatio * openingRatio +
                            kExitLoss * exitRatio * exitRatio));
}

}  // namespace halvo::models
