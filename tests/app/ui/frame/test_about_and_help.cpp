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

// Finds a label child by its object name and returns its text, or the marker "<missing>" when
// there is no such label, so an absent label fails the comparison with a readable value instead of
// a null dereference.
QString labelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutBox, TextsInBothLanguages)
{
    // The language is set before the dialog is built, because the texts are checked right after
    // construction and must already follow the chosen language.
    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    {
        // The inner scope destroys the Russian dialog before the language switches, so the English
        // checks below run on a freshly built one.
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
    // The link must carry a valid address and a non-empty tooltip, and that tooltip must not
    // simply contain the address text.
    EXPECT_TRUE(about.link()->address().isValid());
    EXPECT_FALSE(about.link()->toolTip().isEmpty());
    EXPECT_FALSE(about.link()->toolTip().contains(about.link()->address().toString()));
}

// The help dialog's statics 1 to 5, whole, as the user reads them: "\n" is a
// line break and every run of blanks belongs to the text.
const char* const kEnglishHelpStatics[] = {
    "     The Halvo application can be run both independently and with command-line arguments.\n"
    "     The following arguments are supported:\n\n",
    "-h or --help This argument is used to call this help form.",
    "-i or --import <Filename> Data will be imported from text DAT file in Halvo format  with this"
    "                              command-line argument when the application is  launched.",
    "-rf or --removefile This argument allows to delete the file specified for import after it\n"
    "                         has been loaded (imported) into the application. This key is useful when",
    "                         importing into the application data from temporary files created by another"
    "                             application that runs the Halvo module",
};

// Adjacent string literals join with no separator, so a line break appears only where "\n" is
// written, and the long runs of blanks inside an entry are part of the expected text.
const char* const kRussianHelpStatics[] = {
    "     Приложение Halvo может быть запущено как самостоятельно, так и с аргументами командной строки.\n"
    "     Поддерживаются следующие аргументы:\n\n",
    "-h или --help Данный аргумент используется для вызова данной                        справочной формы.",
    "-i или --import <Имя файла> С использованием данного аргумента командной строки"
    "                         при запуске приложения будет выполнен импорт данных из текстового"
    "                         DAT файла в формате Halvo.",
    "-rf или --removefile Данный аргумент позволяет удалить указанный для импорта"
    "                              файл после его загрузки (импорта) в приложение. Этот ключ удобно",
    "                    использовать при импорте в приложение данных из временных файлов"
    "                          создаваемых другим приложением, которое запускает модуль Halvo",
};

TEST(HelpDialog, StaticsWholeInBothLanguages)
{
    // English is checked first and Russian second, each with a dialog built after its language is
    // set.
    for (const bool russian : {false, true}) {
        core::setInterfaceLanguage(russian ? core::InterfaceLanguage::Russian : core::InterfaceLanguage::English);
        const CHelpDlg help;
        const char* const* statics = russian ? kRussianHelpStatics : kEnglishHelpStatics;
        // Object names static1 to static5 match table entries 0 to 4; for example i = 2 looks up
        // "static3" and compares it with the third entry, and a failure reports the language and
        // the label number.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(labelText(help, QStringLiteral("static%1").arg(i + 1).toLatin1().constData()),
                      QString::fromUtf8(statics[i]))
                << (russian ? "ru " : "en ") << i + 1;
        // The language key: both forms, and the two tags it takes.
        const QString key = labelText(help, "static6") + labelText(help, "static7");
        // The two labels are joined before searching, so each word only has to appear somewhere in
        // the combined text, even across the boundary between them.
        for (const char* word : {"-l ", "--language", "ru-RU", "en-US"})
            EXPECT_TRUE(key.contains(QLatin1String(word))) << word;
        // The dialog must have no label beyond static7.
        EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("static8")), nullptr);
    }
    // The loop ends on Russian, so English is restored afterwards.
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
}

}  // namespace
}  // namespace halvo::ui
