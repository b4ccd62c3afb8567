/*
 * Gives QSplitter handles that place the bar at the pointer's position in the splitter less the
 * point where the handle was grabbed, so the bar does not jump under the cursor. Row bars also
 * pass through clampedRowPosition.
 */
#include "app/ui/frame/dyn_splitter_wnd.h"

#include <QMouseEvent>
#include <algorithm>

namespace halvo::ui::Controls {

CDynSplitterWnd::CDynSplitterWnd(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setOpaqueResize(true);
}

// The lower bound is tested first; in a 500 pixel splitter, y 100 gives 150, y 400 gives 350 and y
// 200 stays 200.
int CDynSplitterWnd::clampedRowPosition(int y, int height)
{
    if (y > height - kRowMargin)
        return height - kRowMargin;
    return std::max(y, kRowMargin);
}

QSplitterHandle* CDynSplitterWnd::createHandle() { return new CDynSplitterHandle(orientation(), this); }

CDynSplitterHandle::CDynSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

void CDynSplitterHandle::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Where along the drag axis the handle was grabbed; each move subtracts it so the grabbed
    // point stays under the pointer.
    m_pressOffset = orientation() == Qt::Horizontal ? at.x() : at.y();
    QSplitterHandle::mousePressEvent(event);
}

void CDynSplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without the left button are left to the base class.
    if (!(event->buttons() & Qt::LeftButton)) {
        QSplitterHandle::mouseMoveEvent(event);
        return;
    }
    // The pointer is mapped from global coordinates into the splitter, because the handle's own
    // coordinates shift as it moves.
    const QPoint inSplitter = splitter()->mapFromGlobal(event->globalPosition().toPoint());
    if (orientation() == Qt::Horizontal) {
        moveSplitter(inSplitter.x() - m_pressOffset);
        return;
    }
    const int height = splitter()->contentsRect().height();
    moveSplitter(CDynSplitterWnd::clampedRowPosition(inSplitter.y() - m_pressOffset, height));
}

}  // namespace halvo::ui::Controls
