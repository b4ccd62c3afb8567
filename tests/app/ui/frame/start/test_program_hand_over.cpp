// Hand-overs between real programs, each test in a home of its own: two
// programs started at the same moment with an import each, a runtime folder
// whose path is longer than a socket address may be, a running program that
// is paused or killed while a second start waits for its answer, and one
// whose socket another process fills with idle connections.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/ui/frame/single_instance.h"
#include "tests/app/private_home.h"
#include "tests/app/ui/frame/start/peer_sockets.h"

namespace halvo::start_test {
namespace {

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
constexpr int kStartTimeoutMs = 30000;
// A hand-over behind a flood of idle connections takes at most this long.
constexpr qint64 kIdleFloodHandOverMs = 12000;

// A home of its own for the programs a test starts; those still running at
// the end are killed, and the home is removed.
class ProgramHome {
public:
    explicit ProgramHome(const QString& runtime = QStringLiteral("runtime"))
        : m_runtime(runtime), m_environment(test::privateHomeEnvironment(m_root.path(), runtime))
    {
    }
    ~ProgramHome()
    {
        for (const std::unique_ptr<QProcess>& program : m_programs) {
            program->kill();
            program->waitForFinished();
        }
    }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    QString runtimeFolder() const { return m_root.path() + u'/' + m_runtime; }

    // A copy of the seven-node input file in the home.
    QString inputCopy(const QString& name) const
    {
        const QString path = m_root.path() + u'/' + name;
        EXPECT_TRUE(QFile::copy(kGoldenInput, path));
        return path;
    }

    // Starts the program; `inChild` runs in the new process before the program does.
    QProcess& start(const QStringList& arguments, const std::function<void()>& inChild = {})
    {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(m_environment);
        if (inChild)
            program->setChildProcessModifier(inChild);
        program->start(QStringLiteral(HALVO_PROGRAM), arguments);
        EXPECT_TRUE(program->waitForStarted());
        m_programs.push_back(std::move(program));
        return *m_programs.back();
    }

private:
    QTemporaryDir m_root;
    QString m_runtime;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

bool hasEnded(const QProcess& program) { return program.state() == QProcess::NotRunning; }

std::string errorsOf(QProcess& program) { return program.readAllStandardError().toStdString(); }

// The program's own lines on its error output (the platform's notes aside).
std::string ownLinesOf(QProcess& program)
{
    std::string lines;
    for (const QByteArray& line : program.readAllStandardError().split('\n'))
        if (line.startsWith("Halvo:"))
            lines += line.toStdString() + '\n';
    return lines;
}

bool waitUntilGone(const QString& path) { return QTest::qWaitFor([&] { return !QFile::exists(path); }, kStartTimeoutMs); }

QStringList importAndRemove(const QString& path) { return {QStringLiteral("-i"), path, QStringLiteral("-rf")}; }

// A second start that imports `path` into the running `first`: it ends at
// once and quietly, the file is imported and removed, and `first` goes on.
void expectHandedOver(ProgramHome& home, QProcess& first, const QString& path)
{
    QProcess& second = home.start(importAndRemove(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasEnded(second); }, kStartTimeoutMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(errorsOf(second), "");
    EXPECT_TRUE(waitUntilGone(path));
    EXPECT_FALSE(hasEnded(first));
    EXPECT_EQ(ownLinesOf(first), "");
}

// A user opening two input files at once: whichever program takes the lock
// becomes the running one, the other waits for it to listen and hands its
// import over; both files are imported (and so deleted).
TEST(ProgramHandOver, TwoProgramsStartedAtOnceBothImport)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        ProgramHome home;
        const QString a = home.inputCopy(QStringLiteral("a.dat"));
        const QString b = home.inputCopy(QStringLiteral("b.dat"));
        QProcess& one = home.start(importAndRemove(a));
        QProcess& other = home.start(importAndRemove(b));
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasEnded(one) || hasEnded(other); }, kStartTimeoutMs));
        QProcess& sender = hasEnded(one) ? one : other;
        const QProcess& running = hasEnded(one) ? other : one;
        EXPECT_EQ(sender.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(sender.exitCode(), 0);
        EXPECT_EQ(errorsOf(sender), "");
        EXPECT_TRUE(waitUntilGone(a));
        EXPECT_TRUE(waitUntilGone(b));
        EXPECT_FALSE(hasEnded(running));
    }
}

