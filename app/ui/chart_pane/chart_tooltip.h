#pragma once
// The chart's value tip: a frameless tip window with an information icon, a
// bold title and the text, at most 400 pixels wide; it never takes the focus
// or the mouse.

#include <QWidget>

class QLabel;

namespace halvo::ui {

class CChartTooltip : public QWidget {
    Q_OBJECT

public:
    CChartTooltip();

    // The title and the text ("\r\n" separates its lines).
    void setContent(const QString& title, const QString& text);
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    // Shows the tip with its top left corner near the global position.
    void showAt(QPoint globalPosition);

private:
    QString m_title;
    QString m_text;
    QLabel* m_titleLabel;
    QLabel* m_textLabel;
};

}  // namespace halvo::ui
