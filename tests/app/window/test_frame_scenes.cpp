// The File and View menus open in both languages, and the About box.

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "app/ui/frame/about_dlg.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

TEST(FrameScenes, MenusAndAboutBox)
{
    for (const QString& tag : {QStringLiteral("en-US"), QStringLiteral("ru-RU")}) {
        useLanguage(tag);
        const QList<QAction*> menus = mainFrame().menuBar()->actions();
        // Menu bar entries 0 and 2 are taken as File and View in the screenshot names.
        for (int index : {0, 2}) {
            QMenu* menu = menus[index]->menu();
            // Each menu is popped up at the window's top-left corner, saved and hidden again, and
            // then the About box is shown and saved.
            menu->popup(mainFrame().mapToGlobal(QPoint(0, 0)));
            saveScreenshot(*menu, QStringLiteral("menu_%1_%2").arg(index == 0 ? "file" : "view", tag));
            menu->hide();
        }
        ui::CAboutDlg about(&mainFrame());
        about.show();
        saveScreenshot(about, QStringLiteral("about_") + tag);
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
