// The hand-over record between two instances: its byte layout, the kinds made
// from an import request and the blocks a receiver refuses.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include "app/core/absolute_path.h"
#include "app/core/copy_data_parameters.h"
#include "tests/app/standard_input.h"
#include "tests/app/working_folder.h"

namespace halvo::core {
namespace {

CopyDataParameters recordFor(const QString& path, bool removeFile)
{
    return CopyDataParameters::fromRequest(CommandLineKeysValues{path, removeFile});
}

TEST(CopyDataParameters, KindAndLengthFollowTheRequest)
{
    EXPECT_EQ(CopyDataParameters::size(), 32776);
    const CopyDataParameters remove = recordFor(QStringLiteral("/d/a.dat"), true);
    EXPECT_EQ(remove.ObjectType, CopyDataParameters::ImportAndDelete);
    EXPECT_EQ(remove.length, 8 + 2);
    EXPECT_EQ(recordFor(QStringLiteral("/d/a.dat"), false).ObjectType, CopyDataParameters::Import);
    const CopyDataParameters nothing = recordFor(QString(), true);
    EXPECT_EQ(nothing.ObjectType, CopyDataParameters::Nothing);
    EXPECT_EQ(nothing.length, 0);
    EXPECT_TRUE(nothing.path.isEmpty());
}

TEST(CopyDataParameters, BytesAreLittleEndianWithUtf16PathAndTerminator)
{
    const QByteArray bytes = recordFor(QStringLiteral("/д/a"), true).toBytes();
    ASSERT_EQ(bytes.size(), 32776);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData()), 2);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + 4), 4 + 2);
    EXPECT_EQ(bytes.mid(8, 10), QByteArray("/\0\x34\x04/\0a\0\0\0", 10));
    // Non-zero: one byte of each count and five bytes of the path; the rest stays 0.
    EXPECT_EQ(bytes.count('\0'), 32776 - 7);
}

TEST(CopyDataParameters, RoundTripKeepsThePath)
{
    const QString path = QStringLiteral("/home/u/Мои данные/узел 1.dat");
    const std::optional<CopyDataParameters> back =
        CopyDataParameters::fromBytes(recordFor(path, false).toBytes());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ObjectType, CopyDataParameters::Import);
    EXPECT_EQ(back->path, path);
}

