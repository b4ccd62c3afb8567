// The node input dialog: its texts in both languages, the phase and
// rupture-type rules, the default rupture area, the field check and the
// library's check on accepting, Run, and Add and Edit from the node list pane.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/core/halvo_doc.h"
#include "app/core/help_location.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/nodes/pane_listeners.h"
#include "app/ui/widgets/calc_module_error_dialog.h"
#include "app/ui/widgets/help_opener.h"
#include "ui_test_support.h"

namespace halvo::ui {
namespace {

using core::CNode;

// What the calculation error dialog showed, and over which window.
struct ShownErrorDialog {
    QWidget* parent = nullptr;
    QString description;
};

// Answers the next calculation error dialog that opens: records it and closes it.
void answerNextErrorDialog(ShownErrorDialog& shown)
{
    // The zero-delay timer fires only once an event loop runs. That loop is the one the
    // calculation error dialog starts as a modal dialog, so by then that dialog is the active
    // modal widget. Arm this before the click that opens it.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<CCalcModuleErrorDialog*>(QApplication::activeModalWidget());
        // With no modal error dialog open, the timer does nothing. The parent stays null and the
        // description stays empty, so the caller's expectations on them then fail.
        if (!dialog)
            return;
        shown.parent = dialog->parentWidget();
        // The description label is found by its object name, not by its place in the layout.
        shown.description = dialog->findChild<QLabel*>(QStringLiteral("description"))->text();
        // Accepting ends the error dialog's modal loop, so the click that opened it can return to
        // the test.
        dialog->accept();
    });
}

// Keeps every node handed to the listener, in call order. A test can then count Run presses and
// compare the pointers it received.
class RecordingListener final : public INodeParametersFormListener {
public:
    void updateResultsForNode(std::shared_ptr<CNode> node) override { nodes.push_back(node); }
    std::vector<std::shared_ptr<CNode>> nodes;
};

