#pragma once
// The flashing-water solution loop of a hot water node: it seeds the
// two-phase critical-flow model (FCNFLO5/FCNFLO6), searches a grid of starts
// for an acceptable solve, then further starts at more flow and larger
// exponents, and last a start from the system with its vapour fraction held
// at the fraction where the held system's exit dryness meets it; it falls
// back to the node's noncompressible solution when none is found. The outflow
// record FLOWCOM holds the node's stagnation state and geometry on entry and
// the chosen solution on return.

#include "calc/numkit/kit_status.h"
#include "calc/run/solver_settings.h"

namespace halvo::run {

// The noncompressible solution of a water node, kept for the fallback.
struct NoncompressibleSolution {
    double G = 0.0, UC = 0.0;
    double PRESC = 0.0;  // exit total pressure PAMB + 0.5 rho0 UC^2
    double PRES1 = 0.0, PRES2 = 0.0, PRES3 = 0.0, PRES1ST = 0.0, PRES2ST = 0.0, PRES3ST = 0.0;
};

// Takes the noncompressible solution that the water residual left in FLOWCOM.
NoncompressibleSolution keepNoncompressible(double rho0);

struct FlashingInput {
    const SolverSettings& settings;
    bool limiter;
    double rho0;     // stagnation density, kg/m3
    double DPFLASH;  // relative flashing margin (P0 - Psat)/P0
    NoncompressibleSolution saved;
};

struct FlashingOutcome {
    int code = 0;               // 0, 765-767, or the code of a failed property call
    bool flashing = false;      // the two-phase solution stands
    bool notConverged = false;  // no start of the search gave an accepted solve
    double BETACR = 0.0;        // vapour volume fraction in the exit section
    double KcrMix = 0.0;        // critical exponent of the mixture
    double STMDRYCR = 0.0;      // dryness in the exit section
    double FnormSolv = 0.0;     // sum of squared residuals of the accepted solve
    int K1_it = 0, K2_it = 0;   // the flow and vapour fraction rounds of the accepted start (41: the held fraction's)
    // The pair shown when the model is dropped.
    double messageBetaCr = 0.0, messageKcrMix = 0.0;
};

FlashingOutcome solveFlashingWater(const FlashingInput& input);

namespace flashing {

double vapourFractionSeed(double DPFLASH);
double exponentSeed(double vapourFraction);

// The exponent step's root: no kit error and 1.29 < X < 10.
bool exponentAccepted(numkit::KitStatus status, double X);
// A system solve: no fatal or terminal kit error, FnormSolv <= 1e-6,
// 1.2 < KcrMix < 10 and 0.001 < BETACR < 1.
bool solveAccepted(numkit::KitStatus status, double FnormSolv, double KcrMix, double BETACR);
// The accepted solution's range check, with the single-precision 1.2.
bool inRange(double KcrMix, double BETACR);
// Exit static pressure guess from the stagnation pressure, the critical
// pressure ratio and the pipe's L/D.
double criticalPressureGuess(double P0, double eps, double slenderness);

}  // namespace flashing

}  // namespace halvo::run
