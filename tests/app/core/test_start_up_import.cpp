// The first instance's own import at start-up: the file the path names as
// the system resolves it is imported and -rf removes that name as rm would;
// a name that is not valid in the system's encoding is reported as such.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/core/halvo_doc.h"
#include "app/core/start_up_import.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/raw_named_file.h"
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
