/*
 * Scripted answers to the program's modal windows and the recording of Qt warnings. QtWarnings and
 * recordWarning share the file's two globals: the constructor clears the list and installs the
 * handler, and the destructor puts back the handler it replaced. answerDialog reaches watchModal,
 * which polls for the active modal widget while the step runs and fails the test at its deadlines.
 * MessageBoxAnswers swaps the program's message box hook for a queue of expected texts, so expect
 * must be called before the step that shows the box.
 */
#include "tests/app/session/session_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include "app/ui/widgets/message_box.h"

namespace halvo::session_test {
namespace {

// How long the stand-in of a message box stays open before it is answered.
constexpr int kMessageBoxShownMs = 30;
// How often watchModal looks for an open modal window; 5 ms against a 5000 ms deadline means up to
// 1000 looks.
constexpr int kPollMs = 5;
// How long a window's activation may take before it is asked for again.
constexpr int kActivationRetryMs = 1000;

// The offscreen platform's notes on what it cannot do without a window system.
const QLatin1String kOffscreenLimitation("This plugin does not support ");

// The handler that was installed before QtWarnings; recordWarning forwards every message to it,
// and the destructor reinstalls it.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A note is dropped only when the platform really is offscreen, so the same text under xcb is
    // still recorded.
    const bool offscreenNote =
        message.startsWith(kOffscreenLimitation) && QGuiApplication::platformName() == QLatin1String("offscreen");
    if (type != QtDebugMsg && type != QtInfoMsg && !offscreenNote)
        g_warnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

WindowManagerStandIn::WindowManagerStandIn() { qApp->installEventFilter(this); }

WindowManagerStandIn::~WindowManagerStandIn()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool WindowManagerStandIn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal())
            QTimer::singleShot(0, this, [] {
                QWidget* next = QApplication::activeModalWidget();
                // When no modal window is left, the first visible main window among the top-level
                // widgets is taken.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (!next && top->isVisible() && qobject_cast<QMainWindow*>(top))
                        next = top;
                if (next && next->isVisible() && QApplication::activeWindow() != next)
                    next->activateWindow();
            });
    }
    return QObject::eventFilter(watched, event);
}

QtWarnings::QtWarnings()
{
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(recordWarning);
}

QtWarnings::~QtWarnings() { qInstallMessageHandler(g_previousHandler); }

QStringList QtWarnings::recorded() { return g_warnings; }

void closeModalWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && dialog->isModal())
            dialog->reject();
}

void settle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        // Each round handles pending events, then waits 10 ms while events keep running, so the
        // default three rounds take at least 30 ms.
        QTest::qWait(10);
    }
}

bool makeActive(QWidget& window)
{
    const QPointer<QWidget> guard(&window);
    QElapsedTimer sinceAsked;
    return QTest::qWaitFor(
        [&] {
            if (!guard)
                return false;
            if (guard->isActiveWindow())
                return true;
            // The first pass asks at once, because the timer has not started yet. After that a new
            // request goes out every 1000 ms, so at most about twenty go out within the 20000 ms
            // deadline.
            if (!sinceAsked.isValid() || sinceAsked.elapsed() >= kActivationRetryMs) {
                guard->activateWindow();
                sinceAsked.start();
            }
            return false;
        },
        kFocusDeadlineMs);
}

bool waitForFocus(QWidget& widget)
{
    const QPointer<QWidget> guard(&widget);
    return QTest::qWaitFor([&] { return guard && guard->hasFocus(); }, kFocusDeadlineMs);
}

namespace detail {

void watchModal(const std::function<bool(QWidget*)>& take, const std::function<void()>& step, const char* what)
{
    bool taken = false;
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(kPollMs);
    QTimer openDeadline;
    openDeadline.setSingleShot(true);
    QTimer closeDeadline;
    closeDeadline.setSingleShot(true);

    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // The answer may open further windows with event loops of their own.
        poll.stop();
        const QPointer<QWidget> guard(modal);
        // A modal window of another type is passed over and polling resumes, so an unrelated modal
        // window that opens first does not end the watch.
        if (!take(modal)) {
            poll.start();
            return;
        }
        taken = true;
        openDeadline.stop();
        answered = guard;
        if (answered && answered->isVisible())
            closeDeadline.start(kDialogDeadlineMs);
    });
    QObject::connect(&openDeadline, &QTimer::timeout, [&] {
        poll.stop();
        ADD_FAILURE() << "no " << what << " opened within " << kDialogDeadlineMs << " ms";
        closeModalWindows();
    });
    QObject::connect(&closeDeadline, &QTimer::timeout, [&] {
        if (answered && answered->isVisible()) {
            ADD_FAILURE() << "the " << what << " was still open " << kDialogDeadlineMs << " ms after its answer";
            closeModalWindows();
        }
    });

    poll.start();
    openDeadline.start(kDialogDeadlineMs);
    step();
    // If the open deadline has already fired, it reported the failure itself. This check covers
    // only a step that returned without any dialog while the deadline was still running.
    if (!taken && openDeadline.isActive())
        ADD_FAILURE() << "no " << what << " opened";
}

}  // namespace detail

MessageBoxAnswers::MessageBoxAnswers()
{
    ui::Helper::setMessageBoxHook([this](QWidget* owner, const QString& text, const QString&, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons) { return answer(owner, text, icon); });
}

MessageBoxAnswers::~MessageBoxAnswers() { ui::Helper::setMessageBoxHook({}); }

void MessageBoxAnswers::expect(const QString& textStart, QMessageBox::StandardButton answer)
{
    m_expected.push_back({textStart, answer});
}

QMessageBox::StandardButton MessageBoxAnswers::answer(QWidget* owner, const QString& text, QMessageBox::Icon icon)
{
    shown.append(text);
    QMessageBox::StandardButton button = QMessageBox::Cancel;
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    } else {
        // A text that does not match still uses up the front expectation and returns its answer.
        EXPECT_TRUE(text.startsWith(m_expected.front().textStart))
            << "message box: " << text.toStdString() << "\nexpected: " << m_expected.front().textStart.toStdString();
        button = m_expected.front().answer;
        m_expected.pop_front();
    }
    // A real box owned by the same window, closed by done after 30 ms. Its own result is ignored
    // and the scripted button is returned; the timer's context is the box, so the timer cannot
    // fire after the box is gone.
    QMessageBox box(icon, QStringLiteral("Halvo"), text, QMessageBox::Ok, owner);
    QTimer::singleShot(kMessageBoxShownMs, &box, [&box] { box.done(0); });
    box.exec();
    return button;
}

}  // namespace halvo::session_test
