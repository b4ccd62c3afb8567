// The node list pane over a document: the layout, the rows and check marks,
// the group toggle and the context menus, renaming, duplicating and removing
// nodes, the environment temperature, and the calculation road with the real
// library.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/nodes_list.h"
#include "ui_test_support.h"

namespace halvo::ui {
namespace {

using core::CNode;
using core::CNodes;

// Drives a CNodesList pane, built over a CHalvoDoc by the NodesListPane fixture, through real Qt
// input such as key clicks, mouse clicks and focus events. Each test then checks the document's
// nodes, the rows of the pane's CListCtrlEx, the modified flag, and how many refreshes reached the
// other view registered on the document. The helper accessors find the pane's children by object
// name, so every test depends on those names. Rename tests open the inline editor with F2 and
// flush queued calls and deferred deletes before they read results. Run tests read the calculation
// through the progress bar's valueChanged signal, inside a PrivateTempFolder that must be empty
// afterwards.
const QString kSampleProject = QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.dat");
// How long a window may take to get the focus or a timer to fire on a busy machine.
constexpr int kGenerousMs = 60000;

// Builds a node that makeValidSteamNode has prepared and gives it the name as Latin-1, so a test
// can pass names the pane refuses (a blank, ten characters) as well as good ones.
std::shared_ptr<CNode> validNode(const char* name)
{
    auto node = std::make_shared<CNode>();
    core::test::makeValidSteamNode(*node);
    node->node_id = QString::fromLatin1(name);
    return node;
}

// The fixture's members are declared so that the pane is destroyed first, while the document it
// was given still exists. The other view is destroyed after the document, and TearDown unregisters
// it before that happens.
class NodesListPane : public ::testing::Test {
protected:
    // Registered before any pane exists, so every document refresh from then on is counted;
    // makePane sets the count back to zero once the pane is shown.
    void SetUp() override { document.addView(&otherPanes); }
    void TearDown() override { document.removeView(&otherPanes); }

    // A pane shown at 400 × 700 over a project of these nodes.
    void makePane(std::initializer_list<const char*> names, std::initializer_list<bool> checked = {})
    {
        // With no names, the document keeps whatever data it already has. This lets a test install
        // its own list (forty nodes, the sample project) or none at all, and then call
        // makePane({}).
        if (names.size() > 0) {
            auto list = std::make_shared<CNodes>();
            // mark walks checked alongside names, and any nodes left once checked runs out stay
            // unchecked: names {A, B, C} with checked {true} give true, false, false.
            auto mark = checked.begin();
            for (const char* name : names) {
                auto node = validNode(name);
                node->setCheck(mark != checked.end() && *mark++);
                list->push_back(node);
            }
            document.setData(list);
        }
        // Without a parent the pane is its own top-level window. The test waits for it to become
        // active because the key clicks below need the focus inside it.
        pane = std::make_unique<CNodesList>(nullptr, &document);
        pane->resize(400, 700);
        pane->show();
        pane->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pane.get()));
        // Refreshes caused by building and showing the pane are not counted, so each test's
        // expectations count only what the test itself triggers.
        otherPanes.refreshes = 0;
    }

    // A null return means no child has that name, and the tests dereference these results without
    // checking them.
    Controls::CListCtrlEx* list() const { return pane->findChild<Controls::CListCtrlEx*>(QStringLiteral("nodes")); }
    QPushButton* button(const char* name) const { return pane->findChild<QPushButton*>(QLatin1String(name)); }
    QProgressBar* progress() const { return pane->findChild<QProgressBar*>(QStringLiteral("progress")); }
    QLineEdit* temperature() const { return pane->findChild<QLineEdit*>(QStringLiteral("environmentTemperature")); }

    // Clears the selection and selects whole rows. It then makes the first given row current with
    // NoUpdate, so the current row changes without touching the selection; an empty list leaves
    // nothing selected and the current index unchanged.
    void select(std::initializer_list<int> rows) const
    {
        list()->selectionModel()->clear();
        for (int row : rows)
            list()->selectionModel()->select(list()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (rows.size() > 0)
            list()->selectionModel()->setCurrentIndex(list()->model()->index(*rows.begin(), 0),
                                                      QItemSelectionModel::NoUpdate);
    }

    // Reads the document rather than the list, so comparing it with rowChecks shows whether the
    // rows and the nodes agree. It needs document.data() to be non-null.
    std::vector<bool> nodeChecks() const
    {
        std::vector<bool> checks;
        for (int i = 0; i < document.data()->size(); ++i)
            checks.push_back(document.data()->node(i)->isChecked());
        return checks;
    }

    // The list's own view of the check marks, for comparison with nodeChecks.
    std::vector<bool> rowChecks() const
    {
        std::vector<bool> checks;
        for (int row = 0; row < list()->rowCount(); ++row)
            checks.push_back(list()->isRowChecked(row));
        return checks;
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row)
            names << list()->rowName(row);
        return names;
    }

