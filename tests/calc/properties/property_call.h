#pragma once
// The twenty arguments of one WATERSTEAMPROP call, held together so a test
// can set the inputs, run the call and read every output.

#include "calc/properties/water_steam_prop.h"

namespace halvo::properties::testing {

inline constexpr double kUntouched = -12345.0;  // marks an output the call must not write

struct PropertyCall {
    int phase = 0;
    int icode = 0;
    double x = kUntouched, p = kUntouched, t = kUntouched, g = kUntouched, f = kUntouched;
    double v = kUntouched, u = kUntouched, s = kUntouched, h = kUntouched;
    double cp = kUntouched, cv = kUntouched, w = kUntouched;
    int itrans = 0;
    double visc = kUntouched, cond = kUntouched, sigma = kUntouched;
    int ierr = -1;
    int iunit = 0;

    PropertyCall& run() {
        WATERSTEAMPROP(phase, icode, x, p, t, g, f, v, u, s, h, cp, cv, w, itrans, visc, cond, sigma,
                       ierr, iunit);
        return *this;
    }
};

}  // namespace halvo::properties::testing
