#include "app/ui/nodes/list_ctrl_ex.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimerEvent>
#include <algorithm>
#include <utility>

namespace halvo::ui::Controls {
namespace {

constexpr int kNodeIdColumn = 0;
constexpr int kRuptureTypeColumn = 1;
constexpr int kNodeIdWidth = 153;
constexpr int kRuptureTypeWidth = 97;

}  // namespace

// Keeps the text of a finished rename for the list instead of writing it.
class CListCtrlEx::NameDelegate final : public QStyledItemDelegate {
public:
    explicit NameDelegate(CListCtrlEx* list) : QStyledItemDelegate(list), m_list(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_list->m_editedName = index;
        m_list->m_editor = editor;
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override
    {
        // The row keeps its model name: the owner writes a name it takes once the editor has gone.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_list->m_committedName = CommittedName{QPersistentModelIndex(index), line->text()};
    }

    // Where the item's check box is drawn, for the view's own option of it.
    QRect checkBoxRect(const QStyleOptionViewItem& viewOption, const QModelIndex& index) const
    {
        QStyleOptionViewItem option(viewOption);
        initStyleOption(&option, index);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    }

protected:
    // A press elsewhere takes the editor's focus before the click reaches its
    // widget: the editor commits and closes in the middle of that click.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const bool forClick = event->type() == QEvent::FocusOut
                              && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        const bool closingForClick = std::exchange(m_list->m_closingForClick, forClick);
        const bool handled = QStyledItemDelegate::eventFilter(object, event);
        m_list->m_closingForClick = closingForClick;
        return handled;
    }

private:
    CListCtrlEx* m_list;
};

// Watches for the end of the click or the menu under way: once the release
// of the click's last button, or the closing of a menu, has been handled in
// full, the list goes on.
class CListCtrlEx::ClickEndWatch final : public QObject {
public:
    explicit ClickEndWatch(CListCtrlEx* list) : QObject(list), m_list(list) {}

    void start()
    {
        if (!std::exchange(m_watching, true))
            qApp->installEventFilter(this);
    }
    void stop()
    {
        if (std::exchange(m_watching, false))
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool clickOver = event->type() == QEvent::MouseButtonRelease
                               && static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton;
        const bool menuClosed = event->type() == QEvent::Hide && watched->isWidgetType()
                                && static_cast<const QWidget*>(watched)->windowType() == Qt::Popup;
        if (clickOver || menuClosed) {
            stop();
            QMetaObject::invokeMethod(m_list, &CListCtrlEx::onClickOver, Qt::QueuedConnection);
        }
        return false;
    }

private:
    CListCtrlEx* m_list;
    bool m_watching = false;
};

CListCtrlEx::CListCtrlEx(QWidget* parent) : QTreeView(parent)
{
    setModel(&m_model);
    // The view's own delegate, not one of its column: an editor that goes with
    // its row (the rows rebuilt while a name is edited) loses only the view
    // delegate's event filter, and a column delegate would then commit and
    // close an editor the view no longer has. Only the names are editable.
    m_nameDelegate = new NameDelegate(this);
    setItemDelegate(m_nameDelegate);
    m_clickEndWatch = new ClickEndWatch(this);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);

    // The selection looks the same when the list has no focus.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);

    connect(&m_model, &QStandardItemModel::dataChanged, this, &CListCtrlEx::onDataChanged);
}

void CListCtrlEx::addObserver(IListCtrlExtObserver* observer) { m_observers.push_back(observer); }

void CListCtrlEx::setColumns(const QString& nodeIdTitle, const QString& ruptureTypeTitle)
{
    m_model.setColumnCount(2);
    auto* nodeId = new QStandardItem(nodeIdTitle);
    nodeId->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* ruptureType = new QStandardItem(ruptureTypeTitle);
    ruptureType->setTextAlignment(Qt::AlignCenter);
    m_model.setHorizontalHeaderItem(kNodeIdColumn, nodeId);
    m_model.setHorizontalHeaderItem(kRuptureTypeColumn, ruptureType);
    setColumnWidth(kNodeIdColumn, kNodeIdWidth);
    setColumnWidth(kRuptureTypeColumn, kRuptureTypeWidth);
}