    // What the row shows: the text of its open editor, else its name.
    QString shownName(int row) const
    {
        // Looks for a visible editor whose centre lies over the row, because while an editor is
        // open its text, not the row name, is what the user sees.
        for (const QLineEdit* editor : list()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible() && list()->indexAt(editor->geometry().center()).row() == row)
                return editor->text();
        return list()->rowName(row);
    }

    // Renames row 0 through the list's editor, as the user does with F2.
    void renameFirstRow(const QString& text) const
    {
        // The focus and the current index come first because F2 edits the current item of the list
        // that has the keyboard focus.
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(0, 0));
        QTest::keyClick(list(), Qt::Key_F2);
        auto* editor = list()->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Without these two calls the commit would not have reached the node yet, and the closed
        // editor would still sit under the viewport when the test makes its checks.
        QApplication::processEvents();  // the editor commits through a queued call
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens a rename of the row with F2 and types the text, without ending it.
    QLineEdit* openRename(int row, const QString& text) const
    {
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(row, 0));
        QTest::keyClick(list(), Qt::Key_F2);
        // The editor is fetched through the row's indexWidget and must take the focus, so that a
        // later click is what takes the focus away and ends the edit. Returns nullptr when no
        // editor opens or it never gets the focus.
        auto* editor = qobject_cast<QLineEdit*>(list()->indexWidget(list()->model()->index(row, 0)));
        if (!editor || !QTest::qWaitFor([editor] { return editor->hasFocus(); }, kGenerousMs))
            return nullptr;
        editor->setText(text);
        return editor;
    }
    QPoint checkBox(int row) const
    {
        // The point is 10 pixels in from the cell's left edge at mid-height, where the tests take
        // the check box to be.
        const QRect cell = list()->visualRect(list()->model()->index(row, 0));
        return QPoint(cell.left() + 10, cell.center().y());
    }
    // Returns once a slow click's rename started now would have opened.
    static bool waitPastTheDoubleClickTime()
    {
        bool passed = false;
        QObject context;
        QTimer::singleShot(QApplication::doubleClickInterval() + 200, &context, [&passed] { passed = true; });
        return QTest::qWaitFor([&passed] { return passed; }, kGenerousMs);
    }
    // Any QLineEdit under the viewport counts, whether or not it is visible.
    bool editorOpen() const { return list()->viewport()->findChild<QLineEdit*>() != nullptr; }

    test::RecordingNotifier notifier;
    test::CountingView otherPanes;
    core::CHalvoDoc document;
    // Declared last so it is destroyed before the document and the views it was built over.
    std::unique_ptr<CNodesList> pane;
};

TEST_F(NodesListPane, RowsShowTheNodesAndTheirCheckMarks)
{
    makePane({"P1", "W1", "L1"}, {false, true, false});
    // Changed directly on the nodes, so nothing shows in the pane until the explicit refresh
    // below.
    document.data()->node(2)->rupture_type = core::EnRuptureType::BC_LIM;
    document.data()->setEnvironmentTemperature(35.5);
    pane->refresh();
    EXPECT_EQ(rowNames(), (QStringList{"P1", "W1", "L1"}));
    EXPECT_EQ(list()->model()->index(2, 1).data().toString(), QStringLiteral("BC_LIM"));
    EXPECT_EQ(rowChecks(), (std::vector{false, true, false}));
    // refresh rebuilds the rows from the document; it must leave the nodes unchanged, cause
    // exactly one refresh of the other view, and not mark the project modified.
    EXPECT_EQ(nodeChecks(), (std::vector{false, true, false})) << "a refresh changes no node";
    EXPECT_EQ(temperature()->text(), QStringLiteral("35.5"));
    EXPECT_EQ(otherPanes.refreshes, 1);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Node ID"));
}

TEST_F(NodesListPane, LayoutWideNarrowAndUnchanged)
{
    makePane({"P1"});
    // These two asserts put the switch width, 2 * buttonMinWidth + 30, between 150 and 400, so 400
    // gets the side-by-side layout and 150 the stacked one.
    ASSERT_LT(2 * pane->buttonMinWidth() + 30, 400) << "400 is wide";
    ASSERT_GT(2 * pane->buttonMinWidth() + 30, 150) << "150 is narrow";
    const int b = button("add")->height();
    // Wide layout: (400 − 30) / 2 = 185 per button, at x 10 and 10 + 185 + 10 = 205. The run
    // button is centred at (400 − 150) / 2 = 125, and the progress bar sits one pixel outside it
    // on every side.
    EXPECT_EQ(button("add")->geometry(), QRect(10, 10, 185, b));
    EXPECT_EQ(button("remove")->geometry(), QRect(205, 10, 185, b));
    EXPECT_EQ(list()->geometry(), QRect(5, b + 25, 395, 655 - 2 * b));
    EXPECT_EQ(button("run")->geometry(), QRect(125, 650, 150, b));
    EXPECT_EQ(progress()->geometry(), QRect(124, 649, 152, b + 2));
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_FALSE(pane->findChild<QGroupBox*>(QStringLiteral("environment"))->isVisible());
    EXPECT_FALSE(temperature()->isVisible());

    pane->resize(150, 700);
    // Narrow layout: the buttons stack at 140 wide, and the run button's centred x becomes (150 −
    // 150) / 2 = 0.
    EXPECT_EQ(button("add")->geometry(), QRect(10, 10, 140, b));
    EXPECT_EQ(button("remove")->geometry(), QRect(10, b + 20, 140, b));
    EXPECT_EQ(list()->geometry(), QRect(5, 2 * b + 30, 155, 650 - 3 * b));
    EXPECT_EQ(button("run")->geometry(), QRect(0, 650, 150, b));

    pane->resize(120, 300);
    // Below 150 wide and 700 high the geometry stays as it was at 150 × 700 rather than shrinking.
    EXPECT_EQ(button("add")->geometry(), QRect(10, 10, 140, b)) << "a small pane keeps its controls";
    EXPECT_EQ(list()->geometry(), QRect(5, 2 * b + 30, 155, 650 - 3 * b));
}

