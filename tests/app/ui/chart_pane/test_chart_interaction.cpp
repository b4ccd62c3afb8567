// The chart under the mouse: value tips, hover and legend drag, the context
// menus and their commands, and the double click that opens the line settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "app/core/c_locale_numbers.h"
#include "app/core/halvo_doc.h"
#include "app/core/string_resources.h"
#include "app/ui/chart_pane/chart_context_menus.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/chart_pane/graphics_form.h"
#include "app/ui/chart_pane/line_style_dialog.h"
#include "tests/app/ui/chart/chart_fixtures.h"
#include "tests/app/ui/dialog_waits.h"

namespace halvo::ui {
namespace {

using Controls::CGraphicCtrl;

// A node list pane that records the panes' calls.
class RecordingNodeList : public core::INodeListView {
public:
    void refresh() override {}
    void update() override {}
    void updateCheckStates() override { ++checkStateUpdates; }
    int checkStateUpdates = 0;
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(p), QPointF(widget->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QAction* actionOf(QMenu* menu, int command)
{
    for (QAction* action : menu->actions())
        if (action->data().toInt() == command)
            return action;
    return nullptr;
}

class ChartInteractionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::setInterfaceLanguage(core::InterfaceLanguage::English);
        nodes = std::make_shared<core::CNodes>();
        first = chart::test::makeNode(QStringLiteral("N1"), {{0.0, 0.0}, {5.0, 7.0}, {10.0, 3.0}});
        nodes->push_back(first);
        document.setData(nodes);
        document.addView(&nodeList);
        form.resize(820, 640);
        form.show();
        chart = form.chart();
    }
    void TearDown() override
    {
        document.removeView(&nodeList);
        core::setInterfaceLanguage(core::InterfaceLanguage::English);
    }

    // The screen position of point `index` of the node as last drawn.
    QPoint screenOf(const core::CNode& node, int index) const
    {
        for (const auto& entry : chart->layout().points.points())
            if (entry.uid == node.uid && entry.index == index)
                return entry.point;
        ADD_FAILURE() << "point not drawn";
        return {};
    }
    void moveTo(QPoint p) { sendMouse(chart, QEvent::MouseMove, p); }
    // Right click at p; `onMenu` runs on the open menu (which it must close).
    void rightClick(QPoint p, std::function<void(QMenu*)> onMenu)
    {
        const test::AnswerWhenOpen<QMenu> menu("the context menu", [&](QMenu& open) { onMenu(&open); });
        sendMouse(chart, QEvent::MouseButtonRelease, p, Qt::RightButton);
    }
    void choose(QPoint p, int command)
    {
        rightClick(p, [command](QMenu* menu) {
            QAction* action = actionOf(menu, command);
            ASSERT_NE(action, nullptr);
            menu->setActiveAction(action);
            action->trigger();
            menu->close();
        });
    }

