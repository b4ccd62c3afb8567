#include "calc/models/target_integrands.h"

#include <algorithm>
#include <span>
#include <vector>

#include "calc/models/table_interpolation.h"
#include "calc/models/target_codes.h"
#include "calc/models/target_com.h"
#include "calc/numkit/grid_interpolation.h"
#include "calc/numkit/kit_status.h"

namespace halvo::models {
namespace {

// Every interpolation is made on a checked grid. The grid does not change
// while it is integrated, so it is checked until it has once been found
// strictly increasing (TargetGrids::gridChecked), not on every one of the
// many calls of a quadrature: the codes are the same as with a check on
// every call.
double surfaceAt(double x, double y, const std::vector<double>& surface) {
    TRGCOM.IERRT = 0;
    numkit::ERSET(0, 0, 0);
    const bool check = !TRGGRIDS.gridChecked;
    const double value = numkit::DQD2VL(x, y, TRGCOM.NXG, TRGGRIDS.XDATA, TRGCOM.NYG,
                                        TRGGRIDS.YDATA, surface, TRGCOM.NXG, check);
    const int type = numkit::N1RTY(1);
    if (type == numkit::kFatal) {
        if (numkit::IERCD() == 6) TRGCOM.IERRT = kGridXNotIncreasing;
        if (numkit::IERCD() == 7) TRGCOM.IERRT = kGridYNotIncreasing;
    } else if (check && type != numkit::kTerminal) {
        TRGGRIDS.gridChecked = true;
    }
    return value;
}

}  // namespace

double TRGONE(double, double) { return 1.0; }
double TRGFP(double x, double y) { return surfaceAt(x, y, TRGGRIDS.FDATA_P); }
double TRGFT(double x, double y) { return surfaceAt(x, y, TRGGRIDS.FDATA_T); }
// Wetness is a fraction: the quadratic interpolation next to the surface's
// cut edges may swing beyond [0, 1], and such a swing is no wetness.
double TRGFW(double x, double y) { return std::clamp(surfaceAt(x, y, TRGGRIDS.FDATA_W), 0.0, 1.0); }

double TRGYLO(double) { return 0.0; }

double TRGYHI(double x) {
    TRGCOM.IERRT = 0;
    double y = 0.0;
    int ierr = 0;
    const int count = std::clamp(TRGCOM.NCURV, 0, kCurveCapacity);
    const auto n = static_cast<std::size_t>(count);
    DINTLIN(x, std::span<const double>(TRGCOM.CURVZ).first(n),
            std::span<const double>(TRGCOM.CURVW).first(n), y, count, ierr);
    TRGCOM.IERRT = ierr;
    return y;
}

}  // namespace halvo::models
