#pragma once
// Watches the whole program for a menu about to open: a context menu asked
// for with the mouse or the keyboard, a menu of the menu bar opened with its
// shortcut (Alt and a letter) or a click on its title, and any other popup
// menu as it shows. Before the menu opens, the owner ends what it has under
// way and may keep the menu closed; what the owner does then (a warning)
// follows once the menu and the click or key that asked for it are over.

#include <QObject>
#include <functional>

class QWidget;

namespace halvo::ui {

class MenuOpeningWatch final : public QObject {
public:
    // `mayOpen` gets the widget the menu is for (the one asking for a context
    // menu, the menu bar, the parent of a popup) and returns false to keep
    // the menu closed; `afterKeptClosed` follows each such refusal.
    MenuOpeningWatch(QObject* parent, std::function<bool(const QWidget*)> mayOpen, std::function<void()> afterKeptClosed);
    ~MenuOpeningWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the event asks for a menu to open, and the widget it is for.
    static const QWidget* menuAskedFor(QObject* watched, QEvent* event);
    static bool isPopupShowing(QObject* watched, QEvent* event);
    void followOnceInputIsOver();

    std::function<bool(const QWidget*)> m_mayOpen;
    std::function<void()> m_afterKeptClosed;
    // A refusal waits for the mouse buttons to go up and the menus to close.
    bool m_waitingForInputEnd = false;
};

}  // namespace halvo::ui
