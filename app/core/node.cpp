#include "app/core/node.h"

#include <algorithm>

namespace halvo::core {

std::uint32_t CNode::s_nextUid = 1;

std::uint32_t CNode::takeNextUid() { return s_nextUid++; }

CNode::CNode() : uid(takeNextUid()) { m_lineParams.initialize(static_cast<int>(uid - 1)); }

CNode::CNode(const CNode& other, bool newIdentity)
    : uid(newIdentity ? takeNextUid() : other.uid),
      node_id(other.node_id),
      external_diameter(other.external_diameter),
      wall_thickness(other.wall_thickness),
      length(other.length),
      number_of_bends(other.number_of_bends),
      phase(other.phase),
      gauge_pressure(other.gauge_pressure),
      temperature(other.temperature),
      steam_quality(other.steam_quality),
      ambient_pressure(other.ambient_pressure),
      rupture_type(other.rupture_type),
      area(other.area),
      flow_limiter(other.flow_limiter),
      outflow_area(other.outflow_area),
      pipe_ends_gap(other.pipe_ends_gap),
      jet_bleed(other.jet_bleed),
      distance_to_target(other.distance_to_target),
      use_default(other.use_default),
      state(other.state),
      m_lineParams(other.m_lineParams),
      m_rangeGraphicType(other.m_rangeGraphicType),
      m_horizontalMin(other.m_horizontalMin),
      m_horizontalMax(other.m_horizontalMax),
      m_verticalMin(other.m_verticalMin),
      m_verticalMax(other.m_verticalMax) {
    if (newIdentity) {
        m_lineParams.initialize(static_cast<int>(uid - 1));
        invalidateRanges();  // the copy has no curves of its own yet
    } else {
        thrust = other.thrust;
        impact = other.impact;
        m_graphics = other.m_graphics;
    }
}

int CNode::phaseIndex() const {
    switch (phase) {
        case EnPhases::Steam: return 0;
        case EnPhases::Water: return 1;
        default: return -1;
    }
}

int CNode::ruptureTypeIndex() const {
    const auto type = static_cast<int>(rupture_type);
    return type >= 1 && type <= 4 ? type - 1 : -1;
}

int CNode::flowLimiterIndex() const {
    switch (flow_limiter) {
        case YesNoType::Yes: return 0;
        case YesNoType::No: return 1;
        default: return -1;
    }
}

int CNode::JetBleedIndex() const {
    switch (jet_bleed) {
        case JetBleedType::BS: return 0;
        case JetBleedType::SS: return 1;
        default: return -1;
    }
}

void CNode::setEmunsProperties(int phaseIdx, int ruptureTypeIdx, int flowLimiterIdx, int jetBleedIdx) {
    phase = phaseIdx == 0 ? EnPhases::Steam : phaseIdx == 1 ? EnPhases::Water : EnPhases::Undefined;
    rupture_type = ruptureTypeIdx >= 0 && ruptureTypeIdx <= 3 ? static_cast<EnRuptureType>(ruptureTypeIdx + 1)
                                                              : EnRuptureType::Undefined;
    flow_limiter = flowLimiterIdx == 0 ? YesNoType::Yes : flowLimiterIdx == 1 ? YesNoType::No : YesNoType::Undefined;
    jet_bleed = jetBleedIdx == 0 ? JetBleedType::BS : jetBleedIdx == 1 ? JetBleedType::SS : JetBleedType::Undefined;
}

std::pair<double, double> CNode::horizontalRangeByGraphic(int k) { return cachedRange(k, true); }

std::pair<double, double> CNode::verticalRangeByGraphic(int k) { return cachedRange(k, false); }

std::pair<double, double> CNode::cachedRange(int k, bool horizontal) {
    if (m_rangeGraphicType != k || m_rangeGraphicType < 0) {
        m_rangeGraphicType = k;
        updateMinMaxRanges();
    }
    return horizontal ? std::pair{m_horizontalMin, m_horizontalMax} : std::pair{m_verticalMin, m_verticalMax};
}

void CNode::updateMinMaxRanges() {
    m_horizontalMin = 9e99;
    m_horizontalMax = -9e99;
    m_verticalMin = 9e99;
    m_verticalMax = -9e99;
    if (m_rangeGraphicType < 0 || m_rangeGraphicType >= kGraphicTypeCount) return;
    for (const PointF& point : m_graphics[static_cast<std::size_t>(m_rangeGraphicType)].points) {
        m_horizontalMin = std::min(m_horizontalMin, point.x);
        m_horizontalMax = std::max(m_horizontalMax, point.x);
        m_verticalMin = std::min(m_verticalMin, point.y);
        m_verticalMax = std::max(m_verticalMax, point.y);
    }
}

void CNode::clearResults() {
    thrust.clear();
    impact.clear();
    for (GraphicDescription& graphic : m_graphics) graphic.points.clear();
    invalidateRanges();
}

}  // namespace halvo::core