// The socket's name must fit a socket address whatever the runtime folder.
TEST(ProgramHandOver, ARuntimeFolderLongerThanASocketAddressStillHandsOver)
{
    ProgramHome home(QStringLiteral("runtime-") + QString(120, u'r'));
    ASSERT_GT(QFile::encodeName(home.runtimeFolder()).size(), static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)));
    const QString a = home.inputCopy(QStringLiteral("a.dat"));
    const QString b = home.inputCopy(QStringLiteral("b.dat"));
    QProcess& first = home.start(importAndRemove(a));
    ASSERT_TRUE(waitUntilGone(a)) << "the first program listens before its own import";

    expectHandedOver(home, first, b);
}

// A first program that has made its own import (so it listens), then paused.
void startPausedFirst(ProgramHome& home, QProcess*& first)
{
    const QString a = home.inputCopy(QStringLiteral("a.dat"));
    first = &home.start(importAndRemove(a));
    ASSERT_TRUE(waitUntilGone(a)) << "the first program listens before its own import";
    ASSERT_EQ(::kill(static_cast<pid_t>(first->processId()), SIGSTOP), 0);
}

// A running program that is paused while a second start waits for its
// answer: the second gives up and says so, keeps its file, and the record it
// sent changes nothing once the first goes on.
TEST(ProgramHandOver, ARecordWhoseSenderGaveUpOnAPausedProgramChangesNothing)
{
    ProgramHome home;
    QProcess* paused = nullptr;
    ASSERT_NO_FATAL_FAILURE(startPausedFirst(home, paused));
    QProcess& first = *paused;
    const QString b = home.inputCopy(QStringLiteral("b.dat"));
    const QString c = home.inputCopy(QStringLiteral("c.dat"));
    QProcess& second = home.start(importAndRemove(b));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return hasEnded(second); }, ui::SingleInstance::kSendTimeoutMs + kStartTimeoutMs));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(ownLinesOf(second), "Halvo: the running instance did not confirm the request.\n");
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGCONT), 0);

    // The first takes the requests in the order they came: by the time c is
    // imported, b's record has been read.
    expectHandedOver(home, first, c);
    EXPECT_TRUE(QFile::exists(b)) << "imported and deleted after its sender said it was not";
}

// A running program killed while a second start is connected to it and waits
// for its answer (as when it is busy loading a large project): the second
// takes the lock and starts as the first, with its own import.
TEST(ProgramHandOver, ASecondStartConnectedToAKilledProgramTakesItsPlace)
{
    ProgramHome home;
    QProcess* paused = nullptr;
    ASSERT_NO_FATAL_FAILURE(startPausedFirst(home, paused));
    QProcess& first = *paused;
    const QString b = home.inputCopy(QStringLiteral("b.dat"));
    QProcess& second = home.start(importAndRemove(b));
    ASSERT_TRUE(QTest::qWaitFor([&] { return connectedSocketOf(second.processId()) >= 0; }, kStartTimeoutMs))
        << "the second start did not reach the first";
    first.kill();
    ASSERT_TRUE(first.waitForFinished());

    EXPECT_TRUE(waitUntilGone(b)) << "the second start imports its file itself";
    EXPECT_FALSE(hasEnded(second)) << errorsOf(second);
    ui::SingleInstance probe(home.runtimeFolder());
    EXPECT_EQ(probe.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);
}

