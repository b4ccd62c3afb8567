/*
 * Runs the program's life. The constructor keeps the raw arguments, fixes the numeric locale,
 * names the application and installs the copy-chart key filter. InitInstance then runs start-up in
 * a fixed order, and ExitInstance releases the single-instance lock. A second instance hands its
 * request to the first through SingleInstance and ends, while the first listens and passes
 * received blocks to the main window. setLanguage validates and stores a tag, then applies it to
 * core and to Qt's own translations before emitting languageChanged.
 */
#include "app/ui/frame/halvo_app.h"

#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <clocale>
#include <cstdio>
#include <optional>

#include "app/core/absolute_path.h"
#include "app/core/copy_data_parameters.h"
#include "app/core/file_association.h"
#include "app/core/halvo_doc.h"
#include "app/core/language_tags.h"
#include "app/core/recent_file_list.h"
#include "app/core/settings_keys.h"
#include "app/core/start_up_import.h"
#include "app/core/string_resources.h"
#include "app/ui/frame/about_dlg.h"
#include "app/ui/frame/copy_graph_key_filter.h"
#include "app/ui/frame/file_dialogs.h"
#include "app/ui/frame/help_dlg.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/frame/single_instance.h"
#include "app/ui/tables/result_listings_dialog.h"
#include "app/ui/widgets/calc_link_interface.h"
#include "app/ui/widgets/message_box.h"
#include "app/ui/widgets/stored_language.h"

namespace halvo::ui {
namespace {

void printLine(const char* text) { std::fprintf(stderr, "Halvo: %s\n", text); }

}  // namespace

CHalvoApp::CHalvoApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // The undecoded bytes are needed later to check that an import file name can be read and to
    // run the start-up import.
    for (int i = 0; i < argc; ++i)
        m_rawArguments.push_back(QByteArray(argv[i]));
    // Qt has set the whole C locale from the environment; numbers in every
    // text format keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(QStringLiteral("Halvo 2.0"));
    setOrganizationName(QStringLiteral("ORV"));
    setDesktopFileName(QLatin1String(core::kApplicationId));
    // Ctrl+C and Ctrl+Insert copy the chart from anywhere once the main window
    // and its document exist; this is the only place that copies on the keys.
    installEventFilter(new CopyGraphKeyFilter(
        [this] {
            // Keys that arrive before start-up has built both objects, or after the destructor has
            // reset them, do nothing.
            if (m_mainFrame && m_document)
                m_document->OnEditCopyGraph();
        },
        this));
    // The stored-language source reads m_language each time it is asked; the destructor clears it
    // because the lambda captures this.
    setStoredLanguageSource([this] { return m_language; });
}

CHalvoApp::~CHalvoApp()
{
    // Torn down while the QApplication base still exists, with the frame going before the document
    // it was built on.
    m_mainFrame.reset();
    m_document.reset();
    setStoredLanguageSource({});
}

CHalvoApp* CHalvoApp::instance() { return qobject_cast<CHalvoApp*>(QCoreApplication::instance()); }

bool CHalvoApp::InitInstance()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString commandLine = core::joinCommandLine(arguments);
    core::CommandLineKeysValues request;
    core::parseCommandLine(commandLine, request);
    // The instance check comes before anything is installed, so a second instance shows no window
    // and sets up nothing more.
    if (isAlreadyExistInstance(request))
        return false;

    Helper::installMessageBoxNotifier();
    installCalcLinkInterface();
    installFileDialogs();
    m_recentFiles = std::make_unique<core::CRecentFileList>();
    const QString defaultTag = core::defaultLanguageTag(QProcessEnvironment::systemEnvironment());
    // The stored tag wins over the one derived from the environment, and it is applied before any
    // window is built.
    m_language = core::applicationSettings().value(core::kLanguageKey, defaultTag).toString();
    applyLanguage(m_language);

    core::Helper::CStartParameters& start = core::Helper::CStartParameters::instance();
    start.initialize(commandLine);
    // A language on the command line goes through setLanguage, so it is checked, stored and
    // overrides the stored choice.
    if (start.isLanguageSet())
        setLanguage(start.language());

    core::registerAppExtension(QCoreApplication::applicationFilePath());
    // Help ends start-up after its dialog closes, returning false with exit code 0.
    if (start.isHelp()) {
        CHelpDlg help;
        help.exec();
        return false;
    }

    m_document = std::make_unique<core::CHalvoDoc>();
    m_document->setRecentFileList(m_recentFiles.get());
    // Installed before the main frame is created on the same document.
    installResultListingDialog(*m_document);
    m_mainFrame = std::make_unique<CMainFrame>(*m_document);

    const QString project = core::startupProjectFile(arguments);
    // The project is opened only on a start-up run; resetStartup keeps that flag from being used
    // again.
    if (!project.isEmpty() && start.isStartup()) {
        m_document->setNeedOpeningFileName(project);
        start.resetStartup();
    }

    m_mainFrame->show();
    // Listening starts only now, because received blocks are passed to m_mainFrame.
    listenForOtherInstances();

    core::importAtStartUp(*m_document, request, m_rawArguments);
    m_mainFrame->updateChildFormsSize();
    core::CRegistrator().registerApplicationExtensions({QStringLiteral("halvoprj")});
    return true;
}

