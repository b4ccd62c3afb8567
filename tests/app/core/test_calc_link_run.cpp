// Whole runs through the real calculation library: what the error dialog is
// given, what the nodes show afterwards and that nothing of the run is left.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/core/calc_link.h"
#include "app/core/error_code_description.h"
#include "app/core/halvo_dll.h"
#include "app/core/nodes.h"
#include "core_test_support.h"
#include "test_calc_link_support.h"

namespace halvo::core {
namespace {

const QString kOpenResultFailed = QStringLiteral("Open result file failed.");

std::shared_ptr<CNode> makeNode(const char* name, EnPhases phase) {
    auto node = std::make_shared<CNode>();
    test::makeValidSteamNode(*node);
    node->node_id = QString::fromLatin1(name);
    node->phase = phase;
    return node;
}

// Results of an earlier run, so that a run that clears them shows.
void giveEarlierResults(CNode& node) {
    node.thrust.thrust_force = 1234.0;
    node.thrust.jet_velocity = 400.0;
    node.impact.jet_force_on_target = 99.0;
    node.graphicData(GT_THRUST_TRANSIENT).points = {{1.0, 2.0}, {3.0, 4.0}};
}

void expectZeroResults(const CNode& node) {
    EXPECT_EQ(node.thrust.thrust_force, 0.0) << node.node_id.toStdString();
    EXPECT_EQ(node.thrust.jet_velocity, 0.0);
    EXPECT_EQ(node.thrust.jet_mass_flow_rate, 0.0);
    EXPECT_EQ(node.impact.jet_force_on_target, 0.0);
    for (int k = GT_THRUST_TRANSIENT; k <= GT_JET_WETNESS; ++k)
        for (const PointF& point : node.graphicData(k).points) {
            EXPECT_EQ(point.x, 0.0) << "curve " << k;
            EXPECT_EQ(point.y, 0.0) << "curve " << k;
        }
}

class CalcLinkRun : public ::testing::Test {
protected:
    // Runs the project in a private folder under `parent`, recording the
    // input path and what the folder held just before the library ran.
    bool run(CNodes& nodes, const QString& parent = {},
             const std::function<void(const QString&)>& alsoBeforeKernel = {}) {
        CalcRunSetup setup;
        setup.parentFolder = parent;
        setup.beforeKernel = [&](const QString& path) {
            inputPath = path;
            folderPermissions = QFileInfo(QFileInfo(path).path()).permissions();
            if (alsoBeforeKernel) alsoBeforeKernel(path);
        };
        return calculateProject(nodes, setup);
    }

    void expectNothingLeft() const {
        ASSERT_FALSE(inputPath.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(inputPath).path())) << inputPath.toStdString();
    }

    bool openResultFailedShown() const {
        for (const test::RecordedMessage& message : notifier.messages)
            if (message.text == kOpenResultFailed) return true;
        return false;
    }

    QString inputPath;
    QFileDevice::Permissions folderPermissions;
    test::RecordingNotifier notifier;
    test::RecordingCalcErrorPresenter presenter;
};

TEST_F(CalcLinkRun, SuccessfulRunReadsResultsAndLeavesNothing) {
    CNodes nodes;
    nodes.push_back(makeNode("N1", EnPhases::Steam));
    ASSERT_TRUE(run(nodes));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_FALSE(openResultFailedShown());
    EXPECT_TRUE(nodes.resultResString().contains(QStringLiteral("Halvo Results")));
    EXPECT_EQ(folderPermissions, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_TRUE(QFileInfo(inputPath).fileName().startsWith(QStringLiteral("halvo_calc")));
    expectNothingLeft();
}

TEST_F(CalcLinkRun, FailedNodeShowsTheCodeAndErrorFileThenEveryNodeIsZero) {
    for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::Russian}) {
        SCOPED_TRACE(language == InterfaceLanguage::Russian ? "Russian" : "English");
        test::InterfaceLanguageGuard guard(language);
        presenter.shown.clear();
        CNodes nodes;
        nodes.push_back(makeNode("N1", EnPhases::Steam));
        nodes.push_back(makeNode("BADPHASE", EnPhases::Undefined));
        for (int i = 0; i < nodes.size(); ++i) giveEarlierResults(*nodes.node(i));

        ASSERT_TRUE(run(nodes));
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].description, language == InterfaceLanguage::Russian
                                                      ? QStringLiteral("Тип среды не определен")
                                                      : QStringLiteral("Medium type undefined"));
        EXPECT_TRUE(presenter.shown[0].errorFileText.endsWith(
            QStringLiteral("\r\n NODE- N1       STAGE-FLOW\r\n NO ERRORS\r\n NODE- BADPHASE STAGE-FLOW\r\n"
                           " !ERROR 656 MAIN:MEDIUM TYPE UNDEFINED\r\n")))
            << presenter.shown[0].errorFileText.toStdString();
        EXPECT_FALSE(openResultFailedShown());
        for (int i = 0; i < nodes.size(); ++i) expectZeroResults(*nodes.node(i));
        expectNothingLeft();
    }
}

