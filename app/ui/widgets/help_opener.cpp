#include "app/ui/widgets/help_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QWidget>

#include "app/core/help_location.h"
#include "app/core/string_resources.h"
#include "app/ui/widgets/message_box.h"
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
    const QString page = core::helpPagePath(QCoreApplication::applicationDirPath(), language, context);
    const QUrl url = QUrl::fromLocalFile(page);
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    // Without a browser the user is told where the page is, so it can be opened by hand.
    if (!opened)
        Helper::MessageBox(window, core::formatResString(core::stringid::kHelpNotOpened, QDir::toNativeSeparators(page)),
                           core::LoadResString(core::stringid::kApplicationTitle), QMessageBox::Information);
}

}  // namespace halvo::ui
