// The document's commands: when each is available, open, save and the save
// question, import and export through the file dialogs, the copy and save
// handshake with the panes, and the listing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/core/halvo_doc.h"
#include "app/core/recent_file_list.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/core/document_test_support.h"

namespace halvo::core {
namespace {

const QString kSampleProject = QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj");
const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
const QString kProjectFilter = QStringLiteral("Halvo project file  (*.halvoprj)");
const QString kDataFilter = QStringLiteral("Data Files (*.dat);;Text Files (*.txt);;All Files (*)");

std::shared_ptr<CNode> validNode(const char* name, bool checked)
{
    auto node = std::make_shared<CNode>();
    test::makeValidSteamNode(*node);
    node->node_id = QString::fromLatin1(name);
    node->setCheck(checked);
    return node;
}

class DocumentCommandsTest : public ::testing::Test {
protected:
    DocumentCommandsTest()
    {
        document.setRecentFileList(&recent);
        for (IHalvoView* view : std::initializer_list<IHalvoView*>{&nodeList, &chart, &tables})
            document.addView(view);
    }
    QString path(const QString& name) const { return folder.path() + u'/' + name; }
    QString sampleCopy(const QString& name) const
    {
        const QString copy = path(name);
        EXPECT_TRUE(QFile::copy(kSampleProject, copy));
        return copy;
    }
    // A project with one node (checked or not) and no file.
    void oneNode(bool checked)
    {
        document.insertItem(validNode("N1", checked));
        document.setModifiedFlag(false);
    }

    QTemporaryDir folder;
    test::AnsweringNotifier notifier;
    test::QueuedFileDialogs dialogs;
    CRecentFileList recent;
    CHalvoDoc document;
    test::RecordingNodeListView nodeList{document};
    test::RecordingChartView chart{document};
    test::RecordingTablesView tables{document};
};

TEST_F(DocumentCommandsTest, EnableRulesFollowTheProjectsState)
{
    struct Expected {
        const char* state;
        bool save, saveAs, exportData, copy, listing;
    };
    const auto check = [this](const Expected& e) {
        EXPECT_EQ(document.canSave(), e.save) << e.state;
        EXPECT_EQ(document.canSaveAs(), e.saveAs) << e.state;
        EXPECT_EQ(document.canExport(), e.exportData) << e.state;
        EXPECT_EQ(document.canCopyGraph(), e.copy) << e.state;
        EXPECT_EQ(document.canCopyTable(), e.copy) << e.state;
        EXPECT_EQ(document.canSaveGraphToFile(), e.copy) << e.state;
        EXPECT_EQ(document.OnUpdateShowResultListing(), e.listing) << e.state;
    };
    check({"no list", false, false, false, false, false});
    oneNode(false);
    check({"a list without a file, nothing checked", false, true, true, false, false});
    document.setModifiedFlag(true);
    check({"a list without a file, modified", true, true, true, false, false});

    ASSERT_TRUE(document.open_HALVOPRJ_File(sampleCopy(QStringLiteral("p.halvoprj"))));
    check({"a list with a file, unmodified, all checked", false, true, true, true, false});
    document.setModifiedFlag(true);
    check({"a list with a file, modified", true, true, true, true, false});
    for (int i = 0; i < document.data()->size(); ++i)
        document.data()->node(i)->setCheck(false);
    check({"no checked node", true, true, true, false, false});

    ASSERT_TRUE(test::writeBytes(path(QStringLiteral("case.LIS")), "listing\r\n"));
    ASSERT_TRUE(test::writeBytes(path(QStringLiteral("case.PLO")), "profile\r\n"));
    document.data()->readOtherResultFiles(path(QStringLiteral("case.RES")));
    check({"with result texts", true, true, true, false, true});

    ASSERT_FALSE(document.open_HALVOPRJ_File(path(QStringLiteral("missing.halvoprj"))));
    check({"after a failed open", false, true, true, false, false});
    document.data()->push_back(validNode("N2", true));
    document.changeItemState();
    document.setModifiedFlag(true);
    check({"a node added after a failed open", true, true, true, true, false});
    document.data()->removeItem(0);
    document.changeItemState();
    check({"the last node removed", false, false, false, false, false});
}

TEST_F(DocumentCommandsTest, OpenAsksTheDialogAndResetsTheRequest)
{
    const QString project = sampleCopy(QStringLiteral("plant.halvoprj"));
    dialogs.answer(project);
    document.setSaveOrCopyFlag(kCopyGraph);
    document.OnFileOpen();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].filter, kProjectFilter);
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, QStringLiteral("halvoprj"));
    EXPECT_EQ(document.projectPath(), project);
    EXPECT_EQ(document.title(), QStringLiteral("plant.halvoprj"));
    EXPECT_EQ(recent.file(0), project);
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.save_or_copy_flag(), kSaveOrCopyNone);
    EXPECT_TRUE(notifier.questions.empty());

    // A modified project asks first; Cancel shows no dialog and keeps the project.
    document.setModifiedFlag(true);
    document.setSaveOrCopyFlag(kCopyTable);
    document.OnFileOpen();
    EXPECT_EQ(notifier.questions, std::vector<QString>{QStringLiteral("Save changes for project?")});
    EXPECT_EQ(notifier.captions.back(), QStringLiteral("Halvo"));
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.save_or_copy_flag(), kSaveOrCopyNone);
}

