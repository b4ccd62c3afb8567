// The real program as the first instance, started as "Halvo < G.dat", gets
// an import record whose name leads into its own files (in.dat, a link to
// /dev/stdin): sent raw by a sender that checks nothing, or checked by a
// genuine second start and replaced by such a link before the first
// instance opens it. The first instance refuses it with a message box and
// reads and deletes nothing. While the box is open it handles no record, so
// the records after it fill its queue until one is refused: that is how
// this process sees the box.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/single_instance.h"
#include "tests/app/private_home.h"
#include "tests/app/ui/frame/start/peer_sockets.h"
#include "tests/app/ui/frame/start/raw_peer.h"

namespace halvo::start_test {
namespace {

using core::CopyDataParameters;

const QString kGoldenInput = QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat");
constexpr int kWaitMs = 30000;

bool hasEnded(const QProcess& program) { return program.state() == QProcess::NotRunning; }

// Hands one record over as a sender does; the first instance's last answer
// (kQueued or kRefusal), or RawPeer::kEnded / kNothingYet.
int handOver(const QString& serverName, const QByteArray& record)
{
    RawPeer peer(serverName);
    if (!awaitConnected(peer, kWaitMs) || !peer.write(record))
        return RawPeer::kEnded;
    const int answer = awaitByte(peer, kWaitMs);
    if (answer != ui::handover::kAcknowledgement || !peer.write(ui::handover::kHandedOver))
        return answer;
    return awaitByte(peer, kWaitMs);
}

CopyDataParameters importAndDelete(const QString& path)
{
    CopyDataParameters record;
    record.ObjectType = CopyDataParameters::ImportAndDelete;
    record.path = path;
    record.length = static_cast<std::int32_t>(path.size() + 2);
    return record;
}

// A home with G.dat, the first instance started there on it as its standard
// input, and the programs it starts, killed at the end.
class ReceivedNames : public ::testing::Test {
protected:
    ReceivedNames()
        : environment(test::privateHomeEnvironment(root.path())), probe(root.path() + QStringLiteral("/runtime"))
    {
    }
    ~ReceivedNames() override
    {
        for (const std::unique_ptr<QProcess>& program : programs) {
            // A program that has ended has no id: kill(0, ...) would reach
            // every process of the test's group, the test runner's others too.
            if (const auto pid = static_cast<pid_t>(program->processId()); pid > 0)
                ::kill(pid, SIGCONT);
            program->kill();
            program->waitForFinished();
        }
    }

    QString path(const char* name) const { return root.path() + u'/' + QLatin1String(name); }

    QProcess& start(const QStringList& arguments, const QString& standardInput = QString())
    {
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(root.path());
        if (!standardInput.isEmpty())
            program->setStandardInputFile(standardInput);
        program->start(QStringLiteral(HALVO_PROGRAM), arguments);
        EXPECT_TRUE(program->waitForStarted());
        programs.push_back(std::move(program));
        return *programs.back();
    }

    // The first instance, listening.
    void startFirst()
    {
        ASSERT_TRUE(QFile::copy(kGoldenInput, path("G.dat")));
        first = &start({}, path("G.dat"));
        const QByteArray nothing = CopyDataParameters{}.toBytes();
        ASSERT_TRUE(QTest::qWaitFor([&] { return handOver(probe.serverName(), nothing) == ui::handover::kQueued; },
                                    kWaitMs))
            << "the first instance does not listen";
    }

    // Whether a modal window keeps the first instance from handling records:
    // records of kind 0 then fill its queue and one more is refused.
    bool handlesNoRecords() const
    {
        const QByteArray nothing = CopyDataParameters{}.toBytes();
        for (std::size_t i = 0; i <= ui::SingleInstance::kMaxQueuedRecords + 1; ++i) {
            if (handOver(probe.serverName(), nothing) == ui::handover::kRefusal)
                return true;
        }
        return false;
    }

    QTemporaryDir root;
    QProcessEnvironment environment;
    ui::SingleInstance probe;
    std::vector<std::unique_ptr<QProcess>> programs;
    QProcess* first = nullptr;
};

TEST_F(ReceivedNames, ARawRecordNamingALinkToStandardInputIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), path("in.dat")));

    EXPECT_EQ(handOver(probe.serverName(), importAndDelete(path("in.dat")).toBytes()), ui::handover::kQueued);
    EXPECT_TRUE(handlesNoRecords()) << "no message box came up";
    EXPECT_TRUE(QFileInfo(path("in.dat")).isSymLink()) << "the name was deleted";
    EXPECT_TRUE(QFile::exists(path("G.dat")));
    EXPECT_FALSE(hasEnded(*first));
}

TEST_F(ReceivedNames, ANameReplacedByALinkAfterTheSenderCheckedItIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    const auto firstPid = static_cast<pid_t>(first->processId());
    ASSERT_TRUE(QFile::copy(kGoldenInput, path("in.dat")));
    ASSERT_EQ(::kill(firstPid, SIGSTOP), 0);
    QProcess& second = start({QStringLiteral("-i"), QStringLiteral("in.dat"), QStringLiteral("-rf")});
    const auto secondPid = static_cast<pid_t>(second.processId());
    const int descriptor = awaitConnectedSocketOf(secondPid, kWaitMs);
    ASSERT_GE(descriptor, 0) << "the second start did not reach the first";
    {
        // Its record written, the second start has checked the name.
        const DescriptorCopy connection(secondPid, descriptor);
        ASSERT_TRUE(connection.isValid());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return connection.unreadOut() >= CopyDataParameters::size(); }, kWaitMs));
    }
    ASSERT_TRUE(QFile::remove(path("in.dat")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdin"), path("in.dat")));
    ASSERT_EQ(::kill(firstPid, SIGCONT), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return hasEnded(second); }, kWaitMs));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
    EXPECT_TRUE(handlesNoRecords()) << "no message box came up";
    EXPECT_TRUE(QFileInfo(path("in.dat")).isSymLink()) << "the name was deleted";
    EXPECT_TRUE(QFile::exists(path("G.dat")));
    EXPECT_FALSE(hasEnded(*first));
}

}  // namespace
}  // namespace halvo::start_test
