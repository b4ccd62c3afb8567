// The case files of the calculation link: temporary names, the error file's
// name and text, and the removal of a run's files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/core/calc_link.h"
#include "core_test_support.h"

namespace halvo::core {
namespace {

TEST(CalcLinkNames, ErrorFileReplacesTheExtensionOfTheFileNameOnly) {
    const struct {
        const char* path;
        const char* errorFile;
    } cases[] = {
        {"/tmp/x/halvo_calc123.dat", "/tmp/x/halvo_calc123.ERR"},
        {"/tmp/y/halvo_calc7.tmp", "/tmp/y/halvo_calc7.ERR"},
        {"/tmp/run.dat/halvo_calc1.dat", "/tmp/run.dat/halvo_calc1.ERR"},
        {"/tmp/first.last/case.b.dat", "/tmp/first.last/case.b.ERR"},
        {"/tmp/Проект/halvo_calc5.dat", "/tmp/Проект/halvo_calc5.ERR"},
        // No case: no error file, so nothing of the path is ever read or deleted as one.
        {"/tmp/run.dat/case", ""},
        {".dat", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(originalFileNameToErrorFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.errorFile)) << c.path;
}

TEST(CalcLinkNames, CheckFileAndResultsFileOfAnInputFile) {
    EXPECT_EQ(caseFilePath(QStringLiteral("/tmp/run.dat/halvo_calc7.dat"), ".tmp"),
              QStringLiteral("/tmp/run.dat/halvo_calc7.tmp"));
    EXPECT_EQ(caseFilePath(QStringLiteral("/tmp/Проект/halvo_calc7.dat"), ".RES"),
              QStringLiteral("/tmp/Проект/halvo_calc7.RES"));
    EXPECT_EQ(caseFilePath(QStringLiteral("/tmp/run.dat/case"), ".RES"), QString());
}

TEST(CalcLinkNames, TemporaryNameIsNewAndInTheFolder) {
    QTemporaryDir dir;
    const QString name = createUniqueTempFileName(dir.path(), QStringLiteral("calc"));
    const QRegularExpression form(QRegularExpression::anchoredPattern(QRegularExpression::escape(dir.path()) +
                                                                      QStringLiteral("/halvo_calc([0-9]+)\\.dat")));
    const auto match = form.match(name);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    EXPECT_LE(match.captured(1).toInt(), 32767);
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST(CalcLinkNames, NoTemporaryNameWithoutAUsableFolder) {
    EXPECT_EQ(createUniqueTempFileName(QString(), QStringLiteral("calc")), QString());
    const QString longest = QStringLiteral("/") + QString(4094, u'a');
    EXPECT_FALSE(createUniqueTempFileName(longest, QStringLiteral("calc")).isEmpty());
    EXPECT_EQ(createUniqueTempFileName(longest + u'a', QStringLiteral("calc")), QString());
}

TEST(CalcLinkNames, NoTemporaryNameWhenEveryNumberIsTaken) {
    QTemporaryDir dir;
    for (int n = 0; n <= 32767; ++n)
        ASSERT_TRUE(test::writeBytes(QDir(dir.path()).filePath(QStringLiteral("halvo_calc%1.dat").arg(n)), {}));
    EXPECT_EQ(createUniqueTempFileName(dir.path(), QStringLiteral("calc")), QString());
    // Another prefix still finds a name.
    EXPECT_FALSE(createUniqueTempFileName(dir.path(), QStringLiteral("check")).isEmpty());
}

class CalcLinkFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(CalcLinkFiles, ErrorFileTextHasCrLfAfterEveryLineAndIsUtf8) {
    const QByteArray content = "\r\n RUNTIME ERRORS\r\n LF only\n Ошибка: давление\r\n last line without end";
    ASSERT_TRUE(test::writeBytes(path("halvo_calc7.ERR"), content));
    const QString expected =
        QStringLiteral("\r\n RUNTIME ERRORS\r\n LF only\r\n Ошибка: давление\r\n last line without end\r\n");
    EXPECT_EQ(readErrorFile(path("halvo_calc7.tmp"), false), expected);
    EXPECT_TRUE(QFileInfo::exists(path("halvo_calc7.ERR")));
    EXPECT_EQ(readErrorFile(path("halvo_calc7.dat"), true), expected);
    EXPECT_FALSE(QFileInfo::exists(path("halvo_calc7.ERR")));
}

TEST_F(CalcLinkFiles, MissingErrorFileGivesNoText) {
    EXPECT_EQ(readErrorFile(path("halvo_calc1.dat"), true), QString());
    ASSERT_TRUE(test::writeBytes(path("notes"), "not an error file"));
    EXPECT_EQ(readErrorFile(path("notes"), true), QString());
    EXPECT_TRUE(QFileInfo::exists(path("notes")));
}

TEST_F(CalcLinkFiles, RemovingTheErrorFileLeavesTheInputFile) {
    ASSERT_TRUE(test::writeBytes(path("halvo_calc2.tmp"), "record"));
    ASSERT_TRUE(test::writeBytes(path("halvo_calc2.ERR"), "error"));
    removeTempFiles(path("halvo_calc2.tmp"));
    EXPECT_FALSE(QFileInfo::exists(path("halvo_calc2.ERR")));
    EXPECT_TRUE(QFileInfo::exists(path("halvo_calc2.tmp")));
}

class CalcLinkRemoval : public CalcLinkFiles {
protected:
    void SetUp() override {
        for (const char* name : kCaseFiles) ASSERT_TRUE(test::writeBytes(path(name), "x"));
        ASSERT_TRUE(test::writeBytes(path("halvo_calc3.tmp"), "x"));
        ASSERT_TRUE(test::writeBytes(path("halvo_calc4.dat"), "x"));
    }
    void TearDown() override { setControlKeyQuery({}); }

    void expectOnlyOtherFilesLeft() const {
        for (const char* name : kCaseFiles) EXPECT_FALSE(QFileInfo::exists(path(name))) << name;
        EXPECT_TRUE(QFileInfo::exists(path("halvo_calc3.tmp")));
        EXPECT_TRUE(QFileInfo::exists(path("halvo_calc4.dat")));
    }

    static constexpr const char* kCaseFiles[] = {"halvo_calc3.dat", "halvo_calc3.RES", "halvo_calc3.LIS",
                                                 "halvo_calc3.PLO", "halvo_calc3.ERR"};
    test::RecordingNotifier notifier;
};

TEST_F(CalcLinkRemoval, DeletesTheFiveCaseFilesOfTheRunOnly) {
    removeAllTempFile(path("halvo_calc3.RES"));
    expectOnlyOtherFilesLeft();
    EXPECT_TRUE(notifier.messages.empty());
    // A second removal finds nothing and says nothing.
    removeAllTempFile(path("halvo_calc3.RES"));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(CalcLinkRemoval, ControlKeyShowsTheFilesBeforeTheyGo) {
    bool filesThereWhenAsked = false;
    setControlKeyQuery([&] {
        filesThereWhenAsked = QFileInfo::exists(path("halvo_calc3.RES"));
        return true;
    });
    removeAllTempFile(path("halvo_calc3.RES"));
    EXPECT_TRUE(filesThereWhenAsked);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Debug message."));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Start remove files: \n\t- %1;\n\t- %2;\n\t- %3;\n\t- %4.")
                                             .arg(path("halvo_calc3.dat"), path("halvo_calc3.LIS"),
                                                  path("halvo_calc3.PLO"), path("halvo_calc3.RES")));
    expectOnlyOtherFilesLeft();
}

}  // namespace
}  // namespace halvo::core
