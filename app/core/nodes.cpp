#include "app/core/nodes.h"

#include <algorithm>
#include <stdexcept>

namespace halvo::core {

std::shared_ptr<CNode> CNodes::node(int i) const {
    if (i < 0 || i >= size()) return {};
    return m_nodes[static_cast<std::size_t>(i)];
}

std::shared_ptr<CNode> CNodes::nodeByUid(unsigned uid) const {
    if (uid == 0) return {};
    const auto found = std::find_if(m_nodes.begin(), m_nodes.end(),
                                    [uid](const std::shared_ptr<CNode>& node) { return node && node->uid == uid; });
    return found == m_nodes.end() ? nullptr : *found;
}

void CNodes::removeItem(int i) {
    if (i < 0 || i >= size()) throw std::runtime_error("Index out of range");
    m_nodes.erase(m_nodes.begin() + i);
}

std::vector<std::shared_ptr<CNode>> CNodes::checkedNodes() const {
    std::vector<std::shared_ptr<CNode>> checked;
    std::copy_if(m_nodes.begin(), m_nodes.end(), std::back_inserter(checked),
                 [](const std::shared_ptr<CNode>& node) { return node && node->isChecked(); });
    return checked;
}

bool CNodes::isCheckedItems() const {
    return std::any_of(m_nodes.begin(), m_nodes.end(),
                       [](const std::shared_ptr<CNode>& node) { return node && node->isChecked(); });
}

void CNodes::resetMinMax() {
    for (const std::shared_ptr<CNode>& node : checkedNodes()) node->invalidateRanges();
}

bool CNodes::isExistResults() const {
    return !m_resultRes.isEmpty() || !m_resultLis.isEmpty() || !m_resultPlo.isEmpty();
}

}  // namespace halvo::core
