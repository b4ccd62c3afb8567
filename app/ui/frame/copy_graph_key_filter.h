#pragma once
// Ctrl+C and Ctrl+Insert copy the chart from anywhere in the program, except
// inside a widget that copies its own contents (the focus widget or one of
// its ancestors has the property "halvoDialogEx": the tables pane, the
// listing dialog). The application object installs the one filter; the key
// itself always goes on to the focus widget.

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace halvo::ui {

inline constexpr char kDialogExProperty[] = "halvoDialogEx";

class CopyGraphKeyFilter : public QObject {
    Q_OBJECT
public:
    // `copyGraph` runs once for each such key.
    explicit CopyGraphKeyFilter(std::function<void()> copyGraph, QObject* parent = nullptr);

    // True for a key press of Ctrl+C or Ctrl+Insert (not its repeats while held).
    static bool isCopyGraphKey(const QKeyEvent& event);
    // True when the widget or one of its ancestors copies its own contents.
    static bool isInsideDialogEx(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_copyGraph;
};

}  // namespace halvo::ui
