// The project-file elements of the result records and curves.

#include <QString>
#include <string>

#include "app/core/c_locale_numbers.h"
#include "app/core/project_xml_values.h"
#include "app/core/result_records.h"

namespace halvo::core {
namespace {

using projectxml::appendReal;
using projectxml::FieldReader;

// The values, each formatted " %lf", concatenated, without the blanks at both ends.
std::string curveText(const std::vector<PointF>& points, double PointF::*coordinate) {
    std::string text;
    text.reserve(points.size() * 12);
    for (const PointF& point : points) text += formatC(" %lf", point.*coordinate);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool GraphicDescription::save(pugi::xml_node parent) const {
    pugi::xml_node graphic = parent.append_child("graphic");
    graphic.append_child("abscissa").text().set(curveText(points, &PointF::x).c_str());
    graphic.append_child("ordinate").text().set(curveText(points, &PointF::y).c_str());
    return true;
}

bool GraphicDescription::load(pugi::xml_node graphic, FieldReader& fields) {
    points.clear();
    const std::vector<double> xs = fields.readReals(graphic, "abscissa");
    const std::vector<double> ys = fields.readReals(graphic, "ordinate");
    if (xs.size() != ys.size()) return false;
    points.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) points.emplace_back(xs[i], ys[i]);
    return true;
}

bool JetThrustResult::save(pugi::xml_node results) const {
    pugi::xml_node element = results.append_child("jet_thrust");
    appendReal(element, "jet_cross_section_area", jet_cross_section_area);
    appendReal(element, "thrust_coefficient", thrust_coefficient);
    appendReal(element, "thrust_force", thrust_force);
    appendReal(element, "jet_total_pressure", jet_total_pressure);
    appendReal(element, "jet_static_pressure", jet_static_pressure);
    appendReal(element, "jet_velocity", jet_velocity);
    appendReal(element, "jet_mass_flow_rate", jet_mass_flow_rate);
    appendReal(element, "time_to_steady_thrust", time_to_steady_thrust);
    return !element.empty();
}

bool JetThrustResult::load(pugi::xml_node results) {
    FieldReader fields;
    const pugi::xml_node element = fields.element(results, "jet_thrust");
    if (element.empty()) return false;
    jet_cross_section_area = fields.readReal(element, "jet_cross_section_area");
    thrust_coefficient = fields.readReal(element, "thrust_coefficient");
    thrust_force = fields.readReal(element, "thrust_force");
    jet_total_pressure = fields.readReal(element, "jet_total_pressure");
    jet_static_pressure = fields.readReal(element, "jet_static_pressure");
    jet_velocity = fields.readReal(element, "jet_velocity");
    jet_mass_flow_rate = fields.readReal(element, "jet_mass_flow_rate");
    time_to_steady_thrust = fields.readReal(element, "time_to_steady_thrust");
    return fields.valid();
}

bool JetImpactResult::save(pugi::xml_node results) const {
    pugi::xml_node element = results.append_child("jet_impact");
    appendReal(element, "jet_boundary_radius", jet_boundary_radius);
    appendReal(element, "jet_force_on_target", jet_force_on_target);
    appendReal(element, "jet_averaged_temperature_on_target", jet_averaged_temperature_on_target);
    appendReal(element, "jet_averaged_wetness_on_target", jet_averaged_wetness_on_target);
    return !element.empty();
}

bool JetImpactResult::load(pugi::xml_node results) {
    FieldReader fields;
    const pugi::xml_node element = fields.element(results, "jet_impact");
    if (element.empty()) return false;
    jet_boundary_radius = fields.readReal(element, "jet_boundary_radius");
    jet_force_on_target = fields.readReal(element, "jet_force_on_target");
    jet_averaged_temperature_on_target = fields.readReal(element, "jet_averaged_temperature_on_target");
    jet_averaged_wetness_on_target = fields.readReal(element, "jet_averaged_wetness_on_target");
    return fields.valid();
}

}  // namespace halvo::core
