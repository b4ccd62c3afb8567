#pragma once

#include <cstddef>
#include <vector>

namespace halvo::run {

// Work arrays of the footprint curve, sized for NSEC sections: four of
// 5 NSEC entries and the boundary surface of 5 NSEC x 5 NSEC, zeroed when
// made. Only a plane jet makes them (80 KB for 20 sections).
struct PlaneCurveWork {
    explicit PlaneCurveWork(int nsec)
        : WREF(5 * static_cast<std::size_t>(nsec)), XREF(WREF.size()), CURVW(WREF.size()), CURVZ(WREF.size()),
          BSURF(WREF.size() * WREF.size()) {}

    std::vector<double> WREF, XREF, CURVW, CURVZ, BSURF;
    int NREF = 0;
    int NCURV = 0;
};

}  // namespace halvo::run
