/*
 * Filters every event of the application from construction to destruction and keeps closed the
 * menus that the owner refuses. An event that asks for a menu (a context menu request, a menu bar
 * shortcut, a press on a bar title with a submenu) goes to `mayOpen`, and a refusal swallows it. A
 * QMenu that was refused only as it shows is closed from the event loop. After any refusal,
 * `afterKeptClosed` runs from the event loop, but only once no mouse button is down and no popup
 * is active; until then the filter just waits for the last release or a menu hiding and tries
 * again.
 */
#include "app/ui/nodes/menu_opening_watch.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

namespace halvo::ui {

MenuOpeningWatch::MenuOpeningWatch(QObject* parent, std::function<bool(const QWidget*)> mayOpen,
                                   std::function<void()> afterKeptClosed)
    : QObject(parent), m_mayOpen(std::move(mayOpen)), m_afterKeptClosed(std::move(afterKeptClosed))
{
    qApp->installEventFilter(this);
}

MenuOpeningWatch::~MenuOpeningWatch() { qApp->removeEventFilter(this); }

const QWidget* MenuOpeningWatch::menuAskedFor(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ContextMenu:
        return widget;
    case QEvent::Shortcut:
        return qobject_cast<QMenuBar*>(widget);
    case QEvent::MouseButtonPress: {
        auto* bar = qobject_cast<QMenuBar*>(widget);
        const QAction* title = bar ? bar->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : nullptr;
        // A press on a title without a submenu, or anywhere else on the bar, asks for no menu.
        return title && title->menu() ? bar : nullptr;
    }
    default:
        return nullptr;
    }
}

bool MenuOpeningWatch::isPopupShowing(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Show && qobject_cast<QMenu*>(watched);
}

bool MenuOpeningWatch::eventFilter(QObject* watched, QEvent* event)
{
    // While a refusal waits, events are only watched: nothing is refused and nothing is swallowed.
    if (m_waitingForInputEnd) {
        const bool clickOver = event->type() == QEvent::MouseButtonRelease
                               && static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton;
        const bool menuClosed = event->type() == QEvent::Hide && qobject_cast<QMenu*>(watched);
        if (clickOver || menuClosed) {
            m_waitingForInputEnd = false;
            followOnceInputIsOver();
        }
        return false;
    }
    if (const QWidget* asking = menuAskedFor(watched, event)) {
        if (m_mayOpen(asking))
            return false;
        // Accepting and filtering the event out keeps the context menu or the bar menu from
        // opening at all.
        event->accept();
        followOnceInputIsOver();
        return true;
    }
    // A menu opened by any other way is shown already: kept closed, it closes again at once.
    if (isPopupShowing(watched, event)) {
        auto* menu = static_cast<QMenu*>(watched);
        if (!m_mayOpen(menu->parentWidget())) {
            // The menu is already showing, so it is closed from the event loop rather than inside
            // its own show.
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
            followOnceInputIsOver();
        }
    }
    return false;
}

void MenuOpeningWatch::followOnceInputIsOver()
{
    QTimer::singleShot(0, this, [this] {
        // When input is still under way, the flag makes eventFilter call this again after the next
        // full release or menu hide.
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget()) {
            m_waitingForInputEnd = true;
            return;
        }
        m_afterKeptClosed();
    });
}

}  // namespace halvo::ui
