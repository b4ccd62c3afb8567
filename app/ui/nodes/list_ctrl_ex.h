#pragma once
// The node rows of the node list pane: a check box and an editable name in
// the first column, the rupture type in the second. The Space key goes to
// the observers (once, whatever the selection) instead of toggling a check
// box; F2 and a slow click on a selected name start renaming it, and the
// new name goes to the owner, which decides whether to take it. A click on a
// check box ticks it, whatever editor is open, and is never a rename. The owner
// hears of the new name only once the editor is closed, so that it may show
// a message box: the view is then no longer inside its commit of the editor.
// A rename that a click elsewhere, or a menu, ends is reported once that
// click or menu is over, so that a message box does not take their input.

#include <QBasicTimer>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>
#include <optional>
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

    // Ends renaming as a command does before it runs: a slow click's rename
    // that waits to open is cancelled, an open editor commits its name and
    // closes, and the owner hears of that name, or of one that a click ended
    // a moment ago, before this returns.
    void commitRename();
    bool isRenaming() const { return openEditor() != nullptr; }
    // A rename that commitRename would end: an open editor, a name that a
    // click or a menu committed and that waits for it to be over, or a slow
    // click's rename that waits to open.
    bool isRenameUnderWay() const;
    // The row whose name the open editor edits, -1 when none is open.
    int renamedRow() const;
    // The widget is the open editor or inside it (its own context menu).
    bool isInsideEditor(const QWidget* widget) const;

signals:
    // The user ticked or cleared the check box of a row.
    void rowCheckToggled(int row, bool checked);
    // A rename of a row ended with this text (not taken into the row).
    void rowRenamed(int row, const QString& text);
    // A rename's editor opened or closed.
    void renamingChanged(bool open);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    using QTreeView::edit;
    // No rename starts while a modal window is open (the delayed start of a
    // slow click would otherwise open an editor under the node dialog of a
    // double click). A slow click waits here for the double-click time.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // The delayed start of a slow click's rename: on the clicked name, when
    // that row is still there and current, else nothing.
    void timerEvent(QTimerEvent* event) override;
    // After the editor has gone, the committed text goes to the owner.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A click on a check box ticks it also when its press closed the row's
    // editor: the view takes no click from such a press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class NameDelegate;
    struct CommittedName {
        QPersistentModelIndex row;
        QString text;
    };

    class ClickEndWatch;

    bool startSlowClickRename(const QModelIndex& index, EditTrigger previousTrigger);
    QWidget* openEditor() const;
    // The click or menu that ended a rename is over (or went on into a menu).
    void onClickOver();
    // The name a click committed goes to the owner now.
    void reportNameAfterClick();
    bool isOnCheckBox(const QModelIndex& index, const QPoint& position) const;
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QStandardItemModel m_model;
    NameDelegate* m_nameDelegate = nullptr;
    std::vector<IListCtrlExtObserver*> m_observers;
    bool m_changingByProgram = false;
    std::optional<CommittedName> m_committedName;
    // The name whose editor is open, and the editor.
    QPersistentModelIndex m_editedName;
    QPointer<QWidget> m_editor;
    // Set while the editor closes because a mouse press elsewhere took its focus.
    bool m_closingForClick = false;
    // A name committed by a click or a menu that is not over yet.
    std::optional<CommittedName> m_nameAfterClick;
    ClickEndWatch* m_clickEndWatch = nullptr;
    // A slow click's rename waiting for the double-click time, and its name.
    QBasicTimer m_slowClickRename;
    QPersistentModelIndex m_slowClickName;
    EditTrigger m_lastEditTrigger = NoEditTriggers;
    // An editor closed just now (until the events of this moment are
    // handled), and its row: a press on that row has closed it.
    QBasicTimer m_editorJustClosed;
    QPersistentModelIndex m_closedEditorRow;
    // The check box the left button went down on with a press that closed its row's editor.
    QPersistentModelIndex m_checkBoxPressedClosingEditor;
};

// The selected rows of the list in ascending order; empty when none is selected.
std::vector<int> getSelectedItemsIndexes(const CListCtrlEx& list);

}  // namespace halvo::ui::Controls
