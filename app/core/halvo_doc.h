#pragma once
// The document: owns the project's node list, knows the project file, carries
// out the file, import, export, copy and listing commands, asks whether to
// save a modified project, refreshes the panes after a change and carries the
// copy and save handshake of the chart and tables panes. No widgets: message
// boxes go through the notifier, file dialogs through the file-dialog interface.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_view.h"
#include "app/core/nodes.h"

namespace halvo::core {

class CRecentFileList;

// What the chart or tables pane is asked to do by the copy and save commands.
enum SaveAndCopyFlags : int {
    kSaveOrCopyNone = 0,
    kCopyGraph = 1,
    kCopyTable = 2,
    kSaveGraphToFile = 3,
};

class CHalvoDoc : public QObject {
    Q_OBJECT
public:
    explicit CHalvoDoc(QObject* parent = nullptr);
    ~CHalvoDoc() override;

    // The node list; empty when the project has none.
    std::shared_ptr<CNodes> data() const { return m_nodes; }
    void setData(std::shared_ptr<CNodes> nodes) { m_nodes = std::move(nodes); }
    // Appends a node, creating the list when there is none; marks the project modified.
    void insertItem(std::shared_ptr<CNode> node);
    // After a change of nodes: resets the range caches of the checked nodes
    // (or drops a list without nodes) and refreshes the tables and chart panes.
    void changeItemState(int item = -1);

    bool isModified() const { return m_modified; }
    void setModifiedFlag(bool modified = true);

    // Panes register themselves (not owned) and unregister when they go.
    void addView(IHalvoView* view);
    void removeView(IHalvoView* view);
    void refreshAllViews();
    void updateAllViews();
    // Calls `action` for every registered view; throws std::bad_function_call
    // for an empty function.
    void viewSearch(const std::function<void(IHalvoView*)>& action) const;
    // The first registered view of type T, or nullptr.
    template <class T>
    T* findView() const
    {
        for (IHalvoView* view : m_views)
            if (auto* typed = dynamic_cast<T*>(view))
                return typed;
        return nullptr;
    }

    // When each command is available (Import and Open always are).
    bool canSave() const { return m_nodes && m_modified; }
    bool canSaveAs() const { return m_nodes != nullptr; }
    bool canExport() const { return m_nodes != nullptr; }
    // Copy graphics, Copy table and Export graphic as image: a node is checked.
    bool canCopyGraph() const { return m_nodes && m_nodes->isCheckedItems(); }
    bool canCopyTable() const { return canCopyGraph(); }
    bool canSaveGraphToFile() const { return canCopyGraph(); }

    // New: after the save question, an empty project without a file.
    // False when the user cancelled.
    bool OnFileNew();
    // Empties the project: no file, no list; refreshes the panes.
    bool OnNewDocument();
    // Asks the save question, then opens the project the user chooses.
    void OnFileOpen();
    // Saves to the project file (Save As without one); true when saved.
    bool OnFileSave();
    // Saves under a name the user chooses; true when saved. A failed save
    // leaves the project under the name it had.
    bool OnFileSaveAs();
    // Before the project is closed or replaced: asks whether to save a
    // modified project. True when the project may go (saved, not modified, or
    // the user answered No); false after Cancel or a failed save.
    bool SaveModified();
    void OnImportData();
    void OnExportData();
    // The chart copies itself to the clipboard, or saves itself as an image;
    // the tables pane copies its visible table.
    void OnEditCopyGraph();
    void OnSaveGraphToFile();
    void OnCopyTable();

    // Copy and save handshake.
    void setSaveOrCopyFlag(int flag);
    bool isGraphicBackup() const { return m_saveOrCopyFlag == kCopyGraph || m_saveOrCopyFlag == kSaveGraphToFile; }
    int save_or_copy_flag() const { return m_saveOrCopyFlag; }
    void saveOrCopyComplite() { m_saveOrCopyFlag = kSaveOrCopyNone; }

    QString projectPath() const { return m_projectPath; }
    // The name shown in the window title: the project file's name, or "" for
    // a project without a file.
    QString title() const { return m_title; }
    void updateTitle();

    // The list that opened and saved projects join (not owned; may be null).
    void setRecentFileList(CRecentFileList* list) { m_recentFiles = list; }

    // Replaces the project by the one in the file. On failure shows 61522 and
    // leaves an empty project without a file. Either way the project is not
    // modified afterwards. Returns whether the file was read.
    bool open_HALVOPRJ_File(const QString& path);
    // Appends the nodes of a plain-text input file; on failure shows 61529
    // with the path and keeps the list as it was. Marks the project modified.
    bool importData(const QString& path);
    // A hand-over record of another instance (or of the command line): kinds 1
    // and 2 import the record's file, read from the one descriptor it was
    // opened with (ImportFile); a name that leads into a process's own files
    // is refused with a message. Kind 2 then deletes the name when nothing
    // but blank lines follows the records and the name still leads to the
    // file that was read, and otherwise keeps it with a message that says
    // why. Every record makes the views update. A null record does nothing.
    void insertCopyDataItem(const CopyDataParameters* record);

    // The project file named at start-up, opened once the main window is up.
    void setNeedOpeningFileName(const QString& path) { m_needOpeningFileName = path; }
    bool isNeedOpeningFileExist() const;
    QString needOpeningFileName() const { return m_needOpeningFileName; }

    // Shows the texts of the last run's results, listing and jet profile
    // files; the user interface installs its listing dialog here.
    using ResultListingFactory =
        std::function<void(const QString& resText, const QString& lisText, const QString& ploText)>;
    void setResultListingFactory(ResultListingFactory factory) { m_resultListingFactory = std::move(factory); }
    // The listing command: available when the node list holds a result text.
    bool OnUpdateShowResultListing() const { return m_nodes && m_nodes->isExistResults(); }
    void OnShowResultListing();

signals:
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);

private:
    // importData of a file already opened (none when it could not be); with
    // `tail`, tells what follows the records taken in.
    bool importOpenedFile(QFile* file, const QString& path, RecordsTail* tail);
    // The file of an import record, deleted afterwards with `deleteName`.
    void importRecordFile(const QString& path, bool deleteName);
    // Writes the project to `path`; once written, it is the project's file.
    bool saveTo(const QString& path);
    void setTitle(const QString& title);
    void addToRecentFiles(const QString& path);
    // Sets the flag, lets the views update and calls `act` on every view of
    // type T; the request ends with the calls.
    template <class T>
    void handToViews(int flag, void (T::*act)());

    std::shared_ptr<CNodes> m_nodes;
    QString m_projectPath;
    QString m_title;
    QString m_needOpeningFileName;
    CRecentFileList* m_recentFiles = nullptr;
    int m_saveOrCopyFlag = kSaveOrCopyNone;
    bool m_modified = false;
    // Set while refreshAllViews refreshes the node lists.
    bool m_refreshingAllViews = false;
    std::vector<IHalvoView*> m_views;
    ResultListingFactory m_resultListingFactory;
};

// The path an export writes to: with the first filter (*.dat) ".DAT" is
// appended unless the file name holds ".dat" in any case, with the second
// (*.txt) ".TXT" likewise; folders are not looked at.
QString exportPathWithExtension(const QString& path, int filterIndex);

// The document of the running program (the last one made), or nullptr.
CHalvoDoc* getApplicationDocument();

}  // namespace halvo::core
