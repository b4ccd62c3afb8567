/*
 * Builds a fixed-size help dialog from one of two tables of placed texts, picked once by the
 * interface language when the dialog is made. Each table entry becomes one word-wrapped label, and
 * its place is converted from dialog units into pixels through the dialog's font. An information
 * icon is centred in a 20×20 unit place beside the texts, and a default OK button accepts the
 * dialog.
 */
#include "app/ui/frame/help_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <array>

#include "app/core/string_resources.h"
#include "app/ui/widgets/dialog_units.h"

namespace halvo::ui {
namespace {

// One label of the help: its rectangle goes through DialogUnits::rect in the constructor, and its
// text through QString::fromUtf8.
struct StaticText {
    int x, y, width, height;  // dialog units
    const char* text;         // UTF-8; the runs of blanks belong to the text
};

using HelpTexts = std::array<StaticText, 7>;

// The entries become labels in table order, and each is named static1 to static7 by its position,
// so both tables keep seven entries at matching positions.
const HelpTexts kEnglish{{
    {7, 7, 221, 27,
     "     The Halvo application can be run both independently and with command-line arguments.\n"
     "     The following arguments are supported:\n\n"},
    {7, 52, 221, 11, "-h or --help This argument is used to call this help form."},
    {7, 69, 295, 19,
     "-i or --import <Filename> Data will be imported from text DAT file in Halvo format  with this        "
     "                      command-line argument when the application is  launched."},
    {7, 92, 295, 32,
     "-rf or --removefile This argument allows to delete the file specified for import after it\n"
     "                         has been loaded (imported) into the application. This key is useful when"},
    {7, 108, 295, 18,
     "                         importing into the application data from temporary files created by another   "
     "                          application that runs the Halvo module"},
    {7, 130, 295, 18,
     "-l or --language <Language> This argument sets the language of the user interface for this and"},
    {7, 146, 295, 18,
     "                         the following starts: ru-RU for the Russian interface, en-US for the English one."},
}};

// Same x and widths as the English table, but with y positions and heights of its own, since its
// wrapped texts take different room.
const HelpTexts kRussian{{
    {7, 7, 221, 27,
     "     Приложение Halvo может быть запущено как самостоятельно, так и с аргументами командной строки.\n"
     "     Поддерживаются следующие аргументы:\n\n"},
    {7, 52, 221, 17,
     "-h или --help Данный аргумент используется для вызова данной                        справочной формы."},
    {7, 75, 295, 26,
     "-i или --import <Имя файла> С использованием данного аргумента командной строки                         "
     "при запуске приложения будет выполнен импорт данных из текстового                         DAT файла в "
     "формате Halvo."},
    {7, 104, 295, 17,
     "-rf или --removefile Данный аргумент позволяет удалить указанный для импорта                              "
     "файл после его загрузки (импорта) в приложение. Этот ключ удобно"},
    {7, 120, 295, 18,
     "                    использовать при импорте в приложение данных из временных файлов                     "
     "     создаваемых другим приложением, которое запускает модуль Halvo"},
    {7, 143, 295, 18,
     "-l или --language <Язык> Данный аргумент задаёт язык пользовательского интерфейса для этого"},
    {7, 158, 295, 18,
     "                    и последующих запусков: ru-RU - русский интерфейс, en-US - английский интерфейс."},
}};

}  // namespace

// CustomizeWindowHint with no other hint flags turns off the default title-bar hints.
CHelpDlg::CHelpDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    const bool russian = core::interfaceLanguage() == core::InterfaceLanguage::Russian;
    // The font is set before the DialogUnits below reads font(), so the 309×208 unit size and
    // every rectangle scale with this font.
    setFont(DialogUnits::dialogFont());
    const DialogUnits units(font());
    setFixedSize(units.size(309, 208));

    int index = 0;
    // The language is read only here, so a later language switch does not change an open dialog.
    for (const StaticText& entry : russian ? kRussian : kEnglish) {
        auto* label = new QLabel(QString::fromUtf8(entry.text), this);
        // The pre-increment names the first entry static1.
        label->setObjectName(QStringLiteral("static%1").arg(++index));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(units.rect(entry.x, entry.y, entry.width, entry.height));
    }

    const QRect iconPlace = units.rect(238, 7, 20, 20);
    // Asked for at 32×32; the pixmap's own device-independent size is kept and centred on the unit
    // place, not stretched to it.
    const QPixmap iconPixmap = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32);
    auto* icon = new QLabel(this);
    icon->setPixmap(iconPixmap);
    QRect iconRect(QPoint(), iconPixmap.deviceIndependentSize().toSize());
    iconRect.moveCenter(iconPlace.center());
    icon->setGeometry(iconRect);

    // Being the default button, it also answers Enter.
    auto* ok = new QPushButton(russian ? QStringLiteral("ОК") : QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    ok->setGeometry(units.rect(252, 187, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace halvo::ui