    core::CHalvoDoc document;
    std::shared_ptr<core::CNodes> nodes;
    std::shared_ptr<core::CNode> first;
    RecordingNodeList nodeList;
    CGraphicsForm form{nullptr, &document};
    CGraphicCtrl* chart = nullptr;
};

TEST_F(ChartInteractionTest, PointTipShowsTheNodeAndItsStoredValues)
{
    moveTo(screenOf(*first, 1) + QPoint(2, -3));
    ASSERT_NE(chart->tooltipWindow(), nullptr);
    EXPECT_EQ(chart->tooltipWindow()->title(), QStringLiteral("N1 (BC_UNLIM)"));
    EXPECT_EQ(chart->tooltipWindow()->text(), QStringLiteral("X: 5\r\nY: 7"));
    EXPECT_TRUE(chart->tooltipWindow()->isVisible());
    EXPECT_TRUE(chart->tooltipWindow()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(chart->tooltipWindow()->windowFlags() & Qt::ToolTip);

    // An empty spot removes the tip.
    moveTo({chart->width() / 2, 5});
    EXPECT_EQ(chart->tooltipWindow(), nullptr);
}

TEST_F(ChartInteractionTest, CurveTipInterpolatesAndIsKeptOverAPointAndOnLeaving)
{
    // A horizontal segment: 4 pixels along it from its first point, 2 beside it.
    const auto flat = chart::test::makeNode(QStringLiteral("F2"), {{1.0, 5.0}, {9.0, 5.0}});
    nodes->push_back(flat);
    form.refresh();
    const QPoint a = screenOf(*flat, 0);
    const QPoint b = screenOf(*flat, 1);
    const QPoint pointer = a + QPoint(4, 2);
    moveTo(pointer);
    ASSERT_NE(chart->tooltipWindow(), nullptr);
    const double t = std::sqrt(16.0 + 4.0) / ((b.x() - a.x()) / 8.0);
    EXPECT_EQ(chart->tooltipWindow()->title(), QStringLiteral("F2 (BC_UNLIM)"));
    EXPECT_EQ(chart->tooltipWindow()->text(),
              QString::fromStdString(core::formatC("X: %g\r\nY: %g", 1.0 + t, 5.0)));

    // Over a point the curve tip stays as it is.
    const QString curveText = chart->tooltipWindow()->text();
    moveTo(a);
    ASSERT_NE(chart->tooltipWindow(), nullptr);
    EXPECT_EQ(chart->tooltipWindow()->text(), curveText);

    // Leaving the chart keeps the tip and clears the legend's selection.
    const chart::RectL legend = chart->legend().region();
    moveTo({legend.l + 5, legend.t + 5});
    EXPECT_TRUE(chart->legend().isSelect());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_NE(chart->tooltipWindow(), nullptr);
    EXPECT_FALSE(chart->legend().isSelect());
}

TEST_F(ChartInteractionTest, TipOfANodeGoneSinceTheLastRenderIsNotShown)
{
    const QPoint p = screenOf(*first, 1);
    first->setCheck(false);  // not yet told to the chart
    moveTo(p);
    EXPECT_EQ(chart->tooltipWindow(), nullptr);
    first->setCheck(true);
    first->graphicData(0).points.resize(1);
    moveTo(p);
    EXPECT_EQ(chart->tooltipWindow(), nullptr);
}

// The tip describes one curve: it goes as soon as that curve is no longer
// shown, and when a dialog or menu opens over the chart; a change elsewhere keeps it.
TEST_F(ChartInteractionTest, TheTipGoesWithItsCurveAndWhenAWindowOpensOverTheChart)
{
    const auto other = chart::test::makeNode(QStringLiteral("N2"), {{0.0, 1.0}, {2.0, 1.5}});
    first->graphicData(1).points = {{0.0, 0.0}, {5.0, 7.0}, {10.0, 3.0}};  // drawn on the next tab too
    nodes->push_back(other);
    form.refresh();
    const QPoint overPoint = screenOf(*first, 1);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool tipStays;
    };
    const Case cases[] = {
        {"a redraw with the curve still there", [&] { form.refresh(); }, true},
        {"another node unticked", [&] { other->setCheck(false); document.changeItemState(-1); }, true},
        {"another tab", [&] { form.tabs()->setCurrentIndex(1); }, false},
        {"its node unticked in the list", [&] { first->setCheck(false); document.changeItemState(-1); }, false},
        {"its node removed", [&] { nodes->removeItem(0); document.changeItemState(-1); }, false},
        {"Hide line", [&] { choose(overPoint, ID_HIDE_LINE); }, false},
        {"a curve menu", [&] { rightClick(overPoint, [](QMenu* menu) { menu->close(); }); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nodes = std::make_shared<core::CNodes>();
        first->setCheck(true);
        other->setCheck(true);
        nodes->push_back(first);
        nodes->push_back(other);
        document.setData(nodes);
        form.tabs()->setCurrentIndex(0);
        form.refresh();
        moveTo(overPoint);
        ASSERT_NE(chart->tooltipWindow(), nullptr);
        c.change();
        EXPECT_EQ(chart->tooltipWindow() != nullptr, c.tipStays);
    }
}

TEST_F(ChartInteractionTest, TheTipIsGoneWhileTheLineSettingsOfADoubleClickAreOpen)
{
    moveTo(screenOf(*first, 1));
    ASSERT_NE(chart->tooltipWindow(), nullptr);
    bool tipOverDialog = true;
    test::AnswerWhenOpen<CLineStyleSettingDialog> settings("the Line Settings dialog",
                                                           [&](CLineStyleSettingDialog& dialog) {
                                                               tipOverDialog = chart->tooltipWindow() != nullptr;
                                                               dialog.reject();
                                                           });
    sendMouse(chart, QEvent::MouseButtonDblClick, screenOf(*first, 1), Qt::LeftButton);
    EXPECT_TRUE(settings.wait());
    EXPECT_FALSE(tipOverDialog);
}

TEST_F(ChartInteractionTest, TheTipGoesWhenAnotherWindowBecomesActive)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    moveTo(screenOf(*first, 1));
    ASSERT_NE(chart->tooltipWindow(), nullptr);
    QDialog dialog;  // a message box or dialog of another part of the program
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(chart->tooltipWindow(), nullptr);
}

TEST_F(ChartInteractionTest, HoveredTitleTurnsBlueAndTheLegendCanBeDragged)
{
    const chart::RectL title = chart->primaryTitle().rect();
    moveTo({(title.l + title.r) / 2, (title.t + title.b) / 2});
    EXPECT_TRUE(chart->primaryTitle().isHover());

    const chart::RectL legend = chart->legend().region();
    const QPoint grip(legend.l + 5, legend.t + 5);
    sendMouse(chart, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseMove, grip + QPoint(40, 30), Qt::LeftButton);
    sendMouse(chart, QEvent::MouseMove, grip + QPoint(60, 50), Qt::LeftButton);
    sendMouse(chart, QEvent::MouseButtonRelease, grip + QPoint(60, 50), Qt::LeftButton);
    EXPECT_EQ(chart->legend().offset(), QPoint(60, 50));
    moveTo(grip + QPoint(100, 100));
    EXPECT_EQ(chart->legend().offset(), QPoint(60, 50));
    EXPECT_EQ(chart->image().pixel(legend.l + 60, legend.t + 50 + 10), qRgb(0, 0, 0));
    EXPECT_EQ(chart->image().pixel(legend.l, legend.t + 10), qRgb(255, 255, 255));
}

TEST_F(ChartInteractionTest, AxisMenuIsCheckedByItsFlagAndTogglesIt)
{
    const chart::RectL vertical = chart->layout().verticalAxisZone;
    const QPoint inVertical((vertical.l + vertical.r) / 2, (vertical.t + vertical.b) / 2);
    for (bool logarithmic : {false, true}) {
        chart->setLogarithmic(false, logarithmic);
        document.setModifiedFlag(false);
        bool checked = !logarithmic;
        QString text;
        rightClick(inVertical, [&](QMenu* menu) {
            ASSERT_EQ(menu->actions().size(), 1);
            checked = menu->actions().front()->isChecked();
            text = menu->actions().front()->text();
            menu->actions().front()->trigger();
            menu->close();
        });
        EXPECT_EQ(checked, logarithmic);
        EXPECT_EQ(text, QStringLiteral("Logarithmic scale"));
        EXPECT_EQ(chart->logarithmicY(), !logarithmic);
        EXPECT_FALSE(chart->logarithmicX());
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(chart->contextMenuParam(), nullptr);
    }

    const chart::RectL horizontal = chart->layout().horizontalAxisZone;
    choose({(horizontal.l + horizontal.r) / 2, horizontal.b - 3}, ID_LOGARITHMIC_AXIS);
    EXPECT_TRUE(chart->logarithmicX());
}

TEST_F(ChartInteractionTest, CurveMenuInBothLanguages)
{
    for (auto language : {core::InterfaceLanguage::English, core::InterfaceLanguage::Russian}) {
        core::setInterfaceLanguage(language);
        QStringList texts;
        rightClick(screenOf(*first, 1), [&](QMenu* menu) {
            for (QAction* action : menu->actions())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        });
        if (language == core::InterfaceLanguage::English)
            EXPECT_EQ(texts, (QStringList{"Duplicate", "-", "Copy digit", "Hide line", "-", "Customize..."}));
        else
            EXPECT_EQ(texts, (QStringList{QStringLiteral("Дубликат"), "-", QStringLiteral("Копировать оцифровку"),
                                          QStringLiteral("Скрыть"), "-", QStringLiteral("Настроить...")}));
    }
    // An empty spot opens no menu and leaves no parameter.
    {
        const test::RefuseWhenOpen<QMenu> noMenu("a context menu on an empty spot");
        sendMouse(chart, QEvent::MouseButtonRelease, {chart->width() / 2, 5}, Qt::RightButton);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(chart->contextMenuParam(), nullptr);
}

TEST_F(ChartInteractionTest, HideUnchecksTheNodeAndLeavesTheEmptyPlot)
{
    document.setModifiedFlag(false);
    choose(screenOf(*first, 1), ID_HIDE_LINE);
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(nodeList.checkStateUpdates, 1);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(chart->layout().points.empty());
    EXPECT_TRUE(chart->layout().legendRegion.isEmpty());
    EXPECT_FALSE(chart->layout().verticalAxisZone.isEmpty());  // axes and grid remain
}

TEST_F(ChartInteractionTest, DuplicateAddsANodeWithANewIdentity)
{
    document.setModifiedFlag(false);
    choose(screenOf(*first, 1), ID_ADD_DUPLICATE_GRAPHIC);
    ASSERT_EQ(nodes->size(), 2);
    const auto copy = nodes->node(1);
    EXPECT_NE(copy->uid, first->uid);
    EXPECT_EQ(copy->node_id, first->node_id);
    EXPECT_TRUE(copy->graphicData(0).points.empty());
    EXPECT_EQ(nodeList.checkStateUpdates, 1);
    EXPECT_TRUE(document.isModified());
}

TEST_F(ChartInteractionTest, CopyDigitPutsTheStoredValuesOnTheClipboard)
{
    first->graphicData(0).points = {{0.0, 0.0}, {0.5, 1.25}};
    form.refresh();
    choose(screenOf(*first, 1), ID_COPY_LINE_POINTS);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0.000000\t0.000000\r\n0.500000\t1.250000\r\n"));

    // Logarithmic axes change where the points stand, not the numbers copied.
    chart->setLogarithmic(true, true);
    choose(screenOf(*first, 1), ID_COPY_LINE_POINTS);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0.000000\t0.000000\r\n0.500000\t1.250000\r\n"));
}

TEST_F(ChartInteractionTest, DoubleClickOpensTheLineSettingsOnceAfterTheClick)
{
    bool clickHandled = false;
    bool openedAfterTheClick = false;
    document.setModifiedFlag(false);
    {
        const test::AnswerWhenOpen<CLineStyleSettingDialog> settings(
            "the Line Settings dialog", [&](CLineStyleSettingDialog& dialog) {
                openedAfterTheClick = clickHandled;
                dialog.reject();
            });
        sendMouse(chart, QEvent::MouseButtonDblClick, screenOf(*first, 1), Qt::LeftButton);
        clickHandled = true;
        ASSERT_NE(chart->contextMenuParam(), nullptr);
        EXPECT_EQ(chart->contextMenuParam()->kind, CGraphicCtrl::ContextMenuParam::Curve);
        EXPECT_EQ(chart->contextMenuParam()->uid, first->uid);
    }
    {
        const test::RefuseWhenOpen<CLineStyleSettingDialog> again("a second Line Settings dialog");
        QTest::qWait(200);
    }
    EXPECT_TRUE(openedAfterTheClick);
    EXPECT_EQ(chart->contextMenuParam(), nullptr);
    // Cancel changes nothing.
    EXPECT_FALSE(document.isModified());
}

TEST_F(ChartInteractionTest, CopyDigitOfANodeGoneMeanwhilePutsAnEmptyText)
{
    const QPoint p = screenOf(*first, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    rightClick(p, [&](QMenu* menu) {
        nodes->removeItem(0);  // gone while the menu is open
        actionOf(menu, ID_COPY_LINE_POINTS)->trigger();
        menu->close();
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_EQ(chart->contextMenuParam(), nullptr);

    // Without a curve chosen the command does nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    chart->OnCopyLinePointsToClipboar();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

}  // namespace
}  // namespace halvo::ui
