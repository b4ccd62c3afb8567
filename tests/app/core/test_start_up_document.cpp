// The document's start-up paths: the project named on the command line, the
// import of a hand-over record and the loading of a project file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <utility>
#include <vector>

#include "app/core/calc_link.h"
#include "app/core/halvo_doc.h"
#include "app/core/input_format.h"
#include "app/core/recent_file_list.h"
#include "app/core/string_resources.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/core/test_calc_link_support.h"
#include "tests/app/private_home.h"

namespace halvo::core {
namespace {

// Registers the environment with GoogleTest, which takes ownership of it and sets it up before the
// first test of the run and tears it down after the last. The pointer is kept only so the
// registration runs during static initialisation.
[[maybe_unused]] const auto* const kHome = ::testing::AddGlobalTestEnvironment(new halvo::test::PrivateHome);

// HALVO_SOURCE_DIR is joined with the literal at compile time. The tests read these source files
// in place and work on copies of them whenever a step could delete or rewrite a file.
const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
const QString kSampleProject = QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj");
const QString kSampleInput = QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.dat");

// Records the calls the document makes on its views.
class CountingView final : public IHalvoView {
public:
    void refresh() override { ++refreshes; }
    void update() override { ++updates; }
    int refreshes = 0;
    int updates = 0;
};

// Members are built in declaration order and destroyed in reverse. The document therefore goes
// before the view it holds a pointer to, and the temporary folder goes last, after everything that
// could still use files in it.
class StartUpDocumentTest : public ::testing::Test {
protected:
    // Attaching the view here means every test starts with the view registered and both counters
    // at zero.
    StartUpDocumentTest() { document.addView(&view); }
    // Uses EXPECT rather than ASSERT because GoogleTest's ASSERT macros only work in functions
    // that return void. On a failed copy the path is still returned, and the test then fails later
    // on the missing file.
    QString copyOf(const QString& source, const QString& name) const
    {
        const QString path = folder.path() + u'/' + name;
        EXPECT_TRUE(QFile::copy(source, path));
        return path;
    }
    // Writes arbitrary bytes, including broken or oversized content, to a fresh name in the
    // temporary folder. It returns the path even when writing fails, for the same reason as
    // copyOf.
    QString fileWith(const QByteArray& content, const QString& name) const
    {
        const QString path = folder.path() + u'/' + name;
        EXPECT_TRUE(test::writeBytes(path, content));
        return path;
    }
    // Builds the record the document receives when data is handed over. Its length field is
    // derived from the path: a 20-character path gives 22.
    CopyDataParameters record(CopyDataParameters::Kind kind, const QString& path) const
    {
        CopyDataParameters parameters;
        parameters.ObjectType = kind;
        parameters.path = path;
        parameters.length = static_cast<std::int32_t>(path.size() + 2);
        return parameters;
    }

