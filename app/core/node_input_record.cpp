// A node's record of the plain-text input format.

#include <QList>
#include <QStringView>
#include <cfloat>
#include <cmath>
#include <climits>
#include <numbers>
#include <optional>
#include <type_traits>
#include <variant>

#include "app/core/c_locale_numbers.h"
#include "app/core/input_format.h"
#include "app/core/node.h"
#include "app/core/string_resources.h"

namespace halvo::core {
namespace {

constexpr qsizetype kCurrentRecordItems = 16;
// The ambient pressure of a record that does not give one, MPa.
constexpr double kOlderRecordAmbientPressure = 0.1013;

// The values of one record, in the order of the 16-item layout.
struct RecordItems {
    QString node;
    double ambientPressure = 0.0;
    double diameter = 0.0;
    double wallThickness = 0.0;
    double length = 0.0;
    int bends = 0;
    QString phase;
    double pressure = 0.0;
    double temperature = 0.0;
    QString ruptureType;
    double area = 0.0;
    QString flowLimiter;
    double outflowArea = 0.0;
    double gap = 0.0;
    QString bleed;
    double distance = 0.0;
};

// Where one item of a record goes: a text, a real or a whole number.
using ItemTarget = std::variant<QString*, double*, int*>;

// A numeric item converts only when the whole word is a decimal number of
// its kind: "5e1" is no count of bends and "0x145" no real. "nan" and "inf"
// are no input value either.
bool convertReal(QStringView word, double& value) {
    const QByteArray bytes = word.toLatin1();
    const std::optional<double> read =
        wholeReal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read || !std::isfinite(*read)) return false;
    value = *read;
    return true;
}

bool convertInteger(QStringView word, int& value) {
    const QByteArray bytes = word.toLatin1();
    const std::optional<long> read =
        wholeInteger(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read || *read < INT_MIN || *read > INT_MAX) return false;
    value = static_cast<int>(*read);
    return true;
}

// Converts the words into the targets in order; false when a word does not
// convert (a text longer than the longest item included), which makes the
// whole record unreadable instead of shifting later items. Targets without a
// word keep their values.
bool convertItems(const QList<QStringView>& words, const QList<ItemTarget>& targets) {
    for (qsizetype i = 0; i < targets.size() && i < words.size(); ++i) {
        const QStringView word = words[i];
        const bool ok = std::visit(
            [&](auto* target) {
                using Target = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<Target, QString>) {
                    if (word.size() > kMaxRecordTextLength) return false;
                    *target = word.toString();
                    return true;
                } else if constexpr (std::is_same_v<Target, double>) {
                    return convertReal(word, *target);
                } else {
                    return convertInteger(word, *target);
                }
            },
            targets[i]);
        if (!ok) return false;
    }
    return true;
}

QList<ItemTarget> currentLayout(RecordItems& r) {
    return {&r.node,     &r.ambientPressure, &r.diameter,    &r.wallThickness, &r.length, &r.bends,
            &r.phase,    &r.pressure,        &r.temperature, &r.ruptureType,   &r.area,   &r.flowLimiter,
            &r.outflowArea, &r.gap,          &r.bleed,       &r.distance};
}

// The older record lacks the ambient pressure.
QList<ItemTarget> olderLayout(RecordItems& r) {
    QList<ItemTarget> layout = currentLayout(r);
    layout.removeAt(1);
    return layout;
}

// Items are separated by any white space: blank, tab, vertical tab, form
// feed, CR, LF, and the Latin-1 next-line and no-break space.
QList<QStringView> splitAtWhitespace(QStringView line) {
    QList<QStringView> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i].isSpace()) ++i;
        const qsizetype begin = i;
        while (i < line.size() && !line[i].isSpace()) ++i;
        if (i > begin) words.push_back(line.mid(begin, i - begin));
    }
    return words;
}

bool isRepeatCountForm(const QString& name) {
    qsizetype digits = 0;
    while (digits < name.size() && name[digits].isDigit()) ++digits;
    return digits > 0 && digits < name.size() && name[digits] == u'*';
}

}  // namespace

bool hasRecordNameCharacters(const QString& name) {
    if (name.isEmpty() || isRepeatCountForm(name)) return false;
    for (QChar c : name) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        const bool separator = code == u' ' || code == 0xA0 || code == u',' || code == u'/' || code == u'\'' ||
                               code == u'"';
        if (code > 0xFF || control || separator) return false;
    }
    return true;
}

bool isWritableNodeName(const QString& name) {
    return name.size() <= kMaxRecordTextLength && hasRecordNameCharacters(name);
}

QString nodeNameRefusal(const QString& name, qsizetype longest) {
    // The number first, so that a "%d" inside the name stays as typed.
    QString text = LoadResString(stringid::kNodeNameNotWritable);
    text.replace(QLatin1String("%d"), QString::number(longest));
    return text.replace(QLatin1String("%s"), name);
}

QString CNode::toString() const {
    const std::string numbers = formatC(
        " %10g %10g %8g %10g %5d %5s %10g %8g %7s %10g %7s %10g %10g %7s %10g", ambient_pressure, external_diameter,
        wall_thickness, length, number_of_bends, phase2String(phase).toLatin1().constData(), gauge_pressure,
        temperature, ruptureType2String(rupture_type).toLatin1().constData(), use_default ? 0.0 : area,
        flowLimiter2String(flow_limiter).toLatin1().constData(), outflow_area, pipe_ends_gap,
        bleedLimiter2String(jet_bleed).toLatin1().constData(), distance_to_target);
    // The name keeps every character of the program ("%9s", right-aligned).
    return node_id.rightJustified(9, u' ') + QString::fromLatin1(numbers);
}

bool CNode::readFromString(const QString& line) {
    const QList<QStringView> words = splitAtWhitespace(line);
    // A line without items is no record.
    if (words.isEmpty()) return false;

    // The number of items tells the layout: a record without the ambient
    // pressure has fewer than the current layout's items.
    RecordItems items;
    const bool current = words.size() >= kCurrentRecordItems;
    if (!current) items.ambientPressure = kOlderRecordAmbientPressure;
    if (!convertItems(words, current ? currentLayout(items) : olderLayout(items))) return false;

    node_id = items.node;
    ambient_pressure = items.ambientPressure;
    external_diameter = items.diameter;
    wall_thickness = items.wallThickness;
    length = items.length;
    number_of_bends = items.bends;
    phase = string2Phase(items.phase);
    gauge_pressure = items.pressure;
    temperature = items.temperature;
    steam_quality = 0.0;
    rupture_type = string2RuptureType(items.ruptureType);
    area = items.area;
    flow_limiter = string2FlowLimiter(items.flowLimiter);
    outflow_area = items.outflowArea;
    pipe_ends_gap = rupture_type == EnRuptureType::BC_LIM && items.gap > 1e-6 ? items.gap : 0.0;
    jet_bleed = string2BleedLimiter(items.bleed);
    distance_to_target = items.distance;

    use_default = std::fabs(area) < DBL_EPSILON;
    if (use_default) {
        const double bore = external_diameter - 2.0 * wall_thickness;
        area = rupture_type == EnRuptureType::CR ? 0.5 * wall_thickness * bore : std::numbers::pi / 4.0 * bore * bore;
    }
    return true;
}

}  // namespace halvo::core
