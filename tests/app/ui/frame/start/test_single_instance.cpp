// One program per user: a second start hands its import over to the first
// (the real program as the second instance), the records the first refuses,
// a first instance that listens late or never, one that ends while the
// second waits, and the lock of a crashed instance.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/frame/single_instance.h"
#include "tests/app/ui/frame/start/raw_peer.h"
#include "tests/app/ui/frame/start/silent_peers.h"
#include "tests/app/ui/frame/start/start_test_support.h"
#include "tests/app/raw_named_file.h"
#include "tests/app/standard_input.h"
#include "tests/app/unique_descriptor.h"
#include "tests/app/working_folder.h"

namespace halvo::start_test {
namespace {

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
// How long a second start waits for a first one that is still starting.
constexpr int kPromisedWaitMs = 20000;
// A first window that takes this long to come up must still get the import.
constexpr int kSlowFirstStartMs = 6000;

struct ProgramRun {
    int exitCode = -1;
    QByteArray errors;
};

// Starts the program with the arguments in the test's home (in the working
// folder given, else in this process's; with the standard input given, else
// a pipe) and lets this process handle events until it ends.
ProgramRun runProgram(const QStringList& arguments, const QString& workingFolder = QString(),
                      int standardInput = -1)
{
    QProcess program;
    program.setProgram(QStringLiteral(HALVO_PROGRAM));
    program.setArguments(arguments);
    program.setWorkingDirectory(workingFolder);
    if (standardInput >= 0)
        program.setChildProcessModifier([standardInput] { ::dup2(standardInput, 0); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start();
    EXPECT_TRUE(program.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; },
                                kPromisedWaitMs + 20000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardError()};
}

// As runProgram, with the arguments given as bytes, as a shell passes them
// whatever the system's encoding.
ProgramRun runProgramWithBytes(const std::vector<QByteArray>& arguments, const QString& workingFolder)
{
    QProcess program;
    program.setProgram(QStringLiteral(HALVO_PROGRAM));
    program.setWorkingDirectory(workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    std::vector<QByteArray> all{QByteArrayLiteral(HALVO_PROGRAM)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The new process runs the program with these bytes; it allocates nothing
    // before, as the process it runs in may share this one's memory.
    program.setChildProcessModifier([&argv] {
        ::execv(HALVO_PROGRAM, argv.data());
        ::_exit(127);
    });
    program.start();
    EXPECT_TRUE(program.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; },
                                kPromisedWaitMs + 20000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardError()};
}

QStringList importAndRemove(const QString& path) { return {QStringLiteral("-i"), path, QStringLiteral("-rf")}; }

// A plain-text input file of one node.
void writeOneNodeInput(const QString& path)
{
    QFile oneNode(path);
    ASSERT_TRUE(oneNode.open(QIODevice::WriteOnly));
    oneNode.write("1\n      W1     0.1013        325       16       5000     1    WT         10       20 BC_UNLIM"
                  "          0      NO          0          0       0       1000\n");
}

using halvo::test::WorkingFolder;

// The running instance's folder, with the seven nodes in x.dat, and the
// second start's, with one node in its own x.dat.
struct TwoFolders {
    TwoFolders()
    {
        EXPECT_TRUE(QFile::copy(kGoldenInput, firstFile));
        writeOneNodeInput(secondFile);
    }
    QTemporaryDir first;
    QTemporaryDir second;
    const QString firstFile = first.path() + QStringLiteral("/x.dat");
    const QString secondFile = second.path() + QStringLiteral("/x.dat");
};

// The first instance: this process, with a document and the main window.
class FirstInstanceTest : public ::testing::Test {
protected:
    FirstInstanceTest() : first(homeFolder("runtime")), frame(document) {}
    void SetUp() override { ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First); }
    void listen()
    {
        ASSERT_TRUE(first.listen([this](const QByteArray& block) {
            ++blocks;
            frame.OnCopyData(block);
        }));
    }
    QString inputCopy(const QString& name) const
    {
        const QString path = files.path() + u'/' + name;
        EXPECT_TRUE(QFile::copy(kGoldenInput, path));
        return path;
    }
    int nodeCount() const { return document.data() ? document.data()->size() : 0; }
    // A sender ends as soon as it has answered the acknowledgement; its record
    // reaches the handler on a later turn of this process's event loop.
    bool received(int count)
    {
        return QTest::qWaitFor([&] { return blocks >= count; }, kPromisedWaitMs) && blocks == count;
    }
    // A second start imports and removes a copy of the golden case named
    // `name`: its record is the `count`th received, handed over within the
    // idle bound of `since` (by the idle rule, not once the step of the
    // peers held before it has timed out).
    void expectHandedOverWithinTheIdleBound(const QString& name, int count, const QElapsedTimer& since)
    {
        const QString input = inputCopy(name);
        const ProgramRun second = runProgram(importAndRemove(input));
        EXPECT_EQ(second.exitCode, 0) << second.errors.constData();
        EXPECT_TRUE(received(count));
        EXPECT_FALSE(QFile::exists(input));
        EXPECT_LT(since.elapsed(), ui::handover::kStepTimeoutMs - ui::handover::kIdleLimitMs);
    }

    MessageBoxRecorder boxes;
    QTemporaryDir files;
    ui::SingleInstance first;
    core::CHalvoDoc document;
    ui::CMainFrame frame;
    int blocks = 0;
};

TEST_F(FirstInstanceTest, ImportAndRemoveIsHandedOverAndTheFileDeleted)
{
    listen();
    const QString input = inputCopy(QStringLiteral("handed over.dat"));
    const ProgramRun second = runProgram(importAndRemove(input));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.errors.isEmpty()) << second.errors.constData();
    EXPECT_TRUE(received(1));
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_TRUE(document.isModified());
    EXPECT_FALSE(QFile::exists(input));
    EXPECT_TRUE(boxes.messages.empty());
}

// The running instance works in one folder, the second start in another, each
// with its own x.dat: the file named in the second one's folder is the one imported and deleted.
TEST_F(FirstInstanceTest, ARelativePathNamesTheFileOfTheSendersFolder)
{
    listen();
    const TwoFolders folders;
    ASSERT_TRUE(QDir(folders.second.path()).mkdir(QStringLiteral("sub")));
    {
        const WorkingFolder inFirstFolder(folders.first.path());
        ASSERT_EQ(QDir::currentPath(), folders.first.path());
        // First kept (through a path with a detour), then imported and deleted.
        int sent = 0;
        for (const QStringList& arguments :
             {QStringList{QStringLiteral("--import"), QStringLiteral("./sub/../x.dat")},
              QStringList{QStringLiteral("-i"), QStringLiteral("x.dat"), QStringLiteral("-rf")}}) {
            SCOPED_TRACE(qPrintable(arguments.join(u' ')));
            const ProgramRun second = runProgram(arguments, folders.second.path());
            EXPECT_EQ(second.exitCode, 0);
            EXPECT_TRUE(second.errors.isEmpty()) << second.errors.constData();
            EXPECT_TRUE(received(++sent));
        }
    }
    EXPECT_EQ(nodeCount(), 2);  // the one node of the second folder's file, twice
    EXPECT_FALSE(QFile::exists(folders.secondFile));
    EXPECT_TRUE(QFile::exists(folders.firstFile));
    EXPECT_EQ(QFileInfo(folders.firstFile).size(), QFileInfo(kGoldenInput).size());
    EXPECT_TRUE(boxes.messages.empty());
}

// A name that means another file in another process: through
// /proc/self the running instance would read its own working folder. It is
// handed over as the file it reaches, the sender's, which is imported and,
// as every name that reaches /proc, kept.
TEST_F(FirstInstanceTest, APathThroughTheSendersOwnProcessNamesTheSendersFile)
{
    listen();
    const TwoFolders folders;
    {
        const WorkingFolder inFirstFolder(folders.first.path());
        const ProgramRun second = runProgram(importAndRemove(QStringLiteral("/proc/self/cwd/x.dat")),
                                             folders.second.path());
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_TRUE(second.errors.isEmpty()) << second.errors.constData();
    }
    EXPECT_TRUE(received(1));
    EXPECT_EQ(nodeCount(), 1);
    EXPECT_TRUE(QFile::exists(folders.secondFile));
    EXPECT_TRUE(QFile::exists(folders.firstFile));
    EXPECT_TRUE(boxes.messages.empty());
}

// What is no regular file of the sender's is not sent: a pipe (as a shell's
// "<(cat a.dat)" gives), a folder, a file that does not exist.
TEST_F(FirstInstanceTest, APathThatNamesNoRegularFileOfTheSendersIsNotSent)
{
    listen();
    const QString missing = files.path() + QStringLiteral("/missing.dat");
    for (const QString& path : {QStringLiteral("/dev/stdin"), QStringLiteral("/dev/fd/0"), files.path(), missing}) {
        SCOPED_TRACE(qPrintable(path));
        const ProgramRun second = runProgram(importAndRemove(path));
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_EQ(second.errors, QByteArray("Halvo: the import file is not a regular file that the running instance "
                                            "can open; nothing was sent.\n"));
    }
    EXPECT_EQ(blocks, 0);
    EXPECT_TRUE(boxes.messages.empty());
    EXPECT_FALSE(document.data());
}

// The file the path names as the system resolves it is imported, and -rf
// removes that name as rm would: a link itself, not the file it leads to;
// through a linked folder, ".." leads on from where the link leads.
TEST_F(FirstInstanceTest, ALinkOrADetourIsImportedAndRemovedAsTheSystemNamesIt)
{
    listen();
    const QDir folder(files.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("data")) && folder.mkpath(QStringLiteral("real/deep"))
                && folder.mkpath(QStringLiteral("x")));
    const QString master = inputCopy(QStringLiteral("data/master.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("data/master.dat"), folder.filePath(QStringLiteral("link.dat"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../real/deep"), folder.filePath(QStringLiteral("x/sub"))));
    const QString real = inputCopy(QStringLiteral("real/f.dat"));
    const QString lexical = folder.filePath(QStringLiteral("x/f.dat"));
    writeOneNodeInput(lexical);

