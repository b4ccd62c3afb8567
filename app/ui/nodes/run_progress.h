#pragma once
// The progress bar of a calculation run over the Run button.

#include <QElapsedTimer>

class QProgressBar;

namespace halvo::ui {

// Shows the bar from construction to destruction (whichever way the run
// ends) and takes every position the run reports. The bar is painted at most
// once per frame of its screen: positions that follow each other faster than
// the screen can show are set without a paint of their own. A position that
// must be seen before the interface thread blocks is painted at once.
class RunProgress {
public:
    RunProgress(QProgressBar* bar, int maximum);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    enum class Paint { WhenFrameIsDue, Now };
    void setPosition(int position, Paint paint = Paint::WhenFrameIsDue);

private:
    QProgressBar* m_bar;
    qint64 m_frameMilliseconds;
    QElapsedTimer m_sinceLastPaint;
};

}  // namespace halvo::ui
