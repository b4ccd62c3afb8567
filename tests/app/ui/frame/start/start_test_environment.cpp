// One application object on the offscreen platform for the whole test
// program, in a private home.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/ui/frame/halvo_app.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/private_home.h"
#include "tests/app/ui/frame/start/raw_peer.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

// A gtest global environment: SetUp runs once before the first test and TearDown once after the
// last, so every test in the program shares one application object and one home.
class ApplicationInPrivateHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        // If the temporary home could not be created, the assertion ends SetUp before anything is
        // pointed at it.
        ASSERT_TRUE(home.isValid());
        test::usePrivateHome(home.path());
        // Both the home and the platform are set before the application object is constructed,
        // since Qt reads QT_QPA_PLATFORM when that object is created.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<ui::CHalvoApp>(argc, argv);
        // As the start-up does: the core's messages and questions become message boxes.
        ui::Helper::installMessageBoxNotifier();
    }
    // Destroys the application after the last test, while the temporary home still exists.
    void TearDown() override { application.reset(); }

    QTemporaryDir home;
    // These are members because Qt's application object keeps references to argc and argv for as
    // long as it lives.
    int argc = 1;
    char name[15] = "test_app_start";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<ui::CHalvoApp> application;
};

// Registered during static initialisation so gtest knows of it before any test runs; the pointer
// is also kept for homeFolder.
ApplicationInPrivateHome* const g_environment = [] {
    auto* environment = new ApplicationInPrivateHome;
    ::testing::AddGlobalTestEnvironment(environment);
    return environment;
}();

}  // namespace

// For example, homeFolder("config") gives the home path followed by "/config".
QString homeFolder(const char* part) { return g_environment->home.path() + u'/' + QLatin1String(part); }

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton answer) : m_answer(answer)
{
    // The hook takes the place of showing a box: it records the message and returns the fixed
    // answer at once.
    ui::Helper::setMessageBoxHook([this](QWidget*, const QString& text, const QString& caption,
                                         QMessageBox::Icon icon, QMessageBox::StandardButtons) {
        messages.push_back({text, caption, icon});
        return m_answer;
    });
}

// Clears the hook so that no later box calls into this destroyed recorder.
MessageBoxRecorder::~MessageBoxRecorder() { ui::Helper::setMessageBoxHook({}); }

bool awaitConnected(RawPeer& peer, int timeoutMs)
{
    // qWaitFor processes events between tries, so the first instance in this process can take
    // connections from its queue meanwhile.
    return QTest::qWaitFor([&] { return peer.tryConnect(); }, timeoutMs);
}

int awaitByte(const RawPeer& peer, int timeoutMs)
{
    int byte = RawPeer::kNothingYet;
    const bool came = QTest::qWaitFor(
        [&] {
            byte = peer.nextByte();
            return byte != RawPeer::kNothingYet;
        },
        timeoutMs);
    // On timeout the result is kNothingYet, whatever the last read gave.
    return came ? byte : RawPeer::kNothingYet;
}

}  // namespace halvo::start_test
