#pragma once
// A node's results: the thrust and impact records and the result curves.

#include <QString>
#include <QStringView>
#include <vector>

#include <pugixml.hpp>

namespace halvo::core {

namespace projectxml {
class FieldReader;
}

// One point of a curve; the program's own point type.
struct PointF {
    double x = 0.0;
    double y = 0.0;

    PointF() = default;
    PointF(double x_, double y_) : x(x_), y(y_) {}
    PointF(int x_, int y_) : x(static_cast<double>(x_)), y(static_cast<double>(y_)) {}

    bool operator==(const PointF&) const = default;
};

// One result curve, its points in drawing order.
struct GraphicDescription {
    std::vector<PointF> points;

    // Fills the curve from blank-separated numbers taken pairwise as (x, y);
    // an empty text, no numbers or an odd count give false (the last two
    // with a message) and leave the curve empty.
    bool loadRes(QStringView text);

    // Appends a `graphic` element with `abscissa` and `ordinate` texts.
    bool save(pugi::xml_node parent) const;
    // Reads a `graphic` element; counts of x and y that differ leave the
    // curve empty and give false. A text with a value that is not wholly a
    // real reads as no values and makes `fields` invalid.
    bool load(pugi::xml_node graphic, projectxml::FieldReader& fields);

    bool operator==(const GraphicDescription&) const = default;
};

struct JetThrustResult {
    double jet_cross_section_area = 0.0;  // mm²
    double thrust_coefficient = 0.0;
    double thrust_force = 0.0;            // N
    double jet_total_pressure = 0.0;      // MPa
    double jet_static_pressure = 0.0;     // MPa
    double jet_velocity = 0.0;            // m/s
    double jet_mass_flow_rate = 0.0;      // kg/s
    double time_to_steady_thrust = 0.0;   // s

    void clear() { *this = JetThrustResult{}; }

    // Reads one TableThrust line of the results file; false for an empty line.
    bool loadRes(QStringView line);

    // Append or read the `jet_thrust` element under `results`; load fails
    // when the element is missing or a value in it is not wholly a number.
    bool save(pugi::xml_node results) const;
    bool load(pugi::xml_node results);

    bool operator==(const JetThrustResult&) const = default;
};

struct JetImpactResult {
    double jet_boundary_radius = 0.0;                 // mm
    double jet_force_on_target = 0.0;                 // N
    double jet_averaged_temperature_on_target = 0.0;  // °C
    double jet_averaged_wetness_on_target = 0.0;      // fraction

    void clear() { *this = JetImpactResult{}; }

    // Reads one TableImpact line of the results file; false for an empty line.
    bool loadRes(QStringView line);

    // Append or read the `jet_impact` element under `results`; load fails
    // as the thrust record's does.
    bool save(pugi::xml_node results) const;
    bool load(pugi::xml_node results);

    bool operator==(const JetImpactResult&) const = default;
};

}  // namespace halvo::core
