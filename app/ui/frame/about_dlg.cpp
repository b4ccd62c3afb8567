/*
 * Builds the About box at fixed positions measured in dialog units. It picks one of two text sets
 * by the interface language and sizes the dialog from that set's width and a height both sets
 * share. It then places a drawn picture, the description, the version, an OK button and a link to
 * the maker as children at fixed rects, with no layout. drawPicture paints the picture with
 * QPainter into a pixmap the size of its label, so the artwork follows the dialog's font-based
 * size. The link is kept in m_link and returned by link().
 */
#include "app/ui/frame/about_dlg.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "app/core/string_resources.h"
#include "app/ui/widgets/dialog_units.h"
#include "app/ui/widgets/link_ctrl_ex.h"

namespace halvo::ui {
namespace {

// One language's strings for the box, read as UTF-8, and its dialog width in dialog units: 381 for
// English and 387 for Russian.
struct AboutTexts {
    const char* caption;
    const char* description;
    const char* version;
    const char* ok;
    int widthUnits;
};

constexpr AboutTexts kEnglish{
    "About Halvo",
    "     The program for calculating the reactive forces and the parameters of the flow of the flowing coolant "
    "in the event of an emergency rupture of the pipeline",
    "version 2.0.22.0516", "OK", 381};
constexpr AboutTexts kRussian{
    "О проекте Halvo",
    "     Программа расчёта реактивных усилий и параметров струи вытекающего теплоносителя при аварийном "
    "разрыве трубопровода",
    "версия 2.0.22.0516", "ОК", 387};

// Shared by both languages; with the chosen widthUnits it gives the dialog's fixed size.
constexpr int kHeightUnits = 271;

const char kMakerAddress[] = "https://orvenna.example/halvo";
const char kMakerName[] = "Orvenna";

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // Any interface language other than Russian gets the English texts.
    const AboutTexts& texts =
        core::interfaceLanguage() == core::InterfaceLanguage::Russian ? kRussian : kEnglish;
    // The font is set before DialogUnits is built from font(), so every rect below is converted
    // against the font the widgets draw with; building the units first would measure against the
    // inherited font.
    setFont(DialogUnits::dialogFont());
    const DialogUnits units(font());
    setWindowTitle(QString::fromUtf8(texts.caption));
    // The size is fixed because the children sit at absolute rects that nothing would reflow.
    setFixedSize(units.size(texts.widthUnits, kHeightUnits));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(units.rect(206, 7, 171, 158));
    // The label has its final geometry from the line above, so size() is its pixel size and the
    // pixmap fills it one to one; drawing before setGeometry would use the label's default size.
    picture->setPixmap(drawPicture(picture->size()));

