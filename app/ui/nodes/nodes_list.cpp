/*
 * Shows the document's nodes as a checkable list of names and rupture types, with Add, Remove and
 * Run buttons laid out by hand inside a scroll area. Each refresh rebuilds the rows from the
 * document's CNodes, and rows map to nodes by position. Check marks and in-place renames are
 * written straight into the nodes, and the document is told and marked modified. Add and double
 * click open CNodeParametersDialog with this pane as its Run listener, and Run calculates the
 * whole project. Every command, and any context menu, first ends a rename in progress and is
 * dropped if the typed name is refused.
 */
#include "app/ui/nodes/nodes_list.h"

#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>
#include <unordered_set>

#include "app/core/c_locale_numbers.h"
#include "app/core/calc_link.h"
#include "app/core/input_format.h"
#include "app/core/message_notifier.h"
#include "app/core/node_enums.h"
#include "app/core/nodes.h"
#include "app/core/string_resources.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/menu_opening_watch.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/pane_icons.h"
#include "app/ui/nodes/run_progress.h"
#include "app/ui/nodes/ui_text.h"

namespace halvo::ui {
namespace {

// The pane's smallest scrolled area.
constexpr int kMinFormWidth = 160;
constexpr int kMinFormHeight = 150;
// Up to this height a pane no wider than its minimum layout width keeps its controls.
constexpr int kLayoutMinHeight = 300;
// Width of the Run button, which is centred near the bottom of the form.
constexpr int kRunButtonWidth = 150;
// The size of the buttons as the pane is made; the layout keeps the height,
// which leaves the Run button clear of the list.
constexpr int kTemplateButtonWidth = 100;
constexpr int kTemplateButtonHeight = 30;
// The longest name a rename takes (the library reads the first 8 characters).
constexpr int kMaxRenameLength = 9;

// Shown when the document has no node list.
constexpr double kDefaultEnvironmentTemperature = 20.0;

int rowOfNode(const core::CNodes& list, const std::shared_ptr<core::CNode>& node)
{
    // Nodes are matched by pointer, not by name or uid.
    for (int i = 0; i < list.size(); ++i)
        if (list.node(i) == node)
            return i;
    return -1;
}

bool containsNode(const core::CNodes& list, const std::shared_ptr<core::CNode>& node)
{
    return rowOfNode(list, node) >= 0;
}

// The warning for a name the list does not take; empty for one it takes.
QString renameRefusal(const QString& text)
{
    // Over 9 characters: the long-string warning, followed by the limit text with %d replaced by
    // 9.
    if (text.size() > kMaxRenameLength)
        return core::LoadResString(core::stringid::kVeryLongString) + u'\n'
               + core::LoadResString(core::stringid::kRenameLengthLimit)
                     .replace(QLatin1String("%d"), QString::number(kMaxRenameLength));
    // Empty text is not refused here; the rename handler ignores it instead.
    if (!text.isEmpty() && !core::hasRecordNameCharacters(text))
        return core::nodeNameRefusal(text, kMaxRenameLength);
    return {};
}

}  // namespace

CNodesList::CNodesList(QWidget* parent, core::CHalvoDoc* document) : QScrollArea(parent), m_document(document)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setMinimumSize(0, 0);
    createControls();
    // Taken after createControls, from the Add button's width as sized there. For example, 100
    // gives 80, and layoutControls then stacks the buttons when the viewport is narrower than 2 ×
    // 80 + 30 = 190.
    m_buttonMinWidth = static_cast<int>(m_add->width() / 1.25);
    refresh();
    m_list->addObserver(this);
    // A menu may open only after a rename in progress ends with an accepted name. A refused name
    // keeps the menu closed and is warned about through the second callback, and std::exchange
    // makes that warning fire only once.
    new MenuOpeningWatch(
        this, [this](const QWidget* menuFor) { return mayMenuOpen(menuFor); },
        [this] {
            if (const std::optional<QString> refused = std::exchange(m_refusedBeforeMenu, std::nullopt))
                warnOfRefusedName(*refused);
        });
    // The pane registers as a view of the document and removes itself in the destructor.
    if (m_document)
        m_document->addView(this);
}

