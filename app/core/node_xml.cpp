// A node's element of the project file.

#include <string_view>

#include "app/core/node.h"
#include "app/core/project_xml_values.h"

namespace halvo::core {
namespace {

using projectxml::appendReal;
using projectxml::FieldReader;

QString attributeText(pugi::xml_node element, const char* name) {
    return QString::fromUtf8(element.attribute(name).value());
}

}  // namespace

bool CNode::save(pugi::xml_node parent) const {
    pugi::xml_node node = parent.append_child("node");
    node.append_attribute("uid").set_value(static_cast<unsigned>(uid));
    node.append_attribute("node_id").set_value(node_id.toUtf8().constData());
    node.append_attribute("state").set_value(static_cast<int>(state));

    pugi::xml_node geometry = node.append_child("pipe_geometry");
    appendReal(geometry, "external_diameter", external_diameter);
    appendReal(geometry, "wall_thickness", wall_thickness);
    appendReal(geometry, "length", length);
    geometry.append_child("number_of_bends").text().set(number_of_bends);

    pugi::xml_node medium = node.append_child("pipe_medium_properties");
    medium.append_attribute("phase").set_value(phase2String(phase).toUtf8().constData());
    appendReal(medium, "gauge_pressure", gauge_pressure);
    appendReal(medium, "temperature", temperature);
    appendReal(medium, "steam_quality", steam_quality);

    pugi::xml_node rupture = node.append_child("rupture");
    rupture.append_attribute("type").set_value(ruptureType2String(rupture_type).toUtf8().constData());
    appendReal(rupture, "area", area);
    rupture.append_child("use_default").text().set(use_default ? "true" : "false");

    pugi::xml_node limiter = node.append_child("flow_limiter");
    limiter.append_attribute("enable").set_value(flowLimiter2String(flow_limiter).toUtf8().constData());
    appendReal(limiter, "outflow_area", outflow_area);
    appendReal(limiter, "pipe_ends_gap", pipe_ends_gap);
    limiter.append_child("jet_bleed").text().set(bleedLimiter2String(jet_bleed).toUtf8().constData());

    appendReal(node.append_child("jet_impact"), "distance_to_target", distance_to_target);

    pugi::xml_node results = node.append_child("results");
    pugi::xml_node graphics = results.append_child("graphics");
    for (const GraphicDescription& graphic : m_graphics) graphic.save(graphics);
    graphics.append_attribute("style").set_value(static_cast<unsigned>(m_lineParams.bitsDescriptionStyles()));
    graphics.append_attribute("color").set_value(static_cast<unsigned>(m_lineParams.color()));
    graphics.append_attribute("antialias").set_value(m_lineParams.isAntialias() ? "true" : "false");
    const bool stored = thrust.save(results) && impact.save(results);

    appendReal(node.append_child("ambient"), "pressure", ambient_pressure);
    return stored;
}

bool CNode::load(pugi::xml_node node) {
    FieldReader fields;
    node_id = attributeText(node, "node_id");
    state = static_cast<NodeState>(fields.readIntegerAttribute(node, "state"));

    const pugi::xml_node geometry = fields.element(node, "pipe_geometry");
    external_diameter = fields.readReal(geometry, "external_diameter");
    wall_thickness = fields.readReal(geometry, "wall_thickness");
    length = fields.readReal(geometry, "length");
    number_of_bends = fields.readInteger(geometry, "number_of_bends");

    const pugi::xml_node medium = fields.element(node, "pipe_medium_properties");
    phase = string2Phase(attributeText(medium, "phase"));
    gauge_pressure = fields.readReal(medium, "gauge_pressure");
    temperature = fields.readReal(medium, "temperature");
    steam_quality = fields.readReal(medium, "steam_quality");

    ambient_pressure = fields.readReal(fields.element(node, "ambient"), "pressure");

    const pugi::xml_node rupture = fields.element(node, "rupture");
    rupture_type = string2RuptureType(attributeText(rupture, "type"));
    area = fields.readReal(rupture, "area");
    use_default = fields.readFlag(rupture, "use_default");

    const pugi::xml_node limiter = fields.element(node, "flow_limiter");
    flow_limiter = string2FlowLimiter(attributeText(limiter, "enable"));
    outflow_area = fields.readReal(limiter, "outflow_area");
    pipe_ends_gap = fields.readReal(limiter, "pipe_ends_gap");
    const std::string_view bleed = fields.readText(limiter, "jet_bleed");
    jet_bleed = string2BleedLimiter(QString::fromUtf8(bleed.data(), static_cast<qsizetype>(bleed.size())));
    if (!(pipe_ends_gap > 1e-6 && rupture_type == EnRuptureType::BC_LIM)) pipe_ends_gap = 0.0;

    distance_to_target = fields.readReal(fields.element(node, "jet_impact"), "distance_to_target");

    const pugi::xml_node results = fields.element(node, "results");
    const pugi::xml_node graphics = fields.element(results, "graphics");
    std::size_t next = 0;
    for (pugi::xml_node graphic = graphics.child("graphic"); graphic && next < m_graphics.size();
         graphic = graphic.next_sibling("graphic")) {
        m_graphics[next++].load(graphic, fields);
    }
    m_lineParams.setBitsDescriptionStyles(fields.readUnsignedAttribute(graphics, "style"));
    m_lineParams.setColor(fields.readUnsignedAttribute(graphics, "color"));
    m_lineParams.setAntialias(graphics.attribute("antialias").as_bool(false));
    invalidateRanges();

    const bool thrustFound = thrust.load(results);
    const bool impactFound = impact.load(results);
    return thrustFound && impactFound && fields.valid();
}

}  // namespace halvo::core
