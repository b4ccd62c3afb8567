// The file of an import record, as the first instance reads it: a name that
// leads into a process's own files is refused with a message, whoever sent
// it, and never deleted; -rf deletes the name only while it still leads to
// the file that was read, and otherwise keeps it and says so.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/halvo_view.h"
#include "tests/app/core/core_test_support.h"
#include "tests/app/standard_input.h"
#include "tests/app/working_folder.h"

namespace halvo::core {
namespace {

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
const QByteArray kOneNode = "1\r\nW1 0.1013 325 16 5000 1 WT 10 20 BC_UNLIM 0 NO 0 0 0 1000\r\n";

CopyDataParameters recordOf(CopyDataParameters::Kind kind, const QString& path)
{
    CopyDataParameters record;
    record.ObjectType = kind;
    record.path = path;
    record.length = static_cast<std::int32_t>(path.size() + 2);
    return record;
}

// A pane whose refresh, which comes once the nodes were read and before the
// file is deleted, runs `duringRefresh`.
class RefreshingView final : public INodeListView {
public:
    void refresh() override
    {
        if (duringRefresh)
            duringRefresh();
    }
    void update() override {}
    std::function<void()> duringRefresh;
};

class ImportAndDelete : public ::testing::Test {
protected:
    ImportAndDelete() { document.addView(&view); }
    ~ImportAndDelete() override { document.removeView(&view); }
    QString path(const char* name) const { return folder.path() + u'/' + QString::fromUtf8(name); }
    int nodeCount() const { return document.data() ? document.data()->size() : 0; }

    QTemporaryDir folder;
    test::RecordingNotifier notifier;
    RefreshingView view;
    CHalvoDoc document;
};

// Started as "Halvo < G.dat", the first instance gets a record from a sender
// that checks nothing: a name that leads into its own files would read G.dat
// and remove the name. It is refused, of either kind, and nothing is read.
TEST_F(ImportAndDelete, AReceivedNameThatLeadsIntoTheProcesssOwnFilesIsRefused)
{
    const QString own = path("G.dat");
    ASSERT_TRUE(QFile::copy(kGoldenInput, own));
    const halvo::test::StandardInputFrom standardInput(own);
    ASSERT_TRUE(standardInput.replaced());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), path("in.dat")));
    ASSERT_TRUE(QFile::link(path("in.dat"), path("chain.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/cwd"), path("cwd")));
    ASSERT_TRUE(QFile::copy(kGoldenInput, path("x.dat")));
    const halvo::test::WorkingFolder inFolder(folder.path());

    // "/dev/stdin" itself only without the delete: code that removed it would
    // remove the system's own link when the tests run as root.
    const struct {
        const char* name;
        CopyDataParameters::Kind kind;
    } cases[] = {
        {"in.dat", CopyDataParameters::ImportAndDelete},   {"in.dat", CopyDataParameters::Import},
        {"chain.dat", CopyDataParameters::ImportAndDelete}, {"/dev/stdin", CopyDataParameters::Import},
        {"/dev/fd/0", CopyDataParameters::ImportAndDelete}, {"/proc/self/fd/0", CopyDataParameters::ImportAndDelete},
        {"cwd/x.dat", CopyDataParameters::ImportAndDelete},
    };
    for (const auto& c : cases) {
        const QString name = c.name[0] == '/' ? QString::fromUtf8(c.name) : path(c.name);
        SCOPED_TRACE(qPrintable(name + (c.kind == CopyDataParameters::Import ? " kind 1" : " kind 2")));
        notifier.messages.clear();
        const CopyDataParameters record = recordOf(c.kind, name);
        document.insertCopyDataItem(&record);
        EXPECT_EQ(nodeCount(), 0);
        EXPECT_FALSE(document.isModified());
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text,
                  QStringLiteral("The name of the import file leads into a process's own files (such as "
                                 "/dev/stdin): it names another file in every program, so nothing was imported or "
                                 "deleted:\n")
                      + name);
        EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Halvo"));
        EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);
    }
    EXPECT_TRUE(QFileInfo(path("in.dat")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("chain.dat")).isSymLink());
    EXPECT_TRUE(QFile::exists(own));
    EXPECT_TRUE(QFile::exists(path("x.dat")));
}

// Another file put in the name's place once the nodes were read (an
// editor's save, "mv new.dat in.dat", a link to /dev/stdin): the name is
// kept, with a message, and the new file is left as it is.
TEST_F(ImportAndDelete, ANameReplacedAfterTheFileWasReadIsKept)
{
    const QString own = path("G.dat");
    ASSERT_TRUE(QFile::copy(kGoldenInput, own));
    const halvo::test::StandardInputFrom standardInput(own);
    ASSERT_TRUE(standardInput.replaced());
    const QString input = path("in.dat");
    const QString replacement = path("new.dat");
    const struct {
        const char* name;
        std::function<bool()> replace;
        bool link;
    } cases[] = {
        {"moved over",
         [&] {
             return test::writeBytes(replacement, kOneNode)
                 && std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(input).constData()) == 0;
         },
         false},
        {"a link to /dev/stdin",
         [&] { return QFile::remove(input) && QFile::link(QStringLiteral("/dev/stdin"), input); }, true},
    };
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notifier.messages.clear();
        ASSERT_TRUE(QFile::remove(input) || !QFileInfo::exists(input));
        ASSERT_TRUE(QFile::copy(kGoldenInput, input));
        bool replaced = false;
        view.duringRefresh = [&] { replaced = replaced || c.replace(); };
        const CopyDataParameters record = recordOf(CopyDataParameters::ImportAndDelete, input);
        document.insertCopyDataItem(&record);
        view.duringRefresh = nullptr;
        ASSERT_TRUE(replaced);
        EXPECT_EQ(nodeCount(), expected += 7) << "the file that was read";
        EXPECT_EQ(QFileInfo(input).isSymLink(), c.link);
        if (!c.link) {
            EXPECT_EQ(test::readBytes(input), kOneNode);
        }
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text, QStringLiteral("The file was imported, but its name no longer leads to "
                                                            "the file that was read, so the name was not deleted:\n")
                                                 + input);
        EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Warning);
    }
    EXPECT_TRUE(QFile::exists(own));

    // Left in place, the name goes.
    notifier.messages.clear();
    ASSERT_TRUE(QFile::remove(input) && QFile::copy(kGoldenInput, input));
    const CopyDataParameters record = recordOf(CopyDataParameters::ImportAndDelete, input);
    document.insertCopyDataItem(&record);
    EXPECT_EQ(nodeCount(), expected + 7);
    EXPECT_FALSE(QFileInfo::exists(input));
    EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace halvo::core
