#pragma once
// The icons of the Add, Remove and Run buttons, drawn for this program.

#include <QIcon>

namespace halvo::ui {

QIcon addIcon();
QIcon removeIcon();
QIcon runIcon();

}  // namespace halvo::ui
