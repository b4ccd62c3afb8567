#include "app/ui/frame/copy_graph_key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace halvo::ui {

CopyGraphKeyFilter::CopyGraphKeyFilter(std::function<void()> copyGraph, QObject* parent)
    : QObject(parent), m_copyGraph(std::move(copyGraph))
{
}

bool CopyGraphKeyFilter::isCopyGraphKey(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress || !(event.modifiers() & Qt::ControlModifier) || event.isAutoRepeat())
        return false;
    return event.key() == Qt::Key_C || event.key() == Qt::Key_Insert;
}

bool CopyGraphKeyFilter::isInsideDialogEx(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->property(kDialogExProperty).toBool())
            return true;
    return false;
}

bool CopyGraphKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A key that the focus widget leaves goes on to its parents, each delivery
    // passing this filter again: only the first one, to the focus widget, counts.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()
        && isCopyGraphKey(*static_cast<QKeyEvent*>(event))) {
        if (!isInsideDialogEx(static_cast<QWidget*>(watched)))
            m_copyGraph();
    }
    return false;
}

}  // namespace halvo::ui
