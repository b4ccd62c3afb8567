#include "app/core/halvo_doc.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/core/absolute_path.h"
#include "app/core/file_dialogs.h"
#include "app/core/import_file.h"
#include "app/core/input_format.h"
#include "app/core/message_notifier.h"
#include "app/core/process_heap.h"
#include "app/core/recent_file_list.h"
#include "app/core/regular_file.h"
#include "app/core/string_resources.h"

namespace halvo::core {
namespace {

CHalvoDoc* g_applicationDocument = nullptr;

QString applicationTitle() { return LoadResString(stringid::kApplicationTitle); }

const QString kProjectSuffix = QStringLiteral("halvoprj");

}  // namespace

QString exportPathWithExtension(const QString& path, int filterIndex)
{
    const QString name = QFileInfo(path).fileName();
    if (filterIndex == 0 && !name.contains(QLatin1String(".DAT"), Qt::CaseInsensitive))
        return path + QStringLiteral(".DAT");
    if (filterIndex == 1 && !name.contains(QLatin1String(".TXT"), Qt::CaseInsensitive))
        return path + QStringLiteral(".TXT");
    return path;
}

CHalvoDoc::CHalvoDoc(QObject* parent) : QObject(parent) { g_applicationDocument = this; }

CHalvoDoc::~CHalvoDoc()
{
    if (g_applicationDocument == this)
        g_applicationDocument = nullptr;
}

CHalvoDoc* getApplicationDocument() { return g_applicationDocument; }

void CHalvoDoc::insertItem(std::shared_ptr<CNode> node)
{
    if (!m_nodes)
        m_nodes = std::make_shared<CNodes>();
    m_nodes->push_back(std::move(node));
    setModifiedFlag(true);
}

void CHalvoDoc::changeItemState(int /*item*/)
{
    if (m_nodes && m_nodes->size() > 0)
        m_nodes->resetMinMax();
    else
        m_nodes.reset();
    if (m_refreshingAllViews)
        return;
    for (IHalvoView* view : m_views)
        if (!dynamic_cast<INodeListView*>(view))
            view->refresh();
}

void CHalvoDoc::setModifiedFlag(bool modified)
{
    const bool changed = m_modified != modified;
    m_modified = modified;
    if (changed)
        emit modifiedChanged(modified);
}

void CHalvoDoc::addView(IHalvoView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CHalvoDoc::removeView(IHalvoView* view) { std::erase(m_views, view); }

void CHalvoDoc::refreshAllViews()
{
    // A node list's refresh passes its check marks on through changeItemState,
    // which would refresh the other panes too; each pane is refreshed once here,
    // after the lists, since a refresh of the chart or tables costs as much as
    // the nodes they show.
    m_refreshingAllViews = true;
    for (IHalvoView* view : m_views)
        if (dynamic_cast<INodeListView*>(view))
            view->refresh();
    m_refreshingAllViews = false;
    for (IHalvoView* view : m_views)
        if (!dynamic_cast<INodeListView*>(view))
            view->refresh();
}

void CHalvoDoc::updateAllViews()
{
    for (IHalvoView* view : m_views)
        view->update();
}

void CHalvoDoc::viewSearch(const std::function<void(IHalvoView*)>& action) const
{
    if (!action)
        throw std::bad_function_call();
    for (IHalvoView* view : m_views)
        action(view);
}

void CHalvoDoc::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(title);
}

void CHalvoDoc::updateTitle()
{
    if (!m_projectPath.isEmpty())
        setTitle(QFileInfo(m_projectPath).fileName());
}

void CHalvoDoc::addToRecentFiles(const QString& path)
{
    if (m_recentFiles)
        m_recentFiles->add(path);
}

bool CHalvoDoc::OnFileNew()
{
    return SaveModified() && OnNewDocument();
}

bool CHalvoDoc::OnNewDocument()
{
    m_projectPath.clear();
    setTitle(QString());
    setModifiedFlag(false);
    m_saveOrCopyFlag = kSaveOrCopyNone;
    if (m_nodes) {
        m_nodes.reset();
        changeItemState();
        for (IHalvoView* view : m_views)
            if (dynamic_cast<INodeListView*>(view))
                view->refresh();
    }
    return true;
}

void CHalvoDoc::OnFileOpen()
{
    if (SaveModified()) {
        if (const std::optional<FileDialogChoice> choice =
                fileDialogs().openFile(LoadResString(stringid::kProjectFileFilter), kProjectSuffix))
            open_HALVOPRJ_File(choice->path);
    }
    m_saveOrCopyFlag = kSaveOrCopyNone;
}

bool CHalvoDoc::OnFileSave()
{
    if (m_projectPath.isEmpty())
        return OnFileSaveAs();
    return saveTo(m_projectPath);
}

bool CHalvoDoc::saveTo(const QString& path)
{
    // A project whose last node went is written as an empty project, as it is shown.
    CNodes empty;
    CNodes& nodes = m_nodes ? *m_nodes : empty;
    if (!nodes.save(path))
        return false;
    m_projectPath = path;
    setModifiedFlag(false);
    addToRecentFiles(m_projectPath);
    updateTitle();
    return true;
}

bool CHalvoDoc::OnFileSaveAs()
{
    const std::optional<FileDialogChoice> choice =
        fileDialogs().saveFile(LoadResString(stringid::kProjectFileFilter), kProjectSuffix, true);
    if (!choice)
        return false;
    return saveTo(absoluteCleanPath(choice->path));
}

bool CHalvoDoc::SaveModified()
{
    if (!m_modified)
        return true;
    switch (askYesNoCancel(LoadResString(stringid::kSaveChangesQuestion), applicationTitle())) {
    case MessageAnswer::Yes:
        return OnFileSave();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

void CHalvoDoc::OnImportData()
{
    if (const std::optional<FileDialogChoice> choice =
            fileDialogs().openFile(LoadResString(stringid::kDataFileFilter), QString()))
        importData(choice->path);
}

void CHalvoDoc::OnExportData()
{
    if (!m_nodes)
        return;
    const std::optional<FileDialogChoice> choice =
        fileDialogs().saveFile(LoadResString(stringid::kDataFileFilter), QString(), false);
    if (!choice)
        return;
    // A node name the record cannot carry is reported by the export itself.
    bool namesWritable = true;
    for (int i = 0; i < m_nodes->size(); ++i)
        namesWritable = namesWritable && isWritableNodeName(m_nodes->node(i)->node_id);
    if (!m_nodes->exportToTextFile(exportPathWithExtension(choice->path, choice->filterIndex)) && namesWritable)
        showMessage(LoadResString(stringid::kUnableToCreateFile), LoadResString(stringid::kErrorCaption),
                    MessageIcon::Error);
}

template <class T>
void CHalvoDoc::handToViews(int flag, void (T::*act)())
{
    setSaveOrCopyFlag(flag);
    for (IHalvoView* view : std::vector<IHalvoView*>(m_views))
        if (auto* typed = dynamic_cast<T*>(view))
            (typed->*act)();
    saveOrCopyComplite();
}

void CHalvoDoc::OnEditCopyGraph() { handToViews<IChartView>(kCopyGraph, &IChartView::copyOrSaveNow); }

void CHalvoDoc::OnSaveGraphToFile() { handToViews<IChartView>(kSaveGraphToFile, &IChartView::copyOrSaveNow); }

void CHalvoDoc::OnCopyTable() { handToViews<ITablesView>(kCopyTable, &ITablesView::copyActiveTable); }

bool CHalvoDoc::open_HALVOPRJ_File(const QString& path)
{
    m_nodes.reset();
    m_needOpeningFileName.clear();
    auto nodes = std::make_shared<CNodes>();
    const bool loaded = nodes->load(path);
    if (loaded) {
        m_nodes = std::move(nodes);
        // Kept absolute: a later save writes the file that was opened,
        // whatever the working folder is by then.
        m_projectPath = absoluteCleanPath(path);
        refreshAllViews();
    } else {
        // A list that failed part way must not look like the project.
        m_nodes = std::make_shared<CNodes>();
        showMessage(LoadResString(stringid::kErrorLoadingProjectFile), applicationTitle(), MessageIcon::Error);
        m_projectPath.clear();
        setTitle(QString());
    }
    if (!m_projectPath.isEmpty()) {
        addToRecentFiles(m_projectPath);
        updateTitle();
    }
    setModifiedFlag(false);
    m_saveOrCopyFlag = kSaveOrCopyNone;
    // The parse tree and the file's bytes are gone by now.
    returnFreedMemoryToSystem();
    return loaded;
}

bool CHalvoDoc::importData(const QString& path)
{
    QFile file;
    return importOpenedFile(openRegularFile(file, path) ? &file : nullptr, path, nullptr);
}

bool CHalvoDoc::importOpenedFile(QFile* file, const QString& path, RecordsTail* tail)
{
    if (!m_nodes)
        m_nodes = std::make_shared<CNodes>();
    const bool imported = file && m_nodes->importFromTextFile(*file, tail);
    if (imported)
        refreshAllViews();
    else
        showMessage(formatResString(stringid::kImportDataError, path), applicationTitle(), MessageIcon::Error);
    setModifiedFlag(true);
    return imported;
}

void CHalvoDoc::importRecordFile(const QString& path, bool deleteName)
{
    // The name was given in another process: what it leads to is judged
    // here, where it is read, when it is opened.
    ImportFile source;
    switch (source.open(path)) {
    case ImportFile::Opened::Yes:
        break;
    case ImportFile::Opened::IntoProcessFiles:
        showMessage(formatResString(stringid::kImportNameIntoProcessFiles, path), applicationTitle(),
                    MessageIcon::Error);
        return;
    case ImportFile::Opened::Replaced:
        showMessage(formatResString(stringid::kImportFileReplaced, path), applicationTitle(), MessageIcon::Error);
        return;
    case ImportFile::Opened::NoRegularFile:
        importOpenedFile(nullptr, path, nullptr);
        return;
    }
    const int before = m_nodes ? m_nodes->size() : 0;
    RecordsTail tail = RecordsTail::Blank;
    if (!importOpenedFile(&source.file(), path, &tail) || !deleteName)
        return;
    // The file is deleted only when nothing but blank lines would go unread
    // with it, and only while its name still leads to the file that was read.
    unsigned kept = 0;
    if (tail == RecordsTail::NotBlank)
        kept = m_nodes->size() > before ? stringid::kImportFileKept : stringid::kImportFileKeptNoNodes;
    else if (tail == RecordsTail::Unread)
        kept = stringid::kImportFileKeptUnread;
    else if (!source.removeName())
        kept = stringid::kImportFileKeptReplaced;
    if (kept != 0)
        showMessage(formatResString(kept, path), applicationTitle(), MessageIcon::Warning);
}

void CHalvoDoc::insertCopyDataItem(const CopyDataParameters* record)
{
    if (!record)
        return;
    if (record->ObjectType == CopyDataParameters::Import || record->ObjectType == CopyDataParameters::ImportAndDelete)
        importRecordFile(record->path, record->ObjectType == CopyDataParameters::ImportAndDelete);
    updateAllViews();
}

bool CHalvoDoc::isNeedOpeningFileExist() const
{
    return m_needOpeningFileName.indexOf(QLatin1String(".HALVOPRJ"), 0, Qt::CaseInsensitive) >= 1;
}

void CHalvoDoc::OnShowResultListing()
{
    if (OnUpdateShowResultListing() && m_resultListingFactory)
        m_resultListingFactory(m_nodes->resultResString(), m_nodes->resultLisString(), m_nodes->resultPloString());
}

void CHalvoDoc::setSaveOrCopyFlag(int flag)
{
    m_saveOrCopyFlag = flag;
    updateAllViews();
}

}  // namespace halvo::core