TEST_F(NodesListPane, SpaceTogglesTheSelectedRowsAsAGroup)
{
    // before gives the initial check marks, selected gives the rows under the Space key, and after
    // gives the expected marks of both the nodes and the rows.
    struct Case {
        std::initializer_list<bool> before;
        std::initializer_list<int> selected;
        std::vector<bool> after;
    };
    // The check states are saved with the project: a change marks it modified.
    const Case cases[] = {
        {{true, false, false}, {0}, {false, false, false}},          // one checked: unchecked
        {{false, false, false}, {0}, {false, false, false}},         // one unchecked stays unchecked
        {{true, false, false}, {0, 1}, {false, false, false}},       // two, one checked: both unchecked
        {{false, false, false}, {0, 2}, {true, false, true}},        // two, none checked: both checked
        {{true, false, false}, {0, 1, 2}, {false, false, false}},    // three, one checked: 1 < 3/2 fails
        {{false, false, false}, {0, 1, 2}, {true, true, true}},
    };
    for (const Case& c : cases) {
        // Each round builds a new pane and new data, which also sets the refresh count back to
        // zero.
        makePane({"A", "B", "C"}, c.before);
        // Cleared so that a case which changes no mark can show the project stays unmodified.
        document.setModifiedFlag(false);
        select(c.selected);
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_Space);
        EXPECT_EQ(nodeChecks(), c.after);
        EXPECT_EQ(rowChecks(), c.after);
        EXPECT_EQ(otherPanes.refreshes, 1) << "the other panes redraw once";
        // The project is modified exactly when at least one check mark differs from before.
        EXPECT_EQ(document.isModified(), std::vector<bool>(c.before) != c.after);
    }
}

TEST_F(NodesListPane, ContextMenusFollowTheSelection)
{
    makePane({"A", "B", "C"}, {false, true, false});
    // Separators map to 0 and every other action maps to its data value, so whole menus can be
    // compared as plain lists.
    const auto commands = [](const QMenu& menu) {
        std::vector<int> ids;
        for (const QAction* action : menu.actions())
            ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
        return ids;
    };
    select({1});
    // With one row selected the menu holds Duplicate and the result listing; the listing is
    // disabled while the project has no results.
    auto one = pane->createContextMenu();
    EXPECT_EQ(commands(*one), (std::vector{32784, 0, 32786}));
    EXPECT_EQ(one->actions()[0]->text(), QStringLiteral("Duplicate"));
    EXPECT_EQ(one->actions()[2]->text(), QStringLiteral("Listing of Result files..."));
    EXPECT_FALSE(one->actions()[2]->isEnabled()) << "no results yet";

    select({0, 1, 2});
    auto three = pane->createContextMenu();
    EXPECT_EQ(commands(*three), (std::vector{32787, 32788, 0, 32786}));
    EXPECT_EQ(three->actions()[0]->text(), QStringLiteral("Enable"));
    EXPECT_EQ(three->actions()[1]->text(), QStringLiteral("Remove"));
    // Enable's check mark follows the Space rule: 1 checked of 3 meets 1 >= 3 / 2 = 1.
    EXPECT_TRUE(three->actions()[0]->isChecked()) << "1 checked of 3: 1 >= 3/2";

    select({0, 2});
    EXPECT_FALSE(pane->createContextMenu()->actions()[0]->isChecked()) << "0 checked of 2";

    // The guard switches the interface language for the rest of this test. Menus built after it
    // come out in Russian from the same pane, so the language is read each time a menu is built.
    test::InterfaceLanguageGuard russian(core::InterfaceLanguage::Russian);
    auto russianMenu = pane->createContextMenu();
    EXPECT_EQ(russianMenu->actions()[0]->text(), QStringLiteral("Включить"));
    EXPECT_EQ(russianMenu->actions()[1]->text(), QStringLiteral("Удалить"));
    EXPECT_EQ(russianMenu->actions()[3]->text(), QStringLiteral("Листинг результатов расчёта..."));
    select({0});
    EXPECT_EQ(pane->createContextMenu()->actions()[0]->text(), QStringLiteral("Дубликат"));
}

