#include "app/ui/chart/curve_layers.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

#include "app/ui/chart/chart_drawing.h"

namespace halvo::ui::chart {
namespace {

// Calls `task` with 0..count-1, each on a thread of its own (0 on this one),
// and comes back when all are done. A task whose thread cannot be started
// runs here instead.
void runOnThreads(int count, const std::function<void(int)>& task)
{
    std::vector<std::thread> threads;
    std::vector<int> leftHere{0};
    for (int k = 1; k < count; ++k) {
        try {
            threads.emplace_back(task, k);
        } catch (const std::system_error&) {
            leftHere.push_back(k);
        }
    }
    for (const int k : leftHere)
        task(k);
    for (std::thread& thread : threads)
        thread.join();
}

void drawCurveRun(QPainter& painter, const std::vector<ScreenCurve>& curves, std::size_t begin, std::size_t end)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = begin; i < end; ++i)
        Helper::drawLines(painter, curves[i].look, curves[i].points, true);
}

// Curves [first(k), first(k + 1)) form run k of `parts`.
std::size_t first(std::size_t count, int k, int parts)
{
    return count * static_cast<std::size_t>(k) / static_cast<std::size_t>(parts);
}

}  // namespace

int curveLayerCount(int curves, int processors)
{
    return std::clamp(curves / kCurvesPerLayer, 1, std::max(processors, 1));
}

void drawCurves(QImage& image, const std::vector<ScreenCurve>& curves, int layers)
{
    layers = std::clamp(layers, 1, std::max(static_cast<int>(curves.size()), 1));
    std::vector<QImage> layerImages;
    if (layers > 1) {
        layerImages.resize(static_cast<std::size_t>(layers));
        for (QImage& layer : layerImages)
            layer = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
        if (std::any_of(layerImages.begin(), layerImages.end(), [](const QImage& layer) { return layer.isNull(); }))
            layerImages.clear();  // no memory for the layers: draw straight on
    }
    if (layerImages.empty()) {
        QPainter painter(&image);
        drawCurveRun(painter, curves, 0, curves.size());
        return;
    }

    runOnThreads(layers, [&](int k) {
        QImage& layer = layerImages[static_cast<std::size_t>(k)];
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        drawCurveRun(painter, curves, first(curves.size(), k, layers), first(curves.size(), k + 1, layers));
    });

    // Band k of the image's rows gets every layer in order, through a view
    // of those rows.
    uchar* const bits = image.bits();
    const int height = image.height();
    runOnThreads(layers, [&](int k) {
        const int top = static_cast<int>(first(static_cast<std::size_t>(height), k, layers));
        const int bottom = static_cast<int>(first(static_cast<std::size_t>(height), k + 1, layers));
        if (bottom <= top)
            return;
        QImage band(bits + static_cast<qsizetype>(top) * image.bytesPerLine(), image.width(), bottom - top,
                    image.bytesPerLine(), image.format());
        QPainter painter(&band);
        const QRect rows(0, top, image.width(), bottom - top);
        for (const QImage& layer : layerImages)
            painter.drawImage(QPoint(0, 0), layer, rows);
    });
}

}  // namespace halvo::ui::chart