class NodeParametersDialogTest : public ::testing::Test {
protected:
    // Each call replaces and destroys any earlier dialog. With a node, the dialog edits that node;
    // without one, it starts as a blank new node.
    void open(std::shared_ptr<CNode> node = nullptr)
    {
        dialog = node ? std::make_unique<CNodeParametersDialog>(node, nullptr)
                      : std::make_unique<CNodeParametersDialog>(nullptr);
        dialog->show();
        dialog->activateWindow();
        // Waiting for activation gives the dialog keyboard focus, which the focus checks and key
        // clicks in later tests rely on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Children are found by object name. The type defaults to a line edit because most lookups are
    // text fields.
    template <class T = QLineEdit>
    T* field(const char* name) const
    {
        return dialog->findChild<T*>(QLatin1String(name));
    }
    QString text(const char* name) const { return field(name)->text(); }
    // setText does not emit textEdited, so it changes only the text; leave stands in for moving
    // out of a field.
    void type(const char* name, const QString& value) const { field(name)->setText(value); }
    void choose(const char* combo, int index) const
    {
        auto* box = field<QComboBox>(combo);
        box->setCurrentIndex(index);
        // setCurrentIndex alone never emits activated, which Qt sends only for a user's pick. The
        // helper emits it so the dialog reacts as if the user had chosen.
        emit box->activated(index);
    }
    void leave(const char* name) const
    {
        // A synthetic focus-out sent straight to the field runs its focus-out handling without
        // moving the real focus. DefaultRuptureAreas relies on this to make the area recompute.
        QFocusEvent lost(QEvent::FocusOut);
        QApplication::sendEvent(field(name), &lost);
    }
    void click(const char* button) const { QTest::mouseClick(field<QPushButton>(button), Qt::LeftButton); }

    // A steam node that passes both checks: D 100, s 5, default BC_UNLIM area.
    void fillValidSteamNode() const
    {
        type("nodeId", QStringLiteral("N1"));
        type("externalDiameter", QStringLiteral("100"));
        type("wallThickness", QStringLiteral("5"));
        type("length", QStringLiteral("1000"));
        type("numberOfBends", QStringLiteral("1"));
        // Phase index 0 is Steam and rupture index 0 is BC_UNLIM, as SuperheatedSteamIsAccepted
        // confirms on the saved node.
        choose("phase", 0);
        type("gaugePressure", QStringLiteral("1"));
        type("temperature", QStringLiteral("200"));
        choose("ruptureType", 0);
    }

    // Reads the newest recorded message. Callers use it after checking one exists, or inside a
    // failure text that is only built when messages are present.
    const QString& lastMessage() const { return notifier.messages.back().text; }

    // Several tests check this folder is empty after OK, Run or Cancel, showing that no temporary
    // files were left behind.
    test::PrivateTempFolder temporary;
    test::RecordingNotifier notifier;
    // Members are destroyed in reverse order, so the dialog goes before the notifier and the
    // temporary folder.
    std::unique_ptr<CNodeParametersDialog> dialog;
};

TEST_F(NodeParametersDialogTest, TextsInBothLanguages)
{
    // Each case lists the texts expected in one interface language.
    struct Case {
        core::InterfaceLanguage language;
        const char* title;
        const char* temperature;
        const char* area;
        const char* firstPhase;
        const char* limitedBreak;
        const char* no;
        const char* firstGroup;
        const char* cancel;
    };
    for (const Case& c : {Case{core::InterfaceLanguage::English, "Node Parameters", "Temperature, °C: ",
                               "Rupture Area, mm²: ", " Steam (ST)", "Break circumferential limited (BC_LIM)",
                               "       NO", "    Identification    ", "Cancel"},
                          Case{core::InterfaceLanguage::Russian, "Параметры узла", "Температура, °C: ",
                               "Площадь разрыва, мм²: ", "  Пар (ST)", "По окружности  c ограничением (BC_LIM)",
                               "       НЕТ", "    Идентификация    ", "Отмена"}}) {
        SCOPED_TRACE(c.title);
        // The guard sets the language for one pass only. open builds a fresh dialog each pass, so
        // its texts follow the current language.
        test::InterfaceLanguageGuard guard(c.language);
        open();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        // All label texts are gathered, so a missing one can be reported with the whole list
        // joined by bars.
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.temperature))) << labels.join('|').toStdString();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.area)));
        EXPECT_EQ(field<QComboBox>("phase")->itemText(0), QString::fromUtf8(c.firstPhase));
        EXPECT_EQ(field<QComboBox>("ruptureType")->itemText(1), QString::fromUtf8(c.limitedBreak));
        EXPECT_EQ(field<QComboBox>("flowLimiter")->currentText(), QString::fromUtf8(c.no));
        // front takes the first group box among the dialog's children.
        EXPECT_EQ(dialog->findChildren<QGroupBox*>().front()->title(), QString::fromUtf8(c.firstGroup));
        EXPECT_EQ(field<QPushButton>("cancel")->text(), QString::fromUtf8(c.cancel));
        // OK is the default button; AChoiceNotMadeFocusesNothing presses Return to trigger it.
        EXPECT_TRUE(field<QPushButton>("ok")->isDefault());
        // On a fresh dialog, the steam quality field and its label are hidden.
        EXPECT_FALSE(field("steamQuality")->isVisible());
        EXPECT_FALSE(field<QLabel>("steamQualityLabel")->isVisible());
    }
}