    // The folder and everything created in it are removed when the fixture is destroyed.
    QTemporaryDir folder;
    test::RecordingNotifier notifier;
    CountingView view;
    CHalvoDoc document;
};

// The golden input holds 7 nodes. Importing it with deletion must take all 7, mark the project
// modified, remove the copy and refresh and update the view once each, with no message.
TEST_F(StartUpDocumentTest, KindTwoImportsTheFileAndDeletesIt)
{
    const QString input = copyOf(kGoldenInput, QStringLiteral("handed.dat"));
    const CopyDataParameters parameters = record(CopyDataParameters::ImportAndDelete, input);
    document.insertCopyDataItem(&parameters);
    ASSERT_TRUE(document.data());
    EXPECT_EQ(document.data()->size(), 7);
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(QFile::exists(input));
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_EQ(view.updates, 1);
    EXPECT_TRUE(notifier.messages.empty());
}

// A plain import appends rather than replaces, so two imports of the same 7-node file give 7 + 7 =
// 14. The file survives both imports.
TEST_F(StartUpDocumentTest, KindOneImportsAndKeepsTheFile)
{
    const QString input = copyOf(kGoldenInput, QStringLiteral("kept.dat"));
    const CopyDataParameters parameters = record(CopyDataParameters::Import, input);
    document.insertCopyDataItem(&parameters);
    document.insertCopyDataItem(&parameters);
    ASSERT_TRUE(document.data());
    EXPECT_EQ(document.data()->size(), 14);  // appended twice
    EXPECT_TRUE(QFile::exists(input));
}

TEST_F(StartUpDocumentTest, FailedImportKeepsTheFileEvenForKindTwoAndNamesIt)
{
    // One existing node and a cleared modified flag let the test see that a failed import keeps
    // that node, yet still marks the project modified and updates the view without refreshing it.
    document.insertItem(std::make_shared<CNode>());
    document.setModifiedFlag(false);
    // The count announces 2 records, but the only line that follows cannot be read as one, so the
    // import is refused.
    const QString input = fileWith("2\r\n    BROKEN record\r\n", QStringLiteral("broken.dat"));
    const CopyDataParameters parameters = record(CopyDataParameters::ImportAndDelete, input);
    document.insertCopyDataItem(&parameters);

    EXPECT_TRUE(QFile::exists(input));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("An error of importing data into the project.\nThe file ")
                                             + input + QStringLiteral(" may not be correspond to the format."));
    EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(document.data()->size(), 1);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(view.refreshes, 0);
    EXPECT_EQ(view.updates, 1);
}

// An import and delete takes in the records the count announces and deletes
// the file only when nothing but blank lines follows them. A file it refuses
// is kept with the import message; one with more after its records is kept
// with a message that gives the reason that holds, its announced records
// imported.
TEST_F(StartUpDocumentTest, AnImportAndDeleteKeepsAFileItDidNotTakeInWhole)
{
    // Two well-formed records. The table below combines them with counts, blank lines and other
    // text to reach each outcome.
    const QByteArray r1 = "N1 0.1013 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n";
    const QByteArray r2 = "N2 0.1013 630 25 10000 2 WT 10 200 CR 0 NO 0 0 0 0\r\n";
    const QString refused = QStringLiteral("An error of importing data into the project.\nThe file %1 may not be "
                                           "correspond to the format.");
    const QString notBlank = QStringLiteral("The nodes that the file announces were imported. Lines that are not "
                                            "blank follow them, so the file was not deleted:\n%1");
    const QString noNodes = QStringLiteral("The file announces no nodes. Lines that are not blank follow its count, "
                                           "so the file was not deleted:\n%1");
    const QString unread = QStringLiteral("The file was not deleted: what follows its count line and records could "
                                          "not be read to its end (it is longer than 16 MiB, or reading failed):\n%1");
    // A default-constructed QString marks the cases where the file is deleted and no message is
    // expected.
    const QString deleted;
    struct File {
        const char* name;
        QByteArray bytes;
        const QString& message;
        int nodes;
    };
    // Worked cases. With a count of 1 followed by r1 and r2, 1 node is imported, and r2 counts as
    // non-blank text, so the file is kept. With a count of 3 and only two records, the file is
    // refused and 0 nodes are imported. Any number of blank lines after the records, up to the
    // limit, still allows deletion; kMaxTailBytes + 1 newline bytes go over it.
    const File files[] = {
        {"count 0 before records", "0\r\n" + r1 + r2, noNodes, 0},
        {"count 0, blank lines, a record", "0\r\n" + QByteArray("\r\n").repeated(1001) + r1, noNodes, 0},
        {"more records than the count", "1\r\n" + r1 + r2, notBlank, 1},
        {"text after the records", "1\r\n" + r1 + "\r\nend\r\n", notBlank, 1},
        {"more than 16 MiB of blank lines", "1\r\n" + r1 + QByteArray(kMaxTailBytes + 1, '\n'), unread, 1},
        {"count 0, 32 MiB of blank lines", "0\r\n" + QByteArray(2 * kMaxTailBytes, '\n'), unread, 0},
        {"count -1 before records", "-1\r\n" + r1 + r2, refused, 0},
        {"fewer records than the count", "3\r\n" + r1 + r2, refused, 0},
        {"a blank line among the records", "2\r\n" + r1 + "\r\n" + r2, refused, 0},
        {"nan as an item", "1\r\nN1 0.1013 630 25 10000 2 ST nan 300 BC_UNLIM 0 NO 0 0 0 0\r\n", refused, 0},
        {"inf as an item", "1\r\nN1 0.1013 inf 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n", refused, 0},
        {"the records and blank lines", "2\r\n" + r1 + r2 + "\r\n\r\n", deleted, 2},
        {"the records and 1,001 blank lines", "2\r\n" + r1 + r2 + QByteArray("\r\n").repeated(1001), deleted, 2},
        {"count 0 and two blank lines", "0\r\n\r\n\r\n", deleted, 0},
    };
    // Gives each case its own file name (in1.dat, in2.dat, and so on), so no case reads a file
    // left behind by an earlier one.
    int fileNumber = 0;
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        notifier.messages.clear();
        document.setData(nullptr);
        const QString input = fileWith(file.bytes, QStringLiteral("in%1.dat").arg(++fileNumber));
        const CopyDataParameters parameters = record(CopyDataParameters::ImportAndDelete, input);
        document.insertCopyDataItem(&parameters);
        EXPECT_EQ(document.data() ? document.data()->size() : 0, file.nodes);
        if (file.message.isEmpty()) {
            EXPECT_FALSE(QFile::exists(input));
            EXPECT_TRUE(notifier.messages.empty());
            continue;
        }
        // A kept file must stay byte for byte as it was written.
        EXPECT_EQ(test::readBytes(input), file.bytes);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
        EXPECT_EQ(notifier.messages[0].text, file.message.arg(input));
        EXPECT_EQ(notifier.messages[0].icon, &file.message == &refused ? MessageIcon::Error : MessageIcon::Warning);
    }

