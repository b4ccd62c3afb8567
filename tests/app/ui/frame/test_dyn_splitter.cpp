// Dragging the splitter bars with the mouse: the panes follow at once, a row
// bar keeps 150 pixels from the top and the bottom, a column bar is free.

#include <gtest/gtest.h>

#include <QTest>

#include "app/ui/frame/dyn_splitter_wnd.h"

namespace halvo::ui::Controls {
namespace {

// Drags bar 1 of the splitter so that its leading edge would land at `target`.
void dragBar(CDynSplitterWnd& splitter, int target)
{
    // Bar 1 is the handle between pane 0 and pane 1. Qt keeps handle 0 hidden, so it is the only
    // bar the user can drag here.
    QSplitterHandle* handle = splitter.handle(1);
    // Pressing at the middle of the handle makes the press land on the handle, whatever the
    // handle's thickness.
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    // The cursor is moved to `target` plus the grip offset, so a handle that follows the cursor
    // has its leading edge at `target`. For example, with grip.y() = 2 and target 300, the cursor
    // goes to y = 302 and the top of the handle to 300.
    const QPoint targetInSplitter = splitter.orientation() == Qt::Vertical
                                        ? QPoint(grip.x(), target + grip.y())
                                        : QPoint(target + grip.x(), grip.y());
    // The event needs handle-local coordinates, and the target is worked out in splitter
    // coordinates.
    const QPoint inHandle = handle->mapFrom(&splitter, targetInSplitter);
    // A move with the button held; QTest::mouseMove sends no buttons.
    QMouseEvent move(QEvent::MouseMove, inHandle, handle->mapToGlobal(inHandle), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent delivers the move synchronously, so the bar has already moved when the call
    // returns.
    QCoreApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inHandle);
}

// Reads the bar's leading edge in splitter coordinates, which is the same quantity `dragBar` aims
// at.
int barPosition(const CDynSplitterWnd& splitter)
{
    const QSplitterHandle* handle = splitter.handle(1);
    return splitter.orientation() == Qt::Vertical ? handle->y() : handle->x();
}

std::unique_ptr<CDynSplitterWnd> twoPaneSplitter(Qt::Orientation orientation, QSize size)
{
    auto splitter = std::make_unique<CDynSplitterWnd>(orientation);
    // Without this, a drag near an edge could collapse a pane to zero instead of stopping.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(new QWidget);
    splitter->addWidget(new QWidget);
    splitter->resize(size);
    splitter->show();
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions that
    // return void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(splitter.get()));
    return splitter;
}

TEST(DynSplitter, RowBarKeepsItsMarginsFromTopAndBottom)
{
    struct Case {
        int height, target, expected;
    };
    // At height 600 a drag to 500 stops at 450 (600 − 150), a drag to 100 stops at 150, and 300 is
    // free. At 200 the margins overlap: a drag to 100 lands at 50 and a drag to 40 lands at 150.
    for (const Case& c : {Case{600, 500, 450}, Case{600, 100, 150}, Case{600, 300, 300}, Case{200, 100, 50},
                          Case{200, 40, 150}}) {
        SCOPED_TRACE(testing::Message() << "H = " << c.height << ", dragged to " << c.target);
        const auto splitter = twoPaneSplitter(Qt::Vertical, QSize(400, c.height));
        // A frame would shift the contents, so this guards the pixel numbers against one.
        ASSERT_EQ(splitter->contentsRect().height(), c.height);
        dragBar(*splitter, c.target);
        EXPECT_EQ(barPosition(*splitter), c.expected);
    }
}

TEST(DynSplitter, ColumnBarIsNotHeldByTheMargins)
{
    const auto splitter = twoPaneSplitter(Qt::Horizontal, QSize(600, 400));
    // Each drag starts where the previous one left the bar. 40 and 560 both lie within 150 pixels
    // of an edge and still land exactly.
    for (int target : {40, 560, 300}) {
        dragBar(*splitter, target);
        EXPECT_EQ(barPosition(*splitter), target);
    }
}

TEST(DynSplitter, PanesFollowTheBarBeforeTheButtonIsReleased)
{
    const auto splitter = twoPaneSplitter(Qt::Vertical, QSize(400, 600));
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    const QPoint inHandle = handle->mapFrom(splitter.get(), QPoint(grip.x(), 250 + grip.y()));
    QMouseEvent move(QEvent::MouseMove, inHandle, handle->mapToGlobal(inHandle), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // The button is not released before the check, so pane 0 must be resized during the drag and
    // not only on release.
    QCoreApplication::sendEvent(handle, &move);
    // With the bar's top at 250, the pane above it is 250 pixels tall.
    EXPECT_EQ(splitter->widget(0)->height(), 250);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inHandle);
}

}  // namespace
}  // namespace halvo::ui::Controls