    const ProgramRun throughLink = runProgram(importAndRemove(QStringLiteral("link.dat")), files.path());
    EXPECT_EQ(throughLink.exitCode, 0) << throughLink.errors.constData();
    EXPECT_TRUE(received(1));
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_FALSE(QFileInfo(folder.filePath(QStringLiteral("link.dat"))).isSymLink()) << "the link is removed";
    EXPECT_TRUE(QFile::exists(master)) << "the file it leads to stays";

    const ProgramRun detour = runProgram(importAndRemove(QStringLiteral("x/sub/../f.dat")), files.path());
    EXPECT_EQ(detour.exitCode, 0) << detour.errors.constData();
    EXPECT_TRUE(received(2));
    EXPECT_EQ(nodeCount(), 14) << "real/f.dat's seven nodes";
    EXPECT_FALSE(QFile::exists(real));
    EXPECT_TRUE(QFile::exists(lexical));
    EXPECT_TRUE(boxes.messages.empty());
}

// Started as "Halvo -i NAME -rf < F.dat" while the running instance's own
// standard input is another file: a name that leads into the sender's own
// files (/dev/stdin, /dev/fd/0, a link or a chain of links to them) is
// handed over as the file it reaches, F.dat, which is imported and kept, as
// is the link; never as a name that the running instance reads as its own
// input.
TEST_F(FirstInstanceTest, ANameThatLeadsIntoTheSendersOwnFilesIsHandedOverAsTheFileItReaches)
{
    listen();
    const QString own = inputCopy(QStringLiteral("G.dat"));
    const halvo::test::StandardInputFrom ownInput(own);
    ASSERT_TRUE(ownInput.replaced());
    const QDir folder(files.path());
    const QString input = folder.filePath(QStringLiteral("F.dat"));
    writeOneNodeInput(input);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), folder.filePath(QStringLiteral("in.dat"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("in.dat"), folder.filePath(QStringLiteral("chain.dat"))));
    const test::UniqueDescriptor secondInput(::open(QFile::encodeName(input).constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(secondInput.isValid());

    // "/dev/stdin" itself without -rf: code that removed it would remove the
    // system's own link when the tests run as root.
    int sent = 0;
    for (const auto& [name, remove] : {std::pair{"/dev/stdin", false}, {"/dev/fd/0", true}, {"/proc/self/fd/0", true},
                                       {"in.dat", true}, {"chain.dat", true}}) {
        SCOPED_TRACE(name);
        QStringList arguments{QStringLiteral("-i"), QString::fromUtf8(name)};
        if (remove)
            arguments.push_back(QStringLiteral("-rf"));
        const ProgramRun second = runProgram(arguments, files.path(), secondInput.get());
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_TRUE(second.errors.isEmpty()) << second.errors.constData();
        EXPECT_TRUE(received(++sent));
        EXPECT_EQ(nodeCount(), sent) << "F.dat's one node each time";
        EXPECT_TRUE(QFile::exists(input));
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("in.dat"))).isSymLink());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("chain.dat"))).isSymLink());
    EXPECT_TRUE(boxes.messages.empty());
}

