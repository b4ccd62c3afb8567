#pragma once
// One result table of the tables pane: a read-only grid of the checked nodes,
// one row per node in list order, keyed by the node's uid in column 0.
// The cells are read from the nodes and numbers shown in their column's format.

#include <QList>
#include <QPointer>
#include <QTableView>
#include <vector>

#include "app/core/halvo_doc.h"
#include "app/ui/tables/table_columns.h"

namespace halvo::ui::Controls {

class CNodeTableModel;

class CTableCtrl : public QTableView {
    Q_OBJECT

public:
    // Text alignment codes of the columns.
    enum Alignment { kNoAlignment = 0, kMiddleLeft = 1, kMiddleCenter = 2, kMiddleRight = 3 };

    explicit CTableCtrl(QWidget* parent = nullptr);

    // Gives the table its kind and adds the kind's columns after column 0.
    void setTableType(TC_Type type);
    TC_Type tableType() const { return m_tableType; }
    // The document the rows come from (not owned); without one the table is empty.
    void setDocument(core::CHalvoDoc* document) { m_document = document; }

    // Rebuilds the rows from the document.
    void refresh();
    // Sets the titles of columns 1.. again in the current interface language.
    void updateHeader();
    // Puts the whole table on the clipboard; the selection stays as it was.
    void copyContext();
    // Puts the header line and the selected rows on the clipboard; nothing
    // when no row is selected.
    void copySelection();
    // The header line and the given rows as they are shown: cells separated
    // by tabs, CR LF after each line.
    QString contentText(const QList<int>& rows) const;
    // The text the cell shows.
    QString cellText(int row, int column) const;
    // The rows that are selected, in ascending order.
    QList<int> selectedRows() const;

    // Columns: each returns the new column's index. The alignment is one of
    // the codes above; a double column shows its values in `format`.
    int addStringColumn(const QString& title, int alignment);
    int addIntegerColumn(const QString& title, int alignment);
    int addDoubleColumn(const QString& title, int alignment);
    void updateColumnAlignment(int column, int alignment, const QString& format);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class CellDelegate;

    struct ColumnFormat {
        Qt::Alignment alignment;
        QString format;  // "" shows the value as it is
    };

    int addColumn(const QString& title);
    // A header click: the rows come back in node order under an ascending
    // glyph on the Node ID column.
    void onSortColumnChanged();
    void putOnClipboard(const QList<int>& rows) const;
    // Sets every column to the width of its title, or of its widest cell.
    void fitColumnsToTitles();
    // Widens the columns whose cells do not fit; narrows none.
    void widenColumnsToContents();

    CNodeTableModel* m_model;
    CellDelegate* m_delegate;
    TC_Type m_tableType = TC_NONE;
    QPointer<core::CHalvoDoc> m_document;
    std::vector<ColumnFormat> m_columnFormats;
};

}  // namespace halvo::ui::Controls
