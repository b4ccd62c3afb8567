#pragma once
// The chart's two context menus in the current interface language: 326 for
// a curve and 327 for an axis.

#include <QMenu>

namespace halvo::ui {

// Command ids of the menus' items.
enum ChartCommand : int {
    ID_LINE_PARAMETERS_SETTING = 32779,
    ID_COPY_LINE_POINTS = 32780,
    ID_HIDE_LINE = 32781,
    ID_LOGARITHMIC_AXIS = 32782,
    ID_ADD_DUPLICATE_GRAPHIC = 32785,
};

// "Duplicate", "Copy digit", "Hide line", "Customize..." with separators;
// each action carries its command id as data.
QMenu* createCurveMenu(QWidget* parent);
// "Logarithmic scale", checkable, checked as given.
QMenu* createAxisMenu(QWidget* parent, bool logarithmic);

}  // namespace halvo::ui