int CListCtrlEx::rowCount() const { return m_model.rowCount(); }

void CListCtrlEx::removeAllRows() { m_model.removeRows(0, m_model.rowCount()); }

void CListCtrlEx::appendRow(const QString& nodeId, const QString& ruptureType, bool checked)
{
    auto* name = new QStandardItem(nodeId);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    name->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    auto* type = new QStandardItem(ruptureType);
    type->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    type->setTextAlignment(Qt::AlignCenter);
    m_model.appendRow({name, type});
}

bool CListCtrlEx::isRowChecked(int row) const
{
    const QStandardItem* name = m_model.item(row, kNodeIdColumn);
    return name && name->checkState() == Qt::Checked;
}

void CListCtrlEx::setRowChecked(int row, bool checked)
{
    QStandardItem* name = m_model.item(row, kNodeIdColumn);
    if (!name)
        return;
    m_changingByProgram = true;
    name->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_changingByProgram = false;
}

QString CListCtrlEx::rowName(int row) const
{
    const QStandardItem* name = m_model.item(row, kNodeIdColumn);
    return name ? name->text() : QString();
}

void CListCtrlEx::setRowName(int row, const QString& name)
{
    if (QStandardItem* item = m_model.item(row, kNodeIdColumn))
        item->setText(name);
}

std::vector<int> getSelectedItemsIndexes(const CListCtrlEx& list)
{
    std::vector<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows(kNodeIdColumn))
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CListCtrlEx::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        for (IListCtrlExtObserver* observer : m_observers)
            observer->OnAction(IListCtrlExtObserver::ToggleSelectedChecks);
        event->accept();
        return;
    case Qt::Key_F2:
        // Refused without a word while a rename is open or about to open (a
        // slow click on the name starts one after the double-click time).
        if (currentIndex().isValid())
            edit(m_model.index(currentIndex().row(), kNodeIdColumn), EditKeyPressed, event);
        event->accept();
        return;
    default:
        QTreeView::keyPressEvent(event);
    }
}

bool CListCtrlEx::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const EditTrigger previousTrigger = std::exchange(m_lastEditTrigger, trigger);
    // A double click or another current row cancels a slow click's rename.
    if (trigger == DoubleClicked || trigger == CurrentChanged)
        m_slowClickRename.stop();
    // Refused without a word: the request counts as handled, so that the view
    // does not report a failed edit.
    if (QApplication::activeModalWidget())
        return true;
    if (trigger == SelectedClicked) {
        // The item sees the click first: a click on the check box of a selected row ticks it.
        if (QTreeView::edit(index, NoEditTriggers, event))
            return true;
        return startSlowClickRename(index, previousTrigger);
    }
    if (trigger == EditKeyPressed && m_slowClickRename.isActive())
        return false;
    const bool wasRenaming = isRenaming();
    const bool handled = QTreeView::edit(index, trigger, event);
    if (!wasRenaming && isRenaming())
        emit renamingChanged(true);
    return handled;
}

// The view's own delayed start would rename whatever row is current when it
// fires, and complain when the rows were rebuilt in the meantime; this one
// remembers the clicked name.
bool CListCtrlEx::startSlowClickRename(const QModelIndex& index, EditTrigger previousTrigger)
{
    // The release of a double click is no slow click.
    if (previousTrigger == DoubleClicked || m_slowClickRename.isActive())
        return false;
    if (!editTriggers().testFlag(SelectedClicked) || !index.isValid() || !index.flags().testFlag(Qt::ItemIsEditable)
        || !selectionModel()->isSelected(index) || state() == EditingState || indexWidget(index))
        return false;
    m_slowClickName = index;
    m_slowClickRename.start(QApplication::doubleClickInterval(), this);
    return true;
}

void CListCtrlEx::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_editorJustClosed.timerId()) {
        m_editorJustClosed.stop();
        return;
    }
    if (event->timerId() != m_slowClickRename.timerId()) {
        QTreeView::timerEvent(event);
        return;
    }
    m_slowClickRename.stop();
    const QPersistentModelIndex name = std::exchange(m_slowClickName, QPersistentModelIndex());
    if (name.isValid() && name == currentIndex())
        edit(name, AllEditTriggers, nullptr);
}