TEST_F(CalcLinkRun, TooManyNodesShowsTheCountMessage) {
    CNodes nodes;
    for (int i = 0; i < 301; ++i) nodes.push_back(makeNode("N", EnPhases::Steam));
    ASSERT_TRUE(run(nodes));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].description, QStringLiteral("Number of rupture points is too large"));
    EXPECT_TRUE(presenter.shown[0].errorFileText.endsWith(
        QStringLiteral(" RUNTIME ERRORS\r\n\r\n     !ERROR 650 INPUT: NUMBER OF RUPTURE POINTS IS TOO "
                       " LARGE, SHOULD BE DECREASED DOWN TO 300\r\n")))
        << presenter.shown[0].errorFileText.toStdString();
    expectNothingLeft();
}

TEST_F(CalcLinkRun, ResultFileThatCannotBeCreatedShows604AndLeavesNothing) {
    CNodes nodes;
    nodes.push_back(makeNode("N1", EnPhases::Steam));
    giveEarlierResults(*nodes.node(0));
    // A folder where the results file would go: the library cannot create it.
    ASSERT_TRUE(run(nodes, {}, [](const QString& path) { ASSERT_TRUE(QDir().mkdir(caseFilePath(path, ".RES"))); }));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].description, QStringLiteral("Result file cannot be created or written"));
    EXPECT_TRUE(openResultFailedShown());
    expectZeroResults(*nodes.node(0));
    expectNothingLeft();
}

TEST_F(CalcLinkRun, CyrillicFolderWorksInBothLanguages) {
    QTemporaryDir parent;
    const QString cyrillic = QDir(parent.path()).filePath(QStringLiteral("Расчёт узлов"));
    ASSERT_TRUE(QDir().mkdir(cyrillic));
    for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::Russian}) {
        SCOPED_TRACE(language == InterfaceLanguage::Russian ? "Russian" : "English");
        test::InterfaceLanguageGuard guard(language);
        presenter.shown.clear();
        notifier.messages.clear();

        CNodes good;
        good.push_back(makeNode("N1", EnPhases::Steam));
        ASSERT_TRUE(run(good, cyrillic));
        EXPECT_TRUE(inputPath.contains(QStringLiteral("Расчёт узлов")));
        EXPECT_TRUE(presenter.shown.empty());
        EXPECT_FALSE(openResultFailedShown());
        EXPECT_TRUE(good.resultResString().contains(QStringLiteral("Halvo Results")));
        expectNothingLeft();

        // The error file is found under the Cyrillic name as well.
        CNodes bad;
        bad.push_back(makeNode("BADPHASE", EnPhases::Undefined));
        ASSERT_TRUE(run(bad, cyrillic));
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_TRUE(presenter.shown[0].errorFileText.contains(QStringLiteral("!ERROR 656")));
        expectNothingLeft();
    }
    EXPECT_TRUE(QDir(cyrillic).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

TEST_F(CalcLinkRun, MissingInputFileShowsTheLibrarysMessageAndDeletesIt) {
    test::InterfaceLanguageGuard guard(InterfaceLanguage::Russian);
    QTemporaryDir dir;
    const QString input = QDir(dir.path()).filePath(QStringLiteral("halvo_calc9.dat"));
    runKernel(input);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].description, QStringLiteral("Файл исходных данных не найден"));
    EXPECT_TRUE(presenter.shown[0].errorFileText.contains(QStringLiteral(" !ERROR 602: INPUT INPUT FILE ")));
    EXPECT_FALSE(QFileInfo::exists(caseFilePath(input, ".ERR")));
}

