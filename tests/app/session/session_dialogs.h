#pragma once
// The answers a scripted session gives to the program's modal windows: the
// message boxes through the program's message box hook, every other modal
// dialog by a watcher that finds it once it is open. Nothing waits for a
// user: a dialog that does not open, or stays open after its answer, within
// a short deadline fails the test and is closed.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>

namespace halvo::session_test {

// How long a dialog may take to open once its step started, and to close
// once it was answered.
constexpr int kDialogDeadlineMs = 5000;
// How long the window system may take to make a window active or to give a
// widget the keyboard focus; a busy X server reports it late.
constexpr int kFocusDeadlineMs = 20000;

// Rejects every modal window that is open, innermost first.
void closeModalWindows();

// Activates the window under a modal window that closed (the modal window
// below it, or the main window), as a window manager does and the offscreen
// platform does not; the focus changes of the program then happen as on a
// desktop.
class WindowManagerStandIn : public QObject {
public:
    WindowManagerStandIn();
    ~WindowManagerStandIn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Lets pending events run for a moment.
void settle(int rounds = 3);

// Asks the window system to make the window active and waits until it is:
// its keyboard shortcuts work, and the focus it gives a widget is the
// keyboard's, from then on. Asked again now and then: without a window
// manager, an activation asked for while a closing dialog still held the
// focus is undone when the dialog goes. False when it was not within the deadline.
bool makeActive(QWidget& window);
// Waits until the widget has the keyboard focus in its active window: keys
// reach it, and a click elsewhere takes the focus away from it.
bool waitForFocus(QWidget& widget);

namespace detail {
void watchModal(const std::function<bool(QWidget*)>& take, const std::function<void()>& step, const char* what);
}

// Does `step`, during which a modal dialog of type D must open; `answer`
// gets it and must close it (accept, reject, or a button that does).
template <class D>
void answerDialog(const std::function<void()>& step, const std::function<void(D&)>& answer)
{
    detail::watchModal(
        [&answer](QWidget* modal) {
            auto* dialog = qobject_cast<D*>(modal);
            if (!dialog)
                return false;
            answer(*dialog);
            return true;
        },
        step, D::staticMetaObject.className());
}

// Every message box of the program goes through the hook while this lives.
// A box is answered with the next expected answer, whose text must begin
// the box's text; a box nobody expected fails the test and gets Cancel.
// Like a real box, the answer is given from a modal window of its own, so
// that the program meets the focus change and the nested event loop of a
// real box.
class MessageBoxAnswers {
public:
    MessageBoxAnswers();
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    void expect(const QString& textStart, QMessageBox::StandardButton answer = QMessageBox::Ok);
    // True when every expected box was shown.
    bool allShown() const { return m_expected.empty(); }
    // The texts of the boxes shown so far.
    QStringList shown;

private:
    struct Expected {
        QString textStart;
        QMessageBox::StandardButton answer;
    };
    QMessageBox::StandardButton answer(QWidget* owner, const QString& text, QMessageBox::Icon icon);
    std::deque<Expected> m_expected;
};

// Every warning Qt prints while this lives (an item view's editor that the
// view no longer knows, a shared object deleted directly, an edit that
// failed...), recorded and passed on as before. The offscreen platform's
// notes on what it cannot do without a window system (raise a window, grab
// the keyboard) are no fault of the program and are left out.
class QtWarnings {
public:
    QtWarnings();
    ~QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    static QStringList recorded();
};

}  // namespace halvo::session_test
