#pragma once
// Opens the help pages in the user's browser, in the interface language.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace halvo::ui {

using HelpUrlOpener = std::function<bool(const QUrl&)>;

// Replaces the opener (QDesktopServices::openUrl); an empty one restores it.
void setHelpUrlOpener(HelpUrlOpener opener);

using HelpLanguageSource = std::function<QString()>;

// Where the opener reads the interface language tag; the application object
// installs it. Without one the pages of the default language open.
void setHelpLanguageSource(HelpLanguageSource source);

// Opens the help page of the context (0 the start page, 319 the node input)
// beside the program; silent when nothing can be opened. An open menu of
// the window is closed first.
void DDEHtmlHelp(QWidget* window, unsigned context);

}  // namespace halvo::ui
