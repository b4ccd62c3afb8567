#include "app/ui/nodes/run_progress.h"

#include <QProgressBar>
#include <QScreen>
#include <cmath>

namespace halvo::ui {
namespace {

constexpr double kDefaultRefreshRate = 60.0;  // frames per second

qint64 frameMilliseconds(const QProgressBar* bar)
{
    const QScreen* screen = bar->screen();
    const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kDefaultRefreshRate;
    return static_cast<qint64>(std::ceil(1000.0 / rate));
}

}  // namespace

RunProgress::RunProgress(QProgressBar* bar, int maximum) : m_bar(bar), m_frameMilliseconds(frameMilliseconds(bar))
{
    m_bar->setRange(0, maximum);
    m_bar->raise();
    m_bar->show();
}

RunProgress::~RunProgress()
{
    m_bar->setUpdatesEnabled(true);
    m_bar->hide();
}

void RunProgress::setPosition(int position, Paint paint)
{
    const bool paintNow = paint == Paint::Now || !m_sinceLastPaint.isValid() ||
                          m_sinceLastPaint.elapsed() >= m_frameMilliseconds;
    // The bar repaints itself from setValue whenever the step shows; with
    // updates off, it only takes the value.
    m_bar->setUpdatesEnabled(false);
    m_bar->setValue(position);
    if (paintNow) {
        m_bar->setUpdatesEnabled(true);
        m_bar->repaint();
        m_sinceLastPaint.start();
    }
}

}  // namespace halvo::ui