// Ticking and unticking change what the project file holds: each marks the project modified.
TEST_F(NodesListPane, CheckBoxClickChangesTheNodeRedrawsAndMarksTheProject)
{
    makePane({"A", "B"});
    const QRect cell = list()->visualRect(list()->model()->index(1, 0));
    // The point is 10 pixels into row 1's cell, on its check box; both rounds click the same box.
    const QPoint box(cell.left() + 10, cell.center().y());
    // The first click ticks B and the second unticks it, and each round starts unmodified with the
    // refresh count at zero.
    for (const std::vector<bool>& after : {std::vector{false, true}, std::vector{false, false}}) {
        document.setModifiedFlag(false);
        otherPanes.refreshes = 0;
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        EXPECT_EQ(nodeChecks(), after);
        EXPECT_EQ(otherPanes.refreshes, 1);
        EXPECT_TRUE(document.isModified());
    }
    document.setModifiedFlag(false);
    pane->refresh();  // rebuilding the rows is no change of the project
    EXPECT_FALSE(document.isModified());
}

TEST_F(NodesListPane, RenameTakesNineCharactersTheRecordCanCarry)
{
    makePane({"P1"});
    // Nine characters is the longest name accepted; it reaches both the node and the row, marks
    // the project modified, and raises no warning.
    renameFirstRow(QStringLiteral("NINECHARS"));
    EXPECT_EQ(document.data()->node(0)->node_id, QStringLiteral("NINECHARS"));
    EXPECT_EQ(list()->rowName(0), QStringLiteral("NINECHARS"));
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(notifier.messages.empty());

    struct Refusal {
        const char* name;
        const char* message;
    };
    // Each refusal names the limit of the rename, 9 characters.
    const char* const kNotWritable = "cannot be written to the input file: a node name must have 1 to 9 characters, "
                                     "each a Latin-1 character other than a blank, comma, slash or quote.";
    // TENLETTERS has its own length message. Each of the other names is refused for a character (a
    // blank, a Cyrillic letter, a comma) or, with "%d x", shows that the typed text appears
    // verbatim in the message.
    for (const Refusal& r :
         {Refusal{"TENLETTERS", "Very long string.\nA node name in the list may have 1 to 9 characters."},
          Refusal{"A B", "The node name \"A B\" "}, Refusal{"Ж1", "The node name \"Ж1\" "},
          Refusal{"A,B", "The node name \"A,B\" "}, Refusal{"%d x", "The node name \"%d x\" "}}) {
        SCOPED_TRACE(r.name);
        notifier.messages.clear();
        QString shownWithTheRefusal;
        // whileShown runs while the warning is up, so it records what the row displays at that
        // moment.
        notifier.whileShown = [&] { shownWithTheRefusal = shownName(0); };
        renameFirstRow(QString::fromUtf8(r.name));
        notifier.whileShown = nullptr;
        EXPECT_EQ(shownWithTheRefusal, QStringLiteral("NINECHARS")) << "the row shows the name the node keeps";
        EXPECT_EQ(shownName(0), QStringLiteral("NINECHARS"));
        ASSERT_EQ(notifier.messages.size(), 1u);
        // kNotWritable is appended only to messages that end with a blank, so "A B" expects "The
        // node name \"A B\" " followed by kNotWritable, while the length message stands alone.
        const QString expected = QString::fromUtf8(r.message) +
                                 (QString::fromUtf8(r.message).endsWith(u' ') ? QLatin1String(kNotWritable) : QString());
        EXPECT_EQ(notifier.messages[0].text, expected);
        EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
        EXPECT_EQ(notifier.messages[0].icon, core::MessageIcon::Warning);
        EXPECT_EQ(document.data()->node(0)->node_id, QStringLiteral("NINECHARS"));
        EXPECT_EQ(list()->rowName(0), QStringLiteral("NINECHARS"));
    }

    test::InterfaceLanguageGuard russian(core::InterfaceLanguage::Russian);
    notifier.messages.clear();
    renameFirstRow(QStringLiteral("TENLETTERS"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    // Only the length message is checked in Russian.
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Длина строки превыщает лимит символов для значения данного "
                                                        "поля.\nИмя узла в списке может содержать от 1 до 9 символов."));

    notifier.messages.clear();
    // An empty name brings no warning and leaves the name as it was.
    renameFirstRow(QString());
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(document.data()->node(0)->node_id, QStringLiteral("NINECHARS")) << "an empty name is ignored";
}

