// Records handed over by a second instance: only a whole record of a kind
// other than 0 with its path ended within the field imports anything.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

QByteArray record(std::int32_t kind, const QString& path)
{
    QByteArray bytes(core::CopyDataParameters::size(), '\0');
    qToLittleEndian<std::int32_t>(kind, bytes.data());
    qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(path.size() + 2), bytes.data() + 4);
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<std::uint16_t>(path[i].unicode(), bytes.data() + 8 + 2 * i);
    return bytes;
}

int nodeCount() { return document().data() ? document().data()->size() : 0; }

TEST(HandOverRecords, OnlyAWholeRecordImports)
{
    const QString path = writeSampleInputFile(QStringLiteral("handed_over.dat"));
    QByteArray noEnd = record(1, path);
    for (qsizetype i = 8; i < noEnd.size(); i += 2)
        qToLittleEndian<std::uint16_t>(u'a', noEnd.data() + i);
    const QByteArray full = record(1, path);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    for (const Case& refused : {Case{"one byte short", full.left(full.size() - 1)},
                                Case{"one byte long", full + QByteArray(1, '\0')}, Case{"kind 0", record(0, path)},
                                Case{"no end in the field", noEnd}}) {
        mainFrame().OnCopyData(refused.bytes);
        EXPECT_EQ(nodeCount(), 0) << refused.name;
    }

    mainFrame().OnCopyData(full);
    EXPECT_GT(nodeCount(), 0);
    EXPECT_TRUE(document().isModified());
    EXPECT_TRUE(QFile::exists(path));

    document().setData(nullptr);
    mainFrame().OnCopyData(record(2, path));
    EXPECT_GT(nodeCount(), 0);
    EXPECT_FALSE(QFile::exists(path)) << "kind 2 deletes the file once imported";

    document().setData(nullptr);
    document().setModifiedFlag(false);
    document().refreshAllViews();
}

// Any process of the user may send a record: a path that is not absolute
// would name a file of this program's working folder, and is refused.
TEST(HandOverRecords, APathThatIsNotAbsoluteImportsAndDeletesNothing)
{
    const QFileInfo input(writeSampleInputFile(QStringLiteral("in_working_folder.dat")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(input.absolutePath()));
    for (const QString& path : {input.fileName(), QStringLiteral("./") + input.fileName(),
                                QStringLiteral("../") + input.dir().dirName() + u'/' + input.fileName()}) {
        mainFrame().OnCopyData(record(2, path));
        EXPECT_EQ(nodeCount(), 0) << path.toStdString();
        EXPECT_TRUE(input.exists()) << path.toStdString();
    }
    QDir::setCurrent(previous);
    document().setModifiedFlag(false);
}

}  // namespace
}  // namespace halvo::frame_test
