#include "calc/models/target_integrands.h"

#include <algorithm>
#include <span>

#include "calc/models/table_interpolation.h"
#include "calc/models/target_codes.h"
#include "calc/models/target_com.h"
#include "calc/numkit/kit_status.h"

namespace halvo::models {
namespace {

// The integrand's code for the status of an interpolation on the grid.
int interpolationCode(numkit::KitStatus status) {
    if (status.type != numkit::kFatal) return 0;
    if (status.code == 6) return kGridXNotIncreasing;
    if (status.code == 7) return kGridYNotIncreasing;
    return 0;
}

const std::vector<double>& surfaceData(TargetSurface surface) {
    switch (surface) {
        case TargetSurface::pressure: return TRGGRIDS.FDATA_P;
        case TargetSurface::temperature: return TRGGRIDS.FDATA_T;
        case TargetSurface::wetness: break;
    }
    return TRGGRIDS.FDATA_W;
}

// Wetness is a fraction: the quadratic interpolation next to the surface's
// cut edges may swing beyond [0, 1], and such a swing is no wetness.
double asWetness(double value) { return std::clamp(value, 0.0, 1.0); }

// Every interpolation is made on a checked grid.
double surfaceAt(double x, double y, TargetSurface surface) {
    TRGCOM.IERRT = 0;
    numkit::ERSET(0, 0, 0);
    const double value = numkit::DQD2VL(x, y, TRGCOM.NXG, TRGGRIDS.XDATA, TRGCOM.NYG, TRGGRIDS.YDATA,
                                        surfaceData(surface), TRGCOM.NXG, true);
    TRGCOM.IERRT = interpolationCode(numkit::lastStatus());
    return value;
}

}  // namespace

double TRGONE(double, double) { return 1.0; }
double TRGFP(double x, double y) { return surfaceAt(x, y, TargetSurface::pressure); }
double TRGFT(double x, double y) { return surfaceAt(x, y, TargetSurface::temperature); }
double TRGFW(double x, double y) { return asWetness(surfaceAt(x, y, TargetSurface::wetness)); }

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

TargetSurfaceColumns::TargetSurfaceColumns(TargetSurface surface)
    : grid_(TRGCOM.NXG, TRGGRIDS.XDATA, TRGCOM.NYG, TRGGRIDS.YDATA, surfaceData(surface), TRGCOM.NXG),
      ierrt_(interpolationCode(grid_.status())),
      isWetness_(surface == TargetSurface::wetness),
      column_(static_cast<std::size_t>(grid_.columnSize())) {}

TargetSurfaceColumns::Column TargetSurfaceColumns::operator()(double x) {
    grid_.columnAt(x, column_);
    return Column(*this);
}

double TargetSurfaceColumns::Column::operator()(double y) const {
    TRGCOM.IERRT = surface_.ierrt_;
    const double value = surface_.grid_.alongColumn(surface_.column_, y);
    return surface_.isWetness_ ? asWetness(value) : value;
}

void TargetSurfaceColumns::Column::operator()(std::span<const double> ys, std::span<double> values) const {
    TRGCOM.IERRT = surface_.ierrt_;
    surface_.grid_.alongColumn(surface_.column_, ys, values);
    if (surface_.isWetness_)
        for (double& value : values) value = asWetness(value);
}

}  // namespace halvo::models
