#pragma once
// A button that shows a colour and picks another from a palette popup, or
// from the colour dialog through its "Other..." entry.

#include <QColor>
#include <QToolButton>

namespace halvo::ui::Controls {

class CColorButton : public QToolButton {
    Q_OBJECT

public:
    explicit CColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // Opens the colour dialog, as the popup's last entry does.
    void chooseOtherColor();

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildPalette();
    void pick(const QColor& color);

    QColor m_color = Qt::black;
};

}  // namespace halvo::ui::Controls