CNodesList::~CNodesList()
{
    if (m_document)
        m_document->removeView(this);
}

void CNodesList::createControls()
{
    m_form = new QWidget;
    // The form starts at its minimum size; with setWidgetResizable(false), layoutControls alone
    // resizes it to the viewport.
    m_form->resize(kMinFormWidth, kMinFormHeight);

    m_add = new QPushButton(addIcon(), uiText("Add", "Добавить"), m_form);
    m_add->setObjectName(QStringLiteral("add"));
    // The Add button is at least 100 × 30, or its size hint if larger; layoutControls uses its
    // height for every button row.
    m_add->resize(std::max(kTemplateButtonWidth, m_add->sizeHint().width()),
                  std::max(kTemplateButtonHeight, m_add->sizeHint().height()));
    m_remove = new QPushButton(removeIcon(), uiText("Remove", "Удалить"), m_form);
    m_remove->setObjectName(QStringLiteral("remove"));
    // Enabled by updateRemoveButton once rows are selected.
    m_remove->setEnabled(false);

    m_list = new Controls::CListCtrlEx(m_form);
    m_list->setObjectName(QStringLiteral("nodes"));
    m_list->setColumns(core::LoadResString(core::stringid::kNodeIdColumn),
                       core::LoadResString(core::stringid::kRuptureTypeColumn));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    m_environment = new QGroupBox(uiText(" Environment ", " Окружающая среда "), m_form);
    m_environment->setObjectName(QStringLiteral("environment"));
    m_temperatureLabel = new QLabel(m_form);
    m_temperatureLabel->setText(uiText("Ambient Temperature, []", "Температура окружающей среды, []")
                                    .replace(QLatin1String("[]"), QStringLiteral("°C")));
    m_temperatureLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_temperature = new QLineEdit(m_form);
    m_temperature->setObjectName(QStringLiteral("environmentTemperature"));
    // The edit and its group are hidden; the edit still writes the list's environment temperature
    // on focus out.
    m_temperature->setText(QStringLiteral("20"));
    m_temperature->installEventFilter(this);

    m_run = new QPushButton(runIcon(), uiText("Run", "Расчёт"), m_form);
    m_run->setObjectName(QStringLiteral("run"));
    m_progress = new QProgressBar(m_form);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_progress->hide();

    for (QWidget* hidden : {static_cast<QWidget*>(m_environment), static_cast<QWidget*>(m_temperatureLabel),
                            static_cast<QWidget*>(m_temperature)})
        hidden->hide();
    setWidget(m_form);

    connect(m_add, &QPushButton::clicked, this, &CNodesList::OnBnClickedAdd);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CNodesList::OnNMDblclkListNodes);
    connect(m_remove, &QPushButton::clicked, this, &CNodesList::OnBnClickedMfcbuttonRemove);
    connect(m_run, &QPushButton::clicked, this, &CNodesList::OnBnClickedMfcbuttonRun);
    connect(m_list, &Controls::CListCtrlEx::rowCheckToggled, this, &CNodesList::OnLvnItemchangedListLoadedItems);
    connect(m_list, &Controls::CListCtrlEx::rowRenamed, this, &CNodesList::OnLvnEndlabeleditListNodes);
    connect(m_list, &Controls::CListCtrlEx::renamingChanged, this, &CNodesList::onRenamingChanged);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CNodesList::OnNMRClickListNodes);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CNodesList::updateRemoveButton);
}

std::shared_ptr<core::CNodes> CNodesList::nodes() const { return m_document ? m_document->data() : nullptr; }

void CNodesList::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // maximumViewportSize is the viewport without scroll bars, so the form fills the whole pane
    // when it can.
    const QSize client = maximumViewportSize();
    layoutControls(client.width(), client.height());
}