void CListCtrlEx::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    m_closedEditorRow = indexAt(editor->geometry().center()).siblingAtColumn(kNodeIdColumn);
    m_editorJustClosed.start(0, this);
    const bool wasRenaming = isRenaming();
    QTreeView::closeEditor(editor, hint);
    if (wasRenaming && !isRenaming())
        emit renamingChanged(false);
    std::optional<CommittedName> committed = std::exchange(m_committedName, std::nullopt);
    if (!committed || !committed->row.isValid())
        return;
    // A menu open over the list goes on after the editor closed, as a click does.
    if (!m_closingForClick && !QApplication::activePopupWidget()) {
        emit rowRenamed(committed->row.row(), committed->text);
        return;
    }
    reportNameAfterClick();
    m_nameAfterClick = std::move(committed);
    m_clickEndWatch->start();
}

void CListCtrlEx::onClickOver()
{
    // A press that opened a menu, or a menu that opened another: it goes on.
    if (m_nameAfterClick && QApplication::activePopupWidget())
        m_clickEndWatch->start();
    else
        reportNameAfterClick();
}

void CListCtrlEx::reportNameAfterClick()
{
    m_clickEndWatch->stop();
    const std::optional<CommittedName> committed = std::exchange(m_nameAfterClick, std::nullopt);
    if (committed && committed->row.isValid())
        emit rowRenamed(committed->row.row(), committed->text);
}

QWidget* CListCtrlEx::openEditor() const
{
    return m_editor && m_editedName.isValid() && indexWidget(m_editedName) == m_editor ? m_editor.data() : nullptr;
}

bool CListCtrlEx::isRenameUnderWay() const
{
    return openEditor() != nullptr || m_nameAfterClick.has_value() || m_slowClickRename.isActive();
}

int CListCtrlEx::renamedRow() const { return openEditor() ? m_editedName.row() : -1; }

bool CListCtrlEx::isInsideEditor(const QWidget* widget) const
{
    const QWidget* editor = openEditor();
    return editor && widget && (widget == editor || editor->isAncestorOf(widget));
}

void CListCtrlEx::commitRename()
{
    m_slowClickRename.stop();
    if (QWidget* editor = openEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    reportNameAfterClick();
}

bool CListCtrlEx::isOnCheckBox(const QModelIndex& index, const QPoint& position) const
{
    if (!index.isValid() || index.column() != kNodeIdColumn)
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_nameDelegate->checkBoxRect(option, index).contains(position);
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    // The press has moved the focus to the list before it arrives here, and
    // an editor that had it has closed.
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    const bool closedItsRowsEditor = m_editorJustClosed.isActive() && index.isValid()
                                     && m_closedEditorRow == index.siblingAtColumn(kNodeIdColumn);
    const bool onCheckBox = event->button() == Qt::LeftButton && isOnCheckBox(index, position);
    m_checkBoxPressedClosingEditor =
        closedItsRowsEditor && onCheckBox ? QPersistentModelIndex(index) : QPersistentModelIndex();
    QTreeView::mousePressEvent(event);
}

void CListCtrlEx::mouseReleaseEvent(QMouseEvent* event)
{
    const QPersistentModelIndex pressed = std::exchange(m_checkBoxPressedClosingEditor, QPersistentModelIndex());
    const QPoint position = event->position().toPoint();
    const bool checkBoxClick = pressed.isValid() && event->button() == Qt::LeftButton
                               && indexAt(position) == pressed && isOnCheckBox(pressed, position);
    const bool checkedBefore = checkBoxClick && isRowChecked(pressed.row());
    QTreeView::mouseReleaseEvent(event);
    if (checkBoxClick && pressed.isValid() && isRowChecked(pressed.row()) == checkedBefore)
        m_model.itemFromIndex(pressed)->setCheckState(checkedBefore ? Qt::Unchecked : Qt::Checked);
}

void CListCtrlEx::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    if (m_changingByProgram || !roles.contains(Qt::CheckStateRole) || topLeft.column() != kNodeIdColumn)
        return;
    // A tick is never a rename: it ends one that a slow click left waiting.
    m_slowClickRename.stop();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        emit rowCheckToggled(row, isRowChecked(row));
}

}  // namespace halvo::ui::Controls
