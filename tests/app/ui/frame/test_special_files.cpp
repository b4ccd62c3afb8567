// What is not a regular file (a FIFO, a folder, a device, a link to a FIFO)
// is refused before it is opened, wherever a path reaches the program: as the
// start-up project, an opened project, a recent-file entry, an import and a
// hand-over record. Each gets the usual load or import message; nothing
// blocks, nothing is read without end.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/recent_file_list.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// Frees a reader stuck in opening the FIFO: after a grace period it opens
// the FIFO's writing end and closes it at once (the reader then sees an
// empty file), and notes that it had to.
class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& fifo)
        : m_path(QFile::encodeName(fifo)), m_thread([this] { watch(); }) {}
    ~FifoWatchdog()
    {
        m_done = true;
        m_thread.join();
    }
    bool hadToFreeAReader() const { return m_freed; }

private:
    void watch()
    {
        const auto graceEnd = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < graceEnd)
                continue;
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_freed = true;
                ::close(fd);
            }
        }
    }

    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_freed{false};
    std::thread m_thread;
};

QByteArray handOverRecord(const QString& path)
{
    return core::CopyDataParameters::fromRequest({path, false}).toBytes();
}

enum class Expected { LoadError, ImportError };

struct Entry {
    const char* name;
    Expected expected;
    void (*act)(const QString& path);
    bool onlyProjectNames = false;  // a name without the project extension is not opened at all
};

const Entry kEntries[] = {
    {"start-up project", Expected::LoadError,
     [](const QString& path) {
         document().setNeedOpeningFileName(path);
         mainFrame().updateChildFormsSize();
     },
     true},
    {"opened project", Expected::LoadError, [](const QString& path) { document().open_HALVOPRJ_File(path); }},
    {"recent-file entry", Expected::LoadError,
     [](const QString& path) {
         application().recentFileList()->add(path);
         QMenu* fileMenu = mainFrame().menuBar()->actions().at(0)->menu();
         emit fileMenu->aboutToShow();
         const qsizetype index = application().recentFileList()->files().indexOf(path);
         ASSERT_GE(index, 0);
         mainFrame().recentFileActions().at(index)->trigger();
     }},
    {"import", Expected::ImportError, [](const QString& path) { document().importData(path); }},
    {"hand-over record", Expected::ImportError,
     [](const QString& path) { mainFrame().OnCopyData(handOverRecord(path)); }},
};

TEST(SpecialFiles, AreRefusedBeforeTheyAreOpened)
{
    const QString folder = homeFolder("files") + QStringLiteral("/special");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = folder + QStringLiteral("/Halvo fifo.halvoprj");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString subfolder = folder + QStringLiteral("/folder.halvoprj");
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const QString fifoLink = folder + QStringLiteral("/link.halvoprj");
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const QString deviceLink = folder + QStringLiteral("/zero.halvoprj");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), deviceLink));

    const struct {
        const char* name;
        QString path;
    } kinds[] = {
        {"FIFO", fifo},
        {"folder", subfolder},
        {"device", QStringLiteral("/dev/zero")},
        {"link to a FIFO", fifoLink},
        {"link to a device", deviceLink},
    };
    for (const auto& kind : kinds) {
        for (const Entry& entry : kEntries) {
            SCOPED_TRACE(std::string(kind.name) + " as " + entry.name);
            MessageBoxRecorder boxes;
            FifoWatchdog watchdog(fifo);
            entry.act(kind.path);
            settle();
            EXPECT_FALSE(watchdog.hadToFreeAReader()) << "the program blocked in opening the FIFO";
            const QString expected = entry.expected == Expected::LoadError
                ? QStringLiteral("Error loading project file.")
                : QStringLiteral("An error of importing data into the project.\nThe file %1 may not be correspond "
                                 "to the format.")
                      .arg(kind.path);
            if (entry.onlyProjectNames && !kind.path.endsWith(QStringLiteral(".halvoprj")))
                EXPECT_TRUE(boxes.texts.empty());
            else
                EXPECT_EQ(boxes.texts, std::vector<QString>{expected});
            emptyProject();
        }
    }
}

}  // namespace
}  // namespace halvo::frame_test