void CNodesList::layoutControls(int cx, int cy)
{
    // A pane no wider than m_layoutMinWidth and no higher than 300 keeps its last layout; a
    // non-positive size is ignored.
    if (cx <= 0 || cy <= 0 || !m_form || (cx <= m_layoutMinWidth && cy <= kLayoutMinHeight))
        return;
    // A smaller viewport gets the 160 × 150 form and scrolls.
    const int w = std::max(cx, kMinFormWidth);
    const int h = std::max(cy, kMinFormHeight);
    m_form->resize(w, h);

    m_environment->hide();
    m_temperatureLabel->hide();
    m_temperature->hide();

    const int b = m_add->height();
    // Narrow panes stack Add over Remove, each at full width, and the list starts below both.
    // Wider panes put the buttons side by side: w = 300 gives bw = 135, with Add at x = 10 and
    // Remove at x = 155.
    if (cx < 2 * m_buttonMinWidth + 30) {
        m_add->setGeometry(10, 10, w - 20, b);
        m_remove->setGeometry(10, b + 20, w - 20, b);
        m_list->setGeometry(5, 2 * b + 30, w - 5, h - 3 * b - 50);
    } else {
        const int bw = (w - 30) / 2;
        m_add->setGeometry(10, 10, bw, b);
        m_remove->setGeometry(bw + 20, 10, bw, b);
        m_list->setGeometry(5, b + 25, w - 5, h - 2 * b - 45);
    }
    // Run is centred but never placed left of 0; the progress bar covers it with 1 px to spare on
    // each side and is hidden here.
    const int x = std::max(0, (cx - kRunButtonWidth) / 2);
    m_run->setGeometry(x, h - 50, kRunButtonWidth, b);
    m_progress->setGeometry(x - 1, h - 51, kRunButtonWidth + 2, b + 2);
    m_progress->hide();
}

void CNodesList::refresh()
{
    if (!m_document)
        return;
    // A name being edited goes to its node before the rows are built anew
    // (nodes handed over by another instance, a chart's command).
    endRenameWarningLater();
    const std::shared_ptr<core::CNodes> list = nodes();
    if (!list) {
        m_list->removeAllRows();
        m_temperature->setText(QStringLiteral("20"));
        return;
    }
    // The rows are rebuilt from scratch; the check marks follow the nodes' uids.
    std::unordered_set<std::uint32_t> checkedUids;
    // The marks are gathered before the rows are touched, because the toggle handler writes a
    // row's mark into the node at that row even while m_refreshing is set.
    for (int i = 0; i < list->size(); ++i)
        if (list->node(i)->isChecked())
            checkedUids.insert(list->node(i)->uid);

    // m_refreshing keeps the toggle handler from telling the document or marking it modified
    // during the rebuild.
    m_refreshing = true;
    m_list->removeAllRows();
    for (int i = 0; i < list->size(); ++i) {
        const std::shared_ptr<core::CNode> node = list->node(i);
        m_list->appendRow(node->node_id, core::ruptureType2String(node->rupture_type),
                          checkedUids.contains(node->uid));
    }
    m_refreshing = false;

    m_document->changeItemState(-1);
    showEnvironmentTemperature();
}

void CNodesList::update()
{
    m_form->update();
    m_list->viewport()->update();
}

void CNodesList::showEnvironmentTemperature()
{
    const std::shared_ptr<core::CNodes> list = nodes();
    const double temperature = list ? list->environmentTemperature() : kDefaultEnvironmentTemperature;
    // %g drops trailing zeros, so 20 shows as "20" and 20.5 as "20.5".
    m_temperature->setText(QString::fromStdString(core::formatC("%g", temperature)));
}

void CNodesList::updateCheckStates()
{
    const std::shared_ptr<core::CNodes> list = nodes();
    if (!list)
        return;
    // When the list and the rows differ in length, positions no longer match, so the rows are
    // rebuilt in full.
    if (list->size() != m_list->rowCount()) {
        refresh();
        return;
    }
    for (int i = 0; i < list->size(); ++i)
        m_list->setRowChecked(i, list->node(i)->isChecked());
}

void CNodesList::OnLvnItemchangedListLoadedItems(int row, bool checked)
{
    const std::shared_ptr<core::CNodes> list = nodes();
    const std::shared_ptr<core::CNode> node = list ? list->node(row) : nullptr;
    if (!node)
        return;
    // The node takes the mark even during a refresh; only the document is not told then.
    const bool changed = node->isChecked() != checked;
    node->setCheck(checked);
    if (m_refreshing)
        return;
    m_document->changeItemState(row);
    // The check state is part of the project file.
    if (changed)
        m_document->setModifiedFlag(true);
}

