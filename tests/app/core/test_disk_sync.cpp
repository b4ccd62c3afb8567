// A save is on the disk before it takes the old file's place: the real fsync
// is called on the file being written, after its last byte, on the default
// writer of a save and of an export, also when writing in place. The test
// program is linked with --wrap=fsync, so every fsync the program's own code
// makes comes here, is recorded and then made for real.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <mutex>
#include <utility>
#include <vector>

#include "app/core/atomic_file_writer.h"
#include "app/core/nodes.h"
#include "tests/app/core/core_test_support.h"

namespace {

struct SyncCall {
    QString file;   // what the descriptor names when it is synced
    qint64 size;    // the file's size then
    int result;
};

std::mutex syncGuard;
std::vector<SyncCall> syncCalls;

std::vector<SyncCall> takeSyncCalls() {
    const std::lock_guard lock(syncGuard);
    return std::exchange(syncCalls, {});
}

}  // namespace

// The names the linker's --wrap option gives the wrapper and the real call.
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
    struct stat status {};
    const qint64 size = ::fstat(fd, &status) == 0 ? static_cast<qint64>(status.st_size) : -1;
    const QString file = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    const int result = __real_fsync(fd);
    const std::lock_guard lock(syncGuard);
    syncCalls.push_back({file, size, result});
    return result;
}

namespace halvo::core {
namespace {

CNodes projectOf(int count) {
    CNodes nodes;
    for (int i = 0; i < count; ++i) {
        auto node = std::make_shared<CNode>();
        test::makeValidSteamNode(*node);
        node->node_id = QStringLiteral("N%1").arg(i);
        nodes.push_back(node);
    }
    return nodes;
}

// Writes in place, as in a folder that takes no new file; the sync step is the real one.
class InPlaceWriter final : public AtomicFileWriter {
protected:
    bool openTemporary(QSaveFile&) override { return false; }
};

class DiskSync : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The one sync of the write of `file`: made successfully, on a file of
    // the folder whose size was already the final one.
    void expectOneSyncOfTheWholeFile(const QString& file, bool inPlace) {
        const std::vector<SyncCall> calls = takeSyncCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].result, 0);
        EXPECT_EQ(calls[0].size, QFileInfo(file).size());
        EXPECT_TRUE(calls[0].file.startsWith(folder.path() + u'/')) << qPrintable(calls[0].file);
        if (inPlace)
            EXPECT_EQ(calls[0].file, file);
        else
            EXPECT_NE(calls[0].file, file) << "the new file is synced before it takes the old one's place";
    }

    QTemporaryDir folder;
    test::RecordingNotifier notifier;
};

TEST_F(DiskSync, ASaveSyncsTheNewFileBeforeItReplacesTheOldOne) {
    const QString project = path(QStringLiteral("p.halvoprj"));
    ASSERT_TRUE(test::writeBytes(project, "old project"));
    takeSyncCalls();
    CNodes nodes = projectOf(3);
    ASSERT_TRUE(nodes.save(project));
    expectOneSyncOfTheWholeFile(project, false);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("p.bak"))));
}

TEST_F(DiskSync, ASaveWrittenInPlaceSyncsTheFile) {
    const QString project = path(QStringLiteral("p.halvoprj"));
    CNodes old = projectOf(1);
    ASSERT_TRUE(old.save(project));
    takeSyncCalls();
    CNodes nodes = projectOf(4);
    InPlaceWriter writer;
    ASSERT_TRUE(nodes.save(project, writer));
    EXPECT_TRUE(writer.isWritingInPlace());
    expectOneSyncOfTheWholeFile(project, true);
}

TEST_F(DiskSync, AnExportSyncsTheNewFile) {
    const QString exported = path(QStringLiteral("out.dat"));
    takeSyncCalls();
    CNodes nodes = projectOf(2);
    ASSERT_TRUE(nodes.exportToTextFile(exported));
    expectOneSyncOfTheWholeFile(exported, false);
}

}  // namespace
}  // namespace halvo::core
