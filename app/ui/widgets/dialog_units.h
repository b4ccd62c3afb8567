#pragma once
// Dialog layouts measured in dialog units: a quarter of the dialog font's
// average character width across, an eighth of its height down.

#include <QFont>
#include <QRect>

namespace halvo::ui {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

    // The font of the program's dialogs ("MS Shell Dlg" 8 of the original layouts).
    static QFont dialogFont();

private:
    double m_unitX;
    double m_unitY;
};

}  // namespace halvo::ui
