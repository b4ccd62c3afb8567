// The started program's own wiring of its window's close to the hand-over:
// records queued before the close are all imported before the question
// whether to save; one that comes during the question waits unanswered and,
// once the close is cancelled, is taken.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLocalSocket>
#include <QTest>
#include <memory>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/frame/single_instance.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// A later instance's import on this process's events, as the program sends
// it: the record, then the answer to its acknowledgement.
class Sender {
public:
    Sender(const QString& serverName, const QString& path)
    {
        const QByteArray record = core::CopyDataParameters::fromRequest({path, false}).toBytes();
        QObject::connect(&m_socket, &QLocalSocket::connected, [this, record] { m_socket.write(record); });
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] {
            char byte = 0;
            while (m_socket.read(&byte, 1) == 1) {
                if (byte == ui::handover::kAcknowledgement) {
                    m_socket.write(&ui::handover::kHandedOver, 1);
                    m_socket.flush();
                }
                m_last = byte;
            }
        });
        m_socket.connectToServer(serverName);
    }
    bool recordWritten() const { return m_socket.state() == QLocalSocket::ConnectedState && m_socket.bytesToWrite() == 0; }
    bool answered() const { return m_last != '\0'; }
    bool queued() const { return m_last == ui::handover::kQueued; }

private:
    QLocalSocket m_socket;
    char m_last = '\0';
};

int nodeCount() { return document().data() ? document().data()->size() : 0; }

TEST(ClosingProgram, QueuedRecordsAreImportedBeforeTheSaveQuestionAndOneDuringItWaitsForItsAnswer)
{
    core::CNodes sample;
    ASSERT_TRUE(sample.load(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj")));
    const int perFile = sample.size();
    const ui::SingleInstance probe(homeFolder("runtime"));  // names the program's socket
    document().insertItem(std::make_shared<core::CNode>());
    const int before = nodeCount();

    // Handed over while a modal window is open: queued, not yet imported.
    QDialog modal(&mainFrame());
    modal.setModal(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 20000));
    std::vector<std::unique_ptr<Sender>> queued;
    for (int i = 0; i < 3; ++i)
        queued.push_back(
            std::make_unique<Sender>(probe.serverName(), writeSampleInputFile(QStringLiteral("queued %1.dat").arg(i))));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(queued.begin(), queued.end(), [](const auto& sender) { return sender->queued(); }); },
        20000));
    ASSERT_EQ(nodeCount(), before);

    MessageBoxRecorder boxes;
    std::vector<QString> questions;
    int atQuestion = -1;
    std::unique_ptr<Sender> during;
    bool unansweredDuringTheQuestion = false;
    ui::Helper::setMessageBoxHook([&](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                      QMessageBox::StandardButtons) {
        questions.push_back(text);
        atQuestion = nodeCount();
        during = std::make_unique<Sender>(probe.serverName(), writeSampleInputFile(QStringLiteral("during.dat")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return during->recordWritten(); }, 20000));
        QTest::qWait(1000);  // long enough for an answer to come, if one came
        unansweredDuringTheQuestion = !during->answered();
        return QMessageBox::Cancel;
    });
    // The modal window closes and the close begins at once, before the
    // queue's own turn comes.
    modal.close();
    EXPECT_FALSE(mainFrame().close());

    EXPECT_EQ(questions, std::vector<QString>{QStringLiteral("Save changes for project?")});
    EXPECT_EQ(atQuestion, before + 3 * perFile) << "every queued record imported before the question";
    EXPECT_TRUE(unansweredDuringTheQuestion);
    ASSERT_TRUE(during);
    EXPECT_TRUE(QTest::qWaitFor([&] { return during->queued(); }, 20000)) << "taken once the close was cancelled";
    EXPECT_TRUE(QTest::qWaitFor([&] { return nodeCount() == before + 4 * perFile; }, 20000));

    emptyProject();
    document().setModifiedFlag(false);
}

}  // namespace
}  // namespace halvo::frame_test