// The receiver works in a folder of its own: a path is sent absolute, from
// the sender's working folder, naming what the system finds there: its
// folders resolved as the system walks them (".." after a linked folder
// leads on from where the link leads), its last part as given (a link
// stays the link).
TEST(CopyDataParameters, ThePathIsSentAsTheSystemResolvesItsFolders)
{
    QTemporaryDir folder;
    const QString here = QFileInfo(folder.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(here).mkpath(QStringLiteral("cases/deep")) && QDir(here).mkpath(QStringLiteral("x")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../cases/deep"), here + QStringLiteral("/x/sub")));
    ASSERT_TRUE(QFile::link(QStringLiteral("cases/a.dat"), here + QStringLiteral("/link.dat")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here));
    const struct {
        const char* typed;
        QString sent;
    } cases[] = {
        {"x.dat", here + QStringLiteral("/x.dat")},
        {"./cases/../x.dat", here + QStringLiteral("/x.dat")},
        {"cases//a b.dat", here + QStringLiteral("/cases/a b.dat")},
        {"x/sub/../f.dat", here + QStringLiteral("/cases/f.dat")},
        {"x/sub/f.dat", here + QStringLiteral("/cases/deep/f.dat")},
        {"link.dat", here + QStringLiteral("/link.dat")},
        {"/", QStringLiteral("/")},
        // A folder that does not resolve: as it stands, the system says what it names.
        {"/no such/./e/../a.dat", QStringLiteral("/no such/./e/../a.dat")},
    };
    for (const auto& c : cases) {
        const CopyDataParameters record = recordFor(QString::fromUtf8(c.typed), true);
        EXPECT_EQ(record.path, c.sent) << c.typed;
        EXPECT_EQ(record.length, c.sent.size() + 2) << c.typed;
    }
    QDir::setCurrent(previous);
}

// A folder of its own, named as the system resolves it, with the file F.dat
// of one line.
struct FolderWithAFile {
    bool written() const
    {
        QFile file(input);
        return file.open(QIODevice::WriteOnly) && file.write("0\n") == 2;
    }

    QTemporaryDir folder;
    const QString here = QFileInfo(folder.path()).canonicalFilePath();
    const QString input = here + QStringLiteral("/F.dat");
};

// Every link of the name is followed, not only its folders: a name that
// reaches a process's own files on the way is no name another process can
// use, and removing it would not remove the file it reads. Its record does
// not ask for the delete.
TEST(CopyDataParameters, ANameThatLeadsIntoTheProcesssOwnFilesIsNeverToBeDeleted)
{
    const FolderWithAFile folder;
    ASSERT_TRUE(folder.written());
    const QString& here = folder.here;
    const QString& input = folder.input;
    // Links to the process's files, directly and through another link, and
    // to the file itself, directly and through a detour.
    const QString detour = QStringLiteral("../") + QFileInfo(here).fileName() + QStringLiteral("/F.dat");
    for (const auto& [name, target] :
         std::initializer_list<std::pair<QString, QString>>{{QStringLiteral("in.dat"), QStringLiteral("/dev/stdin")},
                                                            {QStringLiteral("chain.dat"), QStringLiteral("in.dat")},
                                                            {QStringLiteral("fd.dat"), QStringLiteral("/dev/fd/0")},
                                                            {QStringLiteral("up.dat"), detour},
                                                            {QStringLiteral("own.dat"), QStringLiteral("F.dat")},
                                                            {QStringLiteral("cwd"), QStringLiteral("/proc/self/cwd")}})
        ASSERT_TRUE(QFile::link(target, here + u'/' + name));
    const halvo::test::StandardInputFrom standardInput(input);
    ASSERT_TRUE(standardInput.replaced());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here));
    const struct {
        const char* name;
        bool intoProcess;
    } cases[] = {
        {"/dev/stdin", true},   {"/dev/fd/0", true},  {"/proc/self/fd/0", true}, {"in.dat", true},
        {"chain.dat", true},    {"fd.dat", true},     {"F.dat", false},          {"own.dat", false},
        {"up.dat", false},      {"/proc/self/cwd/F.dat", true}, {"cwd/F.dat", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(leadsIntoProcessFiles(name), c.intoProcess);
        EXPECT_EQ(recordFor(name, true).ObjectType,
                  c.intoProcess ? CopyDataParameters::Import : CopyDataParameters::ImportAndDelete);
        // Sent by another process as the file it reaches here.
        const std::optional<RegularFileName> sent = regularFileName(name);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->removable, !c.intoProcess);
        EXPECT_EQ(sent->path, c.intoProcess ? input : resolvedName(name));
    }
    QDir::setCurrent(previous);
}

// Links are followed as far as the system follows them (40 in one name) and
// read whole however long their target: a chain of 40 links to a file of
// this folder is the file's, one to /dev/stdin or through a folder linked
// into /proc leads into the process's own files; one more link names
// nothing the system opens.
TEST(CopyDataParameters, LinksAreFollowedAsFarAsTheSystemFollowsThem)
{
    const FolderWithAFile folder;
    ASSERT_TRUE(folder.written());
    const QString& here = folder.here;
    const QString& input = folder.input;
    const halvo::test::StandardInputFrom standardInput(input);
    ASSERT_TRUE(standardInput.replaced());
    // name0 -> name1 -> ... -> name<length - 1> -> end
    const auto chain = [&](const QString& name, int length, const QString& end) {
        for (int i = 0; i < length; ++i) {
            const QString target = i + 1 < length ? name + QString::number(i + 1) : end;
            if (!QFile::link(target, here + u'/' + name + QString::number(i)))
                return QString();
        }
        return here + u'/' + name + u'0';
    };
    // The links that /dev/stdin and /proc/self/cwd are count against the 40 as well.
    const QString toFile = chain(QStringLiteral("file"), 40, QStringLiteral("F.dat"));
    const QString toInput = chain(QStringLiteral("input"), 30, QStringLiteral("/dev/stdin"));
    const QString toFolder = chain(QStringLiteral("folder"), 30, QStringLiteral("/proc/self/cwd"));
    const QString tooLong = chain(QStringLiteral("long"), 41, QStringLiteral("F.dat"));
    for (const QString& name : {toFile, toInput, toFolder, tooLong})
        ASSERT_FALSE(name.isEmpty()) << "a link was not made";
    // Through /proc/self/cwd, F.dat of the working folder.
    const QString throughFolder = toFolder + QStringLiteral("/F.dat");
    const halvo::test::WorkingFolder inHere(here);
    // The longest target a link can hold, 4,095 bytes, to /dev/stdin.
    const QString longTarget = QStringLiteral("/.").repeated(2042) + QStringLiteral("/dev/stdin");
    ASSERT_EQ(longTarget.size() + 1, 4095);
    ASSERT_TRUE(QFile::link(u'/' + longTarget, here + QStringLiteral("/far.dat")));

    EXPECT_FALSE(leadsIntoProcessFiles(toFile));
    EXPECT_EQ(recordFor(toFile, true).ObjectType, CopyDataParameters::ImportAndDelete);
    const std::optional<RegularFileName> sent = regularFileName(toFile);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->path, toFile);
    EXPECT_TRUE(sent->removable);

    for (const QString& name : {toInput, throughFolder, here + QStringLiteral("/far.dat")}) {
        SCOPED_TRACE(qPrintable(name.right(40)));
        EXPECT_TRUE(leadsIntoProcessFiles(name));
        EXPECT_EQ(recordFor(name, true).ObjectType, CopyDataParameters::Import);
        const std::optional<RegularFileName> reached = regularFileName(name);
        ASSERT_TRUE(reached.has_value());
        EXPECT_EQ(reached->path, input);
        EXPECT_FALSE(reached->removable);
    }

    EXPECT_TRUE(leadsIntoProcessFiles(tooLong));
    EXPECT_FALSE(regularFileName(tooLong).has_value());
}

