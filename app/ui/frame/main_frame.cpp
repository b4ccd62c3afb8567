/*
 * Main window that lays the document's panes out in two splitters: the node list on the left, then
 * graphics over tables on the right. Each pane comes from a factory, or is an empty frame when the
 * factory makes none. Commands are QActions keyed by numeric ids from the menu definitions. They
 * are also added to the window so their shortcuts work with the menus closed. updateCommandStates
 * recomputes their enabled and checked states after view refreshes, modified changes, renames,
 * menu opening and every document command. Document commands and closing go through
 * runDocumentCommand, which first ends a rename in progress and gives up when that fails. A
 * language switch builds the node list pane anew and retexts the existing menus, status bar and
 * title.
 */
#include "app/ui/frame/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <functional>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/halvo_view.h"
#include "app/core/product_version.h"
#include "app/core/recent_file_list.h"
#include "app/core/settings_keys.h"
#include "app/core/string_resources.h"
#include "app/ui/frame/command_ids.h"
#include "app/ui/frame/dyn_splitter_wnd.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_menu.h"
#include "app/ui/frame/main_status_bar.h"
#include "app/ui/frame/pane_factories.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/widgets/help_opener.h"

// The icons are linked in from a static library: their resource is registered by hand.
static void initMenuIcons() { Q_INIT_RESOURCE(menu_icons); }

