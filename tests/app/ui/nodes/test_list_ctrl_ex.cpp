// The node list control: its columns, Space handed to the observers once,
// F2 renaming only with a current row, renames that end quietly whatever ends
// them, and check boxes that report the user's clicks but not the program's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ui/nodes/list_ctrl_ex.h"
#include "ui_test_support.h"

namespace halvo::ui {
namespace {

using Controls::CListCtrlEx;

// How long a slow click's rename may take to open on a busy machine; it is
// due after the double-click time.
constexpr int kRenameDeadlineMs = 10000;

class CountingObserver final : public IListCtrlExtObserver {
public:
    void OnAction(ActionsType action) override { actions.push_back(action); }
    std::vector<ActionsType> actions;
};

class NodeListControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        list.setColumns(QStringLiteral("Node ID"), QStringLiteral("Rupture Type"));
        for (const char* name : {"P1", "W1", "L1"})
            list.appendRow(QString::fromLatin1(name), QStringLiteral("BC_UNLIM"), false);
        list.resize(300, 200);
        list.show();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        list.setFocus();
    }

    QModelIndex index(int row, int column = 0) const { return list.model()->index(row, column); }
    QPoint checkBox(int row) const
    {
        const QRect cell = list.visualRect(index(row));
        return QPoint(cell.left() + 10, cell.center().y());
    }
    QPoint name(int row) const { return list.visualRect(index(row)).center(); }
    void click(const QPoint& position) { QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, position); }
    // F2 on the row; its editor once it has the keyboard focus, else nullptr.
    QLineEdit* openRename(int row)
    {
        list.setFocus();
        list.setCurrentIndex(index(row));
        QTest::keyClick(&list, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(index(row)));
        if (!editor || !QTest::qWaitFor([editor] { return editor->hasFocus(); }, 60000))
            return nullptr;
        return editor;
    }
    int editorCount() const
    {
        int open = 0;
        for (const QLineEdit* editor : list.viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            open += editor->isVisible() ? 1 : 0;
        return open;
    }
    // Returns once the double-click time counted from now has passed and a
    // rename waiting for it would have opened: a timer due later than the
    // list's fires after it, however busy the machine.
    static bool waitPastTheDoubleClickTime()
    {
        bool passed = false;
        QObject context;
        QTimer::singleShot(QApplication::doubleClickInterval() + 200, &context, [&passed] { passed = true; });
        return QTest::qWaitFor([&passed] { return passed; }, 60000);
    }

    CListCtrlEx list;
};