// The same names, when the file they reach has no name left (deleted while
// open), have nothing the running instance could open: nothing is sent.
TEST_F(FirstInstanceTest, ANameThatLeadsIntoTheSendersOwnFilesToADeletedFileIsNotSent)
{
    listen();
    const QString own = inputCopy(QStringLiteral("G.dat"));
    const halvo::test::StandardInputFrom ownInput(own);
    ASSERT_TRUE(ownInput.replaced());
    const QString input = inputCopy(QStringLiteral("deleted.dat"));
    const test::UniqueDescriptor secondInput(::open(QFile::encodeName(input).constData(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(secondInput.isValid());
    ASSERT_TRUE(QFile::remove(input));
    // A file whose name is what the deleted file's descriptor now shows.
    ASSERT_TRUE(QFile::copy(own, input + QStringLiteral(" (deleted)")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), files.path() + QStringLiteral("/in.dat")));

    for (const char* name : {"/dev/stdin", "/dev/fd/0", "in.dat"}) {
        SCOPED_TRACE(name);
        const ProgramRun second =
            runProgram({QStringLiteral("-i"), QString::fromUtf8(name)}, files.path(), secondInput.get());
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_EQ(second.errors, QByteArray("Halvo: the import file is not a regular file that the running instance "
                                            "can open; nothing was sent.\n"));
    }
    EXPECT_EQ(blocks, 0);
    EXPECT_FALSE(document.data());
    EXPECT_TRUE(QFile::exists(input + QStringLiteral(" (deleted)")));
}

// A name whose bytes are not valid in the system's encoding cannot be read
// back: the second start says so and sends nothing.
TEST_F(FirstInstanceTest, AnImportNameNotValidInTheSystemsEncodingIsNotSent)
{
    listen();
    const QByteArray name = QFile::encodeName(files.path()) + "/bad\xFF.dat";
    const halvo::test::RawNamedFile file(name);
    ASSERT_TRUE(file.created());
    const ProgramRun second = runProgramWithBytes({"-i", name, "-rf"}, files.path());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.errors, QByteArray("Halvo: the name of the import file cannot be read: it is not valid in the "
                                        "system's encoding; nothing was sent.\n"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(blocks, 0);
}

// Peers that send a record, read its acknowledgement and never answer keep
// a sender out no longer than the idle bound: it hands its import over.
TEST_F(FirstInstanceTest, PeersThatNeverAnswerTheirAcknowledgementKeepNoSenderOut)
{
    listen();
    const QByteArray record = core::CopyDataParameters::fromRequest({QStringLiteral("/never/answered.dat"), false}).toBytes();
    std::vector<std::unique_ptr<RawPeer>> silent;
    for (std::size_t i = 0; i < ui::SingleInstance::kMaxQueuedRecords; ++i) {
        silent.push_back(std::make_unique<RawPeer>(first.serverName()));
        ASSERT_TRUE(awaitConnected(*silent.back(), 30000) && silent.back()->write(record));
    }
    for (const auto& peer : silent)
        ASSERT_EQ(awaitByte(*peer, 30000), ui::handover::kAcknowledgement);

    QElapsedTimer sinceAcknowledged;
    sinceAcknowledged.start();

    expectHandedOverWithinTheIdleBound(QStringLiteral("b.dat"), 1, sinceAcknowledged);
    EXPECT_EQ(nodeCount(), 7);
}

// However many such peers another process has, coming back each time they
// are dropped, and more than fill the queue's room and the wait for it: a
// sender is handed over once the peers that hold the room have had the idle
// bound, before their own step would have timed out.
TEST_F(FirstInstanceTest, AnyNumberOfPeersThatNeverAnswerKeepASenderOutNoLongerThanTheIdleBound)
{
    listen();
    const QByteArray record = core::CopyDataParameters::fromRequest({QStringLiteral("/never/answered.dat"), false}).toBytes();
    constexpr std::size_t kRoom = ui::SingleInstance::kMaxQueuedRecords;
    int sent = 0;
    for (const std::size_t peers : {2 * kRoom + 1, std::size_t{300}}) {
        SCOPED_TRACE(peers);
        const SilentPeers silent(first.serverName(), record, peers);
        ASSERT_TRUE(silent.isRunning());
        // Records wait for room only once peers that have not answered hold all of it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.recordsWaiting() == kRoom; }, 30000));
        QElapsedTimer sinceHeld;
        sinceHeld.start();

        expectHandedOverWithinTheIdleBound(QStringLiteral("b%1.dat").arg(peers), ++sent, sinceHeld);
    }
    EXPECT_EQ(nodeCount(), 7 * sent);
}

// Peers in as many processes as there are peers, each of which sends one
// record, reads the first byte and never answers, claim no more room than a
// genuine sender: more of them than the queue's room and the wait for it
// hold, and a sender after them is not refused but handed over once the
// peers that hold the room have had the idle bound.
TEST_F(FirstInstanceTest, SilentPeersInAsManyProcessesRefuseNoSender)
{
    listen();
    const QByteArray nothing = core::CopyDataParameters::fromRequest({}).toBytes();
    constexpr std::size_t kRoom = ui::SingleInstance::kMaxQueuedRecords;
    const PeersInProcessesOfTheirOwn silent(first.serverName(), nothing, 2 * kRoom + 12);
    ASSERT_EQ(silent.running(), 2 * kRoom + 12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.recordsWaiting() == kRoom; }, 60000));
    QElapsedTimer sinceHeld;
    sinceHeld.start();

    expectHandedOverWithinTheIdleBound(QStringLiteral("b.dat"), 1, sinceHeld);
    EXPECT_EQ(nodeCount(), 7);
}

TEST_F(FirstInstanceTest, ImportWithoutRemoveKeepsTheFile)
{
    listen();
    const QString input = inputCopy(QStringLiteral("kept.dat"));
    EXPECT_EQ(runProgram({QStringLiteral("--import"), input}).exitCode, 0);
    EXPECT_TRUE(received(1));
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_TRUE(QFile::exists(input));
}

TEST_F(FirstInstanceTest, AProjectNameAloneSendsKindZeroWhichChangesNothing)
{
    listen();
    EXPECT_EQ(runProgram({files.path() + QStringLiteral("/other.halvoprj")}).exitCode, 0);
    EXPECT_TRUE(received(1));
    EXPECT_FALSE(document.data());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.needOpeningFileName().isEmpty());
}

