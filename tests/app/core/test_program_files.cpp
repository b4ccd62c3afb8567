// The files around the program: the association of project files, the help
// page of a context with its fallbacks, and the default interface language.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/core/file_association.h"
#include "app/core/help_location.h"
#include "app/core/language_tags.h"
#include "tests/app/core/core_test_support.h"

namespace halvo::core {
namespace {

// Points the user's data folder at a temporary folder for one test.
class AssociationTest : public ::testing::Test {
protected:
    AssociationTest() : m_saved(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", QFile::encodeName(data.path())); }
    ~AssociationTest() override { qputenv("XDG_DATA_HOME", m_saved); }
    QString desktopFile() const { return data.path() + QStringLiteral("/applications/Orvenna.Halvo.2.0.desktop"); }
    QString mimeFile() const { return data.path() + QStringLiteral("/mime/packages/halvo-halvoprj.xml"); }

    QTemporaryDir data;

private:
    QByteArray m_saved;
};

TEST_F(AssociationTest, WritesTheDesktopEntryAndTheMimeType)
{
    registerAppExtension(QStringLiteral("/opt/halvo/Halvo"));
    const QByteArray desktop = test::readBytes(desktopFile());
    EXPECT_TRUE(desktop.contains("\nExec=\"/opt/halvo/Halvo\" %f\n")) << desktop.constData();
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-halvoprj;\n"));
    const QByteArray mime = test::readBytes(mimeFile());
    EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-halvoprj\">"));
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.halvoprj\"/>"));
}

TEST_F(AssociationTest, AnExistingDesktopEntryIsNotRewritten)
{
    ASSERT_TRUE(QDir().mkpath(data.path() + QStringLiteral("/applications")));
    const QByteArray other = "[Desktop Entry]\nExec=/other/copy/Halvo %f\n";
    ASSERT_TRUE(test::writeBytes(desktopFile(), other));
    registerAppExtension(QStringLiteral("/opt/halvo/Halvo"));
    EXPECT_EQ(test::readBytes(desktopFile()), other);
    EXPECT_TRUE(QFile::exists(mimeFile()));  // the missing part is still written
}

TEST(DesktopExecLine, QuotesAndEscapesThePath)
{
    EXPECT_EQ(desktopExecLine(QStringLiteral("/opt/my tools/Halvo")), QStringLiteral("\"/opt/my tools/Halvo\" %f"));
    EXPECT_EQ(desktopExecLine(QStringLiteral("/a\"b`c$d\\e%f/Halvo")),
              QStringLiteral("\"/a\\\"b\\`c\\$d\\\\e%%f/Halvo\" %f"));
}

TEST(OutsideRegistrar, IsAbsentHere)
{
    EXPECT_FALSE(CRegistrator().registerApplicationExtensions({QStringLiteral("halvoprj")}));
}

class HelpLocationTest : public ::testing::Test {
protected:
    void addPage(const QString& relative) const
    {
        const QString path = program.path() + QStringLiteral("/help/") + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(test::writeBytes(path, "<html></html>"));
    }
    QString page(const QString& relative) const { return program.path() + QStringLiteral("/help/") + relative; }

    QTemporaryDir program;
};

TEST_F(HelpLocationTest, LanguageFolderThenTheCommonStartPage)
{
    addPage(QStringLiteral("index.html"));
    addPage(QStringLiteral("en-US/index.html"));
    addPage(QStringLiteral("en-US/node_input.html"));
    addPage(QStringLiteral("ru-RU/index.html"));
    const QString folder = program.path();
    EXPECT_EQ(helpPagePath(folder, kEnglishTag, kHelpStartPage), page(QStringLiteral("en-US/index.html")));
    EXPECT_EQ(helpPagePath(folder, kEnglishTag, kHelpNodeInput), page(QStringLiteral("en-US/node_input.html")));
    EXPECT_EQ(helpPagePath(folder, kRussianTag, kHelpStartPage), page(QStringLiteral("ru-RU/index.html")));
    // Every other tag takes the Russian pages.
    EXPECT_EQ(helpPagePath(folder, QStringLiteral("de-DE"), kHelpStartPage), page(QStringLiteral("ru-RU/index.html")));
    EXPECT_EQ(helpPagePath(folder, QStringLiteral("en-us"), kHelpStartPage), page(QStringLiteral("ru-RU/index.html")));
    // A page missing in the language folder falls back to the common start page.
    EXPECT_EQ(helpPagePath(folder, kRussianTag, kHelpNodeInput), page(QStringLiteral("index.html")));
}

TEST(HelpPages, EveryLanguageHasEveryContextPage)
{
    for (const char* language : {"en-US", "ru-RU"})
        for (const unsigned context : {kHelpStartPage, kHelpNodeInput}) {
            const QString page =
                QStringLiteral(HALVO_SOURCE_DIR "/help/") + QLatin1String(language) + u'/' + helpPageName(context);
            EXPECT_TRUE(QFile::exists(page)) << qPrintable(page);
        }
    EXPECT_TRUE(QFile::exists(QStringLiteral(HALVO_SOURCE_DIR "/help/index.html")));
}

TEST(DefaultLanguage, RussianOnlyForARussianMessagesLocale)
{
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const QString& tag;
    } cases[] = {
        {"", "", "ru_RU.UTF-8", kRussianTag}, {"", "", "en_US.UTF-8", kEnglishTag},
        {"", "", "", kEnglishTag},            {"C", "", "ru_RU.UTF-8", kEnglishTag},
        {"ru_RU.UTF-8", "", "en_US.UTF-8", kRussianTag},
        {"", "ru_UA.UTF-8", "en_US.UTF-8", kRussianTag},
        {"", "en_GB.UTF-8", "ru_RU.UTF-8", kEnglishTag},
        {"", "", "de_DE.UTF-8", kEnglishTag},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LC_ALL"), QLatin1String(c.lcAll));
        environment.insert(QStringLiteral("LC_MESSAGES"), QLatin1String(c.lcMessages));
        environment.insert(QStringLiteral("LANG"), QLatin1String(c.lang));
        EXPECT_EQ(defaultLanguageTag(environment), c.tag) << c.lcAll << '|' << c.lcMessages << '|' << c.lang;
    }
}

}  // namespace
}  // namespace halvo::core
