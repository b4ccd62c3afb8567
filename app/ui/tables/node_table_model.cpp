#include "app/ui/tables/node_table_model.h"

namespace halvo::ui::Controls {

void CNodeTableModel::setColumns(std::span<const TableColumn> columns) {
    beginResetModel();
    m_columns = columns;
    m_titles.clear();
    m_nodes.clear();
    endResetModel();
}

int CNodeTableModel::appendColumn(const QString& title) {
    const int column = static_cast<int>(m_titles.size());
    beginInsertColumns({}, column, column);
    m_titles.append(title);
    endInsertColumns();
    return column;
}

void CNodeTableModel::setNodes(std::vector<std::shared_ptr<core::CNode>> nodes) {
    beginResetModel();
    m_nodes = std::move(nodes);
    endResetModel();
}

int CNodeTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_nodes.size());
}

int CNodeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant CNodeTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const core::CNode& node = *m_nodes[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) return role == Qt::DisplayRole || role == Qt::UserRole ? QVariant(node.uid) : QVariant();
    const auto column = static_cast<std::size_t>(index.column() - 1);
    if (role != Qt::DisplayRole || column >= m_columns.size()) return {};
    return m_columns[column].value(node);
}

QVariant CNodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_titles.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_titles[section];
}

bool CNodeTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= m_titles.size())
        return false;
    m_titles[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace halvo::ui::Controls