    // An import that does not delete its file says nothing of what follows.
    notifier.messages.clear();
    // Same content as "more records than the count", but imported without deletion: only the
    // announced record is taken, and no warning is shown.
    document.setData(nullptr);
    const QString input = fileWith("1\r\n" + r1 + r2, QStringLiteral("kept.dat"));
    const CopyDataParameters parameters = record(CopyDataParameters::Import, input);
    document.insertCopyDataItem(&parameters);
    ASSERT_TRUE(document.data());
    EXPECT_EQ(document.data()->size(), 1);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_TRUE(QFile::exists(input));
}

// A record of the Nothing kind adds no data and leaves the modified flag unset, yet the views are
// still updated once. A null record returns before even that, so the update count stays at 1.
TEST_F(StartUpDocumentTest, KindZeroAndNullRecordsChangeNothing)
{
    const CopyDataParameters nothing = record(CopyDataParameters::Nothing, QString());
    document.insertCopyDataItem(&nothing);
    EXPECT_FALSE(document.data());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(view.updates, 1);  // the views still update

    document.insertCopyDataItem(nullptr);
    EXPECT_EQ(view.updates, 1);
}

// The modified flag, copy flag and pending file name are set beforehand, so the expectations show
// that a successful open resets all three.
TEST_F(StartUpDocumentTest, OpeningAProjectSetsPathTitleAndRecentFile)
{
    CRecentFileList recent;
    document.setRecentFileList(&recent);
    const QString project = copyOf(kSampleProject, QStringLiteral("plant.halvoprj"));
    document.setNeedOpeningFileName(project);
    document.setModifiedFlag(true);
    document.setSaveOrCopyFlag(kCopyTable);

    EXPECT_TRUE(document.open_HALVOPRJ_File(project));
    ASSERT_TRUE(document.data());
    EXPECT_EQ(document.data()->size(), 7);
    EXPECT_EQ(document.projectPath(), project);
    EXPECT_EQ(document.title(), QStringLiteral("plant.halvoprj"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.save_or_copy_flag(), kSaveOrCopyNone);
    EXPECT_TRUE(document.needOpeningFileName().isEmpty());
    EXPECT_EQ(recent.file(0), project);
    EXPECT_EQ(view.refreshes, 1);
}

// A project named relative to the working folder (as on the command line)
// enters the list by its absolute path, and other spellings of the same path
// find that entry instead of making a second one.
TEST_F(StartUpDocumentTest, TheRecentFileListHoldsOneAbsoluteCleanEntryPerFile)
{
    // The open results are stored in bools and the working folder is restored before any EXPECT
    // runs. A failed ASSERT then cannot leave later tests running inside the temporary folder.
    CRecentFileList recent;
    document.setRecentFileList(&recent);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString absolute = copyOf(kSampleProject, QStringLiteral("cases/plant.halvoprj"));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const bool relativeOpened = document.open_HALVOPRJ_File(QStringLiteral("cases/plant.halvoprj"));
    const bool detourOpened = document.open_HALVOPRJ_File(QStringLiteral("./cases//../cases/plant.halvoprj"));
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_TRUE(relativeOpened);
    EXPECT_TRUE(detourOpened);
    EXPECT_TRUE(document.open_HALVOPRJ_File(absolute));

    EXPECT_EQ(recent.file(0), absolute);
    // Filtering by the file's relative tail catches every spelling of it; exactly one entry, the
    // absolute path, must match.
    EXPECT_EQ(recent.files().filter(QStringLiteral("cases/plant.halvoprj")), QStringList{absolute});
    for (const QString& entry : recent.files())
        EXPECT_TRUE(QDir::isAbsolutePath(entry)) << qPrintable(entry);
    // Read from another working folder, the entry still opens the project.
    EXPECT_TRUE(document.open_HALVOPRJ_File(recent.file(0)));
    EXPECT_TRUE(notifier.messages.empty());
}

// The list itself stores every entry absolute and clean, whatever spelling
// it is given, and keeps that form across a new start.
TEST(RecentFileList, EntriesAreStoredAbsoluteAndClean)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cases")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString absolute = QDir::currentPath() + QStringLiteral("/cases/plant.halvoprj");
    CRecentFileList recent;
    recent.add(QStringLiteral("cases/plant.halvoprj"));
    const QString relativeEntry = recent.file(0);
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_EQ(relativeEntry, absolute);

    // "/./", "//" and "x/.." clean away to folder/cases/other.halvoprj. The new entry takes index
    // 0 and pushes the earlier entry to index 1.
    recent.add(folder.path() + QStringLiteral("/./cases//x/../other.halvoprj"));
    EXPECT_EQ(recent.file(0), folder.path() + QStringLiteral("/cases/other.halvoprj"));
    EXPECT_EQ(recent.file(1), absolute);
    // A list constructed after these additions must start with the same two entries, so the
    // cleaned form survives into a new list.
    const CRecentFileList restarted;
    EXPECT_EQ(restarted.files().mid(0, 2), recent.files().mid(0, 2));
}

