// The status bar in both languages. In a real X server Caps Lock and Num Lock
// are locked through XKB, as the keys do, and the indicators must light up;
// on the offscreen platform they stay blank.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "app/ui/frame/main_frame.h"
#include "tests/app/window/window_test_support.h"

// After every Qt header: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace halvo::window_test {
namespace {

QLabel* statusLabel(const char* name) { return mainFrame().statusBar()->findChild<QLabel*>(QLatin1String(name)); }

Display* x11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Locks Caps Lock and Num Lock of the X server's core keyboard while it lives.
class LockedKeys {
public:
    explicit LockedKeys(Display* display)
        : m_display(display), m_mask(LockMask | XkbKeysymToModifiers(display, XK_Num_Lock))
    {
        set(true);
    }
    ~LockedKeys() { set(false); }

private:
    void set(bool locked)
    {
        XkbLockModifiers(m_display, XkbUseCoreKbd, m_mask, locked ? m_mask : 0);
        XFlush(m_display);
    }
    Display* m_display;
    unsigned m_mask;
};

TEST(StatusBarScene, IdleTextAndLockKeysInBothLanguages)
{
    Display* display = x11Display();
    for (const QString& tag : {QStringLiteral("en-US"), QStringLiteral("ru-RU")}) {
        useLanguage(tag);
        EXPECT_EQ(statusLabel("messageArea")->text(),
                  tag == QStringLiteral("en-US") ? QStringLiteral("Ready") : QStringLiteral("Готово"));
        if (!display) {
            for (const char* name : {"capsLock", "numLock", "scrollLock"})
                EXPECT_EQ(statusLabel(name)->text(), QString()) << name;
            saveScreenshot(*mainFrame().statusBar(), QStringLiteral("status_bar_") + tag);
            continue;
        }
        {
            const LockedKeys locked(display);
            EXPECT_TRUE(QTest::qWaitFor([] { return statusLabel("capsLock")->text() == QStringLiteral("CAP"); },
                                        kWindowDeadlineMs));
            EXPECT_TRUE(QTest::qWaitFor([] { return statusLabel("numLock")->text() == QStringLiteral("NUM"); },
                                        kWindowDeadlineMs));
            EXPECT_EQ(statusLabel("scrollLock")->text(), QString());
            saveScreenshot(*mainFrame().statusBar(), QStringLiteral("status_bar_") + tag);
            saveScreenshot(mainFrame(), QStringLiteral("main_window_locked_keys_") + tag);
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return statusLabel("capsLock")->text().isEmpty(); }, kWindowDeadlineMs));
        EXPECT_TRUE(QTest::qWaitFor([] { return statusLabel("numLock")->text().isEmpty(); }, kWindowDeadlineMs));
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
