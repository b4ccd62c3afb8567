// The validating edits: the number shape, what typing, pasting and dropping
// may put into a field, text set by the program, and the data exchange that
// loads and reads the fields of a dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

#include "app/ui/nodes/data_exchange.h"
#include "app/ui/nodes/validating_edits.h"
#include "ui_test_support.h"

namespace halvo::ui {
namespace {

using Controls::CEditFloat;
using Controls::CEditInt;
using Controls::checkTextValidator;

// Each text is judged whole by checkTextValidator. The passing set holds texts a user may still be
// on the way to a number with, leading spaces or a tab included. The failing set holds texts that
// typing at the end can no longer turn into one, such as a second point, a sign after digits or a
// trailing space.
TEST(NumberShape, PartialInputPassesAndMalformedTextDoesNot)
{
    for (const char* text : {"", "-", ".", "e", "1e", "1e-", "1.5e-3", "+2.", "  7", "\t-.5E+12", "12"})
        EXPECT_TRUE(checkTextValidator(QString::fromLatin1(text))) << '"' << text << '"';
    for (const char* text : {"1..", "1-", "1e5e", "1e1.", "1 2", "1,5", "12abc", "--1", "1e+-", "1 ", ".e.", "e-e"})
        EXPECT_FALSE(checkTextValidator(QString::fromLatin1(text))) << '"' << text << '"';
}

// A field in a shown, active window, so that keys, focus and balloons behave
// as on screen.
class ValidatingEdit : public ::testing::Test {
protected:
    // addWidget reparents both fields into window, so they die with the fixture's window. Keys are
    // sent only after the window is active. A tooltip left by an earlier test is hidden so that
    // warned() sees only this test's balloon.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(real);
        layout->addWidget(integer);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QToolTip::hideText();
    }

    // A refusal counts only as a visible tooltip that holds both the heading and the message line,
    // so a tooltip from any other source does not match.
    static bool warned()
    {
        return QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("Incorrect value")) &&
               QToolTip::text().contains(QStringLiteral("Unsupported symbol for this fileld."));
    }

    // The drop event goes straight to the field with no drag before it, so only the field's
    // handling of the dropped text is exercised. The mime data can live on the stack because
    // sendEvent delivers the event before returning.
    static void drop(QWidget* field, const QString& text)
    {
        QMimeData data;
        data.setText(text);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }

    // Collects the messages the code under test sends to the user; tests clear it between cases so
    // that counts refer to one case.
    test::RecordingNotifier notifier;
    QWidget window;
    // Created without a parent; the layout in SetUp gives them window as parent.
    CEditFloat* real = new CEditFloat;
    CEditInt* integer = new CEditInt;
};

// Each key is checked against the text it would make, so "1", "1.", "1.5", "1.5e" and "1.5e-" must
// all pass for the whole number to appear.
TEST_F(ValidatingEdit, TypingBuildsANumberCharacterByCharacter)
{
    real->setFocus();
    QTest::keyClicks(real, QStringLiteral("1.5e-3"));
    EXPECT_EQ(real->text(), QStringLiteral("1.5e-3"));
    EXPECT_FALSE(warned());
}

TEST_F(ValidatingEdit, RefusedCharacterLeavesTextAndCaretAndWarns)
{
    struct Case {
        const char* before;
        int caret;
        char typed;
    };
    // A character outside the set, then characters of the set that make a
    // text of the wrong shape, typed at the end and in the middle.
    for (const Case& c : {Case{"1.5", 3, 'a'}, Case{"1.5", 3, '.'}, Case{"1.5", 1, '.'}, Case{"1.5", 3, ','},
                          Case{"15", 1, ','}, Case{"1e5", 3, 'e'}, Case{"12", 2, ' '}, Case{"1", 1, '-'}}) {
        SCOPED_TRACE(std::string(c.before) + " + '" + c.typed + "' at " + std::to_string(c.caret));
        // Hidden before each key so that the check below sees only this key's balloon.
        QToolTip::hideText();
        real->setText(QString::fromLatin1(c.before));
        real->setCursorPosition(c.caret);
        QTest::keyClick(real, c.typed);
        EXPECT_EQ(real->text(), QString::fromLatin1(c.before));
        EXPECT_EQ(real->cursorPosition(), c.caret);
        EXPECT_TRUE(warned()) << QToolTip::text().toStdString();
    }
}

