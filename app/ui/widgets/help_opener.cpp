#include "app/ui/widgets/help_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QWidget>

#include "app/core/help_location.h"
#include "app/ui/widgets/stored_language.h"

namespace halvo::ui {
namespace {

HelpUrlOpener& opener()
{
    static HelpUrlOpener installed;
    return installed;
}

}  // namespace

void setHelpUrlOpener(HelpUrlOpener newOpener) { opener() = std::move(newOpener); }

void DDEHtmlHelp(QWidget* window, unsigned context)
{
    if (window) {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    }
    const QString language = storedLanguageTag().value_or(QString());
    const QUrl url = QUrl::fromLocalFile(core::helpPagePath(QCoreApplication::applicationDirPath(), language, context));
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

}  // namespace halvo::ui
