#pragma once
// The inversions' calls of the numerical kit: error handling set to neither
// print nor stop before every solve, the kit's last error read after it.

#include "calc/numkit/system_solver.h"
#include "calc/numkit/zero_finder.h"

namespace halvo::properties::if97 {

struct ZeroFinderSettings {
    double errabs;
    double errrel;
    double eps;
    double eta;
    int itmax;
};

// One root of f from guess. A solve that stops at its iteration limit reports
// 704 (with the phase and input code shown in the message) and returns false;
// root is then not written.
bool findZero(const numkit::ZeroFunction& f, const ZeroFinderSettings& settings, double guess,
              double& root, int phase, int inputCode);

// Solves the two-variable system fcn from guess. A solver failure (iteration
// limit, ERRREL too small, no good progress) reports 701, 702 or 703 and
// returns false; x is then not written.
bool solveSystem(const numkit::SystemFunction& fcn, double errrel, int itmax,
                 const double (&guess)[2], double (&x)[2], int phase, int inputCode);

}  // namespace halvo::properties::if97
