#pragma once
// The splitter of the main window: the panes follow a dragged bar at once,
// and a row bar between two panes stays at least kRowMargin pixels away from
// the splitter's top and bottom edges (the bottom rule wins in a splitter
// lower than twice that). Column bars move freely.

#include <QSplitter>
#include <QSplitterHandle>

namespace halvo::ui::Controls {

class CDynSplitterWnd : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kRowMargin = 150;

    explicit CDynSplitterWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Where a row bar dragged to y is placed in a splitter of height h.
    static int clampedRowPosition(int y, int height);

protected:
    QSplitterHandle* createHandle() override;
};

class CDynSplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    CDynSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_pressOffset = 0;
};

}  // namespace halvo::ui::Controls