TEST_F(NodeListControl, ColumnsAndHeader)
{
    const QAbstractItemModel& model = *list.model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Node ID"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Rupture Type"));
    EXPECT_EQ(list.columnWidth(0), 153);
    EXPECT_EQ(list.columnWidth(1), 97);
    EXPECT_EQ(model.data(index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(list.header()->sectionsClickable());
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(model.flags(index(0)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(model.flags(index(0)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(model.flags(index(0, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(list.palette().color(QPalette::Inactive, QPalette::Highlight),
              list.palette().color(QPalette::Active, QPalette::Highlight));
}

TEST_F(NodeListControl, SpaceGoesToEveryObserverOnceAndTogglesNothing)
{
    CountingObserver first;
    CountingObserver second;
    list.addObserver(&first);
    list.addObserver(&second);
    QSignalSpy toggled(&list, &CListCtrlEx::rowCheckToggled);
    list.setCurrentIndex(index(0));
    list.selectAll();
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(first.actions, std::vector{IListCtrlExtObserver::ToggleSelectedChecks});
    EXPECT_EQ(second.actions, std::vector{IListCtrlExtObserver::ToggleSelectedChecks});
    EXPECT_EQ(toggled.count(), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(list.isRowChecked(row));
}

TEST_F(NodeListControl, F2RenamesTheCurrentRowOnly)
{
    list.selectionModel()->clear();
    list.setCurrentIndex(QModelIndex());
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_EQ(list.viewport()->findChild<QLineEdit*>(), nullptr) << "no current row";

    QSignalSpy renamed(&list, &CListCtrlEx::rowRenamed);
    list.setCurrentIndex(index(1, 1));  // the rupture type cell: the name is renamed all the same
    QTest::keyClick(&list, Qt::Key_F2);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("W1"));
    editor->setText(QStringLiteral("W2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits through a queued call
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][0].toInt(), 1);
    EXPECT_EQ(renamed[0][1].toString(), QStringLiteral("W2"));
    EXPECT_EQ(list.rowName(1), QStringLiteral("W1")) << "the owner decides";

    QTest::keyClick(&list, Qt::Key_F2);
    // The row's own editor: the closed one may not be deleted yet.
    editor = qobject_cast<QLineEdit*>(list.indexWidget(index(1)));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("W3"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(renamed.count(), 1) << "a cancelled rename reports nothing";
}

// The owner may answer a rename with a message box: by then the view has
// closed the editor, whichever way the rename ended.
TEST_F(NodeListControl, TheOwnerHearsOfARenameOnceItsEditorIsClosed)
{
    struct Ending {
        const char* name;
        std::function<void(QLineEdit*)> finish;
    };
    const Ending endings[] = {
        {"Return", [](QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Return); }},
        {"focus moved away", [this](QLineEdit*) { list.setFocus(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        std::vector<bool> editorOpenWhenHeard;
        const QMetaObject::Connection heard =
            QObject::connect(&list, &CListCtrlEx::rowRenamed, &list, [&](int row, const QString& text) {
                EXPECT_EQ(row, 2);
                EXPECT_EQ(text, QStringLiteral("L2"));
                editorOpenWhenHeard.push_back(list.indexWidget(index(row)) != nullptr);
            });
        list.setCurrentIndex(index(2));
        QTest::keyClick(&list, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(index(2)));
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("L2"));
        ending.finish(editor);
        QApplication::processEvents();
        QObject::disconnect(heard);
        EXPECT_EQ(editorOpenWhenHeard, std::vector<bool>{false});
    }
}

// A click on the selected name starts a rename after the double-click time;
// a double click that opens a modal window in the meantime starts none.
TEST_F(NodeListControl, ASlowClickStartsNoRenameUnderAModalWindow)
{
    const QPoint name = list.visualRect(index(1)).center();
    list.setCurrentIndex(index(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.indexWidget(index(1)) != nullptr; }, kRenameDeadlineMs))
        << "a slow click on the selected name renames it";
    QTest::keyClick(list.indexWidget(index(1)), Qt::Key_Escape);
    QApplication::processEvents();
    list.setFocus();

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, name);
    QDialog modal;
    QTimer::singleShot(QApplication::doubleClickInterval() + 200, &modal, &QDialog::reject);
    modal.exec();
    EXPECT_EQ(list.indexWidget(index(1)), nullptr);
}

// F2 right after a slow click on the selected name: one rename, the one the
// click started, and no complaint of an edit that failed.
TEST_F(NodeListControl, F2DuringASlowClickOpensOneRename)
{
    const test::QtWarningRecorder warnings;
    list.setCurrentIndex(index(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(index(1)).center());
    QTest::keyClick(&list, Qt::Key_F2);
    // Past the double-click time, when a second rename would have opened too.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.indexWidget(index(1)) != nullptr; }, kRenameDeadlineMs));
    auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(index(1)));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(list.viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 1);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// The rows rebuilt between a slow click on the selected name and the end of
// the double-click time: the rename has no name left to open on, and opens
// nothing, quietly; the next slow click renames again.
TEST_F(NodeListControl, ASlowClickOnRowsRebuiltInTheMeantimeOpensNoRename)
{
    struct Rebuild {
        const char* name;
        std::vector<const char*> rows;
    };
    const Rebuild rebuilds[] = {{"the same rows", {"P1", "W1", "L1"}}, {"no rows", {}}};
    for (const Rebuild& rebuild : rebuilds) {
        SCOPED_TRACE(rebuild.name);
        const test::QtWarningRecorder warnings;
        list.setFocus();
        list.setCurrentIndex(index(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(index(1)).center());
        list.removeAllRows();
        for (const char* name : rebuild.rows)
            list.appendRow(QString::fromLatin1(name), QStringLiteral("BC_UNLIM"), false);
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        QApplication::processEvents();  // the delayed start is due by now, however busy the machine
        EXPECT_EQ(list.viewport()->findChild<QLineEdit*>(), nullptr);
        EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
        list.removeAllRows();
        for (const char* name : {"P1", "W1", "L1"})
            list.appendRow(QString::fromLatin1(name), QStringLiteral("BC_UNLIM"), false);
    }

    list.setCurrentIndex(index(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualRect(index(2)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.indexWidget(index(2)) != nullptr; }, kRenameDeadlineMs))
        << "a slow click on the selected name renames it";
    QTest::keyClick(list.indexWidget(index(2)), Qt::Key_Escape);
    QApplication::processEvents();
}

// The rows rebuilt while a name is edited (the project changed under it): the
// editor goes with its row, reports nothing, and the next rename works.
TEST_F(NodeListControl, RowsRebuiltUnderARenameTakeTheEditorQuietly)
{
    const test::QtWarningRecorder warnings;
    QSignalSpy renamed(&list, &CListCtrlEx::rowRenamed);
    list.setCurrentIndex(index(1));
    QTest::keyClick(&list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(index(1)));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("GONE"));
    list.removeAllRows();
    for (const char* name : {"P1", "W1", "L1"})
        list.appendRow(QString::fromLatin1(name), QStringLiteral("BC_UNLIM"), false);
    QApplication::processEvents();
    EXPECT_EQ(renamed.count(), 0);
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");

    list.setFocus();
    list.setCurrentIndex(index(2));
    QTest::keyClick(&list, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(list.indexWidget(index(2)));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("L2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][1].toString(), QStringLiteral("L2"));
}

// A waiting rename is cancelled by a double click and by the current row
// moving away, also when it comes back before the double-click time ends;
// F2 is refused while the rename waits, which then opens once.
TEST_F(NodeListControl, AWaitingRenameIsCancelledOrOpensOnce)
{
    const test::QtWarningRecorder warnings;
    struct Case {
        const char* name;
        std::function<void()> afterClick;
        int editorsAfter;
    };
    const Case cases[] = {
        {"nothing more", [] {}, 1},
        {"a double click",
         [this] { QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, name(1)); }, 0},
        {"down and up again",
         [this] {
             QTest::keyClick(&list, Qt::Key_Down);
             QTest::keyClick(&list, Qt::Key_Up);
             ASSERT_EQ(list.currentIndex().row(), 1);
         },
         0},
        {"F2",
         [this] {
             QTest::keyClick(&list, Qt::Key_F2);
             EXPECT_EQ(editorCount(), 0) << "F2 is refused while the rename waits";
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.setFocus();
        list.setCurrentIndex(index(1));
        click(name(1));
        c.afterClick();
        ASSERT_TRUE(waitPastTheDoubleClickTime());
        EXPECT_EQ(editorCount(), c.editorsAfter);
        if (QWidget* editor = list.indexWidget(index(1)))
            QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// A click on a check box ticks it and never renames: on a selected row, right
// after a click on its name, and with an editor open on its row or another.
TEST_F(NodeListControl, AClickOnACheckBoxTicksItAndIsNeverARename)
{
    const test::QtWarningRecorder warnings;
    QSignalSpy toggled(&list, &CListCtrlEx::rowCheckToggled);
    struct Case {
        const char* name;
        std::function<void()> before;
        int row;
    };
    const auto openRename = [this](int row) {
        list.setCurrentIndex(index(row));
        QTest::keyClick(&list, Qt::Key_F2);
        ASSERT_NE(list.indexWidget(index(row)), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.indexWidget(index(row))->hasFocus(); }, 60000));
    };
    const Case cases[] = {
        {"a selected row", [this] { list.setCurrentIndex(index(1)); }, 1},
        {"a selected row right after a click on its name",
         [this] {
             list.setCurrentIndex(index(1));
             click(name(1));
         },
         1},
        {"the row whose name is edited", [&] { openRename(2); }, 2},
        {"another row than the one whose name is edited", [&] { openRename(0); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.setFocus();
        c.before();
        const bool checkedBefore = list.isRowChecked(c.row);
        toggled.clear();
        click(checkBox(c.row));
        EXPECT_EQ(list.isRowChecked(c.row), !checkedBefore);
        ASSERT_EQ(toggled.count(), 1);
        EXPECT_EQ(toggled[0][0].toInt(), c.row);
        ASSERT_TRUE(waitPastTheDoubleClickTime());
        EXPECT_EQ(editorCount(), 0) << "the click closed the editor and started no rename";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// A rename that a click elsewhere ends is reported once that click is over,
// so that the owner's message box cannot take the click's release: the box
// is ticked, the other row current, when the owner hears of the name.
TEST_F(NodeListControl, ARenameEndedByAClickIsReportedOnceTheClickIsOver)
{
    const test::QtWarningRecorder warnings;
    struct Case {
        const char* name;
        int renamedRow;
        int clickedRow;
        bool onCheckBox;
    };
    const Case cases[] = {
        {"the check box of the row whose name is edited", 1, 1, true},
        {"the check box of another row", 0, 2, true},
        {"the name of another row", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* editor = openRename(c.renamedRow);
        ASSERT_NE(editor, nullptr);
        editor->setText(QStringLiteral("NEW"));

        const bool checkedBefore = list.isRowChecked(c.clickedRow);
        std::vector<QString> heard;
        bool clickDoneWhenHeard = false;
        const QMetaObject::Connection connection =
            QObject::connect(&list, &CListCtrlEx::rowRenamed, &list, [&](int row, const QString& text) {
                EXPECT_EQ(row, c.renamedRow);
                heard.push_back(text);
                clickDoneWhenHeard = c.onCheckBox ? list.isRowChecked(c.clickedRow) != checkedBefore
                                                  : list.currentIndex().row() == c.clickedRow;
            });
        click(c.onCheckBox ? checkBox(c.clickedRow) : name(c.clickedRow));
        ASSERT_TRUE(QTest::qWaitFor([&heard] { return !heard.empty(); }, 60000)) << "the rename was not reported";
        QApplication::processEvents();
        QObject::disconnect(connection);
        EXPECT_EQ(heard, std::vector<QString>{QStringLiteral("NEW")});
        EXPECT_TRUE(clickDoneWhenHeard) << "the rename was reported before the click was over";
        if (c.onCheckBox) {
            EXPECT_EQ(list.isRowChecked(c.clickedRow), !checkedBefore);
        }
        EXPECT_EQ(editorCount(), 0);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// A rename that ends while a menu is open over the list (the keyboard in the
// menu bar) is reported once the menu has closed, so that a message box does
// not take the menu's keys.
TEST_F(NodeListControl, ARenameEndedWhileAMenuIsOpenIsReportedOnceItCloses)
{
    const test::QtWarningRecorder warnings;
    QSignalSpy renamed(&list, &CListCtrlEx::rowRenamed);
    QLineEdit* editor = openRename(1);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("W2"));
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    menu.popup(list.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&menu] { return QApplication::activePopupWidget() == &menu; }, 60000));
    list.setFocus();  // the editor loses its focus while the menu is open
    QApplication::processEvents();
    EXPECT_EQ(renamed.count(), 0) << "reported while the menu was open";
    menu.close();
    ASSERT_TRUE(QTest::qWaitFor([&renamed] { return renamed.count() > 0; }, 60000)) << "never reported";
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][1].toString(), QStringLiteral("W2"));
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

// commitRename, as a command calls it before it runs: an open rename is
// reported before it returns, a rename waiting for a slow click never opens,
// and with nothing open nothing is reported.
TEST_F(NodeListControl, CommitRenameEndsAnOpenRenameAndCancelsAWaitingOne)
{
    const test::QtWarningRecorder warnings;
    QSignalSpy renamed(&list, &CListCtrlEx::rowRenamed);
    QSignalSpy renaming(&list, &CListCtrlEx::renamingChanged);
    QLineEdit* editor = openRename(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(list.isRenaming());
    editor->setText(QStringLiteral("W2"));
    list.commitRename();
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed[0][0].toInt(), 1);
    EXPECT_EQ(renamed[0][1].toString(), QStringLiteral("W2"));
    EXPECT_FALSE(list.isRenaming());
    ASSERT_EQ(renaming.count(), 2);
    EXPECT_TRUE(renaming[0][0].toBool());
    EXPECT_FALSE(renaming[1][0].toBool());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    list.setFocus();
    list.setCurrentIndex(index(2));
    click(name(2));
    list.commitRename();
    ASSERT_TRUE(waitPastTheDoubleClickTime());
    EXPECT_EQ(editorCount(), 0) << "the slow click's rename opened after the command";
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(warnings.warnings().join(u'\n').toStdString(), "");
}

TEST_F(NodeListControl, OnlyTheUsersCheckClicksAreReported)
{
    QSignalSpy toggled(&list, &CListCtrlEx::rowCheckToggled);
    list.setRowChecked(2, true);
    EXPECT_TRUE(list.isRowChecked(2));
    EXPECT_EQ(toggled.count(), 0);

    // A click on the check box of row 1.
    const QRect cell = list.visualRect(index(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 10, cell.center().y()));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled[0][0].toInt(), 1);
    EXPECT_TRUE(toggled[0][1].toBool());
    EXPECT_TRUE(list.isRowChecked(1));
}

}  // namespace
}  // namespace halvo::ui
