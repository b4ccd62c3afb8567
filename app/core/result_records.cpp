#include "app/core/result_records.h"

#include <QList>
#include <array>

#include "app/core/message_notifier.h"
#include "app/core/result_numbers.h"

namespace halvo::core {
namespace {

// Reads the values of a results-table line into `fields`: a line of at least
// `wordsWithNames` words starts with the node name and the rupture type,
// which are skipped; then `skipped` values are passed over and the next words
// fill the fields in order. Fields without a word keep their values.
template <std::size_t N>
bool loadTableLine(QStringView line, qsizetype wordsWithNames, qsizetype skipped,
                   const std::array<double*, N>& fields) {
    if (line.isEmpty()) return false;
    QList<QStringView> words;
    for (QStringView word : line.tokenize(u' ', Qt::SkipEmptyParts)) words.push_back(word);
    qsizetype next = (words.size() >= wordsWithNames ? 2 : 0) + skipped;
    for (double* field : fields) {
        if (next >= words.size()) break;
        *field = resultNumber(words[next++]);
    }
    return true;
}

}  // namespace

bool GraphicDescription::loadRes(QStringView text) {
    if (text.isEmpty()) return false;
    points.clear();
    const std::vector<double> numbers = readNumbers(text);
    if (numbers.empty()) {
        showMessage(QStringLiteral("VALS is NULL."), QStringLiteral("Test"), MessageIcon::None);
        return false;
    }
    if (numbers.size() % 2 != 0) {
        showMessage(QStringLiteral("Count div 2 not ZERO"), QStringLiteral("Test"), MessageIcon::None);
        return false;
    }
    points.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return true;
}

bool JetThrustResult::loadRes(QStringView line) {
    return loadTableLine<8>(line, 10, 0,
                            {&jet_cross_section_area, &thrust_coefficient, &thrust_force, &jet_total_pressure,
                             &jet_static_pressure, &jet_velocity, &jet_mass_flow_rate, &time_to_steady_thrust});
}

bool JetImpactResult::loadRes(QStringView line) {
    // The first value of the line is the target distance, an input of the node.
    return loadTableLine<4>(line, 7, 1,
                            {&jet_boundary_radius, &jet_force_on_target, &jet_averaged_temperature_on_target,
                             &jet_averaged_wetness_on_target});
}

}  // namespace halvo::core