TEST_F(NodeParametersDialogTest, NewNodeAndTheRuptureTypeRule)
{
    open();
    // A new node starts with 0.1013 ambient pressure, no phase, no rupture type, limiter NO at
    // index 1 and a zero gap.
    EXPECT_EQ(text("ambientPressure"), QStringLiteral("0.1013"));
    EXPECT_EQ(field<QComboBox>("phase")->currentIndex(), -1);
    EXPECT_EQ(field<QComboBox>("ruptureType")->currentIndex(), -1);
    EXPECT_EQ(field<QComboBox>("flowLimiter")->currentIndex(), 1) << "NO";
    EXPECT_EQ(text("pipeEndsGap"), QStringLiteral("0"));
    EXPECT_TRUE(field<QCheckBox>("useDefault")->isChecked());
    // The area field is locked while the default area box is checked.
    EXPECT_FALSE(field("area")->isEnabled());
    // The order is: limiter combo, outflow area, pipe ends gap, jet bleed, limiter label.
    const auto enabled = [this] {
        return std::vector{field<QComboBox>("flowLimiter")->isEnabled(), field("outflowArea")->isEnabled(),
                           field("pipeEndsGap")->isEnabled(), field<QComboBox>("jetBleed")->isEnabled(),
                           field<QLabel>("flowLimiterLabel")->isEnabled()};
    };
    // With no rupture type chosen, all five are disabled.
    EXPECT_EQ(enabled(), (std::vector{false, false, false, false, false}));

    choose("ruptureType", 1);  // BC_LIM, limiter NO
    // A limited break opens the limiter, its label and the gap. The outflow area and jet bleed
    // open only with limiter YES.
    EXPECT_EQ(enabled(), (std::vector{true, false, true, false, true}));
    choose("flowLimiter", 0);  // YES
    EXPECT_EQ(enabled(), (std::vector{true, true, true, true, true}));
    type("pipeEndsGap", QStringLiteral("12"));
    type("outflowArea", QStringLiteral("300"));
    choose("jetBleed", 1);

    // Going back to BC_UNLIM clears everything the limited break allowed, as the checks below
    // show.
    choose("ruptureType", 0);  // BC_UNLIM
    EXPECT_EQ(enabled(), (std::vector{false, false, false, false, false}));
    EXPECT_EQ(text("pipeEndsGap"), QStringLiteral("0"));
    EXPECT_EQ(text("outflowArea"), QStringLiteral("0"));
    EXPECT_EQ(field<QComboBox>("flowLimiter")->currentIndex(), 1);
    EXPECT_EQ(field<QComboBox>("jetBleed")->currentIndex(), -1);
    // Under BC_UNLIM the default box is disabled but keeps its check. Choosing index 2 enables it
    // again.
    EXPECT_FALSE(field<QCheckBox>("useDefault")->isEnabled());
    EXPECT_TRUE(field<QCheckBox>("useDefault")->isChecked()) << "the box keeps its state";
    choose("ruptureType", 2);
    EXPECT_TRUE(field<QCheckBox>("useDefault")->isEnabled());
}

TEST_F(NodeParametersDialogTest, DefaultRuptureAreas)
{
    open();
    // D 100 and s 10 give an inner diameter of 100 − 2 × 10 = 80, which the formulas below use.
    // For the next check, 0.25 × 80 × 10 = 200.
    type("externalDiameter", QStringLiteral("100"));
    type("wallThickness", QStringLiteral("10"));
    choose("ruptureType", 3);
    EXPECT_EQ(text("area"), QStringLiteral("200")) << "CR: 0.25 d s";
    // π/4 × 80² = 5026.5482…, shown with the digits past three decimals cut off.
    choose("ruptureType", 2);
    EXPECT_EQ(text("area"), QStringLiteral("5026.548")) << "BL: pi/4 d^2 truncated";
    type("wallThickness", QStringLiteral("5"));
    // Leaving the wall thickness recomputes the area. Inner diameter 90 gives π/4 × 8100 =
    // 6361.7251…, so 6361.725.
    leave("wallThickness");
    EXPECT_EQ(text("area"), QStringLiteral("6361.725"));
    type("externalDiameter", QStringLiteral("50"));
    // D 50 and s 5 give an inner diameter of 40, and π/4 × 1600 = 1256.6370…, so 1256.637.
    leave("externalDiameter");
    EXPECT_EQ(text("area"), QStringLiteral("1256.637"));

    // Without the default the typed area stays; the box gives it back.
    field<QCheckBox>("useDefault")->click();
    // Unchecking the default opens the area field for typing.
    EXPECT_TRUE(field("area")->isEnabled());
    type("area", QStringLiteral("1000"));
    // A focus-out on the diameter no longer overwrites the typed area.
    leave("externalDiameter");
    EXPECT_EQ(text("area"), QStringLiteral("1000"));
    // Checking the box again restores the computed 1256.637 and locks the field.
    field<QCheckBox>("useDefault")->click();
    EXPECT_EQ(text("area"), QStringLiteral("1256.637"));
    EXPECT_FALSE(field("area")->isEnabled());
}

