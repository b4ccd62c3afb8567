// Saving and exporting onto a disk without room: the old file keeps its
// bytes, the user sees "Unable to create file." and the project stays
// modified. On a real small file system where it can be mounted, and through
// the writer's seam everywhere.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/core/atomic_file_writer.h"
#include "app/core/file_dialogs.h"
#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/core/document_test_support.h"
#include "tests/app/small_filesystem.h"

namespace halvo::core {
namespace {

const QString kUnableToCreateFile = QStringLiteral("Unable to create file.");

std::shared_ptr<CNode> nodeWithCurves(int i) {
    auto node = std::make_shared<CNode>();
    test::makeValidSteamNode(*node);
    node->node_id = QStringLiteral("N%1").arg(i);
    for (int k = 0; k < kGraphicTypeCount; ++k)
        for (int p = 0; p < 12; ++p) node->graphicData(k).points.push_back({p * 0.5 + i, 100.0 / (p + 1) + k});
    return node;
}

CNodes projectOf(int count) {
    CNodes nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(nodeWithCurves(i));
    return nodes;
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

struct FullDiskCase {
    const char* name;
    qint64 freeBytes;
};

const FullDiskCase kFullDiskCases[] = {{"no byte free", 0}, {"12 KiB free", 12 * 1024}};

// Answers every save dialog with one path and the "All Files" filter.
class FixedSaveDialogs final : public IFileDialogs {
public:
    FixedSaveDialogs() { setFileDialogs(this); }
    ~FixedSaveDialogs() override { setFileDialogs(nullptr); }
    std::optional<FileDialogChoice> openFile(const QString&, const QString&) override { return std::nullopt; }
    std::optional<FileDialogChoice> saveFile(const QString&, const QString&, bool) override {
        return FileDialogChoice{path, 2};
    }
    QString path;
};

class FullDisk : public ::testing::Test {
protected:
    test::AnsweringNotifier notifier;
    FixedSaveDialogs dialogs;
};

TEST_F(FullDisk, SaveKeepsTheOldProjectShowsTheMessageAndStaysModified) {
    for (const FullDiskCase& c : kFullDiskCases) {
        SCOPED_TRACE(c.name);
        halvo::test::SmallFilesystem disk(96);
        if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
        const QString project = disk.path(QStringLiteral("p.halvoprj"));
        CNodes old = projectOf(3);
        ASSERT_TRUE(old.save(project));
        const QByteArray oldBytes = test::readBytes(project);

        CHalvoDoc document;
        ASSERT_TRUE(document.open_HALVOPRJ_File(project));
        // A little larger than the free room, and small enough to sit whole
        // in a file's write buffer until it is flushed.
        QTemporaryDir elsewhere;
        const QString sized = elsewhere.filePath(QStringLiteral("size.halvoprj"));
        for (int i = 0; QFileInfo(sized).size() <= 12 * 1024 + 512; ++i) {
            document.insertItem(nodeWithCurves(100 + i));
            ASSERT_TRUE(document.data()->save(sized));
        }
        ASSERT_LT(QFileInfo(sized).size(), 16 * 1024);
        ASSERT_TRUE(disk.leaveFree(c.freeBytes));
        notifier.messages.clear();

        EXPECT_FALSE(document.OnFileSave());
        EXPECT_EQ(test::readBytes(project), oldBytes);
        EXPECT_EQ(notifier.messages, std::vector<QString>{kUnableToCreateFile});
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(document.projectPath(), project);
        // The backup is made where it fits, and then whole.
        QStringList expectedFiles{QStringLiteral("filler"), QStringLiteral("p.halvoprj")};
        if (QFile::exists(disk.path(QStringLiteral("p.bak")))) {
            EXPECT_EQ(test::readBytes(disk.path(QStringLiteral("p.bak"))), oldBytes);
            expectedFiles.insert(1, QStringLiteral("p.bak"));
        }
        EXPECT_EQ(filesIn(disk.path(QString())), expectedFiles) << "no temporary file is left";
    }
}

// The backup needs no room of its own: with 52 KiB free, a save of some
// 46 KB over a project of that size fits, as the new file alone does, and
// leaves no backup behind, save after save; so it does when the project is
// opened through a symbolic link, which stays a link. A failed save keeps
// the backup with the old bytes all the same, beside the file it keeps.
TEST_F(FullDisk, TheBackupTakesNoRoomOfItsOwn) {
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "opened through a symbolic link" : "opened by its own name");
        halvo::test::SmallFilesystem disk(256);
        if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
        const QString project = disk.path(QStringLiteral("p.halvoprj"));
        const QString link = disk.path(QStringLiteral("linked.halvoprj"));
        const QString opened = throughLink ? link : project;
        CHalvoDoc document;
        int count = 0;
        do {
            document.insertItem(nodeWithCurves(count++));
            ASSERT_TRUE(document.data()->save(project));
        } while (QFileInfo(project).size() < 44 * 1000);
        ASSERT_LT(QFileInfo(project).size(), 48 * 1000);
        QStringList files{QStringLiteral("filler"), QStringLiteral("p.halvoprj")};
        if (throughLink) {
            ASSERT_TRUE(QFile::link(project, link));
            files.insert(1, QStringLiteral("linked.halvoprj"));
        }
        ASSERT_TRUE(document.open_HALVOPRJ_File(opened));
        ASSERT_TRUE(disk.leaveFree(52 * 1024));
        notifier.messages.clear();

        for (int save = 0; save < 3; ++save) {
            SCOPED_TRACE(save);
            document.data()->node(0)->node_id = QStringLiteral("SAVE%1").arg(save);
            document.setModifiedFlag(true);
            EXPECT_TRUE(document.OnFileSave());
            EXPECT_TRUE(notifier.messages.empty());
            EXPECT_FALSE(document.isModified());
            EXPECT_EQ(filesIn(disk.path(QString())), files);
            EXPECT_EQ(QFileInfo(link).isSymLink(), throughLink);
            CNodes saved;
            ASSERT_TRUE(saved.load(project));
            EXPECT_EQ(saved.node(0)->node_id, QStringLiteral("SAVE%1").arg(save));
        }

        // A save that fails on the way keeps the backup, with the old bytes.
        const QByteArray oldBytes = test::readBytes(project);
        class FailingCommitWriter final : public AtomicFileWriter {
        public:
            bool commit() override { return false; }
        } writer;
        EXPECT_FALSE(document.data()->save(opened, writer));
        EXPECT_EQ(test::readBytes(project), oldBytes);
        EXPECT_EQ(test::readBytes(disk.path(QStringLiteral("p.bak"))), oldBytes);
        EXPECT_FALSE(QFile::exists(disk.path(QStringLiteral("linked.bak"))));
        EXPECT_EQ(notifier.messages, std::vector<QString>{kUnableToCreateFile});
    }
}

TEST_F(FullDisk, ExportKeepsTheOldFileAndShowsTheMessage) {
    for (const FullDiskCase& c : kFullDiskCases) {
        SCOPED_TRACE(c.name);
        halvo::test::SmallFilesystem disk(64);
        if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
        const QString exported = disk.path(QStringLiteral("out.dat"));
        ASSERT_TRUE(test::writeBytes(exported, "1\r\nold record\r\n"));

        CHalvoDoc document;
        for (int i = 0; i < 90; ++i) document.insertItem(nodeWithCurves(i));
        ASSERT_TRUE(disk.leaveFree(c.freeBytes));
        notifier.messages.clear();
        dialogs.path = exported;

        document.OnExportData();
        EXPECT_EQ(test::readBytes(exported), QByteArray("1\r\nold record\r\n"));
        EXPECT_EQ(notifier.messages, std::vector<QString>{kUnableToCreateFile});
        EXPECT_EQ(filesIn(disk.path(QString())), (QStringList{QStringLiteral("filler"), QStringLiteral("out.dat")}));
    }
}

// Writing over the file in place (a folder that takes no new file) on a full
// disk: the new content does not fit, the old bytes are written back.
class InPlaceWriter final : public AtomicFileWriter {
protected:
    bool openTemporary(QSaveFile&) override { return false; }
};

TEST_F(FullDisk, WritingInPlaceRestoresTheOldBytes) {
    halvo::test::SmallFilesystem disk(64);
    if (!disk.isMounted()) GTEST_SKIP() << disk.whyNot();
    const QString project = disk.path(QStringLiteral("p.halvoprj"));
    CNodes old = projectOf(6);
    ASSERT_TRUE(old.save(project));
    const QByteArray oldBytes = test::readBytes(project);
    ASSERT_TRUE(disk.leaveFree(0));

    CNodes larger = projectOf(60);
    InPlaceWriter writer;
    EXPECT_FALSE(larger.save(project, writer));
    EXPECT_TRUE(writer.isWritingInPlace());
    EXPECT_EQ(test::readBytes(project), oldBytes);
    EXPECT_EQ(notifier.messages, std::vector<QString>{kUnableToCreateFile});
}

// Stands for a disk whose error shows only when the data is handed over:
// every write was taken, the flush or sync fails.
class SyncFailingWriter final : public AtomicFileWriter {
public:
    explicit SyncFailingWriter(bool inPlace) : m_inPlace(inPlace) {}
    int syncs = 0;

protected:
    bool openTemporary(QSaveFile& file) override { return !m_inPlace && AtomicFileWriter::openTemporary(file); }
    bool flushToDisk(QFileDevice& file) override {
        // The in-place restore of the old bytes is let through.
        return ++syncs > 1 && AtomicFileWriter::flushToDisk(file);
    }

private:
    bool m_inPlace;
};

TEST_F(FullDisk, AFailedSyncIsAFailedSave) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p.halvoprj"));
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "temporary file");
        CNodes old = projectOf(2);
        ASSERT_TRUE(old.save(project));
        const QByteArray oldBytes = test::readBytes(project);
        notifier.messages.clear();

        CNodes changed = projectOf(5);
        SyncFailingWriter writer(inPlace);
        EXPECT_FALSE(changed.save(project, writer));
        EXPECT_GE(writer.syncs, 1);
        EXPECT_EQ(test::readBytes(project), oldBytes);
        EXPECT_EQ(notifier.messages, std::vector<QString>{kUnableToCreateFile});
        QFile::remove(dir.filePath(QStringLiteral("p.bak")));
    }

    CNodes nodes = projectOf(3);
    ASSERT_TRUE(test::writeBytes(dir.filePath(QStringLiteral("out.dat")), "old"));
    SyncFailingWriter writer(false);
    EXPECT_FALSE(nodes.exportToTextFile(dir.filePath(QStringLiteral("out.dat")), writer));
    EXPECT_EQ(test::readBytes(dir.filePath(QStringLiteral("out.dat"))), QByteArray("old"));
}

}  // namespace
}  // namespace halvo::core
