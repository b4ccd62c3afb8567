// Ctrl+C and Ctrl+Insert copy the chart unless the focus is inside a widget
// that copies its own contents; the key always reaches the focus widget.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "app/ui/frame/copy_graph_key_filter.h"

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

}  // namespace
}  // namespace halvo::ui