// A running program that dies once it has acknowledged a second start's
// record, before it has read the second start's answer: killed while the
// answer is still to be written (the write fails), or once the answer waits
// unread in its socket (the write succeeded). Either way nothing was handed
// over: the second start takes its place with its own import.
TEST(ProgramHandOver, ASecondStartWhoseFirstDiesAfterItsAcknowledgementTakesItsPlace)
{
    for (const bool answerWritten : {false, true}) {
        SCOPED_TRACE(answerWritten ? "killed with the answer unread" : "killed before the answer");
        ProgramHome home;
        QProcess* paused = nullptr;
        ASSERT_NO_FATAL_FAILURE(startPausedFirst(home, paused));
        QProcess& first = *paused;
        const auto firstPid = static_cast<pid_t>(first.processId());
        const QString b = home.inputCopy(QStringLiteral("b.dat"));
        QProcess& second = home.start(importAndRemove(b));
        const auto secondPid = static_cast<pid_t>(second.processId());
        const int descriptor = awaitConnectedSocketOf(secondPid, kStartTimeoutMs);
        ASSERT_GE(descriptor, 0) << "the second start did not reach the first";
        {
            const DescriptorCopy connection(secondPid, descriptor);
            ASSERT_TRUE(connection.isValid());
            // The record written (what waits counts the socket's own
            // bookkeeping too), the second start is held before it reads the answer.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return connection.unreadOut() >= core::CopyDataParameters::size(); }, kStartTimeoutMs));
            ASSERT_EQ(::kill(secondPid, SIGSTOP), 0);
            ASSERT_EQ(::kill(firstPid, SIGCONT), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return connection.unreadIn() >= 1; }, kStartTimeoutMs))
                << "no acknowledgement";
            // Stopped at the end of its receive, with the acknowledgement written.
            ASSERT_EQ(::kill(firstPid, SIGSTOP), 0);
            if (answerWritten) {
                ASSERT_EQ(::kill(secondPid, SIGCONT), 0);
                ASSERT_TRUE(QTest::qWaitFor([&] { return hasEnded(second) || connection.unreadOut() >= 1; },
                                            kStartTimeoutMs));
            }
        }
        first.kill();
        ASSERT_TRUE(first.waitForFinished());
        ASSERT_EQ(::kill(secondPid, SIGCONT), 0);

        EXPECT_TRUE(waitUntilGone(b)) << "the second start imports its file itself";
        EXPECT_FALSE(hasEnded(second)) << errorsOf(second);
        ui::SingleInstance probe(home.runtimeFolder());
        EXPECT_EQ(probe.tryLock(), ui::SingleInstance::LockResult::AnotherRuns);
    }
}

// Connections to a local socket that never send a byte; closed with this object.
class IdleConnections {
public:
    // Opens up to `count` connections, one after another; stops at the first
    // that cannot be made (each waits at most 10 s for room in the server's queue).
    IdleConnections(const QString& serverName, int count)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(serverName);
        if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
            return;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (socket < 0)
                return;
            const timeval wait{10, 0};
            ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(socket);
                return;
            }
            m_sockets.push_back(socket);
        }
    }
    ~IdleConnections()
    {
        for (int socket : m_sockets)
            ::close(socket);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    int count() const { return static_cast<int>(m_sockets.size()); }

private:
    std::vector<int> m_sockets;
};

int openDescriptors(qint64 pid)
{
    return static_cast<int>(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

// Raises this process's descriptor limit to at least `needed`, as far as the hard limit allows.
bool allowDescriptors(rlim_t needed)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= needed)
        return true;
    limit.rlim_cur = std::min(limit.rlim_max, needed);
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= needed;
}

// The running program gets 1,024 descriptors (Debian's usual soft limit, set
// here as soft and hard limit so that the result does not hang on the
// machine's own), and another process opens more idle connections to its
// socket than that: the program keeps only a few of them open (one that has
// sent nothing makes room for those waiting), and a later start still hands
// its import over.
TEST(ProgramHandOver, IdleConnectionsDoNotCloseTheHandOver)
{
    constexpr rlim_t kProgramDescriptors = 1024;
    constexpr int kIdleConnections = 1100;
    ASSERT_TRUE(allowDescriptors(kIdleConnections + 512)) << "this test needs more descriptors than the hard limit";

    ProgramHome home;
    const QString a = home.inputCopy(QStringLiteral("a.dat"));
    const QString b = home.inputCopy(QStringLiteral("b.dat"));
    QProcess& first = home.start(importAndRemove(a), [] {
        const rlimit limit{kProgramDescriptors, kProgramDescriptors};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    });
    ASSERT_TRUE(waitUntilGone(a)) << "the first program listens before its own import";

    const ui::SingleInstance probe(home.runtimeFolder());
    const IdleConnections idle(probe.serverName(), kIdleConnections);
    EXPECT_EQ(idle.count(), kIdleConnections);
    EXPECT_LT(openDescriptors(first.processId()), 256) << "the program keeps a few of the connections";

    QElapsedTimer handOver;
    handOver.start();
    expectHandedOver(home, first, b);
    EXPECT_LT(handOver.elapsed(), kIdleFloodHandOverMs) << "idle connections hold the program up";
}

}  // namespace
}  // namespace halvo::start_test
