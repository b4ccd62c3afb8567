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

// Opens the help page of the context (0 the start page, 319 the node input)
// beside the program, in the stored interface language (the default
// language without an application object); silent when nothing can be opened. An open menu of
// the window is closed first.
void DDEHtmlHelp(QWidget* window, unsigned context);

}  // namespace halvo::ui
