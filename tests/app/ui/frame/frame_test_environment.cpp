// One started program on the offscreen platform for the whole test program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/widgets/help_opener.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/ui/frame/frame_test_support.h"
#include "tests/app/private_home.h"

namespace halvo::frame_test {
namespace {

class StartedProgram : public ::testing::Environment {
public:
    // The private home is set before the program starts, so its settings and files land there. The
    // platform variable must be set before the application object exists.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        test::usePrivateHome(home.path());
        QDir(home.path()).mkdir(QStringLiteral("files"));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Until a test installs its own hook, every message box fails the test and answers Cancel.
        ui::Helper::setMessageBoxHook([](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                         QMessageBox::StandardButtons) {
            ADD_FAILURE() << "unexpected message box: " << qPrintable(text);
            return QMessageBox::Cancel;
        });
        // Help links report success without opening anything.
        ui::setHelpUrlOpener([](const QUrl&) { return true; });
        application = std::make_unique<ui::CHalvoApp>(argc, argv);
        ASSERT_TRUE(application->InitInstance());
        settle();
    }
    void TearDown() override
    {
        // The program's own exit runs before the application object is destroyed. The hooks are
        // cleared only after that, so exit-time boxes still go through the failing hook.
        application->ExitInstance();
        application.reset();
        ui::Helper::setMessageBoxHook({});
        ui::setHelpUrlOpener({});
    }

    QTemporaryDir home;
    // `argc` and `argv` are members because the application object keeps references to them for
    // its whole life.
    int argc = 1;
    // 14 characters plus the terminating zero. The array is writable because `argv` is `char*`.
    char name[15] = "test_app_frame";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<ui::CHalvoApp> application;
};

// Built during static initialisation and registered with Google Test, which owns it and runs its
// SetUp before the first test.
StartedProgram* const g_program = [] {
    auto* environment = new StartedProgram;
    ::testing::AddGlobalTestEnvironment(environment);
    return environment;
}();

}  // namespace

// Valid only between the environment's SetUp and TearDown.
ui::CHalvoApp& application() { return *g_program->application; }

ui::CMainFrame& mainFrame() { return *application().mainFrame(); }

core::CHalvoDoc& document() { return *application().document(); }

QString homeFolder(const char* part) { return g_program->home.path() + u'/' + QLatin1String(part); }

QString writeSampleInputFile(const QString& name)
{
    core::CNodes nodes;
    // The sample project is read from the source tree and exported as text into the home's "files"
    // folder. A failed load or export is reported, but the path is returned anyway.
    EXPECT_TRUE(nodes.load(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj")));
    const QString path = homeFolder("files") + u'/' + name;
    EXPECT_TRUE(nodes.exportToTextFile(path));
    return path;
}

QString copySampleProject(const QString& name)
{
    const QString path = homeFolder("files") + u'/' + name;
    // An older copy is removed first because `QFile::copy` does not replace an existing file.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"), path));
    // The copy is made owner-writable, since it may keep the source's permissions.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

void emptyProject()
{
    document().OnNewDocument();
    document().refreshAllViews();
}

void settle()
{
    // Three rounds of event processing and short waits let events posted by other events run too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

MessageBoxRecorder::MessageBoxRecorder(QMessageBox::StandardButton answer) : m_answer(answer)
{
    // While the recorder lives, every message box is recorded and answered with `m_answer` instead
    // of being shown.
    ui::Helper::setMessageBoxHook([this](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                         QMessageBox::StandardButtons) {
        texts.push_back(text);
        return m_answer;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // On destruction the failing hook, the same one the environment installs, is put back rather
    // than any earlier hook.
    ui::Helper::setMessageBoxHook([](QWidget*, const QString& text, const QString&, QMessageBox::Icon,
                                     QMessageBox::StandardButtons) {
        ADD_FAILURE() << "unexpected message box: " << qPrintable(text);
        return QMessageBox::Cancel;
    });
}

}  // namespace halvo::frame_test
