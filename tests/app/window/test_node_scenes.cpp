// The node list after the Run button calculated the sample project and after
// a refused rename, a refused rename ended by a click on a check box and by a
// language switch, a rename open when a second start hands an import over,
// when Alt+F opens File and when a right click asks for the context menu,
// and the node input dialog for a new node and for the sample's limiter node,
// in both interface languages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>
#include <vector>
#include <utility>
#include <functional>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/command_ids.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

std::shared_ptr<core::CNode> sampleNode(const char* name)
{
    const std::shared_ptr<core::CNodes> nodes = application().document()->data();
    for (int i = 0; nodes && i < nodes->size(); ++i)
        if (nodes->node(i)->node_id == QLatin1String(name))
            return nodes->node(i);
    return nullptr;
}

TEST(NodeListScene, RunButtonCalculatedEveryNode)
{
    const std::shared_ptr<core::CNodes> nodes = application().document()->data();
    ASSERT_NE(nodes, nullptr);
    ASSERT_GT(nodes->size(), 0);
    for (int i = 0; i < nodes->size(); ++i)
        EXPECT_GT(nodes->node(i)->thrust.thrust_force, 0.0) << qPrintable(nodes->node(i)->node_id);
    EXPECT_TRUE(nodes->isExistResults());
    EXPECT_TRUE(application().document()->isModified());
    auto* pane = mainFrame().findChild<ui::CNodesList*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->findChild<QProgressBar*>(QStringLiteral("progress"))->isVisible());
}

// A rename the list refuses: while the refusal is shown and afterwards, the
// row shows the name the node kept.
TEST(NodeListScene, RowAfterARefusedRename)
{
    auto* pane = mainFrame().findChild<ui::CNodesList*>();
    ASSERT_NE(pane, nullptr);
    auto* list = pane->findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes"));
    ASSERT_NE(list, nullptr);
    const QString kept = list->rowName(0);
    int refusals = 0;
    ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                      QMessageBox::StandardButtons) {
        ++refusals;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Very long string."))) << qPrintable(text);
        saveScreenArea(*pane, QStringLiteral("node_list_refused_rename_message"));
        return QMessageBox::Ok;
    });
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("TOOLONGNAME"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    restorePrintingMessageBoxes();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(list->rowName(0), kept);
    EXPECT_EQ(application().document()->data()->node(0)->node_id, kept);
    for (const QLineEdit* open : list->viewport()->findChildren<QLineEdit*>())
        EXPECT_FALSE(open->isVisible()) << "an editor still shows " << qPrintable(open->text());
    saveScreenArea(*pane, QStringLiteral("node_list_refused_rename"));
}

// The list of the main window, and F2 on its first row with the text typed in
// the editor (the rename left open).
ui::Controls::CListCtrlEx* openRenameOfTheFirstRow(const QString& text)
{
    auto* list = mainFrame().findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes"));
    mainFrame().activateWindow();
    if (!list || !QTest::qWaitForWindowActive(&mainFrame(), kWindowDeadlineMs))
        return nullptr;
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(0, 0)));
    if (!editor || !QTest::qWaitFor([editor] { return editor->hasFocus(); }, kWindowDeadlineMs))
        return nullptr;
    editor->setText(text);
    return list;
}

// Shows a real modal box for the program's message while `whileShown` runs.
void showModalBox(const QString& text, const std::function<void()>& whileShown)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Halvo"), text, QMessageBox::Ok, &mainFrame());
    box.setWindowModality(Qt::ApplicationModal);
    QTimer::singleShot(0, &box, [&] {
        whileShown();
        box.done(QMessageBox::Ok);
    });
    box.exec();
}

// A click on a check box while a rename holds a name the program refuses, as
// the window system delivers it: the button goes up while the warning would
// be up. The box ticks, and the warning comes once, after the click.
TEST(NodeListScene, ACheckBoxClickThatEndsARefusedRenameTicksTheBox)
{
    ui::Controls::CListCtrlEx* list = openRenameOfTheFirstRow(QStringLiteral("A B"));
    ASSERT_NE(list, nullptr);
    const QString kept = list->rowName(0);
    const bool checkedBefore = list->isRowChecked(1);
    const QRect cell = list->visualRect(list->model()->index(1, 0));
    QWindow* window = mainFrame().windowHandle();
    const QPoint box = list->viewport()->mapTo(&mainFrame(), QPoint(cell.left() + 10, cell.center().y()));
    bool released = false;
    const auto release = [&] {
        if (!std::exchange(released, true))
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, box);
    };
    std::vector<bool> tickedWhenWarned;
    ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                      QMessageBox::StandardButtons) {
        showModalBox(text, [&] {
            release();  // the user lets the button go while the box is up
            tickedWhenWarned.push_back(list->isRowChecked(1) != checkedBefore);
        });
        return QMessageBox::Ok;
    });
    // From the window's event loop, as the window system's events come.
    QEventLoop eventLoop;
    QTimer::singleShot(0, &eventLoop, [&] {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, box);
        release();
        eventLoop.quit();
    });
    eventLoop.exec();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tickedWhenWarned.empty(); }, kWindowDeadlineMs)) << "no warning";
    settle();
    restorePrintingMessageBoxes();
    EXPECT_EQ(tickedWhenWarned, std::vector<bool>{true}) << "one warning, shown after the box ticked";
    EXPECT_EQ(list->isRowChecked(1), !checkedBefore);
    EXPECT_EQ(application().document()->data()->node(1)->isChecked(), !checkedBefore);
    EXPECT_EQ(list->rowName(0), kept);
    // The check mark as it was, for the scenes that follow.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, box);
    settle();
    EXPECT_EQ(list->isRowChecked(1), checkedBefore);
}