TEST_F(FirstInstanceTest, RefusedBlocksChangeNothing)
{
    const QString input = inputCopy(QStringLiteral("a.dat"));
    core::CopyDataParameters record = core::CopyDataParameters::fromRequest({input, true});
    const QByteArray good = record.toBytes();
    QByteArray unterminated = good;
    for (qsizetype i = 8; i < unterminated.size(); i += 2)
        unterminated[i] = 'x';
    record.ObjectType = core::CopyDataParameters::Nothing;

    for (const QByteArray& block : {good.left(1000), good + "x", record.toBytes(), unterminated})
        frame.OnCopyData(block);
    EXPECT_FALSE(document.data());
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(QFile::exists(input));

    frame.OnCopyData(good);
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_FALSE(QFile::exists(input));
}

// Started while the first instance is still starting: it waits for it to listen.
TEST_F(FirstInstanceTest, AFirstInstanceThatListensLateStillGetsTheRequest)
{
    const QString input = inputCopy(QStringLiteral("late.dat"));
    QTimer::singleShot(kSlowFirstStartMs, &first, [this] { listen(); });
    const ProgramRun second = runProgram(importAndRemove(input));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.errors.isEmpty()) << second.errors.constData();
    EXPECT_TRUE(received(1));
    EXPECT_EQ(nodeCount(), 7);
    EXPECT_FALSE(QFile::exists(input));
}