    auto* description = new QLabel(QString::fromUtf8(texts.description), this);
    description->setObjectName(QStringLiteral("description"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The description wraps inside a fixed 191 by 31 unit box that does not grow with the text.
    description->setGeometry(units.rect(4, 19, 191, 31));

    auto* version = new QLabel(QString::fromUtf8(texts.version), this);
    version->setObjectName(QStringLiteral("version"));
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version->setGeometry(units.rect(293, 153, 78, 8));

    auto* ok = new QPushButton(QString::fromUtf8(texts.ok), this);
    ok->setObjectName(QStringLiteral("ok"));
    // As the default button, OK also takes Enter, which accepts the dialog.
    ok->setDefault(true);
    ok->setGeometry(units.rect(4, 242, 76, 23));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Like the other children, the link is owned by the dialog as its Qt parent; the pointer is
    // kept only for link().
    m_link = new CLinkCtrlEx(QString::fromLatin1(kMakerName), QUrl(QString::fromLatin1(kMakerAddress)),
                             QString::fromLatin1(kMakerName), this);
    m_link->setObjectName(QStringLiteral("link"));
    m_link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_link->setGeometry(units.rect(307, 248, 68, 14));
}

// Every coordinate is a fraction of the width w and height h, so the drawing fits any size; at 300
// by 280 pixels the wall starts at x 252 and spans y 22.4 to 257.6.
QPixmap CAboutDlg::drawPicture(QSize size)
{
    // The pixmap starts uninitialised, but the sky gradient below covers every pixel before
    // anything else is drawn.
    QPixmap pixmap(size);
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(232, 240, 250));
    sky.setColorAt(1, QColor(200, 216, 236));
    painter.fillRect(pixmap.rect(), sky);

    // The wall the jet strikes.
    painter.fillRect(QRectF(w * 0.84, h * 0.08, w * 0.1, h * 0.84), QColor(150, 150, 160));
    painter.setPen(QPen(QColor(110, 110, 120), 1));
    // Horizontal joints at 8%, 15%, 22% and so on of the height, down to the wall's lower edge.
    for (double y = h * 0.08; y < h * 0.92; y += h * 0.07)
        painter.drawLine(QPointF(w * 0.84, y), QPointF(w * 0.94, y));

    // The jet: a cone widening from the rupture to the wall.
    QLinearGradient steam(w * 0.4, 0, w * 0.84, 0);
    steam.setColorAt(0, QColor(70, 140, 220, 230));
    steam.setColorAt(1, QColor(170, 210, 250, 150));
    QPainterPath jet;
    // A cone 6% of the height tall at the rupture (0.47h to 0.53h) that widens to 56% at the wall
    // (0.22h to 0.78h).
    jet.moveTo(w * 0.4, h * 0.47);
    jet.lineTo(w * 0.84, h * 0.22);
    jet.lineTo(w * 0.84, h * 0.78);
    jet.lineTo(w * 0.4, h * 0.53);
    jet.closeSubpath();
    // No pen, so the cone has no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(steam);
    painter.drawPath(jet);

    // The load on the wall.
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    // No brush, so the open load curve is stroked but not filled.
    painter.setBrush(Qt::NoBrush);
    QPainterPath load;
    // The curve joins the cone's top and bottom corners on the wall and bulges left to 0.72w at
    // mid-height.
    load.moveTo(w * 0.84, h * 0.22);
    load.cubicTo(w * 0.78, h * 0.4, w * 0.72, h * 0.45, w * 0.72, h * 0.5);
    load.cubicTo(w * 0.72, h * 0.55, w * 0.78, h * 0.6, w * 0.84, h * 0.78);
    painter.drawPath(load);

    // The pipe, broken at its end.
    QLinearGradient metal(0, h * 0.42, 0, h * 0.58);
    metal.setColorAt(0, QColor(190, 190, 195));
    metal.setColorAt(0.5, QColor(245, 245, 248));
    metal.setColorAt(1, QColor(120, 120, 128));
    painter.setPen(QPen(QColor(80, 80, 90), 1));
    painter.setBrush(metal);
    QPainterPath pipe;
    // Drawn after the jet, so the pipe's jagged end (0.38w to 0.41w) covers the cone's narrow
    // start at 0.4w.
    pipe.moveTo(0, h * 0.42);
    pipe.lineTo(w * 0.38, h * 0.42);
    pipe.lineTo(w * 0.4, h * 0.46);
    pipe.lineTo(w * 0.38, h * 0.5);
    pipe.lineTo(w * 0.41, h * 0.54);
    pipe.lineTo(w * 0.39, h * 0.58);
    pipe.lineTo(0, h * 0.58);
    pipe.closeSubpath();
    painter.drawPath(pipe);

    painter.setPen(QColor(40, 60, 110));
    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    // The title is 12% of the height in pixels but never below 10: a 158 pixel high picture gives
    // 18, and any height under 84 gives 10.
    title.setPixelSize(std::max(10, static_cast<int>(h * 0.12)));
    painter.setFont(title);
    painter.drawText(QRectF(w * 0.04, h * 0.72, w * 0.76, h * 0.2), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Halvo 2.0"));
    return pixmap;
}

}  // namespace halvo::ui
