#pragma once
// Draws the chart's curves, each a polyline with a marker at every point,
// into the chart image in their order, as one painter without antialiasing
// would. Many curves are split into runs drawn on worker threads, each run on
// a transparent layer of the image's size, and the layers are then laid over
// the image in order, band by band on the same threads. Without antialiasing
// a curve's pixels are opaque or untouched, so the last layer that touched a
// pixel gives it the colour that the last curve there would have given it:
// the picture is the same pixel for pixel.

#include <QImage>
#include <QPoint>
#include <vector>

#include "app/core/node.h"

namespace halvo::ui::chart {

// A node's curve as it lands on the screen.
struct ScreenCurve {
    core::Helper::CItemLineParam look;
    std::vector<QPoint> points;
};

// A layer (and a thread) pays for itself from some 60 curves on: clearing it,
// laying it over the image and the late start of its thread cost as much as
// drawing a few dozen curves. 300 curves are drawn fastest on 4 to 5 layers.
inline constexpr int kCurvesPerLayer = 60;

// The layers for this many curves on this many processors: one per
// kCurvesPerLayer curves (whole runs only), at least 1, at most `processors`.
int curveLayerCount(int curves, int processors);

// Draws the curves into `image` (RGB32, no painter active on it) with
// `layers` runs; 1 draws them straight onto the image on this thread.
void drawCurves(QImage& image, const std::vector<ScreenCurve>& curves, int layers);

}  // namespace halvo::ui::chart