TEST_F(FirstInstanceTest, NeverListeningNothingIsSentAndTheSecondStartFails)
{
    const QString input = inputCopy(QStringLiteral("a.dat"));
    QElapsedTimer waited;
    waited.start();
    const ProgramRun second = runProgram(importAndRemove(input));
    EXPECT_GE(waited.elapsed(), kPromisedWaitMs);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.errors, QByteArray("Halvo: the running instance does not take requests; nothing was sent.\n"));
    EXPECT_TRUE(QFile::exists(input));
    EXPECT_FALSE(document.data());
}

TEST_F(FirstInstanceTest, APathTooLongForTheRecordIsNotSent)
{
    listen();
    const QString longPath = files.path() + u'/' + QString(16384, u'a');
    const ProgramRun second = runProgram({QStringLiteral("-i"), longPath});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.errors.count('\n'), 1) << second.errors.constData();
    EXPECT_EQ(blocks, 0);
}

TEST(CrashedInstance, ItsLockIsTakenOver)
{
    MessageBoxRecorder boxes;
    ui::SingleInstance probe(homeFolder("runtime"));
    QProcess crashed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    crashed.setProcessEnvironment(environment);
    crashed.start(QStringLiteral(HALVO_PROGRAM), QStringList());
    ASSERT_TRUE(crashed.waitForStarted());
    QLockFile lock(probe.lockFilePath());
    qint64 pid = 0;
    QString host;
    QString application;
    ASSERT_TRUE(QTest::qWaitFor([&] { return lock.getLockInfo(&pid, &host, &application); }, 20000));
    EXPECT_EQ(pid, crashed.processId());
    // Killed once it takes requests: its start-up is over, so no child started
    // on the way (the file association tools) can still hold the lock open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(probe.serverName()); }, 20000));
    EXPECT_EQ(probe.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished());
    ASSERT_TRUE(QFile::exists(probe.lockFilePath()));  // left behind

    ui::SingleInstance next(homeFolder("runtime"));
    EXPECT_EQ(next.tryLock(), ui::SingleInstance::LockResult::First);
    EXPECT_TRUE(next.listen([](const QByteArray&) {}));  // the old socket file does not stand in the way
}

