// The node list after the Run button calculated the sample project and after
// a refused rename, a refused rename ended by a click on a check box and by a
// language switch, and the node input dialog for a new node and for the
// sample's limiter node, in both interface languages.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <vector>
#include <utility>
#include <functional>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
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
