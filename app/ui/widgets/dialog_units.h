#pragma once
// The program's dialogs give their controls' places and sizes in dialog
// units, so that a layout keeps its proportions with the dialog font: one
// unit across is a quarter of the font's average character width, one unit
// down an eighth of its height.

#include <QFont>
#include <QRect>

namespace halvo::ui {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

    // The font of the program's dialogs, in which their layouts are measured: Arial 8.
    static QFont dialogFont();

private:
    double m_unitX;
    double m_unitY;
};

}  // namespace halvo::ui