void CNodesList::updateRemoveButton() { m_remove->setEnabled(!Controls::getSelectedItemsIndexes(*m_list).empty()); }

void CNodesList::OnAction(ActionsType action)
{
    if (action == ToggleSelectedChecks)
        OnCheckGroupItems();
}

void CNodesList::OnCheckGroupItems()
{
    const std::shared_ptr<core::CNodes> list = nodes();
    const std::vector<int> rows = Controls::getSelectedItemsIndexes(*m_list);
    if (!list || rows.empty())
        return;
    const auto checkedCount = std::count_if(rows.begin(), rows.end(), [&](int row) {
        const std::shared_ptr<core::CNode> node = list->node(row);
        return node && node->isChecked();
    });
    const auto selectedCount = static_cast<std::ptrdiff_t>(rows.size());
    // When fewer than half are checked (integer half), all selected nodes are checked; otherwise
    // all are unchecked. With 3 selected, 0 checked gives 0 < 1 and checks all, while 1 checked
    // gives 1 < 1, false, and unchecks all. With 4 selected, 1 checked checks all and 2 checked
    // unchecks all.
    const bool check = checkedCount < selectedCount / 2;
    bool changed = false;
    for (int row : rows) {
        if (const std::shared_ptr<core::CNode> node = list->node(row)) {
            changed = changed || node->isChecked() != check;
            node->setCheck(check);
        }
    }
    updateCheckStates();
    m_document->changeItemState(-1);
    // The check state is part of the project file.
    if (changed)
        m_document->setModifiedFlag(true);
}

void CNodesList::OnAddDuplicate()
{
    const std::shared_ptr<core::CNodes> list = nodes();
    const std::vector<int> rows = Controls::getSelectedItemsIndexes(*m_list);
    // Acts only with exactly one row selected.
    if (!list || rows.size() != 1)
        return;
    const std::shared_ptr<core::CNode> source = list->node(rows.front());
    if (!source)
        return;
    // The copy goes to the end of the list, while the document is told the source row's index.
    list->push_back(std::make_shared<core::CNode>(*source, true));
    refresh();
    m_document->changeItemState(rows.front());
    m_document->setModifiedFlag(true);
}

void CNodesList::OnBnClickedMfcbuttonRemove()
{
    if (!endRenameForCommand())
        return;
    const std::shared_ptr<core::CNodes> list = nodes();
    std::vector<int> rows = Controls::getSelectedItemsIndexes(*m_list);
    if (!list || rows.empty())
        return;
    // Rows are removed from the highest down so that each removal leaves the lower indexes valid;
    // removing row 1 before row 3 would hit the old row 4.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows)
        if (row >= 0 && row < list->size())
            list->removeItem(row);
    refresh();
    m_document->changeItemState(-1);
    m_document->setModifiedFlag(true);
}

void CNodesList::warnOfRefusedName(const QString& name)
{
    core::showMessage(renameRefusal(name), core::LoadResString(core::stringid::kApplicationTitle),
                      core::MessageIcon::Warning);
}

std::optional<QString> CNodesList::endRename()
{
    m_refusedName.reset();
    // While m_keepingRefusal is set, a name refused by commitRename is stored in m_refusedName
    // instead of being warned about. The old flag value is restored afterwards, which keeps nested
    // calls intact.
    const bool keeping = std::exchange(m_keepingRefusal, true);
    m_list->commitRename();
    m_keepingRefusal = keeping;
    // Returns the refused name once and clears it; the result is empty when the name was accepted
    // or no rename was open.
    return std::exchange(m_refusedName, std::nullopt);
}

bool CNodesList::isRenaming() const { return m_list->isRenaming(); }

void CNodesList::endRenameWarningLater()
{
    // The warning waits for the event loop, so the refresh finishes first. The name is captured by
    // value and the timer is bound to this pane, so the warning does not run after the pane is
    // gone.
    if (const std::optional<QString> refused = endRename())
        QTimer::singleShot(0, this, [name = *refused] { warnOfRefusedName(name); });
}