TEST(CopyDataParameters, LongestPathFitsAndOneMoreDoesNot)
{
    const CopyDataParameters longest = recordFor(u'/' + QString(16382, u'x'), false);
    EXPECT_TRUE(longest.fitsRecord());
    const std::optional<CopyDataParameters> back = CopyDataParameters::fromBytes(longest.toBytes());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->path.size(), 16383);

    const CopyDataParameters tooLong = recordFor(u'/' + QString(16383, u'x'), false);
    EXPECT_FALSE(tooLong.fitsRecord());
    EXPECT_TRUE(tooLong.toBytes().isEmpty());
}

TEST(CopyDataParameters, ReceiverRefusesWrongSizeKindZeroAndUnterminatedPaths)
{
    const QByteArray good = recordFor(QStringLiteral("/d/a.dat"), false).toBytes();
    EXPECT_FALSE(CopyDataParameters::fromBytes(good.left(32775)));
    EXPECT_FALSE(CopyDataParameters::fromBytes(good + '\0'));
    EXPECT_FALSE(CopyDataParameters::fromBytes(QByteArray()));
    EXPECT_FALSE(CopyDataParameters::fromBytes(recordFor(QString(), false).toBytes()));

    QByteArray unterminated = good;
    for (qsizetype i = 8; i < unterminated.size(); i += 2) {
        unterminated[i] = 'x';
        unterminated[i + 1] = '\0';
    }
    unterminated[8] = '/';
    EXPECT_FALSE(CopyDataParameters::fromBytes(unterminated));
    // The last unit as terminator is still inside the field.
    unterminated[32774] = '\0';
    EXPECT_TRUE(CopyDataParameters::fromBytes(unterminated));
}

// Any process of the user may send a record: an import whose path is not
// absolute would name a file of the receiver's working folder.
TEST(CopyDataParameters, ReceiverRefusesAnImportWhosePathIsNotAbsolute)
{
    for (const CopyDataParameters::Kind kind : {CopyDataParameters::Import, CopyDataParameters::ImportAndDelete}) {
        for (const char* path : {"a.dat", "./a.dat", "../d/a.dat", "~/a.dat", ":/a.dat", " /d/a.dat", ""}) {
            CopyDataParameters sent;
            sent.ObjectType = kind;
            sent.path = QString::fromUtf8(path);
            sent.length = static_cast<std::int32_t>(sent.path.size() + 2);
            EXPECT_FALSE(CopyDataParameters::parse(sent.toBytes())) << kind << " '" << path << "'";
            sent.path = u'/' + sent.path;
            EXPECT_TRUE(CopyDataParameters::parse(sent.toBytes())) << kind << " '/" << path << "'";
        }
    }
    EXPECT_TRUE(CopyDataParameters::parse(recordFor(QString(), false).toBytes())) << "kind 0 has no path";
}

}  // namespace
}  // namespace halvo::core