TEST_F(DocumentCommandsTest, NewAfterASavedProjectThenSaveAsksForAName)
{
    ASSERT_TRUE(document.open_HALVOPRJ_File(sampleCopy(QStringLiteral("saved.halvoprj"))));
    nodeList.calls.clear();
    chart.calls.clear();
    EXPECT_TRUE(document.OnFileNew());
    EXPECT_FALSE(document.data());
    EXPECT_TRUE(document.projectPath().isEmpty());
    EXPECT_TRUE(document.title().isEmpty());
    ASSERT_EQ(nodeList.calls.size(), 1u);
    EXPECT_STREQ(nodeList.calls[0].what, "refresh");
    ASSERT_EQ(chart.calls.size(), 1u);
    EXPECT_STREQ(chart.calls[0].what, "refresh");

    document.insertItem(validNode("NEW", true));
    const QString target = path(QStringLiteral("new.halvoprj"));
    dialogs.answer(target);
    EXPECT_TRUE(document.OnFileSave());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_TRUE(dialogs.requests[0].overwritePrompt);
    EXPECT_EQ(dialogs.requests[0].filter, kProjectFilter);
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, QStringLiteral("halvoprj"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.title(), QStringLiteral("new.halvoprj"));
    EXPECT_EQ(recent.file(0), target);

    CNodes back;
    ASSERT_TRUE(back.load(target));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.node(0)->node_id, QStringLiteral("NEW"));
}

TEST_F(DocumentCommandsTest, SaveQuestionPaths)
{
    const QString project = sampleCopy(QStringLiteral("q.halvoprj"));
    const QByteArray before = test::readBytes(project);

    // Not modified: no question.
    ASSERT_TRUE(document.open_HALVOPRJ_File(project));
    EXPECT_TRUE(document.SaveModified());
    EXPECT_TRUE(notifier.questions.empty());

    document.data()->node(0)->node_id = QStringLiteral("EDITED");
    document.setModifiedFlag(true);
    notifier.answer = MessageAnswer::Cancel;
    EXPECT_FALSE(document.SaveModified());
    notifier.answer = MessageAnswer::No;
    EXPECT_TRUE(document.SaveModified());
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(test::readBytes(project), before);

    notifier.answer = MessageAnswer::Yes;
    EXPECT_TRUE(document.SaveModified());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(dialogs.requests.empty());
    CNodes back;
    ASSERT_TRUE(back.load(project));
    EXPECT_EQ(back.node(0)->node_id, QStringLiteral("EDITED"));
}