void CNodesList::onRenamingChanged(bool open)
{
    // The node being renamed is remembered by a weak reference, so the new name reaches that node
    // even if its row moves before the rename ends.
    if (open) {
        const std::shared_ptr<core::CNodes> list = nodes();
        m_renamedNode = list ? list->node(m_list->renamedRow()) : nullptr;
    }
    emit renamingChanged();
}

bool CNodesList::mayMenuOpen(const QWidget* menuFor)
{
    // A menu opens at once when no rename is under way, or when the menu belongs to the rename
    // editor itself.
    if (!m_list->isRenameUnderWay() || m_list->isInsideEditor(menuFor))
        return true;
    m_refusedBeforeMenu = endRename();
    // The menu opens only if the name was accepted; a refused name waits in m_refusedBeforeMenu
    // for the watch's second callback.
    return !m_refusedBeforeMenu;
}

bool CNodesList::endRenameForCommand()
{
    const std::optional<QString> refused = endRename();
    if (refused)
        warnOfRefusedName(*refused);
    return !refused;
}

void CNodesList::OnLvnEndlabeleditListNodes(int reportedRow, const QString& text)
{
    const std::shared_ptr<core::CNodes> list = nodes();
    // std::exchange clears the remembered node, so it serves one rename only.
    const std::shared_ptr<core::CNode> renamed = std::exchange(m_renamedNode, {}).lock();
    // The row of the node whose name was edited, wherever it is now.
    const int row = list && renamed ? rowOfNode(*list, renamed) : reportedRow;
    const std::shared_ptr<core::CNode> node = list ? list->node(row) : nullptr;
    // An empty text, or a row with no node, changes nothing.
    if (!node || text.isEmpty())
        return;
    if (!renameRefusal(text).isEmpty()) {
        if (m_keepingRefusal)
            m_refusedName = text;
        else
            warnOfRefusedName(text);
        return;
    }
    // A rename that keeps the name changes nothing.
    if (text == node->node_id)
        return;
    // The node and its row take the name directly, without a rebuild of this list.
    node->node_id = text;
    m_list->setRowName(row, text);
    m_document->setModifiedFlag(true);
    m_document->changeItemState(row);
    // Another node list of the document shows the new name too: a pane
    // replaced while a name was edited in it may end that rename after its
    // successor was built.
    m_document->viewSearch([this](core::IHalvoView* view) {
        if (view != this && dynamic_cast<core::INodeListView*>(view))
            view->refresh();
    });
}

std::unique_ptr<QMenu> CNodesList::createContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    // Every menu command first ends a rename; a refused name drops the command and is warned
    // about.
    const auto addCommand = [this, &menu](int command, const QString& text, auto handler, QObject* receiver) {
        QAction* action = menu->addAction(text);
        action->setData(command);
        QObject::connect(action, &QAction::triggered, receiver, [this, handler] {
            if (endRenameForCommand())
                handler();
        });
        return action;
    };
    const std::vector<int> rows = Controls::getSelectedItemsIndexes(*m_list);
    // A single selection gets Duplicate; no selection or several rows get Enable and Remove, which
    // do nothing when no row is selected.
    if (rows.size() == 1) {
        addCommand(kDuplicateCommand, uiText("Duplicate", "Дубликат"), [this] { OnAddDuplicate(); }, this);
    } else {
        QAction* enable =
            addCommand(kCheckGroupItemsCommand, uiText("Enable", "Включить"), [this] { OnCheckGroupItems(); }, this);
        const std::shared_ptr<core::CNodes> list = nodes();
        const auto checkedCount = std::count_if(rows.begin(), rows.end(), [&](int row) {
            const std::shared_ptr<core::CNode> node = list ? list->node(row) : nullptr;
            return node && node->isChecked();
        });
        enable->setCheckable(true);
        // Shown checked when half or more are checked (integer half), which is exactly when
        // OnCheckGroupItems would uncheck them.
        enable->setChecked(checkedCount >= static_cast<std::ptrdiff_t>(rows.size()) / 2);
        addCommand(kRemoveGroupItemsCommand, uiText("Remove", "Удалить"), [this] { OnBnClickedMfcbuttonRemove(); },
                   this);
    }
    menu->addSeparator();
    QAction* listing =
        addCommand(kShowResultListingCommand, uiText("Listing of Result files...", "Листинг результатов расчёта..."),
                   [this] {
                       if (m_document)
                           m_document->OnShowResultListing();
                   },
                   this);
    // Enabled as the document's update query says, and disabled without a document.
    listing->setEnabled(m_document && m_document->OnUpdateShowResultListing());
    return menu;
}

