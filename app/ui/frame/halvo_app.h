#pragma once
// The program's application object: start-up (command line, single instance,
// interface language, file association, the main window, the start-up
// project and import), the interface language for the whole program, the
// recent-file list, Ctrl+C and Ctrl+Insert as the request to copy the chart,
// and the end of the program.

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QTranslator>
#include <memory>

#include "app/core/command_line.h"

namespace halvo::core {
class CHalvoDoc;
class CRecentFileList;
}  // namespace halvo::core

namespace halvo::ui {

class CMainFrame;
class SingleInstance;

class CHalvoApp : public QApplication {
    Q_OBJECT
public:
    CHalvoApp(int& argc, char** argv);
    ~CHalvoApp() override;

    // The one application object, or nullptr.
    static CHalvoApp* instance();

    // Runs the start-up; false when the program is to end at once (another
    // instance took the request, help was shown), with exitCode() to return.
    bool InitInstance();
    // Releases the single-instance lock; returns the exit code.
    int ExitInstance();
    int exitCode() const { return m_exitCode; }

    // The interface language tag ("en-US" or "ru-RU"; a stored tag other than
    // these is kept but gives the English interface).
    QString language() const { return m_language; }
    // Switches to "en-US" or "ru-RU" and stores the choice; any other tag is
    // refused with message 61513 and changes nothing.
    void setLanguage(const QString& tag);

    // Entry i of the recent-file list; throws std::invalid_argument outside it.
    QString GetRecentFile(int i) const;
    core::CRecentFileList* recentFileList() const { return m_recentFiles.get(); }

    // Shows the About box over the main window.
    void OnAppAbout();

    core::CHalvoDoc* document() const { return m_document.get(); }
    CMainFrame* mainFrame() const { return m_mainFrame.get(); }

signals:
    // After the interface language changed.
    void languageChanged(const QString& tag);

private:
    // True when another instance runs; the request has then been handed over.
    bool isAlreadyExistInstance(const core::CommandLineKeysValues& request);
    void applyLanguage(const QString& tag);
    void listenForOtherInstances();

    // The arguments as the program got them, before they were decoded.
    QList<QByteArray> m_rawArguments;
    QString m_language;
    int m_exitCode = 0;
    QTranslator m_qtTranslator;
    std::unique_ptr<SingleInstance> m_singleInstance;
    std::unique_ptr<core::CRecentFileList> m_recentFiles;
    std::unique_ptr<core::CHalvoDoc> m_document;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

}  // namespace halvo::ui