TEST_F(DocumentCommandsTest, SaveQuestionYesWithoutAFileAsksForOne)
{
    oneNode(true);
    document.setModifiedFlag(true);
    notifier.answer = MessageAnswer::Yes;

    dialogs.cancel();
    EXPECT_FALSE(document.SaveModified()) << "Save As cancelled: the project must stay";
    EXPECT_TRUE(document.isModified());

    dialogs.answer(path(QStringLiteral("no such folder/x.halvoprj")));
    EXPECT_FALSE(document.SaveModified()) << "a failed save must not let the project go";
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(notifier.messages, std::vector<QString>{QStringLiteral("Unable to create file.")});

    // The failed name does not become the project's file: the next Save asks again.
    EXPECT_TRUE(document.projectPath().isEmpty());
    EXPECT_TRUE(document.title().isEmpty());
    const QString target = path(QStringLiteral("answered.halvoprj"));
    dialogs.answer(target);
    EXPECT_TRUE(document.OnFileSave());
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(document.SaveModified());
}

// A Save As that fails leaves the project under its own name: the title, the
// recent files and the next Save all keep to the file it came from.
TEST_F(DocumentCommandsTest, AFailedSaveAsLeavesTheProjectUnderItsName)
{
    const QString project = sampleCopy(QStringLiteral("own.halvoprj"));
    ASSERT_TRUE(document.open_HALVOPRJ_File(project));
    document.data()->node(0)->node_id = QStringLiteral("EDITED");
    document.setModifiedFlag(true);

    const QString unwritable = path(QStringLiteral("no such folder/moved.halvoprj"));
    dialogs.answer(unwritable);
    EXPECT_FALSE(document.OnFileSaveAs());
    EXPECT_EQ(notifier.messages, std::vector<QString>{QStringLiteral("Unable to create file.")});
    EXPECT_EQ(document.projectPath(), project);
    EXPECT_EQ(document.title(), QStringLiteral("own.halvoprj"));
    EXPECT_EQ(recent.file(0), project);
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(QFileInfo::exists(unwritable));

    EXPECT_TRUE(document.OnFileSave());
    EXPECT_EQ(dialogs.requests.size(), 1u) << "Save writes the project's own file without asking";
    EXPECT_EQ(notifier.messages.size(), 1u);
    EXPECT_FALSE(document.isModified());
    CNodes back;
    ASSERT_TRUE(back.load(project));
    EXPECT_EQ(back.node(0)->node_id, QStringLiteral("EDITED"));
}

TEST_F(DocumentCommandsTest, AProjectWithoutAListIsSavedEmpty)
{
    ASSERT_TRUE(document.open_HALVOPRJ_File(sampleCopy(QStringLiteral("e.halvoprj"))));
    while (document.data() && document.data()->size() > 0) {
        document.data()->removeItem(0);
        document.changeItemState();
    }
    document.setModifiedFlag(true);
    ASSERT_FALSE(document.data());
    EXPECT_TRUE(document.OnFileSave());
    CNodes back;
    ASSERT_TRUE(back.load(document.projectPath()));
    EXPECT_EQ(back.size(), 0);
    EXPECT_TRUE(test::readBytes(document.projectPath()).contains("<environment>"));
}

TEST_F(DocumentCommandsTest, ImportTakesTheCurrentAndTheOlderLayout)
{
    ASSERT_TRUE(test::writeBytes(path(QStringLiteral("old.dat")),
                                 "20\n1\nOLD 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\n"));
    dialogs.answer(kGoldenInput);
    dialogs.answer(path(QStringLiteral("old.dat")));
    document.OnImportData();
    document.OnImportData();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].filter, kDataFilter);
    ASSERT_TRUE(document.data());
    ASSERT_EQ(document.data()->size(), 8);
    EXPECT_EQ(document.data()->node(0)->node_id, QStringLiteral("SATST"));
    EXPECT_EQ(document.data()->node(7)->node_id, QStringLiteral("OLD"));
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(ExportPath, ExtensionFollowsTheFilterAndTheFileNameOnly)
{
    const struct {
        const char* chosen;
        int filter;
        const char* written;
    } cases[] = {
        {"/d/result", 0, "/d/result.DAT"},          {"/d/result", 1, "/d/result.TXT"},
        {"/d/result.txt", 1, "/d/result.txt"},      {"/d/result.TXT", 1, "/d/result.TXT"},
        {"/d/result.dat", 0, "/d/result.dat"},      {"/d/result.dat", 1, "/d/result.dat.TXT"},
        {"/d/x.dat/result", 0, "/d/x.dat/result.DAT"}, {"/d/x.txt/result", 1, "/d/x.txt/result.TXT"},
        {"/d/result", 2, "/d/result"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportPathWithExtension(QString::fromLatin1(c.chosen), c.filter), QString::fromLatin1(c.written))
            << c.chosen << " filter " << c.filter;
}

TEST_F(DocumentCommandsTest, ExportWritesTheFileOrSaysItCannot)
{
    document.OnExportData();  // no list: no dialog
    EXPECT_TRUE(dialogs.requests.empty());

    oneNode(true);
    dialogs.answer(path(QStringLiteral("result")), 1);
    document.OnExportData();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].filter, kDataFilter);
    EXPECT_TRUE(dialogs.requests[0].defaultSuffix.isEmpty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("result.TXT"))));
    EXPECT_TRUE(notifier.messages.empty());

    dialogs.answer(path(QStringLiteral("no such folder/result.dat")), 0);
    document.OnExportData();
    EXPECT_EQ(notifier.messages, std::vector<QString>{QStringLiteral("Unable to create file.")});

    // A name the record cannot carry is reported once, by the export itself.
    notifier.messages.clear();
    document.data()->node(0)->node_id = QStringLiteral("A B");
    dialogs.answer(path(QStringLiteral("named.dat")), 0);
    document.OnExportData();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_TRUE(notifier.messages[0].startsWith(QStringLiteral("The node name \"A B\"")));
}

