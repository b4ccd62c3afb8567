#pragma once
// Texts of the program's own windows (labels, buttons, menus) that have no
// string resource id: the English or the Russian one, by the interface language.

#include <QString>

#include "app/core/string_resources.h"

namespace halvo::ui {

inline QString uiText(const char* english, const char* russian)
{
    return QString::fromUtf8(core::interfaceLanguage() == core::InterfaceLanguage::Russian ? russian : english);
}

}  // namespace halvo::ui