void CNodesList::OnNMRClickListNodes()
{
    const std::unique_ptr<QMenu> menu = createContextMenu();
    // exec blocks until the menu closes, and the unique_ptr then deletes the menu.
    menu->exec(QCursor::pos());
}

bool CNodesList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_temperature && event->type() == QEvent::FocusOut)
        OnEnKillfocusEditTemperature();
    return QScrollArea::eventFilter(watched, event);
}

void CNodesList::OnEnKillfocusEditTemperature()
{
    const std::shared_ptr<core::CNodes> list = nodes();
    // Stored on focus out only, read from the leading number of the text.
    if (list)
        list->setEnvironmentTemperature(core::leadingDouble(m_temperature->text().toStdString()));
}

void CNodesList::OnBnClickedMfcbuttonRun()
{
    if (!endRenameForCommand())
        return;
    const std::shared_ptr<core::CNodes> list = nodes();
    if (!list)
        return;
    // One position comes before the run and two for the stages, then steps of 2 below end. For 3
    // nodes, end is 17 and the positions are 1, 2, 3, 4, 6, … 16.
    const int end = 5 * list->size() + 2;
    RunProgress progress(m_progress, end);
    progress.setPosition(1);

    core::CalcRunSetup setup;
    setup.onStage = [&progress](core::CalcRunStage stage) {
        // Position 2 is seen before the library holds the interface thread.
        if (stage == core::CalcRunStage::InputWritten)
            progress.setPosition(2, RunProgress::Paint::Now);
        else if (stage == core::CalcRunStage::ResultsRead)
            progress.setPosition(3);
    };
    // A failed calculation leaves the project unmarked and the item states untold.
    if (!core::calculateProject(*list, setup))
        return;
    for (int position = 4; position < end; position += 2)
        progress.setPosition(position);
    m_document->changeItemState(-1);
    m_document->setModifiedFlag(true);
}

// Puts the node into the project unless it is there already, and marks the project modified.
void CNodesList::addToProject(const std::shared_ptr<core::CNode>& node)
{
    if (const std::shared_ptr<core::CNodes> list = nodes()) {
        // The pointer check keeps a node already added by the dialog's Run from being added again
        // when the dialog's OK follows.
        if (!containsNode(*list, node))
            list->push_back(node);
    } else {
        // Without a node list, the document takes the node through insertItem.
        m_document->insertItem(node);
    }
    m_document->setModifiedFlag(true);
}

void CNodesList::updateResultsForNode(std::shared_ptr<core::CNode> node)
{
    if (!m_document || !node)
        return;
    // The node is checked before the run, and the list is refreshed after it so that a newly added
    // node shows as a row.
    node->setCheck(true);
    addToProject(node);
    OnBnClickedMfcbuttonRun();
    refresh();
}

void CNodesList::OnBnClickedAdd()
{
    if (!endRenameForCommand())
        return;
    CNodeParametersDialog dialog(this);
    dialog.setListener(this);
    // A Run inside the dialog may already have put the node into the project, and cancelling
    // afterwards leaves it there.
    if (dialog.exec() != QDialog::Accepted || !m_document)
        return;
    const std::shared_ptr<core::CNode> node = dialog.editItem();
    if (!node)
        return;
    addToProject(node);
    refresh();
}

void CNodesList::OnNMDblclkListNodes(const QModelIndex& index)
{
    if (!endRenameForCommand())
        return;
    const std::shared_ptr<core::CNodes> list = nodes();
    const std::shared_ptr<core::CNode> node = list ? list->node(index.row()) : nullptr;
    if (!node)
        return;
    // The dialog edits the listed node in place, so on acceptance only the modified flag and the
    // rows remain to update.
    CNodeParametersDialog dialog(node, this);
    dialog.setListener(this);
    if (dialog.exec() != QDialog::Accepted || !m_document)
        return;
    m_document->setModifiedFlag(true);
    refresh();
}

}  // namespace halvo::ui
