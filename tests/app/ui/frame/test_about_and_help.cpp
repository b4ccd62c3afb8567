// The About box and the command-line help in both languages.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/core/string_resources.h"
#include "app/ui/frame/about_dlg.h"
#include "app/ui/frame/help_dlg.h"
#include "app/ui/widgets/link_ctrl_ex.h"

namespace halvo::ui {
namespace {

QString labelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutBox, TextsInBothLanguages)
{
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    {
        const CAboutDlg about;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("О проекте Halvo"));
        EXPECT_EQ(labelText(about, "version"), QStringLiteral("версия 2.0.22.0516"));
        EXPECT_TRUE(labelText(about, "description").startsWith(QStringLiteral("     Программа расчёта реактивных усилий")));
        EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("ok"))->text(), QStringLiteral("ОК"));
    }
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
    const CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Halvo"));
    EXPECT_EQ(labelText(about, "version"), QStringLiteral("version 2.0.22.0516"));
    EXPECT_TRUE(labelText(about, "description").endsWith(QStringLiteral("emergency rupture of the pipeline")));
    EXPECT_TRUE(about.link()->address().isValid());
    EXPECT_FALSE(about.link()->toolTip().isEmpty());
    EXPECT_FALSE(about.link()->toolTip().contains(about.link()->address().toString()));
}

TEST(HelpDialog, StaticsKeepTheirRunsOfBlanks)
{
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
    {
        const CHelpDlg help;
        EXPECT_EQ(labelText(help, "static2"), QStringLiteral("-h or --help This argument is used to call this help form."));
        EXPECT_TRUE(labelText(help, "static5").startsWith(QString(25, u' ') + QStringLiteral("importing")));
        EXPECT_TRUE(labelText(help, "static6").contains(QStringLiteral("--language")));
    }
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    const CHelpDlg help;
    EXPECT_EQ(labelText(help, "static2"),
              QStringLiteral("-h или --help Данный аргумент используется для вызова данной") + QString(24, u' ')
                  + QStringLiteral("справочной формы."));
    EXPECT_TRUE(labelText(help, "static7").contains(QStringLiteral("ru-RU")));
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
}

}  // namespace
}  // namespace halvo::ui
