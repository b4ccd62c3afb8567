#pragma once
// The start-up tests run with the program's application object on the
// offscreen platform and a private home (settings, runtime and data folders).

#include <QMessageBox>
#include <QString>
#include <vector>

namespace halvo::start_test {

// The home folder of the test program ("config", "runtime", "data" inside).
QString homeFolder(const char* part);

struct ShownMessage {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

// Answers every message box with `answer` and records it while it lives.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxRecorder();
    std::vector<ShownMessage> messages;

private:
    QMessageBox::StandardButton m_answer;
};

}  // namespace halvo::start_test
