// The first instance's own import at start-up: the file the path names as
// the system resolves it is imported and -rf removes that name as rm would;
// a name that leads into the process's own files (/dev/stdin) is imported
// and kept; a name that is not valid in the system's encoding is reported
// as such.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

#include "app/core/halvo_doc.h"
#include "app/core/start_up_import.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/raw_named_file.h"
#include "tests/app/standard_input.h"
#include "tests/app/working_folder.h"

namespace halvo::core {
namespace {

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");

using halvo::test::WorkingFolder;

int nodeCount(const CHalvoDoc& document) { return document.data() ? document.data()->size() : 0; }

TEST(StartUpImport, ALinkOrADetourIsImportedAndRemovedAsTheSystemNamesIt)
{
    QTemporaryDir files;
    const QDir folder(files.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("data")) && folder.mkpath(QStringLiteral("real/deep"))
                && folder.mkpath(QStringLiteral("x")));
    const QString master = folder.filePath(QStringLiteral("data/master.dat"));
    const QString real = folder.filePath(QStringLiteral("real/f.dat"));
    const QString lexical = folder.filePath(QStringLiteral("x/f.dat"));
    ASSERT_TRUE(QFile::copy(kGoldenInput, master) && QFile::copy(kGoldenInput, real));
    ASSERT_TRUE(test::writeBytes(lexical, "not an input file\n"));
    ASSERT_TRUE(QFile::link(QStringLiteral("data/master.dat"), folder.filePath(QStringLiteral("link.dat"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../real/deep"), folder.filePath(QStringLiteral("x/sub"))));
    test::RecordingNotifier notifier;
    CHalvoDoc document;
    const WorkingFolder inFiles(files.path());

    importAtStartUp(document, {QStringLiteral("link.dat"), true}, {});
    EXPECT_EQ(nodeCount(document), 7);
    EXPECT_FALSE(QFileInfo(folder.filePath(QStringLiteral("link.dat"))).isSymLink()) << "the link is removed";
    EXPECT_TRUE(QFile::exists(master)) << "the file it leads to stays";

    importAtStartUp(document, {QStringLiteral("x/sub/../f.dat"), true}, {});
    EXPECT_EQ(nodeCount(document), 14) << "real/f.dat's seven nodes";
    EXPECT_FALSE(QFile::exists(real));
    EXPECT_TRUE(QFile::exists(lexical));
    EXPECT_TRUE(notifier.messages.empty());
}

// Started as "Halvo -i NAME -rf < F.dat": the name reads F.dat, which is no
// entry the name could remove, so both stay; as does F.dat named through
// /proc/self/cwd, since a name that reaches /proc anywhere is never deleted.
TEST(StartUpImport, ANameThatLeadsIntoTheProcesssOwnFilesReadsItsFileAndKeepsIt)
{
    QTemporaryDir files;
    const QDir folder(files.path());
    const QString input = folder.filePath(QStringLiteral("F.dat"));
    ASSERT_TRUE(QFile::copy(kGoldenInput, input));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), folder.filePath(QStringLiteral("in.dat"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("in.dat"), folder.filePath(QStringLiteral("chain.dat"))));
    const halvo::test::StandardInputFrom standardInput(input);
    ASSERT_TRUE(standardInput.replaced());
    test::RecordingNotifier notifier;
    CHalvoDoc document;
    const WorkingFolder inFiles(files.path());

    // "/dev/stdin" itself without -rf: code that removed it would remove the
    // system's own link when the tests run as root.
    int expected = 0;
    for (const auto& [name, remove] : {std::pair{"/dev/stdin", false}, {"/dev/fd/0", true}, {"in.dat", true},
                                       {"chain.dat", true}, {"/proc/self/cwd/F.dat", true}}) {
        SCOPED_TRACE(name);
        importAtStartUp(document, {QString::fromUtf8(name), remove}, {});
        EXPECT_EQ(nodeCount(document), expected += 7);
        EXPECT_TRUE(QFile::exists(input));
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("in.dat"))).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("chain.dat"))).isSymLink());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(StartUpImport, ANameNotValidInTheSystemsEncodingIsReportedAndKept)
{
    QTemporaryDir files;
    const QByteArray name = QFile::encodeName(files.path()) + "/bad\xFF.dat";
    const halvo::test::RawNamedFile file(name);
    ASSERT_TRUE(file.created());
    // As the program gets it: the arguments' bytes, and the path decoded from them.
    const QList<QByteArray> arguments{"Halvo", "-i", name, "-rf"};
    const QString decoded = QFile::decodeName(name);
    ASSERT_TRUE(decoded.contains(QChar::ReplacementCharacter));
    test::RecordingNotifier notifier;
    CHalvoDoc document;

    importAtStartUp(document, {decoded, true}, arguments);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text,
              QStringLiteral("The name of the import file cannot be read: it is not valid in the system's encoding.\n")
                  + decoded);
    EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(nodeCount(document), 0);

    // A name that really holds U+FFFD is read as it stands.
    const QString replacement = files.path() + QStringLiteral("/real\uFFFD.dat");
    ASSERT_TRUE(QFile::copy(kGoldenInput, replacement));
    importAtStartUp(document, {replacement, true}, {"Halvo", "-i", QFile::encodeName(replacement), "-rf"});
    EXPECT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(nodeCount(document), 7);
    EXPECT_FALSE(QFile::exists(replacement));
}

}  // namespace
}  // namespace halvo::core
