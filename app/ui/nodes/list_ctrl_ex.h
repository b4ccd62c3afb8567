#pragma once
// The node rows of the node list pane: a check box and an editable name in
// the first column, the rupture type in the second. The Space key goes to
// the observers (once, whatever the selection) instead of toggling a check
// box; F2 and a slow click on a selected name start renaming it, and the
// new name goes to the owner, which decides whether to take it.

#include <QStandardItemModel>
#include <QTreeView>
#include <vector>

#include "app/ui/nodes/pane_listeners.h"

namespace halvo::ui::Controls {

class CListCtrlEx : public QTreeView {
    Q_OBJECT

public:
    explicit CListCtrlEx(QWidget* parent = nullptr);

    // Observers are called in registration order; not owned.
    void addObserver(IListCtrlExtObserver* observer);

    // The two column titles and widths.
    void setColumns(const QString& nodeIdTitle, const QString& ruptureTypeTitle);

    int rowCount() const;
    void removeAllRows();
    void appendRow(const QString& nodeId, const QString& ruptureType, bool checked);
    bool isRowChecked(int row) const;
    // Set by the program: no rowCheckToggled follows.
    void setRowChecked(int row, bool checked);
    QString rowName(int row) const;
    void setRowName(int row, const QString& name);

signals:
    // The user ticked or cleared the check box of a row.
    void rowCheckToggled(int row, bool checked);
    // A rename of a row ended with this text (not taken into the row).
    void rowRenamed(int row, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class NameDelegate;

    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QStandardItemModel m_model;
    std::vector<IListCtrlExtObserver*> m_observers;
    bool m_changingByProgram = false;
};

// The selected rows of the list in ascending order; empty when none is selected.
std::vector<int> getSelectedItemsIndexes(const CListCtrlEx& list);

}  // namespace halvo::ui::Controls
