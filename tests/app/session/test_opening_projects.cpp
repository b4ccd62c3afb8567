// Projects opened in the program's window with File > Open: a file that
// pugixml and a namespace-aware XML reader read differently (a node or a
// value written with a namespace prefix, a node in another namespace) gets
// the load failure message and leaves an empty, untitled project, the file's
// bytes as they were; a file that both read alike (declared US-ASCII, in
// ASCII bytes) opens with its seven nodes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <iterator>
#include <optional>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/command_ids.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/private_home.h"
#include "tests/app/session/english_command_line.h"
#include "tests/app/session/session_dialogs.h"

namespace halvo::session_test {
namespace {

const QByteArray kNamespace = "http://www.orv.example/halvo/project";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample project with the first `from` replaced by `to`.
QByteArray sampleWith(const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = readAll(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"));
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return bytes.replace(at, from.size(), to);
}

QByteArray withPrefixedFirstNode()
{
    QByteArray bytes = sampleWith("<node uid=\"1\"", "<h:node xmlns:h=\"" + kNamespace + "\" uid=\"1\"");
    return bytes.replace(bytes.indexOf("</node>"), 7, "</h:node>");
}

// The program's window, started as a user starts it, in a home of its own.
class OpeningProjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        test::usePrivateHome(home.path());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application.emplace(commandLine.argc, commandLine.argv);
        ASSERT_TRUE(application->InitInstance());
        // No window manager activates the window on xcb in a virtual X server.
        ASSERT_TRUE(makeActive(*application->mainFrame())) << "the main window did not become active";
    }

    void TearDown() override
    {
        if (application) {
            closeModalWindows();
            application->ExitInstance();
            application.reset();
        }
    }

    // Writes `bytes` as a project file and opens it with File > Open.
    QString open(const char* fileName, const QByteArray& bytes)
    {
        const QString path = home.path() + u'/' + QLatin1String(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        file.close();
        QAction* command = application->mainFrame()->commandAction(ui::cmd::kFileOpen);
        answerDialog<QFileDialog>([command] { command->trigger(); },
                                  [&path](QFileDialog& dialog) {
                                      dialog.selectFile(path);
                                      static_cast<QDialog&>(dialog).accept();  // as its Open button does
                                  });
        settle();
        return path;
    }

    core::CHalvoDoc& document() const { return *application->document(); }
    int nodeCount() const { return document().data() ? document().data()->size() : 0; }

    QTemporaryDir home;
    EnglishCommandLine commandLine;
    std::optional<ui::CHalvoApp> application;
};

TEST_F(OpeningProjects, AFileOpensOnlyAsBothReadersReadIt)
{
    const WindowManagerStandIn windowManager;
    MessageBoxAnswers boxes;
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"the first node with a prefix", withPrefixedFirstNode()},
        {"a length with a prefix", sampleWith("<length>5000</length>",
                                              "<h:length xmlns:h=\"" + kNamespace + "\">5000</h:length>")},
        {"a node in another namespace", sampleWith("<node uid=\"1\"", "<node xmlns=\"urn:other\" uid=\"1\"")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        boxes.expect(QStringLiteral("Error loading project file."));
        const QString path = open("refused.halvoprj", c.bytes);
        EXPECT_TRUE(boxes.allShown()) << "no load failure message";
        EXPECT_EQ(nodeCount(), 0);
        EXPECT_TRUE(document().title().isEmpty()) << document().title().toStdString();
        EXPECT_EQ(readAll(path), c.bytes) << "the file is kept as it was";
    }
    EXPECT_EQ(boxes.shown.size(), std::size(refused));

    // Declared US-ASCII, in ASCII bytes: both readers read it alike.
    const QByteArray ascii = sampleWith("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>");
    open("ascii.halvoprj", ascii);
    EXPECT_EQ(boxes.shown.size(), std::size(refused)) << boxes.shown.last().toStdString();
    ASSERT_EQ(nodeCount(), 7);
    EXPECT_EQ(document().title(), QStringLiteral("ascii.halvoprj"));
    EXPECT_EQ(document().data()->node(0)->length, 5000.0);
}

}  // namespace
}  // namespace halvo::session_test