TEST_F(NodeParametersDialogTest, UnlimitedBreakWithAnAreaOffByMoreThanOnePercentTakesTheFullBore)
{
    open();
    fillValidSteamNode();
    // s 10 makes the full bore π/4 × 80² = 5026.548…
    type("wallThickness", QStringLiteral("10"));
    // The default box can only be unchecked under a type other than BC_UNLIM, which disables it.
    // Switching back afterwards keeps it unchecked.
    choose("ruptureType", 2);
    field<QCheckBox>("useDefault")->click();
    choose("ruptureType", 0);
    // 4926.02 / 5026.548 is about 0.98, further off than the one percent the test name allows.
    type("area", QStringLiteral("4926.02"));  // 2 % below π/4 × 80²
    click("ok");
    // OK shows an information notice, stores the full bore with 15 significant digits and still
    // accepts.
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.front().text,
              QStringLiteral("Rupture Area invalid for this Rupture Type, default value will be used."));
    EXPECT_EQ(notifier.messages.front().caption, QStringLiteral("Halvo Warning"));
    EXPECT_EQ(notifier.messages.front().icon, core::MessageIcon::Information);
    EXPECT_EQ(text("area"), QStringLiteral("5026.54824574367"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(dialog->editItem(), nullptr);
    EXPECT_DOUBLE_EQ(dialog->editItem()->area, 5026.548245743669);
    // The box stays unchecked, so the node keeps use_default false even though its area is now the
    // default value.
    EXPECT_FALSE(dialog->editItem()->use_default);
}

TEST_F(NodeParametersDialogTest, FieldCheckNamesTheFieldAndFocusesIt)
{
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    };
    // Each case spoils one field of an otherwise valid node.
    for (const Case& c :
         {Case{"length", "5", "Incorrect Length value."},
          Case{"ambientPressure", "0.6",
               "Incorrect ambient pressure.\nAllowable value must be in the range from 0.0001 to 0.5 MPa."},
          Case{"wallThickness", "0.1", "Incorrect Wall Thickness value."},
          Case{"nodeId", "A,B",
               "Incorrect Node ID value.\nThe node name \"A,B\" cannot be written to the input file"},
          Case{"nodeId", "", "Incorrect Node ID value."}}) {
        SCOPED_TRACE(c.field);
        open();
        fillValidSteamNode();
        type(c.field, QString::fromUtf8(c.value));
        // Focus is placed elsewhere first, so the hasFocus check proves OK moved it to the bad
        // field.
        field("distanceToTarget")->setFocus();
        // Messages raised while filling are dropped, so only the one from OK is counted.
        notifier.messages.clear();
        click("ok");
        ASSERT_EQ(notifier.messages.size(), 1u);
        // startsWith lets a message carry further lines after the checked text.
        EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.message))) << lastMessage().toStdString();
        EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo Error"));
        EXPECT_EQ(notifier.messages[0].icon, core::MessageIcon::Error);
        EXPECT_TRUE(field(c.field)->hasFocus());
        // The bad field's whole text is selected, so typing replaces it.
        EXPECT_EQ(field(c.field)->selectedText(), field(c.field)->text());
        EXPECT_TRUE(dialog->isVisible());
        // A refused OK keeps the dialog open and produces no node.
        EXPECT_EQ(dialog->editItem(), nullptr);
    }
}

