#pragma once
// Waits of the window tests on modal dialogs, message boxes and popup menus,
// each with its own short deadline: a test that waits for a window that never
// opens fails on its own, saying which window did not appear, instead of
// hanging until the test run's timeout. When the deadline passes the waiting
// code may be stuck in some other modal window; that one is closed as well,
// so that the test can go on to its end.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>

namespace halvo::ui::test {

// How long a test waits for a dialog or menu to open.
inline constexpr int kDialogDeadlineMs = 5000;

namespace detail {

// The open popup menu or modal window of type T, if there is one.
template <class T>
T* openWindow()
{
    if (auto* popup = qobject_cast<T*>(QApplication::activePopupWidget()))
        return popup;
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Closes a dialog by rejecting it (its exec returns), any other window by closing it.
inline void closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else if (window)
        window->close();
}

// Closes the open popup and the top modal window, whatever they are.
inline void closeOpenWindows()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    closeWindow(QApplication::activeModalWidget());
}

// Checks every few milliseconds, from the event loop of whatever runs (the
// test's own wait or a modal window's loop), whether `look` finds something to do.
class Poller {
public:
    explicit Poller(std::function<void()> look) : m_look(std::move(look))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_look(); });
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

private:
    std::function<void()> m_look;
    QTimer m_timer;
};

}  // namespace detail

// Answers the next window of type T (a dialog or message box opened modally,
// or a popup menu) that opens while this lives: runs `answer` on it once and
// closes it afterwards if the answer left it open. `what` names the window in
// the failure when none opened within the deadline; the object waits at the
// latest when it goes (or in wait()).
//
//     const AnswerWhenOpen<QMessageBox> box("the save prompt", [](QMessageBox& b) { b.accept(); });
//     window.close();  // opens the prompt
template <class T>
class AnswerWhenOpen {
public:
    AnswerWhenOpen(std::string what, std::function<void(T&)> answer, int deadlineMs = kDialogDeadlineMs)
        : m_what(std::move(what)), m_answer(std::move(answer)), m_deadline(deadlineMs), m_deadlineMs(deadlineMs),
          m_poller([this] { look(); })
    {
    }
    ~AnswerWhenOpen() { wait(); }
    AnswerWhenOpen(const AnswerWhenOpen&) = delete;
    AnswerWhenOpen& operator=(const AnswerWhenOpen&) = delete;

    // Runs the event loop until the window was answered or the deadline
    // passed; true when it was answered.
    bool wait()
    {
        const int remaining = static_cast<int>(std::max<qint64>(0, m_deadline.remainingTime()));
        if (!QTest::qWaitFor([this] { return m_finished; }, remaining))
            giveUp();
        return m_answered;
    }
    bool answered() const { return m_answered; }

private:
    void look()
    {
        if (m_finished)
            return;
        if (T* window = detail::openWindow<T>()) {
            m_poller.stop();
            m_finished = true;
            QPointer<T> guard(window);
            m_answer(*window);
            m_answered = true;
            if (guard && guard->isVisible())
                detail::closeWindow(guard);
        } else if (m_deadline.hasExpired()) {
            giveUp();
            detail::closeOpenWindows();
        }
    }
    void giveUp()
    {
        m_poller.stop();
        m_finished = true;
        ADD_FAILURE() << m_what << " did not appear within " << m_deadlineMs << " ms";
    }

    const std::string m_what;
    const std::function<void(T&)> m_answer;
    const QDeadlineTimer m_deadline;
    const int m_deadlineMs;
    bool m_finished = false;
    bool m_answered = false;
    detail::Poller m_poller;
};

// Fails the test when a window of type T opens while this lives, and closes
// it so that the code that opened it goes on.
template <class T>
class RefuseWhenOpen {
public:
    explicit RefuseWhenOpen(std::string what)
        : m_what(std::move(what)), m_poller([this] {
              if (T* window = detail::openWindow<T>()) {
                  ADD_FAILURE() << m_what << " opened";
                  detail::closeWindow(window);
              }
          })
    {
    }
    RefuseWhenOpen(const RefuseWhenOpen&) = delete;
    RefuseWhenOpen& operator=(const RefuseWhenOpen&) = delete;

private:
    const std::string m_what;
    detail::Poller m_poller;
};

}  // namespace halvo::ui::test