// The interface language switched while a rename holds a name the program
// refuses: the warning shows over the whole window in the new language.
TEST(NodeListScene, ARefusedRenameEndedByALanguageSwitchIsWarnedOfOverTheWholeWindow)
{
    ASSERT_NE(openRenameOfTheFirstRow(QStringLiteral("TENCHARS10")), nullptr);
    std::vector<QString> menuTitleWhenWarned;
    ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                      QMessageBox::StandardButtons) {
        showModalBox(text, [&] {
            menuTitleWhenWarned.push_back(mainFrame().menuBar()->actions().value(0)->text());
            saveScreenArea(mainFrame(), QStringLiteral("language_switch_refused_rename_message"));
        });
        return QMessageBox::Ok;
    });
    mainFrame().commandAction(32775)->trigger();  // View > Language > Русский
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuTitleWhenWarned.empty(); }, kWindowDeadlineMs)) << "no warning";
    settle();
    restorePrintingMessageBoxes();
    EXPECT_EQ(menuTitleWhenWarned, std::vector<QString>{QStringLiteral("&Файл")});
    useLanguage(QStringLiteral("en-US"));
}

int nodeCount()
{
    const std::shared_ptr<core::CNodes> nodes = application().document()->data();
    return nodes ? nodes->size() : 0;
}

// Puts the project back as the scene found it: the nodes it appended
// removed, the first node's name and the modified flag as they were.
class ProjectKept {
public:
    ProjectKept()
        : m_count(nodeCount()),
          m_firstName(application().document()->data()->node(0)->node_id),
          m_modified(application().document()->isModified())
    {
    }
    ~ProjectKept()
    {
        core::CHalvoDoc& document = *application().document();
        while (nodeCount() > m_count)
            document.data()->removeItem(nodeCount() - 1);
        document.data()->node(0)->node_id = m_firstName;
        document.refreshAllViews();
        document.setModifiedFlag(m_modified);
        restorePrintingMessageBoxes();
        settle();
    }
    int count() const { return m_count; }
    const QString& firstName() const { return m_firstName; }

private:
    int m_count;
    QString m_firstName;
    bool m_modified;
};

const QString kRefusedName = QStringLiteral("A B");

// A second start of the program with `-i` hands its import over while a
// rename is open: the name is taken first, or a refused one is warned of
// first; the nodes are appended either way.
TEST(NodeListScene, AnImportHandedOverByASecondStartTakesTheNameBeingEditedFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    core::CNodes sample;
    ASSERT_TRUE(sample.load(QStringLiteral(HALVO_SAMPLE_PROJECT)));
    const QString input = folder.filePath(QStringLiteral("b.dat"));
    ASSERT_TRUE(sample.exportToTextFile(input));
    for (const QString& typed : {QStringLiteral("XY"), kRefusedName}) {
        SCOPED_TRACE(typed.toStdString());
        const bool refused = typed == kRefusedName;
        const ProjectKept kept;
        ui::Controls::CListCtrlEx* list = openRenameOfTheFirstRow(typed);
        ASSERT_NE(list, nullptr);
        std::vector<int> countWhenWarned;
        ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                          QMessageBox::StandardButtons) {
            showModalBox(text, [&] { countWhenWarned.push_back(nodeCount()); });
            return QMessageBox::Ok;
        });
        QProcess second;
        second.start(QStringLiteral(HALVO_PROGRAM), {QStringLiteral("-i"), input});
        ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, kWindowDeadlineMs))
            << "the second start did not end";
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return nodeCount() == kept.count() + sample.size(); }, kWindowDeadlineMs))
            << "the nodes were not appended";
        settle();
        const QString expected = refused ? kept.firstName() : typed;
        EXPECT_EQ(application().document()->data()->node(0)->node_id, expected);
        EXPECT_EQ(list->rowName(0), expected);
        EXPECT_EQ(list->indexWidget(list->model()->index(0, 0)), nullptr) << "the rename is still open";
        EXPECT_EQ(countWhenWarned, refused ? std::vector<int>{kept.count()} : std::vector<int>{})
            << "a refused name is warned of once, before the nodes are appended";
    }
}

