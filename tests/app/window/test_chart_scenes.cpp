// The chart pane after the run of the sample project: each of the five curve
// kinds, a curve's value tip, the curve menu and the Line Settings dialog,
// in both interface languages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>
#include <optional>

#include "app/core/halvo_doc.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/chart_pane/graphics_form.h"
#include "app/ui/chart_pane/line_style_dialog.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

// Each tag is passed to useLanguage and also becomes part of the screenshot names.
const QString kLanguages[] = {QStringLiteral("en-US"), QStringLiteral("ru-RU")};

ui::CGraphicsForm& graphicsForm()
{
    auto* form = qobject_cast<ui::CGraphicsForm*>(mainFrame().graphicsPane());
    EXPECT_NE(form, nullptr);
    return *form;
}

// The middle of the first drawn segment of the chart, if there is one.
std::optional<QPoint> firstSegmentMiddle(const ui::Controls::CGraphicCtrl& chart)
{
    // The init takes begin as first and moves second past it, unless the list is empty. The loop
    // returns the midpoint of the first pair of consecutive points from the same curve (equal uid)
    // that are more than 20 pixels apart in Manhattan length, so the point lies well inside a
    // drawn segment.
    const auto& points = chart.layout().points.points();
    for (auto second = points.begin(), first = second == points.end() ? second : second++; second != points.end();
         first = second++)
        if (first->uid == second->uid && (first->point - second->point).manhattanLength() > 20)
            return (first->point + second->point) / 2;
    return std::nullopt;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint p, Qt::MouseButton button)
{
    // A release carries no held buttons, while the other events carry the given button. sendEvent
    // delivers the event synchronously.
    QMouseEvent event(type, QPointF(p), QPointF(widget->mapToGlobal(p)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(ChartScenes, EveryCurveKindInBothLanguages)
{
    ui::CGraphicsForm& form = graphicsForm();
    for (const QString& tag : kLanguages) {
        useLanguage(tag);
        // The five tabs of the chart pane, one per curve kind; k also becomes part of the
        // screenshot name.
        for (int k = 0; k < 5; ++k) {
            form.tabs()->setCurrentIndex(k);
            saveScreenshot(form, QStringLiteral("chart_%1_%2").arg(k).arg(tag));
        }
    }
    // The first tab and English are restored for the tests that follow.
    form.tabs()->setCurrentIndex(0);
    useLanguage(QStringLiteral("en-US"));
}

TEST(ChartScenes, CurveTipMenuAndLineSettings)
{
    ui::CGraphicsForm& form = graphicsForm();
    ui::Controls::CGraphicCtrl& chart = *form.chart();
    form.tabs()->setCurrentIndex(1);
    // Lets the chart lay out the tab's curves before their points are read.
    settle();
    const std::optional<QPoint> onCurve = firstSegmentMiddle(chart);
    ASSERT_TRUE(onCurve) << "no curve drawn";
    const auto nodes = mainFrame().document().data()->checkedNodes();
    ASSERT_FALSE(nodes.empty());
    for (const QString& tag : kLanguages) {
        useLanguage(tag);
        // One pixel below the segment's midpoint is enough to bring up the value tip. The next
        // move, to the top edge, leaves the curve.
        sendMouse(&chart, QEvent::MouseMove, *onCurve + QPoint(0, 1), Qt::NoButton);
        ASSERT_NE(chart.tooltipWindow(), nullptr);
        saveScreenshot(*chart.tooltipWindow(), QStringLiteral("chart_tooltip_") + tag);
        sendMouse(&chart, QEvent::MouseMove, {chart.width() / 2, 3}, Qt::NoButton);

        // Armed before the right-button release that brings up the curve menu. If a popup is
        // active when the timer fires, it is saved and closed.
        QTimer::singleShot(100, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                saveScreenshot(*menu, QStringLiteral("chart_menu_326_") + tag);
                menu->close();
            }
        });
        sendMouse(&chart, QEvent::MouseButtonRelease, *onCurve, Qt::RightButton);

        // The dialog is opened for the first checked node, and rejected after its screenshot.
        ui::CLineStyleSettingDialog dialog(nodes.front(), &mainFrame());
        dialog.show();
        saveScreenshot(dialog, QStringLiteral("line_settings_") + tag);
        dialog.reject();
    }
    form.tabs()->setCurrentIndex(0);
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