namespace halvo::ui {
namespace {

using PaneFactory = QWidget* (*)(core::CHalvoDoc&, QWidget*);

// Compared with CHalvoApp::language() to check the language items; en-US is also the answer when
// there is no application object.
const QString kEnglishTag = QStringLiteral("en-US");
const QString kRussianTag = QStringLiteral("ru-RU");

// The pane the factory makes, or an empty place when it makes none.
QWidget* makePane(PaneFactory factory, core::CHalvoDoc& document, QWidget* parent)
{
    // A factory may return null.
    if (QWidget* pane = factory(document, parent))
        return pane;
    auto* place = new QFrame(parent);
    place->setObjectName(QStringLiteral("emptyPane"));
    place->setFrameShape(QFrame::StyledPanel);
    return place;
}

QString currentLanguageTag()
{
    const CHalvoApp* app = CHalvoApp::instance();
    return app ? app->language() : kEnglishTag;
}

// The first widget of the pane that takes the focus by the keyboard, or the pane.
QWidget* focusTargetOf(QWidget* pane)
{
    // findChildren searches all descendants; the first one that takes Tab focus, is enabled and
    // would be shown with the pane wins.
    for (QWidget* child : pane->findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(pane))
            return child;
    return pane;
}

}  // namespace

// Follows every refresh and update of the document's views, so that the
// commands' states are right also for shortcuts pressed with the menus closed.
class CMainFrame::DocumentStateView final : public core::IHalvoView {
public:
    // Owned by the frame, registered with the document in the constructor and removed in the
    // destructor, so the document never calls it after the frame is gone.
    explicit DocumentStateView(CMainFrame& frame) : m_frame(frame) {}
    void refresh() override { m_frame.updateCommandStates(); }
    void update() override { m_frame.updateCommandStates(); }

private:
    CMainFrame& m_frame;
};

// The order matters. The status bar exists before createActions, which connects the status-bar
// command to statusBar(). The icon resource is registered before addCommand loads icon paths. The
// actions exist before buildMenus looks them up and before the view's refresh calls
// updateCommandStates.
CMainFrame::CMainFrame(core::CHalvoDoc& document, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_stateView(std::make_unique<DocumentStateView>(*this))
{
    m_outer = new Controls::CDynSplitterWnd(Qt::Horizontal, this);
    m_outer->setObjectName(QStringLiteral("outerSplitter"));
    m_outer->setChildrenCollapsible(false);
    m_outer->addWidget(makePane(createNodeListPane, m_document, m_outer));
    // Comes after the pane is added, because nodeList() reads the splitter's first widget.
    followNodeListPane();

    m_inner = new Controls::CDynSplitterWnd(Qt::Vertical, m_outer);
    m_inner->setObjectName(QStringLiteral("innerSplitter"));
    m_inner->setChildrenCollapsible(false);
    m_inner->addWidget(makePane(createGraphicsPane, m_document, m_inner));
    m_inner->addWidget(makePane(createTablesPane, m_document, m_inner));
    m_outer->addWidget(m_inner);

    // The node list keeps its width and the tables their height when the window is resized.
    m_outer->setStretchFactor(0, 0);
    m_outer->setStretchFactor(1, 1);
    m_inner->setStretchFactor(0, 1);
    m_inner->setStretchFactor(1, 0);
    setCentralWidget(m_outer);

    // The reader may be null where the display server reports no lock-key state.
    m_statusBar = new CMainStatusBar(displayServerLockKeyReader(), this);
    setStatusBar(m_statusBar);
    initMenuIcons();
    createActions();
    buildMenus();

    // Only the window size is set here; the pane sizes wait for the first show.
    resize(1200, 800);
    connect(&m_document, &core::CHalvoDoc::titleChanged, this, &CMainFrame::updateFrameTitle);
    // Window modified state fills the [*] placeholder of the title.
    connect(&m_document, &core::CHalvoDoc::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_document, &core::CHalvoDoc::modifiedChanged, this, &CMainFrame::updateCommandStates);
    m_document.addView(m_stateView.get());
    if (CHalvoApp* app = CHalvoApp::instance())
        connect(app, &CHalvoApp::languageChanged, this, &CMainFrame::updateFormViews);
    updateFrameTitle();
    updateCommandStates();
}

CMainFrame::~CMainFrame() { m_document.removeView(m_stateView.get()); }

QSplitter* CMainFrame::outerSplitter() const { return m_outer; }

QSplitter* CMainFrame::innerSplitter() const { return m_inner; }

// Fixed layout: outer index 0 is the node list and 1 the inner splitter; inner index 0 is graphics
// and 1 the tables.
QWidget* CMainFrame::nodeListPane() const { return m_outer->widget(0); }

QWidget* CMainFrame::graphicsPane() const { return m_inner->widget(0); }

QWidget* CMainFrame::tablesPane() const { return m_inner->widget(1); }

// Null for an id never added; most callers dereference it directly, so they rely on createActions
// having made that id.
QAction* CMainFrame::commandAction(unsigned id) const { return m_actions.value(id, nullptr); }

// The id travels as the action's data; an icon is set only when menuIconPath returns a path.
QAction* CMainFrame::addCommand(unsigned id)
{
    auto* action = new QAction(this);
    action->setData(id);
    const QString icon = menuIconPath(id);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    m_actions.insert(id, action);
    return action;
}

void CMainFrame::createActions()
{
    for (const MenuDefinition& menu : mainMenus())
        for (const MenuEntry& entry : menu.entries)
            if (entry.kind == MenuEntry::Kind::Command)
                addCommand(entry.id);
    // The language items sit in the language submenu, not among Command entries, so they are made
    // here.
    addCommand(cmd::kRussianLanguage);
    addCommand(cmd::kEnglishLanguage);
    // Shown in place of the recent files while the list is empty.
    addCommand(cmd::kRecentFileFirst)->setEnabled(false);

    commandAction(cmd::kFileNew)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    commandAction(cmd::kFileOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    commandAction(cmd::kFileSave)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    commandAction(cmd::kPrint)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    commandAction(cmd::kViewHelp)->setShortcut(QKeySequence(Qt::Key_F1));
    for (QAction* action : m_actions)
        addAction(action);  // the shortcuts work with the menus closed

    // A QActionGroup is exclusive by default, so only one language stays checked.
    auto* languages = new QActionGroup(this);
    for (unsigned id : {cmd::kRussianLanguage, cmd::kEnglishLanguage}) {
        commandAction(id)->setCheckable(true);
        languages->addAction(commandAction(id));
    }
    commandAction(cmd::kStatusBar)->setCheckable(true);

    connect(commandAction(cmd::kRussianLanguage), &QAction::triggered, this, &CMainFrame::OnRussianLanguage);
    connect(commandAction(cmd::kEnglishLanguage), &QAction::triggered, this, &CMainFrame::OnEnglishLanguage);
    connect(commandAction(cmd::kViewHelp), &QAction::triggered, this, &CMainFrame::OnViewHelp);
    connect(commandAction(cmd::kStatusBar), &QAction::triggered, statusBar(), &QWidget::setVisible);
    connect(commandAction(cmd::kPrintSetup), &QAction::triggered, this, &CMainFrame::showPrinterSettings);
    connect(commandAction(cmd::kExit), &QAction::triggered, this, &QWidget::close);
    // The document's commands; shortcuts fire with the menus closed, so each
    // checks its enable rule again first (after the rename, which may change it).
    const auto documentCommand = [this](unsigned id, auto handler) {
        connect(commandAction(id), &QAction::triggered, this, [this, id, handler] {
            runDocumentCommand([this, id, handler] {
                updateCommandStates();
                if (commandAction(id)->isEnabled())
                    std::invoke(handler, m_document);
                return true;
            });
        });
    };
    documentCommand(cmd::kFileNew, &core::CHalvoDoc::OnFileNew);
    documentCommand(cmd::kFileOpen, &core::CHalvoDoc::OnFileOpen);
    documentCommand(cmd::kFileSave, &core::CHalvoDoc::OnFileSave);
    documentCommand(cmd::kFileSaveAs, &core::CHalvoDoc::OnFileSaveAs);
    documentCommand(cmd::kImportData, &core::CHalvoDoc::OnImportData);
    documentCommand(cmd::kExportData, &core::CHalvoDoc::OnExportData);
    documentCommand(cmd::kCopyGraph, &core::CHalvoDoc::OnEditCopyGraph);
    documentCommand(cmd::kCopyTable, &core::CHalvoDoc::OnCopyTable);
    documentCommand(cmd::kSaveGraphToFile, &core::CHalvoDoc::OnSaveGraphToFile);
    connect(commandAction(cmd::kAbout), &QAction::triggered, this, [] {
        if (CHalvoApp* app = CHalvoApp::instance())
            app->OnAppAbout();
    });

    // F6 moves focus to the next pane and Shift+F6 to the previous one.
    auto* nextPane = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(nextPane, &QShortcut::activated, this, [this] { focusNextPane(true); });
    auto* previousPane = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    connect(previousPane, &QShortcut::activated, this, [this] { focusNextPane(false); });
}

void CMainFrame::buildMenus()
{
    QMenuBar* bar = menuBar();
    for (const MenuDefinition& definition : mainMenus()) {
        // Titles stay empty until updateMenuTexts, which matches m_menus to mainMenus() by index,
        // so one menu is appended per definition in order.
        QMenu* menu = bar->addMenu(QString());
        m_menus.append(menu);
        for (const MenuEntry& entry : definition.entries) {
            switch (entry.kind) {
            case MenuEntry::Kind::Command:
                menu->addAction(commandAction(entry.id));
                break;
            case MenuEntry::Kind::Separator: {
                QAction* separator = menu->addSeparator();
                // m_fileMenu is set only at the RecentFiles entry, so the first separator after it
                // marks where recent files end. Example: entries RecentFiles, Separator, Exit put
                // the files just above Exit's separator.
                if (menu == m_fileMenu && !m_recentFilesEnd)
                    m_recentFilesEnd = separator;
                break;
            }
            case MenuEntry::Kind::LanguageSubmenu:
                m_languageMenu = menu->addMenu(QIcon(languageSubmenuIconPath()), QString());
                m_languageMenu->addAction(commandAction(cmd::kRussianLanguage));
                m_languageMenu->addAction(commandAction(cmd::kEnglishLanguage));
                break;
            case MenuEntry::Kind::RecentFiles:
                // The entries go before the separator that follows.
                m_fileMenu = menu;
                break;
            }
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    }
    // Requires a RecentFiles entry in some menu, or m_fileMenu stays null.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &CMainFrame::fillRecentFiles);
    updateMenuTexts();
}

// The menus stay the same objects: a language switch is chosen from one of
// them, and the menu goes on handling that click after the switch.
void CMainFrame::updateMenuTexts()
{
    const core::InterfaceLanguage language = core::interfaceLanguage();
    // Covers every id-keyed action; the numbered recent-file actions are not in m_actions and get
    // their text in fillRecentFiles.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setText(menuCommandText(it.key(), language));
    const std::span<const MenuDefinition> definitions = mainMenus();
    for (qsizetype i = 0; i < m_menus.size(); ++i)
        m_menus[i]->setTitle(menuTitle(definitions[static_cast<std::size_t>(i)], language));
    m_languageMenu->setTitle(languageSubmenuText(language));
    fillRecentFiles();
}

void CMainFrame::fillRecentFiles()
{
    // The placeholder is shared with m_actions and only taken out of the menu; the numbered
    // actions are deleted with deleteLater.
    for (QAction* action : std::as_const(m_recentFileActions)) {
        m_fileMenu->removeAction(action);
        if (action != commandAction(cmd::kRecentFileFirst))
            action->deleteLater();
    }
    m_recentFileActions.clear();

    const CHalvoApp* app = CHalvoApp::instance();
    const QStringList files = app && app->recentFileList() ? app->recentFileList()->files() : QStringList();
    if (files.isEmpty()) {
        // An empty list shows the disabled placeholder alone.
        m_recentFileActions.append(commandAction(cmd::kRecentFileFirst));
    } else {
        for (int i = 0; i < files.size(); ++i) {
            // Ampersands are doubled so a path's & is not read as a mnemonic; the prefix makes the
            // digit the accelerator. Example: index 0 of /tmp/a&b becomes "&1 /tmp/a&&b".
            const QString shown = QDir::toNativeSeparators(files[i]).replace(u'&', QStringLiteral("&&"));
            auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), this);
            // Ids run on from kRecentFileFirst: the third file gets kRecentFileFirst + 2.
            action->setData(cmd::kRecentFileFirst + static_cast<unsigned>(i));
            connect(action, &QAction::triggered, this, [this, i] { openRecentFile(i); });
            m_recentFileActions.append(action);
        }
    }
    // Inserted before the separator found in buildMenus; with none, Qt appends them at the end.
    m_fileMenu->insertActions(m_recentFilesEnd, m_recentFileActions);
}

// Null while the pane is the empty frame or any other widget.
CNodesList* CMainFrame::nodeList() const { return qobject_cast<CNodesList*>(nodeListPane()); }

// The commands' states follow the renames of the node list pane of now.
void CMainFrame::followNodeListPane()
{
    // Called after each pane change; the connection to a replaced list ends when that list is
    // deleted.
    if (CNodesList* list = nodeList())
        connect(list, &CNodesList::renamingChanged, this, &CMainFrame::updateCommandStates);
}

bool CMainFrame::runDocumentCommand(const std::function<bool()>& command)
{
    // When the rename cannot end, the command does not run, the states are not refreshed, and
    // false is returned; closeEvent then refuses the close.
    if (CNodesList* list = nodeList(); list && !list->endRenameForCommand())
        return false;
    const bool answer = command();
    updateCommandStates();
    return answer;
}

void CMainFrame::updateCommandStates()
{
    // A name being edited is a change that Save takes in first.
    const CNodesList* list = nodeList();
    const bool renaming = list && list->isRenaming();
    // A name being edited counts as a change, so Save is enabled while renaming if Save As would
    // be.
    commandAction(cmd::kFileSave)->setEnabled(m_document.canSave() || (renaming && m_document.canSaveAs()));
    commandAction(cmd::kFileSaveAs)->setEnabled(m_document.canSaveAs());
    commandAction(cmd::kExportData)->setEnabled(m_document.canExport());
    commandAction(cmd::kSaveGraphToFile)->setEnabled(m_document.canSaveGraphToFile());
    commandAction(cmd::kCopyGraph)->setEnabled(m_document.canCopyGraph());
    commandAction(cmd::kCopyTable)->setEnabled(m_document.canCopyTable());
    // Print and Print Preview stay disabled whatever the document's state.
    for (unsigned id : {cmd::kPrint, cmd::kPrintPreview})
        commandAction(id)->setEnabled(false);

    const QString tag = currentLanguageTag();
    commandAction(cmd::kRussianLanguage)->setChecked(tag == kRussianTag);
    commandAction(cmd::kEnglishLanguage)->setChecked(tag == kEnglishTag);
    // isVisibleTo(this) keeps the check right even while the window itself is hidden.
    commandAction(cmd::kStatusBar)->setChecked(statusBar()->isVisibleTo(this));
}

void CMainFrame::openRecentFile(int index)
{
    const CHalvoApp* app = CHalvoApp::instance();
    // The index is checked against the list as it is now, since it may have changed since the menu
    // was filled.
    if (!app || !app->recentFileList() || index < 0 || index >= app->recentFileList()->size())
        return;
    const QString path = app->GetRecentFile(index);
    // When SaveModified fails, nothing is opened; path outlives the call because the command runs
    // synchronously.
    runDocumentCommand([this, &path] { return m_document.SaveModified() && m_document.open_HALVOPRJ_File(path); });
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_initialSizesApplied)
        applyInitialPaneSizes();
}

void CMainFrame::applyInitialPaneSizes()
{
    // The flag is set first, so later shows keep the user's sizes.
    m_initialSizesApplied = true;
    // Activating the layout gives the splitters their real sizes before they are shared out.
    layout()->activate();
    // Example: with an outer width of 1200 and a handle of 4, the right side gets 1196 −
    // kNodeListWidth. Each max(0, …) keeps tiny windows from giving negative sizes.
    const int rightWidth = std::max(0, m_outer->width() - kNodeListWidth - m_outer->handleWidth());
    m_outer->setSizes({kNodeListWidth, rightWidth});
    // The chart gets the window height less kChartHeightReserve, and the tables take what is left
    // of the inner splitter.
    const int chartHeight = std::max(0, height() - kChartHeightReserve);
    const int tablesHeight = std::max(0, m_inner->height() - chartHeight - m_inner->handleWidth());
    m_inner->setSizes({chartHeight, tablesHeight});
}

void CMainFrame::updateFrameTitle()
{
    QString name = m_document.title();
    // A document without a title is shown under the Untitled string.
    if (name.isEmpty())
        name = core::LoadResString(core::stringid::kUntitled);
    setWindowTitle(name + QStringLiteral("[*] - ") + core::LoadResString(core::stringid::kApplicationTitle)
                   + core::GetProductVersion(true));
}

void CMainFrame::updateChildFormsSize()
{
    if (m_document.isNeedOpeningFileExist())
        m_document.open_HALVOPRJ_File(m_document.needOpeningFileName());
}

void CMainFrame::OnCopyData(const QByteArray& block)
{
    // A block that does not parse is dropped without an answer or a warning.
    const std::optional<core::CopyDataParameters> record = core::CopyDataParameters::fromBytes(block);
    if (!record)
        return;
    // A name being edited goes to its node before the nodes are appended; a
    // refused one is warned of first. The import is done either way: the
    // other instance was told that it was handed over.
    if (CNodesList* list = nodeList())
        list->endRenameForCommand();
    m_document.insertCopyDataItem(&*record);
}

void CMainFrame::OnRussianLanguage() { switchLanguage(kRussianTag); }

void CMainFrame::OnEnglishLanguage() { switchLanguage(kEnglishTag); }

void CMainFrame::switchLanguage(const QString& tag)
{
    // The table controls' settings group is cleared before the language changes.
    removeFiltersKeys();
    if (CHalvoApp* app = CHalvoApp::instance())
        app->setLanguage(tag);  // its languageChanged rebuilds this window's texts
    // Without an application object the language stays as it was, and this puts the checks back on
    // the current tag.
    updateCommandStates();
}

void CMainFrame::updateFormViews()
{
    // A name being edited goes to its node before the list is built anew.
    CNodesList* oldList = nodeList();
    // endRename yields the refused name, if there is one, so it can be warned of later.
    const std::optional<QString> refusedName = oldList ? oldList->endRename() : std::nullopt;

    QWidget* old = nodeListPane();
    // The splitter sizes are saved and restored so the new pane keeps the old width.
    const QList<int> sizes = m_outer->sizes();
    // Made without a parent: a child of the splitter would already be one of its panes.
    QWidget* pane = makePane(createNodeListPane, m_document, nullptr);
    // replaceWidget reparents the new pane into the splitter and takes the old one out; the old
    // one is deleted later.
    m_outer->replaceWidget(0, pane);
    old->deleteLater();
    m_outer->setSizes(sizes);
    followNodeListPane();

    updateMenuTexts();
    m_statusBar->updateTexts();
    updateFrameTitle();
    updateCommandStates();
    // The warning of a refused name once the switch is over and the window whole again.
    if (refusedName)
        QTimer::singleShot(0, this, [name = *refusedName] { CNodesList::warnOfRefusedName(name); });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // closingBegun is emitted only once the rename has ended. closingCancelled follows it only
    // when SaveModified is refused, and the event's acceptance carries that outcome.
    const bool closes = runDocumentCommand([this] {
        emit closingBegun();
        if (m_document.SaveModified())
            return true;
        emit closingCancelled();
        return false;
    });
    event->setAccepted(closes);
}

void CMainFrame::OnViewHelp() { DDEHtmlHelp(this, 0); }

void CMainFrame::focusNextPane(bool forward)
{
    const QList<QWidget*> panes{nodeListPane(), graphicsPane(), tablesPane()};
    const QWidget* focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < panes.size(); ++i)
        if (focus && (focus == panes[i] || panes[i]->isAncestorOf(focus)))
            current = i;
    const qsizetype count = panes.size();
    // Example with three panes: from tables (2) forward gives (2+1)%3 = 0, the node list; from the
    // node list backward gives (0+2)%3 = 2. With focus in no pane, the node list is chosen in
    // either direction.
    const qsizetype next = current < 0 ? 0 : (current + (forward ? 1 : count - 1)) % count;
    focusTargetOf(panes[next])->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CMainFrame::showPrinterSettings()
{
    // The printer is made on first use and kept, so settings chosen in one dialog carry to the
    // next for the frame's lifetime.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    QPrintDialog dialog(m_printer.get(), this);
    dialog.exec();
}

void removeFiltersKeys()
{
    // Removes the whole table controls group from the application's settings.
    QSettings settings = core::applicationSettings();
    settings.remove(core::kTableControlsGroup);
}

}  // namespace halvo::ui