// A rename that ends after one that gave the first row a new name hands the
// earlier name over no more: cancelled with Escape, the project keeps its
// names and stays saved; rows built anew under the editor take the name typed
// into the row it was typed for.
TEST_F(NodesListPane, ARenameAfterATakenOneHandsOnlyItsOwnNameOver)
{
    makePane({"P1", "P2", "P3"});
    // Every Qt warning logged during the test is collected here and must be none.
    const test::QtWarningRecorder warnings;
    struct Ending {
        const char* name;
        std::function<void(QLineEdit*)> end;
        const char* secondName;  // the second node's name afterwards
    };
    const Ending endings[] = {
        {"Escape", [](QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Escape); }, "P2"},
        {"rows rebuilt under the editor", [this](QLineEdit*) { pane->refresh(); }, "TYPED"},
    };
    int round = 0;
    for (const Ending& c : endings) {
        SCOPED_TRACE(c.name);
        // The round number makes each first name distinct, so a name held over from the previous
        // round would show up as a mismatch.
        const QString taken = QStringLiteral("FIRST%1").arg(++round);
        renameFirstRow(taken);
        ASSERT_EQ(document.data()->node(0)->node_id, taken);
        // Set on the node and then refreshed, so both the row and the node show P2 again before
        // the second rename starts.
        document.data()->node(1)->node_id = QStringLiteral("P2");
        pane->refresh();
        // Clearing the flag lets the check below show whether ending the second rename changed the
        // project.
        document.setModifiedFlag(false);  // as a save leaves it

        list()->setCurrentIndex(list()->model()->index(1, 0));
        QTest::keyClick(list(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(list()->indexWidget(list()->model()->index(1, 0)));
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("TYPED"));
        // Escape cancels the edit, while refresh rebuilds the rows with the editor still open. The
        // expected names show the cancel keeps P2 and the rebuild hands TYPED to row 1.
        c.end(editor);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QString second = QString::fromLatin1(c.secondName);
        EXPECT_EQ(rowNames(), (QStringList{taken, second, QStringLiteral("P3")}));
        EXPECT_EQ(document.data()->node(0)->node_id, taken);
        EXPECT_EQ(document.data()->node(1)->node_id, second);
        // The project is modified only when row 1's node took a new name, never because row 0's
        // earlier name was applied a second time.
        EXPECT_EQ(document.isModified(), second != QStringLiteral("P2")) << "a rename was handed over again";
        EXPECT_TRUE(notifier.messages.empty());
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// A pane replaced by a new one while a name is edited in it (the window
// builds a new pane when the interface language changes): the rename the old
// pane ends reaches the node and the new pane alike, and a rename that keeps
// the name changes nothing.
TEST_F(NodesListPane, ARenameOpenWhenThePaneIsReplacedShowsInTheNewPane)
{
    const test::QtWarningRecorder warnings;
    struct Case {
        const char* name;
        const char* typed;  // nullptr: nothing typed
        const char* nodeName;
        bool modified;
    };
    const Case cases[] = {
        {"a new name typed", "NEW", "NEW", true},
        {"nothing typed", nullptr, "P1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh nodes and an unmodified project, and its splitter is a local
        // of the loop body, so it goes away at the end of the round.
        auto list = std::make_shared<CNodes>();
        for (const char* name : {"P1", "P2"})
            list->push_back(validNode(name));
        document.setData(list);
        document.setModifiedFlag(false);
        QSplitter window;
        auto* oldPane = new CNodesList(nullptr, &document);
        window.addWidget(oldPane);
        window.resize(400, 700);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* oldList = oldPane->findChild<Controls::CListCtrlEx*>(QStringLiteral("nodes"));
        oldList->setFocus();
        oldList->setCurrentIndex(oldList->model()->index(0, 0));
        QTest::keyClick(oldList, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(oldList->indexWidget(oldList->model()->index(0, 0)));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, 60000));
        // With nothing typed the editor still holds the current name, so ending the edit must
        // change nothing.
        if (c.typed)
            editor->setText(QString::fromLatin1(c.typed));

        // As the window does: the new pane first, then the old one goes.
        auto* newPane = new CNodesList(nullptr, &document);
        // The new pane is in place before the old one goes. deleteLater only acts from the event
        // loop, so the QPointer wait is what makes sure the old pane, and with it the open edit,
        // has ended.
        window.replaceWidget(0, newPane);
        oldPane->deleteLater();
        const QPointer<CNodesList> gone(oldPane);
        ASSERT_TRUE(QTest::qWaitFor([&gone] { return gone.isNull(); }, 60000));

        auto* newList = newPane->findChild<Controls::CListCtrlEx*>(QStringLiteral("nodes"));
        // The name the old pane's edit ended with reaches the node and the row of the new pane
        // alike, and the project is modified only when the name changed.
        EXPECT_EQ(document.data()->node(0)->node_id, QLatin1String(c.nodeName));
        EXPECT_EQ(newList->rowName(0), QLatin1String(c.nodeName)) << "the list shows the node's own name";
        EXPECT_EQ(newList->rowName(1), QStringLiteral("P2"));
        EXPECT_EQ(document.isModified(), c.modified);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// A click on a check box that ends a rename with a name the program refuses:
// the box ticks, and the warning comes once, after the click (a message box
// opened inside the click would take its release).
TEST_F(NodesListPane, ARefusedNameEndedByACheckBoxClickWarnsOnceTheBoxIsTicked)
{
    const test::QtWarningRecorder warnings;
    struct Case {
        const char* name;
        const char* typed;
        int clickedRow;
    };
    // Row 0's case ends a rename refused for its blank by clicking the renamed row's own box; row
    // 1's case ends a ten-character rename by clicking the other row's box.
    const Case cases[] = {{"the box of the renamed row", "A B", 0}, {"the box of another row", "TENCHARS10", 1}};
    makePane({"P1", "P2"}, {false, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.messages.clear();
        // Read before the click so the case holds whatever the box was, since the rounds share one
        // pane.
        const bool checkedBefore = nodeChecks()[static_cast<std::size_t>(c.clickedRow)];
        std::optional<bool> tickedWhenWarned;
        // tickedWhenWarned stays empty if no warning is ever shown; it is true when the box has
        // already flipped by the time the warning is up.
        notifier.whileShown = [&] { tickedWhenWarned = list()->isRowChecked(c.clickedRow) != checkedBefore; };
        ASSERT_NE(openRename(0, QString::fromLatin1(c.typed)), nullptr);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, checkBox(c.clickedRow));
        // The warning comes after the click, so the test waits for it instead of checking right
        // away.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !notifier.messages.empty(); }, kGenerousMs)) << "no warning";
        QApplication::processEvents();
        notifier.whileShown = nullptr;
        EXPECT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(tickedWhenWarned, std::optional<bool>(true)) << "the warning came before the click ticked the box";
        EXPECT_EQ(nodeChecks()[static_cast<std::size_t>(c.clickedRow)], !checkedBefore);
        EXPECT_EQ(list()->isRowChecked(c.clickedRow), !checkedBefore);
        // The refused names leave both rows with their old names, and no editor is left open.
        EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
        EXPECT_FALSE(editorOpen());
        // Destroys the closed editor so that the next case's openRename finds a new one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// Run ends the rename first: a name typed is the node's name in the run, a
// name the program refuses stops the run with its warning, and a rename a
// slow click left waiting never opens.
TEST_F(NodesListPane, RunEndsTheRenameFirst)
{
    test::PrivateTempFolder temporary;
    const test::QtWarningRecorder warnings;
    struct Case {
        const char* name;
        const char* typed;  // nullptr: a slow click on the selected name instead
        const char* nameInTheRun;  // nullptr: no run
    };
    // The cases run in order on one pane. The first sets the name to RUN1, and the refused name
    // and the waiting rename both leave it as RUN1, which is why every case expects RUN1 at the
    // end.
    const Case cases[] = {
        {"a name typed", "RUN1", "RUN1"},
        {"a name refused", "A B", nullptr},
        {"a slow click's rename waiting", nullptr, "RUN1"},
    };
    makePane({"P1"}, {true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.messages.clear();
        std::optional<QString> nameWhenRun;
        // nameWhenRun records the node's name at the first move of the progress bar, that is, the
        // name the run used; it stays empty if no run started.
        const QMetaObject::Connection run = QObject::connect(progress(), &QProgressBar::valueChanged, [&] {
            if (!nameWhenRun)
                nameWhenRun = document.data()->node(0)->node_id;
        });
        if (c.typed) {
            ASSERT_NE(openRename(0, QString::fromLatin1(c.typed)), nullptr);
        } else {
            select({0});
            list()->setFocus();
            // A click on the row that is already selected; the test treats it as the start of a
            // rename that waits out the double-click time.
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list()->visualRect(list()->model()->index(0, 0)).center());
        }
        QTest::mouseClick(button("run"), Qt::LeftButton);
        // After this wait a rename that the slow click left waiting would have opened, so
        // editorOpen below proves it never did.
        ASSERT_TRUE(waitPastTheDoubleClickTime());
        // Disconnected each round because the lambda holds references to this round's locals.
        QObject::disconnect(run);
        EXPECT_EQ(nameWhenRun, c.nameInTheRun ? std::optional(QString::fromLatin1(c.nameInTheRun)) : std::nullopt);
        // The refused name gives exactly one warning and no run; the other two cases run without
        // any warning.
        EXPECT_EQ(notifier.messages.size(), c.nameInTheRun ? 0u : 1u);
        EXPECT_EQ(document.data()->node(0)->node_id, QStringLiteral("RUN1"));
        EXPECT_FALSE(editorOpen()) << "a rename is open after the run";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

TEST_F(NodesListPane, RemoveTakesTheSelectedRowsOnly)
{
    makePane({"N0", "N1", "N2", "N3", "N4"});
    EXPECT_FALSE(button("remove")->isEnabled());

    // A current row that is not selected is not removed.
    list()->selectionModel()->setCurrentIndex(list()->model()->index(2, 0), QItemSelectionModel::NoUpdate);
    // A row that is only current does not enable Remove, and clicking Remove then takes nothing
    // and leaves the project unmodified.
    EXPECT_FALSE(button("remove")->isEnabled());
    QTest::mouseClick(button("remove"), Qt::LeftButton);
    EXPECT_EQ(document.data()->size(), 5);
    EXPECT_FALSE(document.isModified());

    select({1, 3, 4});
    ASSERT_TRUE(button("remove")->isEnabled());
    QTest::mouseClick(button("remove"), Qt::LeftButton);
    // Rows 1, 3 and 4 go and the rest keep their order, so N2 moves up to index 1; with nothing
    // selected afterwards, Remove is disabled again.
    EXPECT_EQ(rowNames(), (QStringList{"N0", "N2"}));
    EXPECT_EQ(document.data()->node(1)->node_id, QStringLiteral("N2"));
    EXPECT_TRUE(document.isModified()) << "the change can be saved";
    EXPECT_FALSE(button("remove")->isEnabled());
}

TEST_F(NodesListPane, RemovingTheLastNodeDropsTheList)
{
    makePane({"P1"});
    document.data()->setEnvironmentTemperature(35.0);
    pane->refresh();
    // 35.0 shows as "35" with no decimal part.
    ASSERT_EQ(temperature()->text(), QStringLiteral("35"));
    select({0});
    QTest::mouseClick(button("remove"), Qt::LeftButton);
    // Removing the only node leaves the document with no list at all, not an empty one, and the
    // temperature field goes back to 20.
    EXPECT_EQ(document.data(), nullptr);
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(temperature()->text(), QStringLiteral("20"));
    EXPECT_TRUE(document.isModified());
}

TEST_F(NodesListPane, DuplicateAppendsANewIdentityAndMarksTheProject)
{
    makePane({"P1", "W1"}, {true, false});
    select({0});
    // In the single-selection menu the first action is Duplicate, as the context-menu test checks.
    pane->createContextMenu()->actions()[0]->trigger();
    ASSERT_EQ(document.data()->size(), 3);
    const auto source = document.data()->node(0);
    const auto copy = document.data()->node(2);
    // The copy is appended at the end with the source's name and check mark but its own uid.
    EXPECT_EQ(copy->node_id, QStringLiteral("P1"));
    EXPECT_NE(copy->uid, source->uid);
    EXPECT_EQ(rowNames(), (QStringList{"P1", "W1", "P1"}));
    EXPECT_EQ(rowChecks(), (std::vector{true, false, true}));
    EXPECT_TRUE(document.isModified());
}

TEST_F(NodesListPane, EnvironmentTemperatureIsReadWhenTheFieldLosesFocus)
{
    makePane({"P1"});
    for (const auto& [text, value] : {std::pair{"40.5abc", 40.5}, std::pair{"abc", 0.0}}) {
        temperature()->setText(QString::fromLatin1(text));
        // A focus-out event is sent straight to the field instead of moving the focus, so the
        // reading does not depend on the window manager.
        QFocusEvent lost(QEvent::FocusOut);
        QApplication::sendEvent(temperature(), &lost);
        // The leading number is read and the rest is ignored: "40.5abc" gives 40.5, and "abc" with
        // no number gives 0.
        EXPECT_EQ(document.data()->environmentTemperature(), value) << text;
    }
}

TEST_F(NodesListPane, RunMovesTheProgressBarThroughItsPositionsWithTheRealLibrary)
{
    test::PrivateTempFolder temporary;
    makePane({"N1", "N2"});
    std::vector<int> positions;
    std::vector<bool> shown;
    QObject::connect(progress(), &QProgressBar::valueChanged, [&](int value) {
        positions.push_back(value);
        shown.push_back(progress()->isVisible());
    });
    // The checks right after the click rely on the whole run finishing inside it.
    QTest::mouseClick(button("run"), Qt::LeftButton);
    // For two nodes the bar moves through these seven positions out of 12 and is visible at each
    // move, then hidden when the run ends.
    EXPECT_EQ(positions, (std::vector{1, 2, 3, 4, 6, 8, 10}));
    EXPECT_EQ(progress()->maximum(), 12);
    EXPECT_EQ(shown, std::vector<bool>(positions.size(), true));
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_TRUE(document.isModified());
    EXPECT_GT(document.data()->node(0)->thrust.thrust_force, 0.0);
    // The run leaves no files behind in the temporary folder.
    EXPECT_TRUE(temporary.isEmpty());
    EXPECT_TRUE(notifier.messages.empty());
}

// Records the bar's position at each of its paints.
class PaintedPositions : public QObject {
public:
    // Installed on the bar as soon as it is built; the filter stays on the bar until this object
    // is destroyed.
    explicit PaintedPositions(QProgressBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    std::vector<int> positions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar && event->type() == QEvent::Paint)
            positions.push_back(m_bar->value());
        // Returning false lets every paint go through; the filter only watches.
        return false;
    }

private:
    QProgressBar* m_bar;
};

TEST_F(NodesListPane, RunPaintsTheProgressBarNoMoreOftenThanTheScreenShows)
{
    test::PrivateTempFolder temporary;
    auto nodes = std::make_shared<CNodes>();
    // Forty nodes are installed before makePane({}), which keeps them.
    for (int i = 0; i < 40; ++i)
        nodes->push_back(validNode(QStringLiteral("N%1").arg(i).toLatin1().constData()));
    document.setData(nodes);
    makePane({});
    QSignalSpy moved(progress(), &QProgressBar::valueChanged);
    const PaintedPositions painted(progress());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button("run"), Qt::LeftButton);
    const qint64 elapsed = clock.elapsed();

    // Every position still reaches valueChanged even though fewer of them are painted.
    EXPECT_EQ(moved.count(), 3 + 99) << "every position is still reported";
    ASSERT_GE(painted.positions.size(), 2u);
    EXPECT_EQ(painted.positions[0], 1);
    EXPECT_EQ(painted.positions[1], 2) << "painted before the library holds the thread";
    const double rate = progress()->screen()->refreshRate();
    // One frame in milliseconds, with 60 Hz used when the screen reports 1 Hz or less. At 60 Hz
    // this is ceil(16.67) = 17 ms, so a 1000 ms run allows at most 3 + 1000 / 17 = 3 + 58 = 61
    // paints.
    const auto frame = static_cast<qint64>(std::ceil(1000.0 / (rate > 1.0 ? rate : 60.0)));
    EXPECT_LE(static_cast<qint64>(painted.positions.size()), 3 + elapsed / frame)
        << "in " << elapsed << " ms with frames of " << frame << " ms";
    EXPECT_GT(nodes->node(39)->thrust.thrust_force, 0.0);
}

TEST_F(NodesListPane, RunOfTheSampleProjectFillsEveryNode)
{
    test::PrivateTempFolder temporary;
    // Collects any calculation errors the run would present; the sample project must produce none.
    test::RecordingCalcErrorPresenter presenter;
    auto list = std::make_shared<CNodes>();
    ASSERT_TRUE(list->importFromTextFile(kSampleProject));
    document.setData(list);
    makePane({});
    QTest::mouseClick(button("run"), Qt::LeftButton);
    EXPECT_TRUE(presenter.shown.empty());
    // The sample project holds four nodes, and each must come out with thrust and jet mass flow.
    ASSERT_EQ(list->size(), 4);
    for (int i = 0; i < list->size(); ++i) {
        SCOPED_TRACE(list->node(i)->node_id.toStdString());
        EXPECT_GT(list->node(i)->thrust.thrust_force, 0.0);
        EXPECT_GT(list->node(i)->thrust.jet_mass_flow_rate, 0.0);
    }
    EXPECT_GT(list->node(1)->impact.jet_force_on_target, 0.0) << "W1 has a target";
    EXPECT_TRUE(list->isExistResults());
    EXPECT_TRUE(temporary.isEmpty());
    EXPECT_FALSE(progress()->isVisible());
    QString listedResults;
    // The factory is replaced so that triggering the listing records the text passed to it.
    document.setResultListingFactory(
        [&listedResults](const QString& res, const QString&, const QString&) { listedResults = res; });
    select({0});
    const std::unique_ptr<QMenu> menu = pane->createContextMenu();
    // In a single-selection menu the listing is the third action, after the separator.
    QAction* listing = menu->actions()[2];
    ASSERT_TRUE(listing->isEnabled()) << "the listing is there now";
    listing->trigger();
    EXPECT_EQ(listedResults, list->resultResString()) << "the document shows the listing";
}

TEST_F(NodesListPane, RunThatCannotWriteItsInputStopsQuietly)
{
    test::PrivateTempFolder temporary;
    // The blank in this name is one of the characters the rename refuses as not writable to the
    // input file.
    makePane({"BAD NAME"});
    QTest::mouseClick(button("run"), Qt::LeftButton);
    EXPECT_FALSE(progress()->isVisible());
    // The run stops before any progress, leaves the project unmodified and creates no files.
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(temporary.isEmpty());
}

TEST_F(NodesListPane, RunWithoutAProjectDoesNothing)
{
    // With no project the run button does nothing: the bar never moves.
    makePane({});
    QSignalSpy moved(progress(), &QProgressBar::valueChanged);
    QTest::mouseClick(button("run"), Qt::LeftButton);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(NodesListPane, RunFromTheDialogAddsTheNodeOnceAndCalculates)
{
    test::PrivateTempFolder temporary;
    makePane({});
    const auto node = validNode("D1");
    // The first call finds no list, so it creates one with the node.
    pane->updateResultsForNode(node);
    ASSERT_NE(document.data(), nullptr);
    pane->updateResultsForNode(node);
    // The second call with the same node adds nothing, and the node itself, not a copy, is the
    // list's only entry: checked, calculated and marked modified.
    ASSERT_EQ(document.data()->size(), 1);
    EXPECT_EQ(document.data()->node(0), node);
    EXPECT_TRUE(node->isChecked());
    EXPECT_EQ(rowChecks(), std::vector{true});
    EXPECT_GT(node->thrust.thrust_force, 0.0);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(temporary.isEmpty());
}

}  // namespace
}  // namespace halvo::ui
