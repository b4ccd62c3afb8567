#pragma once
// The columns of the three result tables: title, kind and the node value
// each shows.

#include <QString>
#include <QVariant>
#include <span>

namespace halvo::core {
class CNode;
}

namespace halvo::ui::Controls {

// The kind of a result table.
enum TC_Type { TC_NONE = 0, TC_INPUT_DATA = 1, TC_JET_THRUST = 2, TC_JET_IMPACT = 3 };

// Text columns are aligned left, numbers (shown "0.00") and integers right.
enum class ColumnKind { Text, Number, Integer };

struct TableColumn {
    unsigned titleId;    // string resource of the title
    const char* suffix;  // appended to the loaded title (UTF-8)
    ColumnKind kind;
    // The cell value: QString, double or int by the kind.
    QVariant (*value)(const core::CNode& node);
};

// The columns after column 0 ("№", the node's uid), in order.
std::span<const TableColumn> tableColumns(TC_Type type);

// The column's title in the current interface language.
QString columnTitle(const TableColumn& column);

}  // namespace halvo::ui::Controls
