#pragma once
// The main menu as data: the four menus, their entries in order (a command
// id, a separator, the language submenu or the recent-file place) and each
// entry's English and Russian text, with the mnemonic and, after a tab, the
// shortcut text.

#include <QString>
#include <span>

#include "app/core/string_resources.h"

namespace halvo::ui {

struct MenuEntry {
    enum class Kind { Command, Separator, LanguageSubmenu, RecentFiles };
    Kind kind;
    unsigned id;  // the command id; 0 for the other kinds
};

struct MenuDefinition {
    const char* english;
    const char* russian;
    std::span<const MenuEntry> entries;
};

// File, Edit, View, Help.
std::span<const MenuDefinition> mainMenus();

// The menu text of a command (also of 57616, the recent-file place when the
// list is empty); "" for an id the menu does not have.
QString menuCommandText(unsigned id, core::InterfaceLanguage language);
// The text of the language submenu.
QString languageSubmenuText(core::InterfaceLanguage language);
QString menuTitle(const MenuDefinition& menu, core::InterfaceLanguage language);

// The resource path of the entry's 18 x 18 icon, or "" for an entry without one.
QString menuIconPath(unsigned id);
QString languageSubmenuIconPath();

}  // namespace halvo::ui
