#pragma once
// The rows of a result table: one per node, read from the node itself when
// shown, so that a table of many nodes holds one pointer per row instead of a
// stored item per cell. Column 0 is the node's uid (display and user role);
// columns 1.. are those of the table's kind.

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "app/core/node.h"
#include "app/ui/tables/table_columns.h"

namespace halvo::ui::Controls {

class CNodeTableModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Drops the rows and the columns; the columns after column 0 are then
    // those of `columns`, each added with appendColumn.
    void setColumns(std::span<const TableColumn> columns);
    // Adds the next column with its title; returns its index.
    int appendColumn(const QString& title);
    // Replaces the rows by `nodes`, in order.
    void setNodes(std::vector<std::shared_ptr<core::CNode>> nodes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    std::span<const TableColumn> m_columns;
    QStringList m_titles;
    std::vector<std::shared_ptr<core::CNode>> m_nodes;
};

}  // namespace halvo::ui::Controls
