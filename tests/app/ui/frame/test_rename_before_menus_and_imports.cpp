// A name being edited in the node list (F2, a name typed, no Return) ends
// before anything changes the list or reads the project: an import handed
// over by another instance, a menu of the menu bar opened with Alt and its
// letter, a context menu, any other menu as it opens, rows built anew. A
// name the program refuses is warned of before the menu, which then stays
// closed; a handed-over import is still done, after the warning.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string_view>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/command_ids.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

constexpr int kGenerousMs = 60000;
const QString kRefused = QStringLiteral("A B");
const QString kRefusalStart = QStringLiteral("The node name \"A B\" cannot be written");

ui::CNodesList& pane() { return *qobject_cast<ui::CNodesList*>(mainFrame().nodeListPane()); }
ui::Controls::CListCtrlEx& rows() { return *pane().findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes")); }
int nodeCount() { return document().data() ? document().data()->size() : 0; }

// The sample's nodes in an unmodified project, the window active.
void openSampleProject(const char* name)
{
    ASSERT_TRUE(document().open_HALVOPRJ_File(copySampleProject(QString::fromLatin1(name))));
    document().setModifiedFlag(false);
    mainFrame().show();
    mainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainFrame(), kGenerousMs));
}

// F2 on the row and the text typed, the editor left open.
void openRename(int row, const QString& text)
{
    rows().setFocus();
    rows().setCurrentIndex(rows().model()->index(row, 0));
    QTest::keyClick(&rows(), Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(rows().indexWidget(rows().model()->index(row, 0)));
    ASSERT_NE(editor, nullptr) << "no editor";
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, kGenerousMs));
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// Each message box: its text, and what `seen` saw while it was up.
class Warnings {
public:
    explicit Warnings(std::function<void()> seen = {})
    {
        ui::Helper::setMessageBoxHook([this, seen](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                                   QMessageBox::StandardButtons) {
            texts.append(text);
            if (seen)
                seen();
            return QMessageBox::Ok;
        });
    }
    ~Warnings() { ui::Helper::setMessageBoxHook({}); }
    QStringList texts;
};

// Every menu that shows, given to `seen` as it shows.
class MenuWatch : public QObject {
public:
    explicit MenuWatch(std::function<void(QMenu&)> seen) : m_seen(std::move(seen)) { qApp->installEventFilter(this); }
    ~MenuWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show) {
            ++shown;
            m_seen(*menu);
        }
        return false;
    }

private:
    std::function<void(QMenu&)> m_seen;
};

QByteArray importRecord(const QString& path) { return core::CopyDataParameters::fromRequest({path, false}).toBytes(); }

TEST(RenameBeforeChanges, AHandedOverImportTakesTheNameBeingEditedFirst)
{
    struct Case {
        const char* name;
        QString typed;
        bool refused;
    };
    const Case cases[] = {{"a valid name", QStringLiteral("XY"), false}, {"a refused name", kRefused, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openSampleProject("handed_over.halvoprj"));
        const int before = nodeCount();
        const QString oldName = document().data()->node(0)->node_id;
        ASSERT_NO_FATAL_FAILURE(openRename(0, c.typed));
        std::optional<int> countWhenWarned;
        Warnings warnings([&] { countWhenWarned = nodeCount(); });

        mainFrame().OnCopyData(importRecord(writeSampleInputFile(QStringLiteral("handed_over.dat"))));
        settle();

        EXPECT_EQ(nodeCount(), 2 * before) << "the import is done";
        const QString expected = c.refused ? oldName : c.typed;
        EXPECT_EQ(document().data()->node(0)->node_id, expected);
        EXPECT_EQ(rows().rowName(0), expected);
        EXPECT_EQ(rows().indexWidget(rows().model()->index(0, 0)), nullptr) << "the editor is still open";
        ASSERT_EQ(warnings.texts.size(), c.refused ? 1 : 0) << warnings.texts.join(u'\n').toStdString();
        if (c.refused) {
            EXPECT_TRUE(warnings.texts.front().startsWith(kRefusalStart));
            EXPECT_EQ(countWhenWarned, before) << "the warning comes before the nodes are appended";
        }
    }
    emptyProject();
}

