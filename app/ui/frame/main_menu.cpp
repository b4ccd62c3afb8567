/*
 * Holds the main menu as constant tables: four menu definitions whose entry arrays give commands,
 * separators, the language submenu and the recent-file place in display order, and a separate text
 * table that maps each command id to its English and Russian text and its icon path. The lookup
 * functions search that text table by id and pick the string for the requested language, so a
 * command placed in a menu but missing from the text table gets an empty text and no icon.
 */
#include "app/ui/frame/main_menu.h"

#include <algorithm>
#include <array>

#include "app/ui/frame/command_ids.h"

namespace halvo::ui {
namespace {

using Kind = MenuEntry::Kind;

constexpr MenuEntry command(unsigned id) { return {Kind::Command, id}; }
constexpr MenuEntry kSeparator{Kind::Separator, 0};

// The single RecentFiles entry marks where the recent-file actions are inserted, between two
// separators; the arrays deduce their size from these initializers.
constexpr std::array kFileEntries{
    command(cmd::kFileNew),     command(cmd::kFileOpen),      command(cmd::kFileSave),
    command(cmd::kFileSaveAs),  command(cmd::kSaveGraphToFile), kSeparator,
    command(cmd::kImportData),  command(cmd::kExportData),    kSeparator,
    command(cmd::kPrint),       command(cmd::kPrintPreview),  command(cmd::kPrintSetup),
    kSeparator,                 MenuEntry{Kind::RecentFiles, 0}, kSeparator,
    command(cmd::kExit),
};
constexpr std::array kEditEntries{command(cmd::kCopyGraph), command(cmd::kCopyTable)};
// The language submenu entry has id 0; its text and icon come from languageSubmenuText and
// languageSubmenuIconPath, not from the command table.
constexpr std::array kViewEntries{MenuEntry{Kind::LanguageSubmenu, 0}, kSeparator, command(cmd::kStatusBar)};
constexpr std::array kHelpEntries{command(cmd::kViewHelp), kSeparator, command(cmd::kAbout)};

constexpr std::array kMenus{
    MenuDefinition{"&File", "&Файл", kFileEntries},
    MenuDefinition{"&Edit", "&Правка", kEditEntries},
    MenuDefinition{"&View", "&Вид", kViewEntries},
    MenuDefinition{"&Help", "По&мощь", kHelpEntries},
};

// One row per command id; ids must not repeat, since findCommand returns the first row that
// matches.
struct CommandText {
    unsigned id;
    const char* english;  // UTF-8
    const char* russian;  // UTF-8
    const char* icon;     // resource path or ""
};

// The tab separates the shown text from the shortcut text; no shortcut is bound here. The two
// language entries have the same text in both languages, so each language is listed under its own
// name.
constexpr std::array kCommandTexts{
    CommandText{cmd::kFileNew, "&New\tCtrl+N", "Созд&ать\tCtrl+N", ""},
    CommandText{cmd::kFileOpen, "&Open...\tCtrl+O", "&Открыть...\tCtrl+O", ":/menu/open.png"},
    CommandText{cmd::kFileSave, "&Save\tCtrl+S", "Со&хранить\tCtrl+S", ""},
    CommandText{cmd::kFileSaveAs, "Save &As...", "Сохранить &как...", ""},
    CommandText{cmd::kSaveGraphToFile, "Export &graphic as image...", "Со&хранить график как изображение...",
                ":/menu/export_graph.png"},
    CommandText{cmd::kImportData, "&Import...", "Импорт...", ""},
    CommandText{cmd::kExportData, "E&xport...", "Экспорт...", ""},
    CommandText{cmd::kPrint, "&Print...\tCtrl+P", "&Печать...\tCtrl+P", ""},
    CommandText{cmd::kPrintPreview, "P&rint preview", "Пред&варительный просмотр", ""},
    CommandText{cmd::kPrintSetup, "Prin&ter settings...", "Нас&тройка печати...", ""},
    CommandText{cmd::kRecentFileFirst, "Recent Files", "Последний файл", ""},
    CommandText{cmd::kExit, "Exit\tAlt+F4", "В&ыход\tAlt+F4", ":/menu/exit.png"},
    CommandText{cmd::kCopyGraph, "&Copy graphics", "&Копировать график", ":/menu/copy_graph.png"},
    CommandText{cmd::kCopyTable, "Copy &table", "Копировать таблицу", ":/menu/copy_table.png"},
    CommandText{cmd::kRussianLanguage, "Русский", "Русский", ""},
    CommandText{cmd::kEnglishLanguage, "English", "English", ""},
    CommandText{cmd::kStatusBar, "&Status Bar", "&Строка состояния", ""},
    CommandText{cmd::kViewHelp, "&View Help\tF1", "&Справка\tF1", ""},
    CommandText{cmd::kAbout, "&About Halvo...", "&О проекте Halvo...", ":/menu/about.png"},
};

// A linear search over the nineteen rows; nullptr for an id that has no row.
const CommandText* findCommand(unsigned id)
{
    const auto it = std::find_if(kCommandTexts.begin(), kCommandTexts.end(),
                                 [id](const CommandText& entry) { return entry.id == id; });
    return it == kCommandTexts.end() ? nullptr : &*it;
}

// Any language other than Russian gets the English text; both strings are decoded as UTF-8.
QString inLanguage(const char* english, const char* russian, core::InterfaceLanguage language)
{
    return QString::fromUtf8(language == core::InterfaceLanguage::Russian ? russian : english);
}

}  // namespace

std::span<const MenuDefinition> mainMenus() { return kMenus; }

QString menuCommandText(unsigned id, core::InterfaceLanguage language)
{
    const CommandText* entry = findCommand(id);
    return entry ? inLanguage(entry->english, entry->russian, language) : QString();
}

QString languageSubmenuText(core::InterfaceLanguage language)
{
    return inLanguage("&Language", "Язык интерфейса", language);
}

QString menuTitle(const MenuDefinition& menu, core::InterfaceLanguage language)
{
    return inLanguage(menu.english, menu.russian, language);
}

QString menuIconPath(unsigned id)
{
    const CommandText* entry = findCommand(id);
    // A missing row and a row whose icon is "" both give an empty string, so callers need only
    // test isEmpty().
    return entry ? QString::fromLatin1(entry->icon) : QString();
}

QString languageSubmenuIconPath() { return QStringLiteral(":/menu/language.png"); }

}  // namespace halvo::ui