// Alt+F with a rename open in an unmodified project: File opens with the name
// taken, Save enabled, and S saves the name.
TEST(NodeListScene, AltFThenSSavesTheNameBeingEdited)
{
    const ProjectKept kept;
    core::CHalvoDoc& document = *application().document();
    document.setModifiedFlag(false);
    ASSERT_NE(openRenameOfTheFirstRow(QStringLiteral("XY")), nullptr);
    QMenu* file = mainFrame().menuBar()->actions().value(0)->menu();
    QTest::keyClick(mainFrame().windowHandle(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, kWindowDeadlineMs)) << "File did not open";
    settle();  // the menu as the user reads it
    EXPECT_EQ(application().document()->data()->node(0)->node_id, QStringLiteral("XY"));
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(mainFrame().commandAction(ui::cmd::kFileSave)->isEnabled()) << "Save is greyed";
    QTest::keyClick(file->windowHandle(), Qt::Key_S);
    const bool closed = QTest::qWaitFor([file] { return !file->isVisible(); }, kWindowDeadlineMs);
    if (!closed)
        file->close();  // for the scenes that follow
    ASSERT_TRUE(closed) << "S chose nothing";
    settle();
    EXPECT_FALSE(document.isModified()) << "S saved nothing";
    core::CNodes saved;
    ASSERT_TRUE(saved.load(document.projectPath()));
    EXPECT_EQ(saved.node(0)->node_id, QStringLiteral("XY"));
}

// A right click on another row with a rename open, as the window system
// delivers it: a refused name is warned of with no menu open and no menu
// follows; a valid one is taken before the menu shows, and its Duplicate
// copies the row clicked.
TEST(NodeListScene, ARightClickOnAnotherRowEndsTheRenameBeforeItsMenu)
{
    for (const QString& typed : {kRefusedName, QStringLiteral("XY")}) {
        SCOPED_TRACE(typed.toStdString());
        const bool refused = typed == kRefusedName;
        const ProjectKept kept;
        ui::Controls::CListCtrlEx* list = openRenameOfTheFirstRow(typed);
        ASSERT_NE(list, nullptr);
        const QString clickedName = list->rowName(2);
        QWindow* window = mainFrame().windowHandle();
        const QPoint row = list->viewport()->mapTo(&mainFrame(), list->visualRect(list->model()->index(2, 1)).center());
        bool released = false;
        const auto release = [&] {
            if (!std::exchange(released, true))
                QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, row);
        };
        std::vector<bool> menuOpenWhenWarned;
        ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                          QMessageBox::StandardButtons) {
            showModalBox(text, [&] {
                release();
                menuOpenWhenWarned.push_back(QApplication::activePopupWidget() != nullptr);
            });
            return QMessageBox::Ok;
        });
        std::vector<QString> nameWhenMenuShown;
        // The menu's entry chosen with a click once it is open.
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible())
                return;
            chooser.stop();
            nameWhenMenuShown.push_back(list->rowName(0));
            release();
            for (QAction* entry : menu->actions())
                if (entry->data().toInt() == ui::CNodesList::kDuplicateCommand)
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      menu->actionGeometry(entry).center());
        });
        chooser.start(20);
        QEventLoop eventLoop;
        QTimer::singleShot(0, &eventLoop, [&] {
            QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, row);
            release();
            eventLoop.quit();
        });
        eventLoop.exec();
        const bool over = refused ? QTest::qWaitFor([&] { return !menuOpenWhenWarned.empty(); }, kWindowDeadlineMs)
                                  : QTest::qWaitFor([&] { return nodeCount() == kept.count() + 1; }, kWindowDeadlineMs);
        ASSERT_TRUE(over) << (refused ? "no warning" : "Duplicate did not run");
        settle();
        chooser.stop();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
        if (refused) {
            EXPECT_EQ(menuOpenWhenWarned, std::vector<bool>{false}) << "one warning, with no menu open";
            EXPECT_TRUE(nameWhenMenuShown.empty()) << "a menu opened";
            EXPECT_EQ(nodeCount(), kept.count());
            EXPECT_EQ(list->rowName(0), kept.firstName());
        } else {
            EXPECT_EQ(nameWhenMenuShown, std::vector<QString>{typed}) << "the name is taken before the menu shows";
            EXPECT_TRUE(menuOpenWhenWarned.empty());
            EXPECT_EQ(application().document()->data()->node(kept.count())->node_id, clickedName);
        }
        EXPECT_EQ(application().document()->data()->node(0)->node_id, refused ? kept.firstName() : typed);
    }
}

TEST(NodeDialogScene, NewNodeAndLimiterNodeInBothLanguages)
{
    const std::shared_ptr<core::CNode> limiter = sampleNode("STLIM");
    ASSERT_NE(limiter, nullptr);
    for (const QString& tag : {QStringLiteral("en-US"), QStringLiteral("ru-RU")}) {
        useLanguage(tag);
        {
            ui::CNodeParametersDialog dialog(&mainFrame());
            dialog.show();
            saveScreenshot(dialog, QStringLiteral("node_dialog_new_") + tag);
        }
        {
            ui::CNodeParametersDialog dialog(limiter, &mainFrame());
            dialog.show();
            saveScreenshot(dialog, QStringLiteral("node_dialog_limiter_") + tag);
        }
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