TEST_F(ValidatingEdit, EveryPastePathAndADropAreJudgedByTheResultingText)
{
    real->setText(QStringLiteral("2"));
    real->setCursorPosition(1);
    // The comma lies outside the accepted set, so every route below must refuse "1,5" with the
    // text still "2".
    QApplication::clipboard()->setText(QStringLiteral("1,5"));
    QTest::keyClick(real, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(real->text(), QStringLiteral("2")) << "Ctrl+V";
    EXPECT_TRUE(warned());
    QToolTip::hideText();
    real->paste();  // what the context menu's Paste does
    EXPECT_EQ(real->text(), QStringLiteral("2")) << "context menu";
    EXPECT_TRUE(warned());
    // Only the text is checked for the drop, not a balloon.
    drop(real, QStringLiteral("12abc"));
    EXPECT_EQ(real->text(), QStringLiteral("2")) << "drop";

    QApplication::clipboard()->setText(QStringLiteral("5e-3"));
    QTest::keyClick(real, Qt::Key_V, Qt::ControlModifier);
    // With the caret at 1 in "2", the paste gives "25e-3", which passes. The caret then sits at
    // the end, so the next paste would make "25e-35e-3" and is refused.
    EXPECT_EQ(real->text(), QStringLiteral("25e-3"));
    real->paste();
    EXPECT_EQ(real->text(), QStringLiteral("25e-3")) << "25e-35e-3 has two exponent marks";

    integer->setText(QStringLiteral("5"));
    integer->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    // The point is not an integer's character, so "51.5" is refused. "-5" pasted after it gives
    // "5-5", which is kept because only the characters are checked here, not the shape.
    integer->paste();
    EXPECT_EQ(integer->text(), QStringLiteral("5"));
    QApplication::clipboard()->setText(QStringLiteral("-5"));
    integer->paste();
    EXPECT_EQ(integer->text(), QStringLiteral("5-5")) << "every character is an integer's";
}

TEST_F(ValidatingEdit, IntegerFieldTakesDigitsAndMinusOnly)
{
    integer->setFocus();
    // The field takes a minus between digits, so "5-5" stays. Each key after it is outside the
    // integer's set.
    QTest::keyClicks(integer, QStringLiteral("5-5"));
    EXPECT_EQ(integer->text(), QStringLiteral("5-5"));
    for (char refused : {'.', 'e', '+', ','}) {
        QToolTip::hideText();
        QTest::keyClick(integer, refused);
        EXPECT_EQ(integer->text(), QStringLiteral("5-5")) << refused;
        EXPECT_TRUE(warned());
    }
}

TEST_F(ValidatingEdit, BackspaceAndDeleteEditAsUsual)
{
    // Backspace at 4 gives "1.2". Delete at 0 gives ".2", which still has a valid shape, so both
    // edits stand.
    real->setText(QStringLiteral("1.25"));
    real->setCursorPosition(4);
    QTest::keyClick(real, Qt::Key_Backspace);
    EXPECT_EQ(real->text(), QStringLiteral("1.2"));
    real->setCursorPosition(0);
    QTest::keyClick(real, Qt::Key_Delete);
    EXPECT_EQ(real->text(), QStringLiteral(".2"));
    // Removing the mark of "1e-5" would leave "1-5": refused like any other edit.
    real->setText(QStringLiteral("1e-5"));
    real->setCursorPosition(2);
    QTest::keyClick(real, Qt::Key_Backspace);
    EXPECT_EQ(real->text(), QStringLiteral("1e-5"));
}

TEST_F(ValidatingEdit, ProgramTextIsCutWithAMessage)
{
    // 300 characters are cut to 260 with one long-string message. "12abc" keeps only its leading
    // "12" under a different message. "1e-05" passes untouched and sends nothing.
    real->setProgramText(QString(300, u'1'));
    EXPECT_EQ(real->text(), QString(260, u'1'));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Very long string."));

    notifier.messages.clear();
    real->setProgramText(QStringLiteral("12abc"));
    EXPECT_EQ(real->text(), QStringLiteral("12"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Value out of rage."));

    notifier.messages.clear();
    real->setProgramText(QStringLiteral("1e-05"));
    EXPECT_EQ(real->text(), QStringLiteral("1e-05"));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ValidatingEdit, RussianWarningsComeFromTheLanguageAtConstruction)
{
    // The guard is set before the field is built; the field takes its warning texts from the
    // language in force at construction.
    test::InterfaceLanguageGuard guard(core::InterfaceLanguage::Russian);
    auto* russian = new CEditFloat(&window);
    russian->show();
    russian->setFocus();
    QTest::keyClick(russian, 'x');
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Некорректное значение")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Символ не поддерживается для значения данного поля.")));
}

