#include "calc/numkit/surface_fit.h"

#include <algorithm>
#include <vector>

#include "calc/numkit/akima_curve.h"
#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {

struct DataPoint {
    double x;
    double y;
    double f;
};

// Points of one line, sorted by y, stored as the slice [begin, end) of the sorted data.
struct Line {
    double x;
    std::size_t begin;
    std::size_t end;
};

bool strictlyIncreasing(std::span<const double> values) {
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!(values[i - 1] < values[i])) return false;
    return true;
}

}  // namespace

void DSURF(int ndata, std::span<const double> xydata, std::span<const double> fdata,
           int nxout, int nyout, std::span<const double> xout, std::span<const double> yout,
           std::span<double> surf, int ldsurf) {
    const auto nd = static_cast<std::size_t>(std::max(ndata, 0));
    const auto nx = static_cast<std::size_t>(std::max(nxout, 0));
    const auto ny = static_cast<std::size_t>(std::max(nyout, 0));
    if (ndata < 1 || nxout < 1 || nyout < 1 || ldsurf < nxout || xydata.size() < 2 * nd ||
        fdata.size() < nd || xout.size() < nx || yout.size() < ny ||
        surf.size() < static_cast<std::size_t>(ldsurf) * (ny - 1) + nx) {
        setLastStatus({kTerminal, 1});
        return;
    }

    std::vector<DataPoint> points(nd);
    for (std::size_t k = 0; k < nd; ++k) points[k] = {xydata[2 * k], xydata[2 * k + 1], fdata[k]};
    std::sort(points.begin(), points.end(), [](const DataPoint& a, const DataPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    for (std::size_t k = 1; k < nd; ++k) {
        if (points[k].x == points[k - 1].x && points[k].y == points[k - 1].y) {
            setLastStatus({kFatal, 5});
            return;
        }
    }
    if (!strictlyIncreasing(xout.first(nx))) {
        setLastStatus({kFatal, 6});
        return;
    }
    if (!strictlyIncreasing(yout.first(ny))) {
        setLastStatus({kFatal, 7});
        return;
    }

    std::vector<Line> lines;
    for (std::size_t k = 0; k < nd; ++k) {
        if (lines.empty() || points[k].x != lines.back().x)
            lines.push_back({points[k].x, k, k});
        lines.back().end = k + 1;
    }
    std::vector<double> ys(nd), fs(nd);
    for (std::size_t k = 0; k < nd; ++k) {
        ys[k] = points[k].y;
        fs[k] = points[k].f;
    }

    std::vector<double> lineX(lines.size()), lineValue(lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) lineX[l] = lines[l].x;
    for (std::size_t j = 0; j < ny; ++j) {
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const Line& line = lines[l];
            const std::span<const double> nodes(ys.data() + line.begin, line.end - line.begin);
            const std::span<const double> values(fs.data() + line.begin, line.end - line.begin);
            lineValue[l] = akimaValue(nodes, values, yout[j]);
        }
        for (std::size_t i = 0; i < nx; ++i)
            surf[i + j * static_cast<std::size_t>(ldsurf)] = akimaValue(lineX, lineValue, xout[i]);
    }
    setLastStatus({});
}

}  // namespace halvo::numkit