// Rows built anew while a name is edited (as a chart's command or an import
// does): the name goes to the node it was typed for, wherever that node is now.
TEST(RenameBeforeChanges, RowsBuiltAnewGiveTheNameToTheNodeItWasTypedFor)
{
    ASSERT_NO_FATAL_FAILURE(openSampleProject("rebuilt.halvoprj"));
    const std::shared_ptr<core::CNode> edited = document().data()->node(1);
    ASSERT_NO_FATAL_FAILURE(openRename(1, QStringLiteral("XY")));
    const QString firstName = document().data()->node(0)->node_id;
    document().data()->removeItem(0);
    pane().refresh();
    settle();
    EXPECT_EQ(edited->node_id, QStringLiteral("XY"));
    EXPECT_EQ(rows().rowName(0), QStringLiteral("XY"));
    EXPECT_NE(document().data()->node(0)->node_id, firstName);
    EXPECT_TRUE(document().isModified());
    emptyProject();
}

// Alt+F opens File with the name taken: Save is there for it, and S saves it.
TEST(RenameBeforeChanges, AMenuOpenedFromTheKeyboardTakesTheNameFirst)
{
    ASSERT_NO_FATAL_FAILURE(openSampleProject("keyboard_menu.halvoprj"));
    const QString path = document().projectPath();
    ASSERT_NO_FATAL_FAILURE(openRename(0, QStringLiteral("XY")));
    std::optional<QString> nameWhenShown;
    std::optional<bool> saveEnabledWhenShown;
    MenuWatch watch([&](QMenu&) {
        nameWhenShown = document().data()->node(0)->node_id;
        saveEnabledWhenShown = mainFrame().commandAction(ui::cmd::kFileSave)->isEnabled();
    });
    QTest::keyClick(&mainFrame(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = mainFrame().menuBar()->actions().value(0)->menu();
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, kGenerousMs)) << "File did not open";
    EXPECT_EQ(nameWhenShown, QStringLiteral("XY"));
    EXPECT_EQ(saveEnabledWhenShown, true);
    QTest::keyClick(file, Qt::Key_S);
    settle();
    EXPECT_FALSE(file->isVisible());
    EXPECT_FALSE(document().isModified()) << "Save did not save";
    core::CNodes saved;
    ASSERT_TRUE(saved.load(path));
    EXPECT_EQ(saved.node(0)->node_id, QStringLiteral("XY"));
    emptyProject();
}

// A refused name keeps a menu closed, whichever way it was asked for: the
// warning, no menu, the project as it was.
TEST(RenameBeforeChanges, ARefusedNameIsWarnedOfAndTheMenuStaysClosed)
{
    struct Case {
        const char* name;
        std::function<void()> askForMenu;
    };
    const Case cases[] = {
        {"Alt+F", [] { QTest::keyClick(&mainFrame(), Qt::Key_F, Qt::AltModifier); }},
        {"a click on the title of File",
         [] {
             QMenuBar* bar = mainFrame().menuBar();
             QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions().value(0)).center());
         }},
        {"a right click on another row",
         [] {
             const QPoint p = rows().visualRect(rows().model()->index(2, 0)).center();
             QTest::mouseClick(rows().viewport(), Qt::RightButton, Qt::NoModifier, p);
             QContextMenuEvent request(QContextMenuEvent::Mouse, p, rows().viewport()->mapToGlobal(p));
             QApplication::sendEvent(rows().viewport(), &request);
         }},
        {"a menu opened by a pane itself",
         [] {
             QMenu menu(mainFrame().graphicsPane());
             menu.addAction(QStringLiteral("entry"));
             QTimer::singleShot(kGenerousMs, &menu, &QMenu::close);
             menu.exec(mainFrame().graphicsPane()->mapToGlobal(QPoint(10, 10)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openSampleProject("refused_menu.halvoprj"));
        const int before = nodeCount();
        const QString oldName = document().data()->node(0)->node_id;
        ASSERT_NO_FATAL_FAILURE(openRename(0, kRefused));
        std::optional<bool> menuOpenWhenWarned;
        Warnings warnings([&] { menuOpenWhenWarned = QApplication::activePopupWidget() != nullptr; });
        int menusShown = 0;
        {
            MenuWatch watch([](QMenu&) {});
            c.askForMenu();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !warnings.texts.isEmpty(); }, kGenerousMs)) << "no warning";
            settle();
            menusShown = watch.shown;
        }
        EXPECT_EQ(warnings.texts.size(), 1);
        EXPECT_TRUE(warnings.texts.front().startsWith(kRefusalStart));
        EXPECT_EQ(menuOpenWhenWarned, false) << "the warning came over a menu";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
        if (c.name != std::string_view("a menu opened by a pane itself")) {
            EXPECT_EQ(menusShown, 0) << "a menu opened";
        }
        EXPECT_EQ(nodeCount(), before);
        EXPECT_EQ(document().data()->node(0)->node_id, oldName);
        EXPECT_FALSE(document().isModified());
    }
    emptyProject();
}

