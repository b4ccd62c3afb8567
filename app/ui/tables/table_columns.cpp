#include "app/ui/tables/table_columns.h"

#include <array>

#include "app/core/node.h"
#include "app/core/string_resources.h"

namespace halvo::ui::Controls {
namespace {

using core::CNode;
using K = ColumnKind;

QVariant nodeId(const CNode& n) { return n.node_id; }
QVariant ruptureType(const CNode& n) { return core::ruptureType2String(n.rupture_type); }
QVariant distanceToTarget(const CNode& n) { return n.distance_to_target; }

constexpr std::array kInputDataColumns{
    TableColumn{61450, "", K::Text, nodeId},
    TableColumn{61465, "", K::Number, [](const CNode& n) -> QVariant { return n.external_diameter; }},
    TableColumn{61466, "", K::Number, [](const CNode& n) -> QVariant { return n.wall_thickness; }},
    TableColumn{61467, "", K::Number, [](const CNode& n) -> QVariant { return n.length; }},
    TableColumn{61468, "", K::Integer, [](const CNode& n) -> QVariant { return n.number_of_bends; }},
    TableColumn{61469, "", K::Text, [](const CNode& n) -> QVariant { return core::phase2String(n.phase); }},
    TableColumn{61470, "", K::Number, [](const CNode& n) -> QVariant { return n.gauge_pressure; }},
    TableColumn{61471, "°C", K::Number, [](const CNode& n) -> QVariant { return n.temperature; }},
    TableColumn{61473, "", K::Text, ruptureType},
    TableColumn{61474, "²", K::Number, [](const CNode& n) -> QVariant { return n.area; }},
    TableColumn{61475, "", K::Text,
                [](const CNode& n) -> QVariant { return core::flowLimiter2String(n.flow_limiter); }},
    TableColumn{61476, "²", K::Number, [](const CNode& n) -> QVariant { return n.outflow_area; }},
    TableColumn{61477, "", K::Number, [](const CNode& n) -> QVariant { return n.pipe_ends_gap; }},
    TableColumn{61478, "", K::Text, [](const CNode& n) -> QVariant { return core::bleedLimiter2String(n.jet_bleed); }},
    TableColumn{61479, "", K::Number, distanceToTarget},
};

constexpr std::array kJetThrustColumns{
    TableColumn{61450, "", K::Text, nodeId},
    TableColumn{61473, "", K::Text, ruptureType},
    TableColumn{61480, "²", K::Number, [](const CNode& n) -> QVariant { return n.thrust.jet_cross_section_area; }},
    TableColumn{61481, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.thrust_coefficient; }},
    TableColumn{61482, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.thrust_force; }},
    TableColumn{61483, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.jet_total_pressure; }},
    TableColumn{61484, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.jet_static_pressure; }},
    TableColumn{61485, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.jet_velocity; }},
    TableColumn{61486, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.jet_mass_flow_rate; }},
    TableColumn{61487, "", K::Number, [](const CNode& n) -> QVariant { return n.thrust.time_to_steady_thrust; }},
};

constexpr std::array kJetImpactColumns{
    TableColumn{61450, "", K::Text, nodeId},
    TableColumn{61473, "", K::Text, ruptureType},
    TableColumn{61479, "", K::Number, distanceToTarget},
    TableColumn{61488, "", K::Number, [](const CNode& n) -> QVariant { return n.impact.jet_boundary_radius; }},
    TableColumn{61489, "", K::Number, [](const CNode& n) -> QVariant { return n.impact.jet_force_on_target; }},
    TableColumn{61514, " °C", K::Number,
                [](const CNode& n) -> QVariant { return n.impact.jet_averaged_temperature_on_target; }},
    TableColumn{61515, "", K::Number,
                [](const CNode& n) -> QVariant { return n.impact.jet_averaged_wetness_on_target; }},
};

}  // namespace

std::span<const TableColumn> tableColumns(TC_Type type) {
    switch (type) {
        case TC_INPUT_DATA: return kInputDataColumns;
        case TC_JET_THRUST: return kJetThrustColumns;
        case TC_JET_IMPACT: return kJetImpactColumns;
        default: return {};
    }
}

QString columnTitle(const TableColumn& column) {
    return core::LoadResString(column.titleId) + QString::fromUtf8(column.suffix);
}

}  // namespace halvo::ui::Controls
