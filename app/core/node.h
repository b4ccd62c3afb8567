#pragma once
// One rupture point of a project: its input data, check mark, results, the
// look of its curves and the cached value ranges of one curve.

#include <QString>
#include <array>
#include <cstdint>
#include <utility>

#include <pugixml.hpp>

#include "app/core/graphic_type.h"
#include "app/core/item_line_param.h"
#include "app/core/node_enums.h"
#include "app/core/result_records.h"

namespace halvo::core {

class CNode {
public:
    // A new node with the defaults; takes the next uid.
    CNode();
    // A copy. With `newIdentity` (duplicating a node) the copy takes the next
    // uid and the automatic line look of it (keeping the antialias flag), and
    // its results are zero and its curves empty; without, it is exact.
    CNode(const CNode& other, bool newIdentity = false);
    CNode& operator=(const CNode&) = delete;

    // Input check against the program's limits.
    bool isValid() const;
    // The number of the first property that fails the check, or -1; `detail`
    // receives the explanation for the numbers that have one, else "".
    int getInvalidPropertyNumber(QString& detail) const;

    // Indexes of the enumerations in the node input dialog's combo boxes.
    int phaseIndex() const;
    int ruptureTypeIndex() const;
    int flowLimiterIndex() const;
    int JetBleedIndex() const;
    // The inverse of the four index helpers, in the same order.
    void setEmunsProperties(int phase, int ruptureType, int flowLimiter, int jetBleed);

    void setCheck(bool checked) { state = checked ? NodeState::Checked : NodeState::NotChecked; }
    bool isChecked() const { return state == NodeState::Checked; }

    // Curve k (a GraphicType, 0..4).
    GraphicDescription& graphicData(int k) { return m_graphics.at(static_cast<std::size_t>(k)); }
    const GraphicDescription& graphicData(int k) const { return m_graphics.at(static_cast<std::size_t>(k)); }

    const Helper::CItemLineParam& pen() const { return m_lineParams; }
    Helper::CItemLineParam& lineParams() { return m_lineParams; }

    // (minimum, maximum) of x, respectively y, of curve k; (9e99, -9e99) for
    // an empty curve. Cached for the curve last asked for.
    std::pair<double, double> horizontalRangeByGraphic(int k);
    std::pair<double, double> verticalRangeByGraphic(int k);
    void updateMinMaxRanges();
    void invalidateRanges() { m_rangeGraphicType = -1; }

    // Zero results and empty curves.
    void clearResults();

    // The plain-text input record, without line end.
    QString toString() const;
    // Fills the input fields from one plain-text input record.
    bool readFromString(const QString& line);
    // Fills the results from one node block of the results file.
    bool readResultsFromString(const QString& block);

    // The node's element of the project file.
    bool save(pugi::xml_node parent) const;
    bool load(pugi::xml_node node);

    std::uint32_t uid;
    QString node_id;
    double external_diameter = 0.0;  // mm
    double wall_thickness = 0.0;     // mm
    double length = 0.0;             // mm
    int number_of_bends = 0;
    EnPhases phase = EnPhases::Undefined;
    double gauge_pressure = 0.0;    // MPa
    double temperature = 0.0;       // °C
    double steam_quality = 0.0;     // fraction; kept by the program only
    double ambient_pressure = 0.1013;  // MPa, absolute
    EnRuptureType rupture_type = EnRuptureType::Undefined;
    double area = 0.0;  // mm²
    YesNoType flow_limiter = YesNoType::Undefined;
    double outflow_area = 0.0;   // mm²
    double pipe_ends_gap = 0.0;  // mm, BC_LIM only
    JetBleedType jet_bleed = JetBleedType::Undefined;
    double distance_to_target = 0.0;  // mm; 0 = no target
    bool use_default = true;          // the rupture area is the default one
    NodeState state = NodeState::NotChecked;
    JetThrustResult thrust;
    JetImpactResult impact;

private:
    static std::uint32_t takeNextUid();
    std::pair<double, double> cachedRange(int k, bool horizontal);

    static std::uint32_t s_nextUid;

    std::array<GraphicDescription, kGraphicTypeCount> m_graphics;
    Helper::CItemLineParam m_lineParams;
    int m_rangeGraphicType = -1;
    double m_horizontalMin = 9e99;
    double m_horizontalMax = -9e99;
    double m_verticalMin = 9e99;
    double m_verticalMax = -9e99;
};

}  // namespace halvo::core
