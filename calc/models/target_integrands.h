#pragma once
// Integrands and inner limits of the target-load quadrature. They read the
// grids and the footprint curve through TRGCOM and TRGGRIDS only, and report
// a failed interpolation through TRGCOM.IERRT (0 = none); the quadrature's
// caller reads it after each integral.

#include <span>
#include <vector>

#include "calc/numkit/grid_interpolation.h"

namespace halvo::models {

double TRGONE(double x, double y);  // 1.0: the area
double TRGFP(double x, double y);   // excess-pressure surface at (x, y); IERRT 711/712
double TRGFT(double x, double y);   // temperature surface at (x, y); IERRT 711/712
double TRGFW(double x, double y);   // wetness surface at (x, y), held within [0, 1]; IERRT 711/712

double TRGYLO(double x);  // 0.0: the lower limit of the inner integral
// Half-width of the footprint at x from the curve in TRGCOM; IERRT receives
// the table interpolation's code (751, 752), and the value is then meaningless.
double TRGYHI(double x);

enum class TargetSurface { pressure, temperature, wetness };

// One of TRGFP, TRGFT, TRGFW prepared for a quadrature by columns over the
// grids in TRGGRIDS as they are now (they must not change meanwhile): the
// grid is checked once, and at each x of the outer integral the surface is
// reduced to its column there. column(x)(y) is the integrand's value at
// (x, y), bit for bit, and sets TRGCOM.IERRT as the integrand does.
class TargetSurfaceColumns {
public:
    class Column {
    public:
        double operator()(double y) const;
        // values[k] at ys[k], for the nodes of a quadrature rule at once.
        void operator()(std::span<const double> ys, std::span<double> values) const;

    private:
        friend class TargetSurfaceColumns;
        explicit Column(const TargetSurfaceColumns& surface) : surface_(surface) {}
        const TargetSurfaceColumns& surface_;
    };

    explicit TargetSurfaceColumns(TargetSurface surface);
    TargetSurfaceColumns(const TargetSurfaceColumns&) = delete;
    TargetSurfaceColumns& operator=(const TargetSurfaceColumns&) = delete;

    // The column at x; valid until the next call.
    Column operator()(double x);

private:
    numkit::QuadraticGrid grid_;
    int ierrt_;                   // the code every value of this grid reports
    bool isWetness_;
    std::vector<double> column_;  // the surface along y at the last x
};

}  // namespace halvo::models
