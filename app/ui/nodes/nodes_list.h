#pragma once
// The node list pane, the left pane of the main window: one row per node of
// the project with its check mark, buttons to add and remove nodes and to
// calculate the whole project, and a context menu to duplicate, enable and
// remove nodes. The pane keeps no copy of the nodes: it always reads and
// changes the document's list and tells the document what it changed.

#include <QPointer>
#include <QScrollArea>
#include <memory>
#include <optional>

#include "app/core/halvo_doc.h"
#include "app/core/halvo_view.h"
#include "app/ui/nodes/pane_listeners.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QProgressBar;
class QPushButton;

namespace halvo::core {
class CNodes;
}

namespace halvo::ui {

namespace Controls {
class CListCtrlEx;
}

class CNodesList : public QScrollArea,
                   public core::INodeListView,
                   public IListCtrlExtObserver,
                   public INodeParametersFormListener {
    Q_OBJECT

public:
    // Commands of the context menus.
    static constexpr int kDuplicateCommand = 32784;
    static constexpr int kShowResultListingCommand = 32786;
    static constexpr int kCheckGroupItemsCommand = 32787;
    static constexpr int kRemoveGroupItemsCommand = 32788;

    // The pane registers itself with the document (not owned, may be null).
    CNodesList(QWidget* parent, core::CHalvoDoc* document);
    ~CNodesList() override;

    // Rebuilds the rows from the document, keeping the check marks.
    void refresh() override;
    using QScrollArea::update;
    void update() override;
    // Re-reads the check marks only.
    void updateCheckStates() override;

    void OnAction(ActionsType action) override;
    void updateResultsForNode(std::shared_ptr<core::CNode> node) override;

    // The context menu for the selection: Duplicate and the listing for one
    // selected row; Enable, Remove and the listing otherwise.
    std::unique_ptr<QMenu> createContextMenu();

    // Ends a rename in the list as every command does before it runs: a
    // rename waiting for a slow click is cancelled, and the name of an open
    // one is taken. Returns a name the program refused; its warning is left
    // to the caller (warnOfRefusedName).
    std::optional<QString> endRename();
    // endRename for a command: false when the name was refused; the warning
    // has then been shown and the command does not run.
    bool endRenameForCommand();
    // The warning of a refused name, in the interface language of now.
    static void warnOfRefusedName(const QString& name);
    // A name is being edited in the list.
    bool isRenaming() const;

    // Width of the Add button at construction divided by 1.25: a pane
    // narrower than twice this plus 30 stacks the two buttons.
    int buttonMinWidth() const { return m_buttonMinWidth; }

signals:
    // A rename's editor opened or closed in the list.
    void renamingChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layoutControls(int cx, int cy);

    std::shared_ptr<core::CNodes> nodes() const;
    void addToProject(const std::shared_ptr<core::CNode>& node);
    void showEnvironmentTemperature();

    void OnBnClickedAdd();
    void OnNMDblclkListNodes(const QModelIndex& index);
    void OnBnClickedMfcbuttonRemove();
    void OnBnClickedMfcbuttonRun();
    void OnLvnItemchangedListLoadedItems(int row, bool checked);
    void OnLvnEndlabeleditListNodes(int row, const QString& text);
    void OnNMRClickListNodes();
    void OnEnKillfocusEditTemperature();
    void OnAddDuplicate();
    void OnCheckGroupItems();
    void updateRemoveButton();
    void onRenamingChanged(bool open);
    // endRename, its refused name warned of once the events of this moment are handled.
    void endRenameWarningLater();
    // The rename ends before a menu opens anywhere (the menu reads the
    // project, its commands change it); a refused name keeps the menu closed.
    bool mayMenuOpen(const QWidget* menuFor);

    QPointer<core::CHalvoDoc> m_document;
    QWidget* m_form = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    Controls::CListCtrlEx* m_list = nullptr;
    QGroupBox* m_environment = nullptr;
    QLabel* m_temperatureLabel = nullptr;
    QLineEdit* m_temperature = nullptr;
    QPushButton* m_run = nullptr;
    QProgressBar* m_progress = nullptr;

    int m_layoutMinWidth = 120;
    int m_buttonMinWidth = -1;
    bool m_refreshing = false;
    // While endRename runs, a refused name is kept here instead of shown.
    bool m_keepingRefusal = false;
    std::optional<QString> m_refusedName;
    // The node whose name is being edited: the name goes to it wherever its row is by then.
    std::weak_ptr<core::CNode> m_renamedNode;
    // A refused name that kept a menu closed, warned of once the menu's click or key is over.
    std::optional<QString> m_refusedBeforeMenu;
};

}  // namespace halvo::ui