TEST_F(NodeParametersDialogTest, AChoiceNotMadeFocusesNothing)
{
    open();
    fillValidSteamNode();
    // Index -1 clears the phase, leaving the choice unmade.
    choose("phase", -1);
    field("length")->setFocus();
    // Return in a line edit triggers the default button, OK.
    QTest::keyClick(field("length"), Qt::Key_Return);  // OK, the default button
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Undefine Phase."));
    // The missing choice is in a combo box, and focus stays on the length field where Return was
    // pressed.
    EXPECT_TRUE(field("length")->hasFocus());
}

TEST_F(NodeParametersDialogTest, UnreadableFieldsPromptBeforeAnyCheck)
{
    open();
    fillValidSteamNode();
    // 51 is one past the allowed 0 to 50. It is caught as unreadable input before any field check
    // runs.
    type("numberOfBends", QStringLiteral("51"));
    click("ok");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Please enter an integer between 0 and 50."));
    EXPECT_TRUE(field("numberOfBends")->hasFocus());

    type("numberOfBends", QStringLiteral("1"));
    // A lone minus sign is not a number, so the same kind of prompt appears for the temperature.
    type("temperature", QStringLiteral("-"));
    click("ok");
    EXPECT_EQ(lastMessage(), QStringLiteral("Please enter a number."));
    EXPECT_TRUE(field("temperature")->hasFocus());
    // No node exists while no OK has passed.
    EXPECT_EQ(dialog->editItem(), nullptr);
}