TEST_F(CalcLinkRun, ProjectThatCannotBeWrittenEndsWithoutRunning) {
    CNodes nodes;
    nodes.push_back(makeNode("BAD NAME", EnPhases::Steam));
    EXPECT_FALSE(run(nodes));
    EXPECT_TRUE(inputPath.isEmpty());
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(CalcLinkRun, StagesAreReportedInOrderWhileTheCaseFilesExist) {
    CNodes nodes;
    nodes.push_back(makeNode("N1", EnPhases::Steam));
    std::vector<CalcRunStage> stages;
    std::vector<bool> inputExists;
    std::vector<bool> resultsRead;
    CalcRunSetup setup;
    setup.beforeKernel = [&](const QString& path) { inputPath = path; };
    setup.onStage = [&](CalcRunStage stage) {
        stages.push_back(stage);
        inputExists.push_back(QFileInfo::exists(inputPath));
        resultsRead.push_back(!nodes.resultResString().isEmpty());
    };
    ASSERT_TRUE(calculateProject(nodes, setup));
    EXPECT_EQ(stages, (std::vector{CalcRunStage::InputWritten, CalcRunStage::KernelReturned, CalcRunStage::ResultsRead}));
    EXPECT_EQ(inputExists, (std::vector{false, true, true})) << "the path is known from the second stage on";
    EXPECT_EQ(resultsRead, (std::vector{false, false, true}));
    expectNothingLeft();

    stages.clear();
    CNodes unwritable;
    unwritable.push_back(makeNode("BAD NAME", EnPhases::Steam));
    EXPECT_FALSE(calculateProject(unwritable, setup));
    EXPECT_TRUE(stages.empty());
}

class NodeRecordCheck : public ::testing::Test {
protected:
    bool folderIsEmpty() const {
        return QDir(parent.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    QTemporaryDir parent;
    test::RecordingCalcErrorPresenter installed;
    test::RecordingCalcErrorPresenter presenter;
};

TEST_F(NodeRecordCheck, PassingNodeShowsNothingAndLeavesNothing) {
    CNode node;
    test::makeValidSteamNode(node);
    EXPECT_TRUE(checkNodeRecord(node, presenter, QStringLiteral("en-US"), parent.path()));
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_TRUE(folderIsEmpty());
}

TEST_F(NodeRecordCheck, FailingNodeGoesToTheGivenPresenterInTheStoredLanguage) {
    CNode node;
    test::makeValidSteamNode(node);
    node.length = 50.0;  // passes the program's check, not the library's
    ASSERT_TRUE(node.isValid());
    // The library's texts are English only for "en-US"; the description follows the
    // interface, which is English for every tag but "ru-RU".
    struct Case {
        const char* storedTag;
        const char* description;
        const char* heading;
    };
    const char* const english = "Pipe length invalid";
    const char* const russian = "Недопустимая длина трубы";
    const char* const englishHeading = " INPUT ERRORS AND WARNINGS";
    const char* const russianHeading = " ОШИБКИ И ПРЕДУПРЕЖДЕНИЯ ПРИ ВВОДЕ ИСХОДНЫХ ДАННЫХ";
    for (const Case& c : {Case{"en-US", english, englishHeading}, Case{"ru-RU", russian, russianHeading},
                          Case{"de-DE", english, russianHeading}, Case{"en-us", english, russianHeading},
                          Case{"", english, russianHeading}}) {
        presenter.shown.clear();
        EXPECT_FALSE(checkNodeRecord(node, presenter, QString::fromLatin1(c.storedTag), parent.path())) << c.storedTag;
        ASSERT_EQ(presenter.shown.size(), 1u) << c.storedTag;
        EXPECT_EQ(presenter.shown[0].description, QString::fromUtf8(c.description)) << c.storedTag;
        EXPECT_TRUE(presenter.shown[0].errorFileText.contains(QString::fromUtf8(c.heading)))
            << c.storedTag << ": " << presenter.shown[0].errorFileText.toStdString();
        EXPECT_TRUE(folderIsEmpty());
    }
    EXPECT_TRUE(installed.shown.empty()) << "the installed presenter is not used";
}

TEST_F(NodeRecordCheck, NoFolderNoCheck) {
    CNode node;
    test::makeValidSteamNode(node);
    EXPECT_FALSE(checkNodeRecord(node, presenter, QStringLiteral("en-US"),
                                 QDir(parent.path()).filePath(QStringLiteral("missing/deeper"))));
    EXPECT_TRUE(presenter.shown.empty());
}

TEST(CalcLinkCheck, RussianErrorFileOfTheRecordCheckIsReadAsWritten) {
    QTemporaryDir parent;
    const QString cyrillic = QDir(parent.path()).filePath(QStringLiteral("Проверка"));
    ASSERT_TRUE(QDir().mkdir(cyrillic));
    const CalcTempFolder folder(cyrillic);
    const QString recordPath = caseFilePath(createUniqueTempFileName(folder.path(), QStringLiteral("calc")), ".tmp");
    ASSERT_FALSE(recordPath.isEmpty());
    auto node = makeNode("N1", EnPhases::Steam);
    node->external_diameter = -100.0;
    ASSERT_TRUE(test::writeBytes(recordPath, node->toString().toLatin1()));

    const QByteArray encoded = QFile::encodeName(recordPath);
    const std::int32_t russian = 1;
    std::int32_t ierr = 0;
    std::int32_t iwarn = 0;
    ERRORINPUT(encoded.constData(), static_cast<std::int32_t>(encoded.size()), &russian, &ierr, &iwarn);
    EXPECT_EQ(ierr, 501);
    EXPECT_EQ(ErrorCodeDescription::instance().getErrorDescription(ierr, QStringLiteral("ru-RU")),
              QStringLiteral("Недопустимый наружный диаметр трубы"));
    const QString text = readErrorFile(recordPath, true);
    EXPECT_TRUE(text.contains(QStringLiteral(" !ОШИБКА 501: ИСХОДНЫЕ ДАННЫЕ\r\n"))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(originalFileNameToErrorFileName(recordPath)));
}

TEST(CalcLinkDefault, WithoutTheDialogAFailedRunReachesTheMessageNotifier) {
    test::RecordingNotifier notifier;
    QTemporaryDir dir;
    runKernel(QDir(dir.path()).filePath(QStringLiteral("halvo_calc9.dat")));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Ошибка расчёта"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(notifier.messages[0].text.startsWith(QStringLiteral("Initial data file not found\n\n")));
    EXPECT_TRUE(notifier.messages[0].text.contains(QStringLiteral(" !ERROR 602: INPUT")));
}

}  // namespace
}  // namespace halvo::core