// A project opened by a relative spelling stays the file it named: a later
// save after the working folder changed writes that file and finds its
// entry. A spelling through a linked folder (the working folder is read
// without links) finds the entry of the same file too.
TEST_F(StartUpDocumentTest, ARelativeSpellingOfAListedFileAddsNoSecondEntry)
{
    CRecentFileList recent;
    document.setRecentFileList(&recent);
    QDir root(folder.path());
    ASSERT_TRUE(root.mkdir(QStringLiteral("cases")));
    ASSERT_TRUE(root.mkdir(QStringLiteral("elsewhere")));
    const QString absolute = copyOf(kSampleProject, QStringLiteral("cases/plant.halvoprj"));
    const QString previous = QDir::currentPath();

    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const bool opened = document.open_HALVOPRJ_File(QStringLiteral("cases/plant.halvoprj"));
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("elsewhere"))));
    document.data()->node(0)->node_id = QStringLiteral("SAVED");
    document.setModifiedFlag(true);
    const bool saved = document.OnFileSave();
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(saved);
    EXPECT_EQ(document.projectPath(), absolute);
    EXPECT_EQ(recent.files().filter(folder.path()), QStringList{absolute});
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("elsewhere/cases/plant.halvoprj"))));
    CNodes back;
    ASSERT_TRUE(back.load(absolute));
    EXPECT_EQ(back.node(0)->node_id, QStringLiteral("SAVED"));

    // "linked" is a symbolic link to "cases". Opening through it, and then by a bare name from
    // inside it, must still leave a single entry under the folder.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("cases")), root.filePath(QStringLiteral("linked"))));
    const QString throughLink = root.filePath(QStringLiteral("linked/plant.halvoprj"));
    ASSERT_TRUE(document.open_HALVOPRJ_File(throughLink));
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("linked"))));
    const bool relativeOpened = document.open_HALVOPRJ_File(QStringLiteral("plant.halvoprj"));
    ASSERT_TRUE(QDir::setCurrent(previous));
    EXPECT_TRUE(relativeOpened);
    EXPECT_EQ(recent.files().filter(folder.path()).size(), 1) << qPrintable(recent.files().join(u' '));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(StartUpDocumentTest, ADamagedProjectLeavesAnEmptyUntitledProject)
{
    const QString good = copyOf(kSampleProject, QStringLiteral("good.halvoprj"));
    ASSERT_TRUE(document.open_HALVOPRJ_File(good));
    const QByteArray whole = test::readBytes(kSampleProject);
    const QString truncated = fileWith(whole.left(whole.size() / 2), QStringLiteral("truncated.halvoprj"));
    const QString notXml = fileWith("plain text", QStringLiteral("text.halvoprj"));
    const QString missing = folder.path() + QStringLiteral("/missing.halvoprj");
    QByteArray misspelt = whole;
    // Replaces a plain number with exponent notation. The ASSERT_NE confirms the sample contained
    // the replaced text, so the damaged file really differs.
    misspelt.replace("<number_of_bends>1</number_of_bends>", "<number_of_bends>5e1</number_of_bends>");
    ASSERT_NE(misspelt, whole);
    const QString misspeltNumber = fileWith(misspelt, QStringLiteral("bends.halvoprj"));
    // Versions below the first one: no project to open as an empty one and erase on the next save.
    std::vector<std::pair<QString, QByteArray>> misspeltVersions;
    // Each spelling of the version attribute, including the empty one, must be refused. The
    // ASSERT_NE checks the substitution took place.
    for (const char* version : {" 1", "+1", "01", ""}) {
        QByteArray spelt = whole;
        spelt.replace("version=\"1\"", QByteArray("version=\"") + version + '"');
        ASSERT_NE(spelt, whole);
        const QString name = QStringLiteral("version%1.halvoprj").arg(misspeltVersions.size());
        misspeltVersions.emplace_back(fileWith(spelt, name), spelt);
    }
    // Not one well-formed document: a second project after the first, one
    // behind a NUL, a version given twice, a name made of an internal entity.
    std::vector<std::pair<QString, QByteArray>> notOneDocument;
    // Everything from the first "<project" onward. Appended to the whole file, it puts a second
    // root element after the first.
    const QByteArray secondProject = whole.mid(whole.indexOf("<project"));
    QByteArray twoVersions = whole;
    twoVersions.replace("version=\"1\">", "version=\"1\" version=\"0\">");
    QByteArray entityName = whole;
    entityName.replace("<?xml version=\"1.0\"?>\n", "<?xml version=\"1.0\"?>\n<!DOCTYPE project [<!ENTITY e \"SATST\">]>\n");
    entityName.replace("node_id=\"SATST\"", "node_id=\"&e;\"");
    ASSERT_NE(twoVersions, whole);
    ASSERT_TRUE(entityName.contains("&e;") && entityName.contains("<!ENTITY"));
    // The NUL case builds its QByteArray with an explicit length of 3, so the embedded zero byte
    // is kept rather than ending the literal.
    for (const QByteArray& bytes : {whole + secondProject, whole + QByteArray("\n\0\n", 3) + secondProject, twoVersions,
                                    entityName})
        notOneDocument.emplace_back(fileWith(bytes, QStringLiteral("document%1.halvoprj").arg(notOneDocument.size())),
                                    bytes);
    QStringList damaged{truncated, notXml, missing, misspeltNumber};
    for (const auto& [path, bytes] : misspeltVersions)
        damaged << path;
    for (const auto& [path, bytes] : notOneDocument)
        damaged << path;

    // Setting the modified flag before each attempt lets the expectations show that a failed open
    // leaves an empty, untitled and unmodified project with no path, along with exactly one error
    // message.
    for (const QString& path : damaged) {
        notifier.messages.clear();
        document.setModifiedFlag(true);
        EXPECT_FALSE(document.open_HALVOPRJ_File(path)) << qPrintable(path);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Error loading project file."));
        EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
        ASSERT_TRUE(document.data());
        EXPECT_EQ(document.data()->size(), 0);
        EXPECT_TRUE(document.projectPath().isEmpty());
        EXPECT_TRUE(document.title().isEmpty());
        EXPECT_FALSE(document.isModified());
    }
    // Failed opens must not rewrite the damaged files or create the missing one.
    EXPECT_EQ(test::readBytes(truncated), whole.left(whole.size() / 2));
    for (const auto& [path, bytes] : misspeltVersions)
        EXPECT_EQ(test::readBytes(path), bytes) << qPrintable(path);
    for (const auto& [path, bytes] : notOneDocument)
        EXPECT_EQ(test::readBytes(path), bytes) << qPrintable(path);
    EXPECT_FALSE(QFile::exists(missing));
}

