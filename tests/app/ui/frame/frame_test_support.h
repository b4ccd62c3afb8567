#pragma once
// The main window tests run the program's start-up once, on the offscreen
// platform, in a private home; each test leaves the window as it found it
// (English, empty project).

#include <QMessageBox>
#include <QString>
#include <vector>

namespace halvo::core {
class CHalvoDoc;
}
namespace halvo::ui {
class CHalvoApp;
class CMainFrame;
}  // namespace halvo::ui

namespace halvo::frame_test {

ui::CHalvoApp& application();
ui::CMainFrame& mainFrame();
core::CHalvoDoc& document();

// The home folder of the test program ("config", "runtime", "data", "files" inside).
QString homeFolder(const char* part);

// A project of the sample's nodes written to a plain-text input file in the home.
QString writeSampleInputFile(const QString& name);

// A copy of the sample project under this name in the home; returns its path.
QString copySampleProject(const QString& name);

// Leaves the document as a test finds it: no list, no file, not modified.
void emptyProject();

// Lets pending events run.
void settle();

// Answers every message box with `answer` and records the texts while it lives.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxRecorder();
    std::vector<QString> texts;

private:
    QMessageBox::StandardButton m_answer;
};

}  // namespace halvo::frame_test
