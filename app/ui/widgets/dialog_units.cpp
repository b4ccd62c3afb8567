#include "app/ui/widgets/dialog_units.h"

#include <QFontMetricsF>
#include <cmath>

namespace halvo::ui {
namespace {

int toPixels(int units, double unitSize) { return static_cast<int>(std::lround(units * unitSize)); }

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_unitX = metrics.horizontalAdvance(alphabet) / alphabet.size() / 4.0;
    m_unitY = metrics.height() / 8.0;
}

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    return {QPoint(toPixels(x, m_unitX), toPixels(y, m_unitY)), size(width, height)};
}

QSize DialogUnits::size(int width, int height) const { return {toPixels(width, m_unitX), toPixels(height, m_unitY)}; }

QFont DialogUnits::dialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    return font;
}

}  // namespace halvo::ui
