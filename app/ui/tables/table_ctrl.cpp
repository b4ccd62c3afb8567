#include "app/ui/tables/table_ctrl.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/ui/tables/node_table_model.h"
#include "app/ui/tables/table_number_format.h"

namespace halvo::ui::Controls {
namespace {

const QString kKeyColumnTitle = QStringLiteral("№");
// Display format of the number columns.
const QString kNumberFormat = QStringLiteral("0.00");
// The column whose header shows the sort glyph after a header click.
constexpr int kNodeIdColumn = 1;
// Pixels a row is higher than its text.
constexpr int kRowPadding = 6;

Qt::Alignment alignmentOfCode(int code) {
    switch (code) {
        case CTableCtrl::kMiddleLeft: return Qt::AlignLeft | Qt::AlignVCenter;
        case CTableCtrl::kMiddleCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
        case CTableCtrl::kMiddleRight: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int alignmentCodeOf(ColumnKind kind) {
    return kind == ColumnKind::Text ? CTableCtrl::kMiddleLeft : CTableCtrl::kMiddleRight;
}

}  // namespace

// Paints each cell with the text and alignment of its column.
class CTableCtrl::CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(CTableCtrl* table) : QStyledItemDelegate(table), m_table(table) {}

    // While the columns are fitted, the size of a text is measured once per
    // column: cells of a column differ only by their text, and repeated
    // values are common.
    void beginColumnFitting() {
        m_fittedSizes.clear();
        m_fitting = true;
    }
    void endColumnFitting() {
        m_fitting = false;
        m_fittedSizes.clear();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_fitting) return QStyledItemDelegate::sizeHint(option, index);
        const auto key = std::make_pair(index.column(), m_table->cellText(index.row(), index.column()));
        if (const auto found = m_fittedSizes.constFind(key); found != m_fittedSizes.cend()) return *found;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        m_fittedSizes.insert(key, size);
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = m_table->cellText(index.row(), index.column());
        option->displayAlignment = m_table->m_columnFormats.at(static_cast<std::size_t>(index.column())).alignment;
    }

private:
    const CTableCtrl* m_table;
    bool m_fitting = false;
    mutable QHash<std::pair<int, QString>, QSize> m_fittedSizes;
};

CTableCtrl::CTableCtrl(QWidget* parent)
    : QTableView(parent), m_model(new CNodeTableModel(this)), m_delegate(new CellDelegate(this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(fontMetrics().height());
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CTableCtrl::onSortColumnChanged);
}

void CTableCtrl::setTableType(TC_Type type) {
    m_tableType = type;
    m_model->setColumns(tableColumns(type));
    m_columnFormats.clear();
    addColumn(kKeyColumnTitle);
    for (const TableColumn& column : tableColumns(type)) {
        const QString title = columnTitle(column);
        const int alignment = alignmentCodeOf(column.kind);
        switch (column.kind) {
            case ColumnKind::Text: addStringColumn(title, alignment); break;
            case ColumnKind::Integer: addIntegerColumn(title, alignment); break;
            case ColumnKind::Number: addDoubleColumn(title, alignment); break;
        }
    }
    fitColumnsToTitles();
    refresh();
}

int CTableCtrl::addColumn(const QString& title) {
    const int column = m_model->appendColumn(title);
    m_columnFormats.push_back({alignmentOfCode(kNoAlignment), QString()});
    return column;
}

int CTableCtrl::addStringColumn(const QString& title, int alignment) {
    const int column = addColumn(title);
    updateColumnAlignment(column, alignment, QString());
    return column;
}

int CTableCtrl::addIntegerColumn(const QString& title, int alignment) {
    const int column = addColumn(title);
    updateColumnAlignment(column, alignment, QString());
    return column;
}

int CTableCtrl::addDoubleColumn(const QString& title, int alignment) {
    const int column = addColumn(title);
    updateColumnAlignment(column, alignment, kNumberFormat);
    return column;
}

void CTableCtrl::updateColumnAlignment(int column, int alignment, const QString& format) {
    if (column < 0 || column >= static_cast<int>(m_columnFormats.size())) return;
    ColumnFormat& columnFormat = m_columnFormats[static_cast<std::size_t>(column)];
    if (alignment != kNoAlignment) columnFormat.alignment = alignmentOfCode(alignment);
    columnFormat.format = format;
}

void CTableCtrl::refresh() {
    const std::shared_ptr<core::CNodes> nodes = m_document ? m_document->data() : nullptr;
    m_model->setNodes(nodes ? nodes->checkedNodes() : std::vector<std::shared_ptr<core::CNode>>());
    widenColumnsToContents();
}

void CTableCtrl::updateHeader() {
    int index = 1;
    for (const TableColumn& column : tableColumns(m_tableType))
        m_model->setHeaderData(index++, Qt::Horizontal, columnTitle(column));
    fitColumnsToTitles();
}

void CTableCtrl::fitColumnsToTitles() {
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnWidth(column, horizontalHeader()->sectionSizeHint(column));
    widenColumnsToContents();
}

void CTableCtrl::widenColumnsToContents() {
    if (m_model->rowCount() == 0) return;
    m_delegate->beginColumnFitting();
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
    m_delegate->endColumnFitting();
}

QString CTableCtrl::cellText(int row, int column) const {
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid()) return {};
    const QVariant value = index.data(Qt::DisplayRole);
    const QString& format = m_columnFormats.at(static_cast<std::size_t>(column)).format;
    if (!format.isEmpty() && value.typeId() == QMetaType::Double) return formatNumber(value.toDouble(), format);
    return value.toString();
}

QList<int> CTableCtrl::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString CTableCtrl::contentText(const QList<int>& rows) const {
    const QString lineEnd = QStringLiteral("\r\n");
    const int columns = m_model->columnCount();
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells.append(m_model->headerData(column, Qt::Horizontal).toString());
    QString text = cells.join(u'\t') + lineEnd;
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < columns; ++column) cells.append(cellText(row, column));
        text += cells.join(u'\t') + lineEnd;
    }
    return text;
}

void CTableCtrl::putOnClipboard(const QList<int>& rows) const {
    auto* content = new QMimeData;
    content->setText(contentText(rows));
    QApplication::clipboard()->setMimeData(content);
}

void CTableCtrl::copyContext() {
    QList<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) rows.append(row);
    putOnClipboard(rows);
}

void CTableCtrl::copySelection() {
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty()) putOnClipboard(rows);
}

void CTableCtrl::onSortColumnChanged() {
    refresh();
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(kNodeIdColumn, Qt::AscendingOrder);
}

bool CTableCtrl::event(QEvent* event) {
    // Ctrl+C belongs to the table while it has the focus, not to a shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void CTableCtrl::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace halvo::ui::Controls