TEST_F(DocumentCommandsTest, CopyAndSaveCommandsAskTheirPanesAtOnceAndEndTheRequest)
{
    oneNode(true);
    const struct {
        void (CHalvoDoc::*command)();
        int flag;
        const char* chartCall;
        const char* tablesCall;
    } commands[] = {
        {&CHalvoDoc::OnEditCopyGraph, kCopyGraph, "copyOrSaveNow", nullptr},
        {&CHalvoDoc::OnSaveGraphToFile, kSaveGraphToFile, "copyOrSaveNow", nullptr},
        {&CHalvoDoc::OnCopyTable, kCopyTable, nullptr, "copyActiveTable"},
    };
    for (const auto& c : commands) {
        chart.calls.clear();
        tables.calls.clear();
        (document.*c.command)();
        for (auto* calls : {&chart.calls, &tables.calls}) {
            ASSERT_FALSE(calls->empty());
            EXPECT_STREQ(calls->front().what, "update");
            EXPECT_EQ(calls->front().flag, c.flag);
        }
        const auto lastCall = [](const std::vector<test::ViewCall>& calls) { return calls.back().what; };
        if (c.chartCall) {
            ASSERT_EQ(chart.calls.size(), 2u);
            EXPECT_STREQ(lastCall(chart.calls), c.chartCall);
            EXPECT_EQ(chart.calls.back().flag, c.flag);
        } else {
            EXPECT_EQ(chart.calls.size(), 1u);
        }
        if (c.tablesCall) {
            ASSERT_EQ(tables.calls.size(), 2u);
            EXPECT_STREQ(lastCall(tables.calls), c.tablesCall);
        } else {
            EXPECT_EQ(tables.calls.size(), 1u);
        }
        EXPECT_EQ(document.save_or_copy_flag(), kSaveOrCopyNone) << c.flag;
        EXPECT_EQ(document.isGraphicBackup(), false);
    }
}

TEST_F(DocumentCommandsTest, ListingGetsTheThreeTextsOnlyWithResults)
{
    std::vector<QString> shown;
    document.setResultListingFactory([&](const QString& res, const QString& lis, const QString& plo) {
        shown = {res, lis, plo};
    });
    oneNode(true);
    document.OnShowResultListing();
    EXPECT_TRUE(shown.empty());

    ASSERT_TRUE(test::writeBytes(path(QStringLiteral("case.LIS")), "listing\r\n"));
    ASSERT_TRUE(test::writeBytes(path(QStringLiteral("case.PLO")), "profile\r\n"));
    document.data()->readOtherResultFiles(path(QStringLiteral("case.RES")));
    document.OnShowResultListing();
    EXPECT_EQ(shown, (std::vector<QString>{QString(), QStringLiteral("listing\r\n"), QStringLiteral("profile\r\n")}));
}

}  // namespace
}  // namespace halvo::core