// The first instance ends while a second start waits for it to listen: the
// second takes the lock and starts as the first, with its own import.
TEST(EndedInstance, ASecondStartThatWaitedTakesItsPlace)
{
    QTemporaryDir files;
    const QString input = files.path() + QStringLiteral("/a.dat");
    ASSERT_TRUE(QFile::copy(kGoldenInput, input));
    auto ending = std::make_unique<ui::SingleInstance>(homeFolder("runtime"));
    ASSERT_EQ(ending->tryLock(), ui::SingleInstance::LockResult::First);
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, [&ending] { ending.reset(); });
    end.start(1500);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(HALVO_PROGRAM), importAndRemove(input));
    ASSERT_TRUE(second.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(input); }, 20000)) << "imported by itself";
    EXPECT_EQ(second.state(), QProcess::Running);
    ui::SingleInstance probe(homeFolder("runtime"));
    EXPECT_EQ(probe.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);
    second.kill();
    second.waitForFinished();
}

TEST(CrashedInstance, AnUnreadableLockIsTakenOverOnlyWhenOld)
{
    ui::SingleInstance instance(homeFolder("runtime"));
    QFile empty(instance.lockFilePath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(instance.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);  // maybe still being written

    ASSERT_TRUE(empty.open(QIODevice::ReadWrite));
    ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    empty.close();
    EXPECT_EQ(instance.tryLock(), ui::SingleInstance::LockResult::First);
}

}  // namespace
}  // namespace halvo::start_test
