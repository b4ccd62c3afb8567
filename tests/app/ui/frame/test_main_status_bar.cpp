// The main window's status bar: the idle text in both languages and the
// lock-key indicators, lit exactly while their key is locked.

#include <gtest/gtest.h>

#include <QLabel>

#include "app/core/string_resources.h"
#include "app/ui/frame/main_status_bar.h"

namespace halvo::ui {
namespace {

// Reports the states a test sets.
class FakeLockKeyReader final : public LockKeyStateReader {
public:
    explicit FakeLockKeyReader(LockKeyStates& states) : m_states(states) {}
    LockKeyStates read() override { return m_states; }

private:
    LockKeyStates& m_states;
};

QString textOf(const QStatusBar& bar, const char* name)
{
    const auto* label = bar.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(MainStatusBar, IdleTextInTheInterfaceLanguage)
{
    CMainStatusBar bar(nullptr);
    EXPECT_EQ(textOf(bar, "messageArea"), QStringLiteral("Ready"));
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    bar.updateTexts();
    EXPECT_EQ(textOf(bar, "messageArea"), QStringLiteral("Готово"));
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
    bar.updateTexts();
    EXPECT_EQ(textOf(bar, "messageArea"), QStringLiteral("Ready"));

    // A message for a while covers the idle text, which comes back when it is cleared.
    bar.show();
    bar.showMessage(QStringLiteral("Opening..."));
    EXPECT_FALSE(bar.findChild<QLabel*>(QStringLiteral("messageArea"))->isVisible());
    bar.clearMessage();
    EXPECT_TRUE(bar.findChild<QLabel*>(QStringLiteral("messageArea"))->isVisible());
}

TEST(MainStatusBar, IndicatorsShowTheLockedKeys)
{
    LockKeyStates states;
    CMainStatusBar bar(std::make_unique<FakeLockKeyReader>(states));
    bar.show();
    const int blankWidth = bar.findChild<QLabel*>(QStringLiteral("capsLock"))->width();
    struct Case {
        LockKeyStates states;
        const char *caps, *num, *scroll;
    };
    for (const Case& c : {Case{{true, false, false}, "CAP", "", ""}, Case{{false, true, false}, "", "NUM", ""},
                          Case{{false, false, true}, "", "", "SCRL"}, Case{{true, true, true}, "CAP", "NUM", "SCRL"},
                          Case{{false, false, false}, "", "", ""}}) {
        states = c.states;
        bar.updateLockKeys();
        EXPECT_EQ(textOf(bar, "capsLock"), QLatin1String(c.caps));
        EXPECT_EQ(textOf(bar, "numLock"), QLatin1String(c.num));
        EXPECT_EQ(textOf(bar, "scrollLock"), QLatin1String(c.scroll));
        EXPECT_EQ(bar.findChild<QLabel*>(QStringLiteral("capsLock"))->width(), blankWidth) << "lit or blank, one width";
    }

    // The texts are the same in Russian.
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    CMainStatusBar russian(std::make_unique<FakeLockKeyReader>(states = {true, true, true}));
    EXPECT_EQ(textOf(russian, "capsLock") + textOf(russian, "numLock") + textOf(russian, "scrollLock"),
              QStringLiteral("CAPNUMSCRL"));
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
}

TEST(MainStatusBar, WithoutAStateFromTheServerTheIndicatorsStayBlank)
{
    CMainStatusBar bar(nullptr);
    bar.updateLockKeys();
    for (const char* name : {"capsLock", "numLock", "scrollLock"})
        EXPECT_EQ(textOf(bar, name), QString()) << name;
    // The offscreen platform of this test reports no state.
    EXPECT_EQ(displayServerLockKeyReader(), nullptr);
}

}  // namespace
}  // namespace halvo::ui