// The table shows that the check ignores letter case and that the extension need not end the name,
// since "x.halvoprj.bak" is opened. A name whose extension begins at its first character, an empty
// name and another extension are all refused.
TEST(StartUpProjectName, OnlyANameWithTheProjectExtensionAfterItsFirstCharacterIsOpened)
{
    CHalvoDoc document;
    const struct {
        const char* name;
        bool opened;
    } cases[] = {{"/p/a.halvoprj", true}, {"/p/A.HalvoPrj", true}, {"x.halvoprj.bak", true},
                 {".halvoprj", false},    {"/p/a.dat", false},     {"", false}};
    for (const auto& c : cases) {
        document.setNeedOpeningFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(document.isNeedOpeningFileExist(), c.opened) << c.name;
    }
}

// What a user may try first must work: every node of the sample project and
// of the sample input passes the program's field check and the library's
// record check unchanged, and the project shows one node of every kind.
TEST(SampleFiles, EveryNodePassesTheFieldAndRecordChecks)
{
    // The presenter collects the errors the record check shows. It is cleared before each node so
    // that a reported failure names that node alone.
    test::RecordingNotifier notifier;
    test::RecordingCalcErrorPresenter presenter;
    CNodes project;
    ASSERT_TRUE(project.load(kSampleProject));
    CNodes input;
    ASSERT_TRUE(input.importFromTextFile(kSampleInput));
    ASSERT_EQ(project.size(), 7);
    ASSERT_EQ(input.size(), 4);
    for (const CNodes* nodes : {&project, &input}) {
        for (int i = 0; i < nodes->size(); ++i) {
            const CNode& node = *nodes->node(i);
            SCOPED_TRACE(node.node_id.toStdString());
            QString detail;
            // -1 means every field passes. Otherwise detail describes the first failing field.
            EXPECT_EQ(node.getInvalidPropertyNumber(detail), -1) << detail.toStdString();
            presenter.shown.clear();
            EXPECT_TRUE(checkNodeRecord(node, presenter, QStringLiteral("en-US")));
            // Each error the presenter recorded becomes its own test failure, showing its
            // description and error text.
            for (const auto& shown : presenter.shown)
                ADD_FAILURE() << shown.description.toStdString() << "\n" << shown.errorFileText.toStdString();
        }
    }
    // Only the project's nodes are expected to carry the checked mark; the imported input's nodes
    // are not tested for it.
    for (int i = 0; i < project.size(); ++i)
        EXPECT_TRUE(project.node(i)->isChecked()) << i;
    EXPECT_TRUE(notifier.messages.empty());

    // Across the 7 project nodes there must be 2 distinct phases and 4 distinct rupture types, at
    // least one node with a flow limiter and at least one with a zero distance to target.
    std::set<EnPhases> phases;
    std::set<EnRuptureType> ruptures;
    bool limiter = false;
    bool withoutTarget = false;
    for (int i = 0; i < project.size(); ++i) {
        const CNode& node = *project.node(i);
        phases.insert(node.phase);
        ruptures.insert(node.rupture_type);
        limiter = limiter || node.flow_limiter == YesNoType::Yes;
        withoutTarget = withoutTarget || node.distance_to_target == 0.0;
    }
    EXPECT_EQ(phases.size(), 2u);
    EXPECT_EQ(ruptures.size(), 4u);
    EXPECT_TRUE(limiter);
    EXPECT_TRUE(withoutTarget);
}

}  // namespace
}  // namespace halvo::core
