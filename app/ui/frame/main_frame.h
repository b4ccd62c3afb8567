#pragma once
// The main window: the menu and status bars, the node list on the left, the
// chart above the tables on the right, the program's name and version in the
// title. It enables its commands from the state of the document, switches
// the interface language, takes the records of other instances and opens
// the project named at start-up.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPrinter;
class QSplitter;

namespace halvo::core {
class CHalvoDoc;
}

namespace halvo::ui {

namespace Controls {
class CDynSplitterWnd;
}
class CMainStatusBar;
class CNodesList;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kNodeListWidth = 260;
    // The chart's first height is the window's height less this.
    static constexpr int kChartHeightReserve = 250;

    explicit CMainFrame(core::CHalvoDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    core::CHalvoDoc& document() const { return m_document; }
    QSplitter* outerSplitter() const;
    QSplitter* innerSplitter() const;
    QWidget* nodeListPane() const;
    QWidget* graphicsPane() const;
    QWidget* tablesPane() const;

    // The menu command with this id (its id is also in data()), or nullptr.
    QAction* commandAction(unsigned id) const;
    // The entries of the recent-file list as they are in the File menu now.
    QList<QAction*> recentFileActions() const { return m_recentFileActions; }

    // Called once after the window is shown: opens the project named at start-up.
    void updateChildFormsSize();
    // A block received from another instance: a valid record goes to the document.
    void OnCopyData(const QByteArray& block);
    // After a language switch: a new node list pane in the old one's place at
    // its size, the menus and the other panes' texts in the new language.
    void updateFormViews();
    // Enables and checks the commands from the state of the document.
    void updateCommandStates();
    // Opens entry `index` of the recent-file list once the document agrees to
    // leave the current project; an index outside the list does nothing.
    void openRecentFile(int index);

    void OnRussianLanguage();
    void OnEnglishLanguage();
    void OnViewHelp();
    // F6 and Shift+F6: the keyboard focus to the next or previous pane.
    void focusNextPane(bool forward);

signals:
    // The window is asked to close; the question whether to save the project follows.
    void closingBegun();
    // The close was cancelled (or the save failed): the window stays.
    void closingCancelled();

protected:
    void showEvent(QShowEvent* event) override;
    // A modified project is offered for saving first; Cancel or a failed save keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    class DocumentStateView;

    void createActions();
    QAction* addCommand(unsigned id);
    void buildMenus();
    void updateMenuTexts();
    void fillRecentFiles();
    void switchLanguage(const QString& tag);
    void showPrinterSettings();
    void updateFrameTitle();
    void applyInitialPaneSizes();
    CNodesList* nodeList() const;
    void followNodeListPane();
    // Every command on the document passes here, from a menu, a shortcut, the
    // recent files or the window's close: a rename open in the node list ends
    // first, and a name the program refuses stops the command with its
    // warning (false). Otherwise the command's own answer.
    bool runDocumentCommand(const std::function<bool()>& command);

    core::CHalvoDoc& m_document;
    Controls::CDynSplitterWnd* m_outer = nullptr;
    Controls::CDynSplitterWnd* m_inner = nullptr;
    CMainStatusBar* m_statusBar = nullptr;
    QHash<unsigned, QAction*> m_actions;
    QList<QMenu*> m_menus;  // File, Edit, View, Help
    QMenu* m_languageMenu = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentFilesEnd = nullptr;  // the separator after the recent files
    QList<QAction*> m_recentFileActions;
    std::unique_ptr<DocumentStateView> m_stateView;
    std::unique_ptr<QPrinter> m_printer;
    bool m_initialSizesApplied = false;
};

// Removes the tables pane's grid settings (they hold texts of the old language).
void removeFiltersKeys();

}  // namespace halvo::ui