TEST_F(NodeParametersDialogTest, ImportedLongNameIsShownWholeAndMustBeShortened)
{
    auto node = std::make_shared<CNode>();
    core::test::makeValidSteamNode(*node);
    // makeValidSteamNode fills a node that passes both checks. Only its name is then replaced by a
    // 14-character one.
    node->node_id = QStringLiteral("FOURTEEN-CHARS");  // as an import may bring it
    open(node);
    // The dialog shows the whole imported name rather than cutting it.
    EXPECT_EQ(text("nodeId"), QStringLiteral("FOURTEEN-CHARS"));
    click("ok");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Please enter no more than 8 characters."));
    EXPECT_TRUE(field("nodeId")->hasFocus());
    // A refused OK leaves the node's name unchanged.
    EXPECT_EQ(node->node_id, QStringLiteral("FOURTEEN-CHARS"));

    type("nodeId", QStringLiteral("EIGHT-CH"));
    // With eight characters already in the field, a ninth typed key is dropped.
    QTest::keyClick(field("nodeId"), 'X');
    EXPECT_EQ(text("nodeId"), QStringLiteral("EIGHT-CH")) << "typing stops at 8 characters";
    click("ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Accepting writes the edited name into the same node object.
    EXPECT_EQ(node->node_id, QStringLiteral("EIGHT-CH"));
}

TEST_F(NodeParametersDialogTest, LibraryCheckFailsOverTheOpenDialogAndCancelLeavesTheNode)
{
    auto node = std::make_shared<CNode>();
    core::test::makeValidSteamNode(*node);
    open(node);
    type("length", QStringLiteral("50"));  // the program's limit is 10, the library's higher
    ShownErrorDialog shown;
    // The answer must be armed before the click, because the error dialog's modal loop keeps the
    // click from returning until it closes.
    answerNextErrorDialog(shown);
    click("ok");
    // The library's error dialog opens over the node dialog, which stays open so the input can be
    // corrected.
    EXPECT_EQ(shown.parent, dialog.get());
    EXPECT_EQ(shown.description, QStringLiteral("Pipe length invalid"));
    EXPECT_TRUE(dialog->isVisible());
    // After a failed library check, neither the record nor its error file stays in the folder.
    EXPECT_TRUE(temporary.isEmpty()) << "the record and its error file are gone";
    click("cancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Cancel after the failed check leaves the node at its original 1000 length.
    EXPECT_EQ(node->length, 1000.0) << "the node keeps its values";
}

TEST_F(NodeParametersDialogTest, RussianDialogGetsTheLibrarysTextsInRussian)
{
    // The guard holds Russian for the whole test, including the library's error text.
    test::InterfaceLanguageGuard guard(core::InterfaceLanguage::Russian);
    open();
    fillValidSteamNode();
    type("length", QStringLiteral("50"));
    ShownErrorDialog shown;
    answerNextErrorDialog(shown);
    click("ok");
    EXPECT_EQ(shown.description, QStringLiteral("Недопустимая длина трубы"));
}

TEST_F(NodeParametersDialogTest, SuperheatedSteamIsAccepted)
{
    open();
    fillValidSteamNode();
    // 10 gauge pressure at 500 °C is the input that must pass both checks here.
    type("gaugePressure", QStringLiteral("10"));
    type("temperature", QStringLiteral("500"));
    click("ok");
    // The streamed text is built only if the expectation fails, and that happens only when a
    // message exists. So lastMessage never reads an empty list here.
    EXPECT_TRUE(notifier.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const std::shared_ptr<CNode> node = dialog->editItem();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->node_id, QStringLiteral("N1"));
    EXPECT_EQ(node->phase, core::EnPhases::Steam);
    EXPECT_EQ(node->gauge_pressure, 10.0);
    EXPECT_EQ(node->temperature, 500.0);
    EXPECT_EQ(node->rupture_type, core::EnRuptureType::BC_UNLIM);
    EXPECT_EQ(node->flow_limiter, core::YesNoType::No);
    EXPECT_TRUE(node->use_default);
    // Inner diameter 100 − 10 = 90. With use_default true, the cut value 6361.725 itself is
    // stored.
    EXPECT_EQ(node->area, 6361.725) << "π/4 × 90² truncated";
    EXPECT_TRUE(temporary.isEmpty());
}

TEST_F(NodeParametersDialogTest, SteamQualityOutsideItsRangeIsReplacedOnlyOnOk)
{
    auto node = std::make_shared<CNode>();
    core::test::makeValidSteamNode(*node);
    node->steam_quality = 1.5;
    open(node);
    // The out-of-range 1.5 is shown as 0 in the field.
    EXPECT_EQ(text("steamQuality"), QStringLiteral("0"));
    click("cancel");
    // Cancel writes nothing, so the node keeps 1.5.
    EXPECT_EQ(node->steam_quality, 1.5);

    // Reopening on the same node replaces the cancelled dialog.
    open(node);
    click("ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << (notifier.messages.empty() ? "" : lastMessage().toStdString());
    // OK stores the 0 the field showed.
    EXPECT_EQ(node->steam_quality, 0.0);
    // editItem returns the node passed in, not a copy.
    EXPECT_EQ(dialog->editItem(), node) << "edited in place";
}

TEST_F(NodeParametersDialogTest, ClearAllKeepsTheDefaultAreaChoice)
{
    auto node = std::make_shared<CNode>();
    core::test::makeValidSteamNode(*node);
    // With BL, this node opens with the default box unchecked, which the assertion confirms before
    // Clear All.
    node->rupture_type = core::EnRuptureType::BL;
    open(node);
    ASSERT_FALSE(field<QCheckBox>("useDefault")->isChecked());
    // Clear All resets the fields to a new node's values but leaves the default box as it was.
    click("clearAll");
    EXPECT_EQ(text("nodeId"), QString());
    EXPECT_EQ(text("externalDiameter"), QStringLiteral("0"));
    EXPECT_EQ(text("ambientPressure"), QStringLiteral("0.1013"));
    EXPECT_EQ(field<QComboBox>("phase")->currentIndex(), -1);
    EXPECT_EQ(field<QComboBox>("ruptureType")->currentIndex(), -1);
    EXPECT_EQ(field<QComboBox>("flowLimiter")->currentIndex(), 1);
    EXPECT_FALSE(field<QCheckBox>("useDefault")->isChecked());
    // Clearing changes only the fields; the node is written only on OK.
    EXPECT_EQ(node->node_id, QStringLiteral("N1")) << "nothing reaches the node";
}

TEST_F(NodeParametersDialogTest, RunHandsTheAcceptedNodeToTheListenerAndStaysOpen)
{
    open();
    RecordingListener listener;
    dialog->setListener(&listener);
    fillValidSteamNode();
    // Run checks the input like OK, hands the node to the listener and keeps the dialog open.
    click("run");
    ASSERT_EQ(listener.nodes.size(), 1u);
    EXPECT_EQ(listener.nodes[0], dialog->editItem());
    EXPECT_TRUE(dialog->isVisible());
    click("run");
    ASSERT_EQ(listener.nodes.size(), 2u);
    // A second Run passes the same pointer, so results keep updating one node.
    EXPECT_EQ(listener.nodes[1], listener.nodes[0]) << "the same node each time";

    // Length 5 fails the field check, so Run reports the error and passes nothing.
    type("length", QStringLiteral("5"));
    click("run");
    EXPECT_EQ(listener.nodes.size(), 2u) << "a refused input is not run";
}

TEST_F(NodeParametersDialogTest, HelpButtonAndF1OpenTheDialogsHelpPage)
{
    std::vector<QUrl> opened;
    // The opener is swapped for one that records URLs and reports success, so no help viewer
    // starts.
    setHelpUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    open();
    click("help");
    QTest::keyClick(field("length"), Qt::Key_F1);
    // The opener is cleared right away, so later tests never call into this test's local vector.
    setHelpUrlOpener({});
    // Both requests must equal the local file URL that helpPagePath builds from the application
    // folder.
    const QUrl page =
        QUrl::fromLocalFile(core::helpPagePath(QCoreApplication::applicationDirPath(), QString(), 319));
    EXPECT_EQ(opened, (std::vector{page, page}));
    // Opening help does not close the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

// Add and Edit through the node list pane, with the modal dialog answered.
class NodeListAddEdit : public ::testing::Test {
protected:
    // The pane is bound to the fixture's document, so Add and Edit change that document's node
    // list.
    void SetUp() override
    {
        pane = std::make_unique<CNodesList>(nullptr, &document);
        pane->resize(400, 700);
        pane->show();
    }

    // Runs `answer` on the node dialog as soon as it is open.
    static void whenDialogOpens(std::function<void(CNodeParametersDialog&)> answer)
    {
        // The answer is copied into the timer lambda, which runs once the modal loop started by
        // Add or a double click is running.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<CNodeParametersDialog*>(QApplication::activeModalWidget());
            // A failed assertion returns only from the lambda, leaving the dialog to its own
            // buttons.
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
            // An answer that leaves the dialog open is followed by reject, acting as Cancel so the
            // modal loop ends and the click returns.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    static void set(CNodeParametersDialog& dialog, const char* name, const char* value)
    {
        dialog.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(value));
    }
    static void choose(CNodeParametersDialog& dialog, const char* combo, int index)
    {
        auto* box = dialog.findChild<QComboBox*>(QLatin1String(combo));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void press(CNodeParametersDialog& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    // Fills the same valid steam node as fillValidSteamNode, under the given name.
    static void fill(CNodeParametersDialog& dialog, const char* name)
    {
        set(dialog, "nodeId", name);
        set(dialog, "externalDiameter", "100");
        set(dialog, "wallThickness", "5");
        set(dialog, "length", "1000");
        choose(dialog, "phase", 0);
        set(dialog, "gaugePressure", "1");
        set(dialog, "temperature", "200");
        choose(dialog, "ruptureType", 0);
    }

    // The list is found by its object name, nodes.
    Controls::CListCtrlEx* list() const { return pane->findChild<Controls::CListCtrlEx*>(QStringLiteral("nodes")); }
    void clickAdd() const { QTest::mouseClick(pane->findChild<QPushButton*>(QStringLiteral("add")), Qt::LeftButton); }

    test::PrivateTempFolder temporary;
    test::RecordingNotifier notifier;
    // Records calculation error presentations; the Add test expects none after Run.
    test::RecordingCalcErrorPresenter presenter;
    core::CHalvoDoc document;
    // Declared after the document, so the pane is destroyed before the document it points to.
    std::unique_ptr<CNodesList> pane;
};

TEST_F(NodeListAddEdit, AddAppendsTheAcceptedNodeOnce)
{
    whenDialogOpens([](CNodeParametersDialog& dialog) {
        fill(dialog, "A1");
        press(dialog, "ok");
    });
    clickAdd();
    // The document holds a node list only once something has been added.
    ASSERT_NE(document.data(), nullptr);
    ASSERT_EQ(document.data()->size(), 1);
    EXPECT_EQ(list()->rowName(0), QStringLiteral("A1"));
    // Adding through OK marks the document modified.
    EXPECT_TRUE(document.isModified());

    // The flag is cleared, so the next check sees only the second Add.
    document.setModifiedFlag(false);
    whenDialogOpens([](CNodeParametersDialog& dialog) {
        fill(dialog, "A2");
        // Run already adds the node and computes its results; the following OK must not add it a
        // second time.
        press(dialog, "run");
        press(dialog, "ok");
    });
    clickAdd();
    ASSERT_EQ(document.data()->size(), 2) << "added by Run, not again by OK";
    EXPECT_EQ(list()->rowName(1), QStringLiteral("A2"));
    // A checked row and a positive thrust show that Run's results reached the listed node.
    EXPECT_TRUE(list()->isRowChecked(1));
    EXPECT_GT(document.data()->node(1)->thrust.thrust_force, 0.0);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(presenter.shown.empty());

    // This answer only fills the fields, so whenDialogOpens rejects the dialog, which works as
    // Cancel.
    whenDialogOpens([](CNodeParametersDialog& dialog) { fill(dialog, "A3"); });  // then Cancel
    clickAdd();
    EXPECT_EQ(document.data()->size(), 2);
    // A cancelled Add leaves no temporary files.
    EXPECT_TRUE(temporary.isEmpty());
}

TEST_F(NodeListAddEdit, DoubleClickEditsTheNodeInPlace)
{
    whenDialogOpens([](CNodeParametersDialog& dialog) {
        fill(dialog, "E1");
        press(dialog, "ok");
    });
    clickAdd();
    // The node pointer is kept to prove the edit happens in place.
    const std::shared_ptr<CNode> node = document.data()->node(0);
    document.setModifiedFlag(false);

    whenDialogOpens([](CNodeParametersDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("nodeId"))->text(), QStringLiteral("E1"));
        set(dialog, "nodeId", "E2");
        press(dialog, "ok");
    });
    // Column 1 of the first row is where the clicks land.
    const QRect row = list()->visualRect(list()->model()->index(0, 1));
    // The first press of a double click, then the double click itself.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    // The double click opens the dialog modally; the armed answer checks the shown name, renames
    // the node and presses OK.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    // The list still holds the same node object at row 0, now renamed, and the document is marked
    // modified.
    EXPECT_EQ(document.data()->node(0), node);
    EXPECT_EQ(node->node_id, QStringLiteral("E2"));
    EXPECT_EQ(list()->rowName(0), QStringLiteral("E2"));
    EXPECT_TRUE(document.isModified());
}

}  // namespace
}  // namespace halvo::ui