// A context menu asked for with a valid name: the name is taken before the
// menu shows, and the menu's Duplicate copies the row under the click.
TEST(RenameBeforeChanges, AContextMenuTakesTheNameFirstAndItsCommandRuns)
{
    ASSERT_NO_FATAL_FAILURE(openSampleProject("context_menu.halvoprj"));
    const int before = nodeCount();
    ASSERT_NO_FATAL_FAILURE(openRename(0, QStringLiteral("XY")));
    std::optional<QString> nameWhenShown;
    MenuWatch watch([&](QMenu& menu) {
        nameWhenShown = rows().rowName(0);
        QTimer::singleShot(0, &menu, [&menu] {
            for (QAction* action : menu.actions())
                if (action->data().toInt() == ui::CNodesList::kDuplicateCommand)
                    action->trigger();
            menu.close();
        });
    });
    const QPoint p = rows().visualRect(rows().model()->index(0, 0)).center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, p, rows().viewport()->mapToGlobal(p));
    QApplication::sendEvent(rows().viewport(), &request);
    settle();
    EXPECT_EQ(nameWhenShown, QStringLiteral("XY"));
    ASSERT_EQ(nodeCount(), before + 1) << "Duplicate did not run";
    EXPECT_EQ(document().data()->node(0)->node_id, QStringLiteral("XY"));
    EXPECT_EQ(document().data()->node(before)->node_id, QStringLiteral("XY"));
    emptyProject();
}

// A menu a pane opens by itself (the chart's, on a right button's release)
// takes a valid name as it shows.
TEST(RenameBeforeChanges, AnyOtherMenuTakesTheNameAsItShows)
{
    ASSERT_NO_FATAL_FAILURE(openSampleProject("other_menu.halvoprj"));
    ASSERT_NO_FATAL_FAILURE(openRename(0, QStringLiteral("XY")));
    std::optional<QString> nameWhenShown;
    // Read while the menu is open (the watch sees the menu's showing before the program does).
    MenuWatch watch([&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&] {
            nameWhenShown = document().data()->node(0)->node_id;
            menu.close();
        });
    });
    QMenu menu(mainFrame().graphicsPane());
    menu.addAction(QStringLiteral("entry"));
    menu.exec(mainFrame().graphicsPane()->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(nameWhenShown, QStringLiteral("XY"));
    EXPECT_EQ(rows().rowName(0), QStringLiteral("XY"));
    EXPECT_TRUE(document().isModified());
    emptyProject();
}

// The editor's own context menu (cut, copy, paste) is part of the rename: it
// opens over the open editor, and the name is not lost.
TEST(RenameBeforeChanges, TheEditorsOwnMenuOpensOverTheRename)
{
    ASSERT_NO_FATAL_FAILURE(openSampleProject("editor_menu.halvoprj"));
    ASSERT_NO_FATAL_FAILURE(openRename(0, QStringLiteral("XY")));
    auto* editor = qobject_cast<QLineEdit*>(rows().indexWidget(rows().model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    std::optional<bool> renamingWhenShown;
    MenuWatch watch([&](QMenu& menu) {
        QTimer::singleShot(0, &menu, [&] {
            renamingWhenShown = rows().indexWidget(rows().model()->index(0, 0)) == editor;
            menu.close();
        });
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor, &request);
    settle();
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(renamingWhenShown, true) << "the rename ended before the editor's menu";
    pane().endRenameForCommand();
    EXPECT_EQ(document().data()->node(0)->node_id, QStringLiteral("XY"));
    emptyProject();
}

}  // namespace
}  // namespace halvo::frame_test