TEST_F(ValidatingEdit, RealExchangeReadsTheLeadingNumberOrPrompts)
{
    struct Case {
        const char* text;
        bool read;
        double value;
    };
    // The value read is the leading number of the text. "", "." and "," read as 0, and "1e" reads
    // as 1. "e5" and "-" start with no number and fail.
    for (const Case& c : {Case{"", true, 0.0}, Case{".", true, 0.0}, Case{",", true, 0.0}, Case{"1.5e-3", true, 0.0015},
                          Case{"  -2.5", true, -2.5}, Case{"7.", true, 7.0}, Case{"e5", false, 0.0},
                          Case{"-", false, 0.0}, Case{"1e", true, 1.0}}) {
        SCOPED_TRACE(c.text);
        notifier.messages.clear();
        // Focus is put elsewhere first so that the focus on real after a failure shows that the
        // exchange moved it.
        integer->setFocus();
        real->setText(QString::fromLatin1(c.text));
        // 99 is a marker that shows a failed read leaves the variable untouched.
        double value = 99.0;
        CDataExchange dx(true);
        DDX_TextD(dx, real, value);
        EXPECT_EQ(dx.isOk(), c.read);
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_TRUE(notifier.messages.empty());
        } else {
            EXPECT_EQ(value, 99.0) << "the value keeps what it had";
            ASSERT_EQ(notifier.messages.size(), 1u);
            EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Please enter a number."));
            EXPECT_TRUE(real->hasFocus());
            EXPECT_EQ(real->selectedText(), real->text());
        }
    }
}

TEST_F(ValidatingEdit, ExchangeLoadsInTheCConventions)
{
    // false loads values into the fields. 0.00001 becomes "1e-05", and 5026.548245743669 becomes
    // "5026.54824574367", 15 significant digits with the last one rounded up, as printf's %.15g
    // would give.
    CDataExchange load(false);
    double tiny = 0.00001;
    DDX_TextD(load, real, tiny);
    EXPECT_EQ(real->text(), QStringLiteral("1e-05"));
    double area = 5026.548245743669;
    DDX_TextD(load, real, area);
    EXPECT_EQ(real->text(), QStringLiteral("5026.54824574367"));
    int bends = -3;
    DDX_TextI(load, integer, bends);
    EXPECT_EQ(integer->text(), QStringLiteral("-3"));
}

TEST_F(ValidatingEdit, IntegerExchangeReadsTheLeadingIntegerOrPrompts)
{
    int value = 0;
    // Only the leading integer is read, so "5-5" yields 5 and succeeds.
    integer->setText(QStringLiteral("5-5"));
    CDataExchange dx(true);
    DDX_TextI(dx, integer, value);
    EXPECT_TRUE(dx.isOk());
    EXPECT_EQ(value, 5);

    // "99999999999" is beyond the range of int, so it fails like the texts that hold no digits.
    for (const char* unreadable : {"", "-", "99999999999"}) {
        SCOPED_TRACE(unreadable);
        notifier.messages.clear();
        real->setFocus();
        integer->setText(QString::fromLatin1(unreadable));
        CDataExchange failing(true);
        DDX_TextI(failing, integer, value);
        EXPECT_FALSE(failing.isOk());
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Please enter an integer."));
        EXPECT_TRUE(integer->hasFocus());
    }
}

TEST_F(ValidatingEdit, AFailedExchangeStopsTheFieldsAfterIt)
{
    real->setText(QStringLiteral("-"));
    integer->setText(QStringLiteral("7"));
    double first = 1.0;
    int second = 1;
    CDataExchange dx(true);
    // "-" fails, so the exchange is marked failed. The integer read and its range check after it
    // do nothing: second keeps 1, though "7" is out of 0..5, and only one message is sent.
    DDX_TextD(dx, real, first);
    DDX_TextI(dx, integer, second);
    DDV_MinMaxInt(dx, integer, second, 0, 5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(notifier.messages.size(), 1u);

    notifier.messages.clear();
    // A fresh exchange reads 7. The range check then fails and names both bounds in its message.
    CDataExchange range(true);
    DDX_TextI(range, integer, second);
    DDV_MinMaxInt(range, integer, second, 0, 5);
    EXPECT_FALSE(range.isOk());
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Please enter an integer between 0 and 5."));
}

}  // namespace
}  // namespace halvo::ui