int CHalvoApp::ExitInstance()
{
    m_singleInstance.reset();
    return m_exitCode;
}

bool CHalvoApp::isAlreadyExistInstance(const core::CommandLineKeysValues& request)
{
    // The lock lives in the user's runtime folder.
    m_singleInstance =
        std::make_unique<SingleInstance>(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // Only AnotherRuns leads to a hand-over; an unusable lock lets start-up go on alone.
    switch (m_singleInstance->tryLock()) {
    case SingleInstance::LockResult::First:
        return false;
    case SingleInstance::LockResult::Unavailable:
        printLine("the single-instance lock cannot be used; starting without it.");
        return false;
    case SingleInstance::LockResult::AnotherRuns:
        break;
    }
    // Returning true with exit code 1 ends the program without opening a second window.
    if (!core::CopyDataParameters::fromRequest(request).fitsRecord()) {
        printLine("the import path is longer than 16,383 characters; nothing was sent to the running instance.");
        m_exitCode = 1;
        return true;
    }
    core::CommandLineKeysValues handedOver = request;
    if (request.isValid()) {
        if (!core::isReadableName(request.path, m_rawArguments)) {
            printLine("the name of the import file cannot be read: it is not valid in the system's encoding; "
                      "nothing was sent.");
            m_exitCode = 1;
            return true;
        }
        // The running instance reads the path in a process and a folder of
        // its own: it gets the name as this process resolves it.
        const std::optional<core::RegularFileName> file = core::regularFileName(request.path);
        if (!file) {
            printLine("the import file is not a regular file that the running instance can open; nothing was sent.");
            m_exitCode = 1;
            return true;
        }
        handedOver.path = file->path;
        // The file is marked for removal only when the request asked for it and the resolved file
        // allows it.
        handedOver.removeFile = request.removeFile && file->removable;
    }
    const core::CopyDataParameters record = core::CopyDataParameters::fromRequest(handedOver);
    switch (m_singleInstance->send(record.toBytes())) {
    case SingleInstance::SendResult::Acknowledged:
        return true;
    // This process then goes on starting up as the first instance.
    case SingleInstance::SendResult::LockTaken:
        // The running instance ended while this one waited for it.
        return false;
    case SingleInstance::SendResult::Refused:
        printLine("the running instance refused the request.");
        break;
    case SingleInstance::SendResult::NotListening:
        printLine("the running instance does not take requests; nothing was sent.");
        break;
    case SingleInstance::SendResult::NoAcknowledgement:
        printLine("the running instance did not confirm the request.");
        break;
    }
    // Every other failed send ends the program with exit code 1.
    m_exitCode = 1;
    return true;
}

void CHalvoApp::listenForOtherInstances()
{
    const bool listening = m_singleInstance->listen([this](const QByteArray& block) {
        if (m_mainFrame)
            m_mainFrame->OnCopyData(block);
    });
    if (!listening)
        printLine("requests of other instances cannot be received.");
    // A program that has begun to close takes no record it might not handle.
    connect(m_mainFrame.get(), &CMainFrame::closingBegun, m_singleInstance.get(), &SingleInstance::beginClosing);
    connect(m_mainFrame.get(), &CMainFrame::closingCancelled, m_singleInstance.get(), &SingleInstance::cancelClosing);
}

void CHalvoApp::setLanguage(const QString& tag)
{
    const QString caption = core::LoadResString(core::stringid::kApplicationTitle);
    // An unknown tag is refused before the settings are touched.
    if (!core::isKnownLanguageTag(tag)) {
        Helper::MessageBox(activeWindow(), core::LoadResString(core::stringid::kUnknownLanguage), caption,
                           QMessageBox::Critical);
        return;
    }
    QSettings settings = core::applicationSettings();
    settings.setValue(core::kLanguageKey, tag);
    settings.sync();
    // A write failure is reported, but the language still changes for this session.
    if (settings.status() != QSettings::NoError)
        Helper::MessageBox(activeWindow(), core::LoadResString(core::stringid::kChangeLanguageError), caption,
                           QMessageBox::Critical);
    m_language = tag;
    applyLanguage(tag);
    emit languageChanged(tag);
}

void CHalvoApp::applyLanguage(const QString& tag)
{
    const core::InterfaceLanguage language = core::languageOfTag(tag);
    core::setInterfaceLanguage(language);
    // The old translator is removed first, so switching to English drops Qt's Russian texts.
    removeTranslator(&m_qtTranslator);
    if (language == core::InterfaceLanguage::Russian
        && m_qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

void CHalvoApp::OnAppAbout()
{
    CAboutDlg about(m_mainFrame.get());
    about.exec();
}

QString CHalvoApp::GetRecentFile(int i) const
{
    // No list exists until InitInstance has passed the single-instance check.
    if (!m_recentFiles)
        throw std::invalid_argument("no recent-file list");
    return m_recentFiles->file(i);
}

}  // namespace halvo::ui
