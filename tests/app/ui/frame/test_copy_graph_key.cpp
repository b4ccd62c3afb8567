// Ctrl+C and Ctrl+Insert copy the chart unless the focus is inside a widget
// that copies its own contents; the key always reaches the focus widget. In
// the started program one press copies the chart once, wherever it is pressed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/core/halvo_doc.h"
#include "app/core/halvo_view.h"
#include "app/core/node.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/frame/copy_graph_key_filter.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/tables/table_ctrl.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::ui {
namespace {

class KeySpy : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

TEST(CopyGraphKey, CopiesOnceAndPassesTheKeyOnOutsideDialogEx)
{
    int copies = 0;
    CopyGraphKeyFilter filter([&copies] { ++copies; });
    qApp->installEventFilter(&filter);

    QWidget window;
    auto* plain = new QLineEdit(&window);
    auto* table = new QWidget(&window);
    table->setProperty(kDialogExProperty, true);
    auto* inTable = new QLineEdit(table);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(plain);
    layout->addWidget(table);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int copies;
    };
    for (const Case& c : {Case{plain, Qt::Key_C, Qt::ControlModifier, 1}, Case{plain, Qt::Key_Insert, Qt::ControlModifier, 1},
                          Case{plain, Qt::Key_C, Qt::NoModifier, 0}, Case{inTable, Qt::Key_C, Qt::ControlModifier, 0},
                          Case{inTable, Qt::Key_Insert, Qt::ControlModifier, 0}}) {
        c.focus->setFocus();
        KeySpy spy;
        c.focus->installEventFilter(&spy);
        copies = 0;
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(copies, c.copies) << c.key;
        EXPECT_GE(spy.keys, 1) << "the key reaches the focus widget";
    }
    qApp->removeEventFilter(&filter);
}

// Counts the document's requests to copy the chart.
class ChartCopyCounter final : public core::IChartView {
public:
    void refresh() override {}
    void update() override {}
    void copyOrSaveNow() override { ++copies; }
    int copies = 0;
};

TEST(CopyGraphKey, TheProgramCopiesTheChartOncePerPress)
{
    // A project with a checked node: the chart can be copied.
    frame_test::emptyProject();
    auto node = std::make_shared<core::CNode>();
    node->setCheck(true);
    frame_test::document().insertItem(node);
    frame_test::document().refreshAllViews();
    CMainFrame& frame = frame_test::mainFrame();
    ChartCopyCounter counter;
    frame_test::document().addView(&counter);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    auto* chart = frame.graphicsPane()->findChild<Controls::CGraphicCtrl*>();
    auto* nodes = frame.nodeListPane()->findChild<Controls::CListCtrlEx*>();
    Controls::CTableCtrl* table = nullptr;
    for (auto* candidate : frame.tablesPane()->findChildren<Controls::CTableCtrl*>())
        if (candidate->isVisible())
            table = candidate;
    ASSERT_TRUE(chart && nodes && table);
    struct Case {
        const char* where;
        QWidget* focus;
        int copies;
    };
    for (const Case& c : {Case{"node list", nodes, 1}, Case{"chart", chart, 1}, Case{"table", table, 0}}) {
        SCOPED_TRACE(c.where);
        c.focus->setFocus();
        frame_test::settle();
        ASSERT_EQ(QApplication::focusWidget(), c.focus);
        for (Qt::Key key : {Qt::Key_C, Qt::Key_Insert}) {
            counter.copies = 0;
            QTest::keyClick(c.focus, key, Qt::ControlModifier);
            EXPECT_EQ(counter.copies, c.copies) << key;
        }
        // Held down: the repeats of the key copy nothing more.
        counter.copies = 0;
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(), true);
        QApplication::sendEvent(c.focus, &repeat);
        EXPECT_EQ(counter.copies, 0);
    }

    // The chart on the clipboard is the chart pane's own picture.
    chart->setFocus();
    frame_test::settle();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), chart->backupImage());

    // The node input dialog is a plain dialog: the chart is copied and the
    // key still reaches the field, which copies its own text afterwards.
    {
        CNodeParametersDialog dialog(&frame);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("nodeId"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->setText(QStringLiteral("N7"));
        field->selectAll();
        frame_test::settle();
        ASSERT_EQ(QApplication::focusWidget(), field);
        counter.copies = 0;
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(counter.copies, 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("N7"));
    }
    frame_test::document().removeView(&counter);
    frame_test::emptyProject();
}

}  // namespace
}  // namespace halvo::ui
