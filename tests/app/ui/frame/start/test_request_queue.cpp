// Requests of other instances on the single-instance socket: a well-formed
// record is acknowledged at once and, once its sender answered, handled
// later, one at a time; a record the first instance refuses is answered as
// refused, and so is one when the queue is full of records taken. Room that
// senders which have not answered hold refuses no one: records wait for it in
// the order they came, no more than the queue holds, and the sender that holds
// it is dropped once it has had the idle bound. Peers that send nothing keep no
// sender waiting. An answer that comes too late fails on the sender's side. A
// flood of thousands of requests from another process leaves the real program
// up and answering. A server closed on an error listens again.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "app/core/copy_data_parameters.h"
#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/single_instance.h"
#include "tests/app/ui/frame/start/raw_peer.h"
#include "tests/app/ui/frame/start/start_test_support.h"

namespace halvo::start_test {
namespace {

using ui::handover::kAcknowledgement;
using ui::handover::kHandedOver;
using ui::handover::kQueued;
using ui::handover::kRefusal;

QByteArray importRecord(const QString& path)
{
    return core::CopyDataParameters::fromRequest({path, false}).toBytes();
}

struct Answers {
    int acknowledged = 0;  // and queued: the hand-over's last step came
    int refused = 0;
    int unanswered = 0;
    // Every connection had its last answer or was closed before the deadline.
    bool settled = true;
};

// Sends every record on its own connection, `inFlight` connections at a
// time and, as the program does, answers an acknowledgement and reads the
// confirmation that the record was queued; this process keeps handling its
// events meanwhile. Each group of `inFlight` connections waits at most
// `timeoutMs` for its answers.
Answers sendAll(const QString& serverName, const std::vector<QByteArray>& records, int inFlight, int timeoutMs)
{
    Answers answers;
    for (std::size_t first = 0; first < records.size(); first += static_cast<std::size_t>(inFlight)) {
        const std::size_t end = std::min(records.size(), first + static_cast<std::size_t>(inFlight));
        std::vector<std::unique_ptr<QLocalSocket>> sockets;
        // The first instance's last byte on each connection.
        std::vector<char> replies(end - first, '\0');
        for (std::size_t i = first; i < end; ++i) {
            auto socket = std::make_unique<QLocalSocket>();
            QLocalSocket* raw = socket.get();
            const QByteArray record = records[i];
            char* reply = &replies[i - first];
            // Written as soon as it connects, as the program's sender does.
            QObject::connect(raw, &QLocalSocket::connected, raw, [raw, record] {
                raw->write(record);
                raw->flush();
            });
            QObject::connect(raw, &QLocalSocket::readyRead, raw, [raw, reply] {
                char byte = 0;
                while (raw->read(&byte, 1) == 1) {
                    if (*reply == '\0' && byte == kAcknowledgement) {
                        raw->write(&kHandedOver, 1);
                        raw->flush();
                    }
                    *reply = byte;
                }
            });
            raw->connectToServer(serverName);
            sockets.push_back(std::move(socket));
        }
        // A connection closed before its last answer stays unanswered; so
        // does what is still open at the deadline.
        const bool allSettled = QTest::qWaitFor(
            [&] {
                for (std::size_t k = 0; k < replies.size(); ++k) {
                    if (replies[k] != kQueued && replies[k] != kRefusal
                        && sockets[k]->state() != QLocalSocket::UnconnectedState)
                        return false;
                }
                return true;
            },
            timeoutMs);
        answers.settled = answers.settled && allSettled;
        for (char reply : replies) {
            if (reply == kQueued)
                ++answers.acknowledged;
            else if (reply == kRefusal)
                ++answers.refused;
            else
                ++answers.unanswered;
        }
    }
    return answers;
}

QByteArray withKind(QByteArray record, std::int32_t kind)
{
    qToLittleEndian<std::int32_t>(kind, record.data());
    return record;
}

// The record with `path` written as it stands, not made absolute.
QByteArray withPath(QByteArray record, const QString& path)
{
    std::fill(record.begin() + 8, record.end(), '\0');
    qToLittleEndian<std::int32_t>(static_cast<std::int32_t>(path.size() + 2), record.data() + 4);
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<std::uint16_t>(path[i].unicode(), record.data() + 8 + 2 * i);
    return record;
}

// Shows `modal` as a modal window and waits until it is the active one.
bool openModal(QDialog& modal)
{
    modal.setModal(true);
    modal.show();
    return QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 20000);
}

constexpr int kRoom = static_cast<int>(ui::SingleInstance::kMaxQueuedRecords);

// The first instance on this process's socket with a modal window open, so
// that the records it takes stay in its queue until the window closes;
// `handled` counts those handled since.
struct FirstInstanceBehindAModalWindow {
    FirstInstanceBehindAModalWindow() : first(homeFolder("runtime")) {}
    bool start()
    {
        return first.tryLock() == ui::SingleInstance::LockResult::First
            && first.listen([this](const QByteArray&) { ++handled; }) && openModal(modal);
    }
    // Sends `count` records, each answered and taken into the queue; false when one was not.
    bool queue(std::size_t count, const QByteArray& record)
    {
        return sendAll(first.serverName(), std::vector<QByteArray>(count, record), 16, 30000).acknowledged
            == static_cast<int>(count);
    }
    // Starts and queues `record` until `free` places are left; false when either failed.
    bool startLeavingRoomFor(int free, const QByteArray& record)
    {
        return start() && queue(static_cast<std::size_t>(kRoom - free), record);
    }
    // Closes the window and waits until all `count` records taken are handled.
    bool handleAll(int count)
    {
        modal.close();
        return QTest::qWaitFor([&] { return handled == count; }, 10000) && handled == count;
    }

    ui::SingleInstance first;
    int handled = 0;
    QDialog modal;
};

// A peer that sends `record` right after connecting, as the program's sender does.
std::unique_ptr<RawPeer> sendingPeer(const QString& serverName, const QByteArray& record)
{
    auto peer = std::make_unique<RawPeer>(serverName);
    EXPECT_TRUE(awaitConnected(*peer, 30000) && peer->write(record));
    return peer;
}

TEST(RequestQueue, OnlyWellFormedRecordsAreAcknowledged)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    std::vector<QByteArray> handled;
    ASSERT_TRUE(first.listen([&](const QByteArray& block) { handled.push_back(block); }));

    const QByteArray good = importRecord(QStringLiteral("/data/a.dat"));
    QByteArray unterminated = good;
    for (qsizetype i = 8; i < unterminated.size(); i += 2)
        unterminated[i] = 'x';
    const QByteArray nothing = core::CopyDataParameters::fromRequest({}).toBytes();
    const struct {
        const char* name;
        QByteArray block;
        ui::SingleInstance::SendResult result;
    } cases[] = {
        {"import", good, ui::SingleInstance::SendResult::Acknowledged},
        {"kind 0", nothing, ui::SingleInstance::SendResult::Acknowledged},
        {"one byte short", good.left(good.size() - 1), ui::SingleInstance::SendResult::NoAcknowledgement},
        {"one byte long", good + "x", ui::SingleInstance::SendResult::Refused},
        {"no terminating 0", unterminated, ui::SingleInstance::SendResult::Refused},
        {"unknown kind 3", withKind(good, 3), ui::SingleInstance::SendResult::Refused},
        {"unknown kind -1", withKind(good, -1), ui::SingleInstance::SendResult::Refused},
        {"relative path", withPath(good, QStringLiteral("a.dat")), ui::SingleInstance::SendResult::Refused},
        {"relative path, kind 2", withKind(withPath(good, QStringLiteral("../a.dat")), 2),
         ui::SingleInstance::SendResult::Refused},
        {"empty path, kind 1", withPath(good, QString()), ui::SingleInstance::SendResult::Refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Answers answers = sendAll(first.serverName(), {c.block}, 1, 5000);
        // A record one byte short is still being waited for at the deadline.
        EXPECT_EQ(answers.settled, c.result != ui::SingleInstance::SendResult::NoAcknowledgement);
        const ui::SingleInstance::SendResult result = answers.acknowledged ? ui::SingleInstance::SendResult::Acknowledged
            : answers.refused ? ui::SingleInstance::SendResult::Refused
                              : ui::SingleInstance::SendResult::NoAcknowledgement;
        EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled.size() == 2; }, 5000));
    EXPECT_EQ(handled, (std::vector<QByteArray>{good, nothing}));
}

TEST(RequestQueue, RecordsAreHandledOneAtATimeAfterTheSocketHandlerReturned)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    int depth = 0;
    int deepest = 0;
    std::vector<QString> order;
    ASSERT_TRUE(first.listen([&](const QByteArray& block) {
        ++depth;
        deepest = std::max(deepest, depth);
        order.push_back(core::CopyDataParameters::parse(block)->path);
        // Acts out a message box: a nested event loop in which more records arrive.
        QEventLoop box;
        QTimer::singleShot(5, &box, &QEventLoop::quit);
        box.exec();
        --depth;
    }));

    std::vector<QByteArray> records;
    std::vector<QString> paths;
    for (int i = 0; i < 40; ++i) {
        paths.push_back(QStringLiteral("/missing/%1.dat").arg(i));
        records.push_back(importRecord(paths.back()));
    }
    const Answers answers = sendAll(first.serverName(), records, 40, 30000);
    EXPECT_TRUE(answers.settled);
    EXPECT_EQ(answers.acknowledged, 40) << "acknowledged on arrival, before any is handled";
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == paths.size(); }, 10000));
    EXPECT_EQ(deepest, 1) << "a record was handled inside the handling of another";
    EXPECT_EQ(order, paths);
}

TEST(RequestQueue, RecordsWaitWhileAModalWindowIsOpenAndAFullQueueRefuses)
{
    MessageBoxRecorder boxes;
    FirstInstanceBehindAModalWindow instance;
    ASSERT_TRUE(instance.start());
    EXPECT_TRUE(instance.queue(ui::SingleInstance::kMaxQueuedRecords, importRecord(QStringLiteral("/m.dat"))));

    // The real program as the second instance is told so, and says so.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(HALVO_PROGRAM),
                 {QStringLiteral("-i"), QStringLiteral(HALVO_SOURCE_DIR "/tests/calc/run/data/golden/golden.dat")});
    ASSERT_TRUE(second.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(second.readAllStandardError(), QByteArray("Halvo: the running instance refused the request.\n"));
    EXPECT_EQ(instance.handled, 0) << "nothing is handled while a modal window is open";
    EXPECT_TRUE(instance.handleAll(kRoom));
}

// A record whose sender has not answered yet holds its place in the queue:
// with 63 records queued (a modal window open) and one acknowledged, a later
// record waits, and is refused once that sender's answer has filled the queue.
TEST(RequestQueue, RecordsWaitingForTheirSendersAnswerCountAgainstTheQueue)
{
    FirstInstanceBehindAModalWindow instance;
    const QByteArray record = importRecord(QStringLiteral("/q.dat"));
    ASSERT_TRUE(instance.startLeavingRoomFor(1, record));
    const QString serverName = instance.first.serverName();

    const RawPeer answering(serverName);
    ASSERT_TRUE(answering.isConnected() && answering.write(record));
    ASSERT_EQ(awaitByte(answering, 30000), kAcknowledgement);
    const RawPeer later(serverName);
    ASSERT_TRUE(later.isConnected() && later.write(record));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.unreadOut() == 0; }, 30000)) << "the record was not read";
    ASSERT_TRUE(answering.write(kHandedOver));
    EXPECT_EQ(awaitByte(answering, 30000), kQueued);
    EXPECT_EQ(awaitByte(later, 30000), kRefusal);
    EXPECT_TRUE(instance.handleAll(kRoom));
}

// Room that a sender which never answers holds goes, once it is dropped, to
// the record that came first of those whose processes claim alike; the one
// after it waits, and is refused once the first one's answer has filled the
// queue.
TEST(RequestQueue, RoomGoesToTheRecordThatCameFirst)
{
    FirstInstanceBehindAModalWindow instance;
    const QByteArray record = importRecord(QStringLiteral("/order.dat"));
    ASSERT_TRUE(instance.startLeavingRoomFor(1, record));
    const QString serverName = instance.first.serverName();
    const auto holding = sendingPeer(serverName, record);
    ASSERT_EQ(awaitByte(*holding, 30000), kAcknowledgement);
    const auto earlier = sendingPeer(serverName, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return instance.first.recordsWaiting() == 1; }, 30000));
    const auto later = sendingPeer(serverName, record);
    ASSERT_TRUE(QTest::qWaitFor([&] { return instance.first.recordsWaiting() == 2; }, 30000));

    EXPECT_EQ(awaitByte(*earlier, 30000), kAcknowledgement);
    EXPECT_EQ(holding->nextByte(), RawPeer::kEnded);
    EXPECT_EQ(later->nextByte(), RawPeer::kNothingYet);
    ASSERT_TRUE(earlier->write(kHandedOver));
    EXPECT_EQ(awaitByte(*earlier, 30000), kQueued);
    EXPECT_EQ(awaitByte(*later, 30000), kRefusal);
    EXPECT_TRUE(instance.handleAll(kRoom));
}

// A sender that has not answered is dropped once it has had the idle bound
// from its own acknowledgement: of two acknowledged a second apart, the one
// acknowledged first makes room for a record that came after both, while the
// other keeps its room.
TEST(RequestQueue, ASenderThatHasNotAnsweredIsDroppedOnceItHasHadTheIdleBound)
{
    FirstInstanceBehindAModalWindow instance;
    const QByteArray record = importRecord(QStringLiteral("/idle.dat"));
    ASSERT_TRUE(instance.startLeavingRoomFor(2, record));
    const QString serverName = instance.first.serverName();
    const auto older = sendingPeer(serverName, record);
    ASSERT_EQ(awaitByte(*older, 30000), kAcknowledgement);
    QElapsedTimer sinceOlder;
    sinceOlder.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinceOlder.elapsed() >= ui::handover::kIdleLimitMs / 2; }, 30000));
    const auto newer = sendingPeer(serverName, record);
    ASSERT_EQ(awaitByte(*newer, 30000), kAcknowledgement);
    QElapsedTimer sinceNewer;
    sinceNewer.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sinceNewer.elapsed() >= ui::handover::kIdleLimitMs / 10; }, 30000));

    const auto waiting = sendingPeer(serverName, record);
    EXPECT_EQ(awaitByte(*waiting, 30000), kAcknowledgement);
    EXPECT_EQ(older->nextByte(), RawPeer::kEnded);
    EXPECT_EQ(newer->nextByte(), RawPeer::kNothingYet) << "dropped before it had the idle bound";
    EXPECT_TRUE(instance.handleAll(kRoom - 2));
}

// No more records wait for room than the queue holds: one more lets the one
// that has waited longest go unanswered (its sender tries again), and the one
// that came last waits for the next room. While the program's close holds
// the records back, each of them waits so.
TEST(RequestQueue, ARecordMoreThanCanWaitLetsTheEarliestGoUnanswered)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    ASSERT_TRUE(first.listen([](const QByteArray&) {}));
    first.beginClosing();
    const QByteArray record = importRecord(QStringLiteral("/waiting.dat"));
    std::vector<std::unique_ptr<RawPeer>> waiting;
    for (int i = 0; i <= kRoom; ++i) {
        waiting.push_back(sendingPeer(first.serverName(), record));
        ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.back()->unreadOut() == 0; }, 30000));
        ASSERT_EQ(first.recordsWaiting(), static_cast<std::size_t>(std::min(i + 1, kRoom)));
    }
    const auto after = [&](auto answer) {
        return std::count_if(waiting.begin() + 1, waiting.end(), [&](const auto& peer) { return answer(*peer); });
    };
    EXPECT_EQ(awaitByte(*waiting.front(), 30000), RawPeer::kEnded);
    EXPECT_EQ(after([](const RawPeer& peer) { return peer.nextByte() == RawPeer::kNothingYet; }), kRoom);

    first.cancelClosing();
    EXPECT_EQ(after([](const RawPeer& peer) { return awaitByte(peer, 30000) == kAcknowledgement; }), kRoom);
}

// A sender held up for a second between connecting and writing its record
// (as on a busy machine) keeps its connection while more connections come
// than are kept open.
TEST(RequestQueue, ASenderSlowToWriteItsRecordKeepsItsPlace)
{
    constexpr qint64 kSlowWriteMs = 1000;
    // Later than this, the test itself was held up too long to tell.
    constexpr qint64 kLatestWriteMs = 1800;
    bool judged = false;
    for (int attempt = 0; attempt < 5 && !judged; ++attempt) {
        SCOPED_TRACE(attempt);
        ui::SingleInstance first(homeFolder("runtime"));
        ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
        ASSERT_TRUE(first.listen([](const QByteArray&) {}));
        QElapsedTimer sinceConnect;
        sinceConnect.start();
        const RawPeer slow(first.serverName());
        ASSERT_TRUE(slow.isConnected());
        std::vector<std::unique_ptr<RawPeer>> silent;
        for (std::size_t i = 0; i < ui::SingleInstance::kMaxOpenConnections; ++i) {
            silent.push_back(std::make_unique<RawPeer>(first.serverName()));
            ASSERT_TRUE(awaitConnected(*silent.back(), 30000));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return sinceConnect.elapsed() >= kSlowWriteMs; }, 10000));
        const qint64 wroteAfter = sinceConnect.elapsed();
        ASSERT_TRUE(slow.write(importRecord(QStringLiteral("/slow.dat"))));
        const int answer = awaitByte(slow, 30000);
        if (wroteAfter > kLatestWriteMs)
            continue;
        judged = true;
        EXPECT_EQ(answer, kAcknowledgement) << "dropped after " << wroteAfter << " ms";
    }
    EXPECT_TRUE(judged) << "the test was held up too long in every attempt";
}

// Peers that connect and never finish their record keep no sender waiting:
// with every open connection held by one that has sent a byte, twice as
// many more that send nothing are ended as they come, and a sender's record
// is taken while those that hold the connections are still open. Having
// kept others out, they make room once they have had the idle bound, long
// before their own step's time is up.
TEST(RequestQueue, PeersThatDoNotSendTheirRecordKeepNoSenderWaiting)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    ASSERT_TRUE(first.listen([](const QByteArray&) {}));
    constexpr std::size_t kOpen = ui::SingleInstance::kMaxOpenConnections;
    QElapsedTimer sinceHeld;
    std::vector<std::unique_ptr<RawPeer>> holding;
    for (std::size_t i = 0; i < kOpen; ++i)
        holding.push_back(sendingPeer(first.serverName(), QByteArray(1, '\0')));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(holding.begin(), holding.end(), [](const auto& peer) { return peer->unreadOut() == 0; }); },
        30000))
        << "not every byte was read";
    sinceHeld.start();
    std::vector<std::unique_ptr<RawPeer>> connectOnly;
    for (std::size_t i = 0; i < 2 * kOpen; ++i) {
        connectOnly.push_back(std::make_unique<RawPeer>(first.serverName()));
        ASSERT_TRUE(awaitConnected(*connectOnly.back(), 30000));
    }

    const auto sender = sendingPeer(first.serverName(), importRecord(QStringLiteral("/genuine.dat")));
    EXPECT_EQ(awaitByte(*sender, 30000), kAcknowledgement);
    EXPECT_TRUE(std::all_of(holding.begin(), holding.end(),
                            [](const auto& peer) { return peer->nextByte() == RawPeer::kNothingYet; }))
        << "the sender waited for the peers that hold the connections to be dropped";
    EXPECT_TRUE(std::all_of(connectOnly.begin(), connectOnly.end(),
                            [](const auto& peer) { return peer->nextByte() == RawPeer::kEnded; }));

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(holding.begin(), holding.end(),
                               [](const auto& peer) { return peer->nextByte() == RawPeer::kEnded; });
        },
        30000));
    EXPECT_LT(sinceHeld.elapsed(), ui::handover::kStepTimeoutMs - ui::handover::kIdleLimitMs);
}

// Only the sender's own answer to the acknowledgement queues its record:
// any other byte (one of the first instance's own, a 0) ends the connection
// and changes nothing.
TEST(RequestQueue, OnlyTheSendersOwnAnswerQueuesTheRecord)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    int handled = 0;
    ASSERT_TRUE(first.listen([&](const QByteArray&) { ++handled; }));
    const QByteArray record = importRecord(QStringLiteral("/answered.dat"));
    for (const char answer : {kAcknowledgement, kRefusal, kQueued, '\0', 'x', kHandedOver}) {
        SCOPED_TRACE(static_cast<int>(answer));
        const RawPeer peer(first.serverName());
        ASSERT_TRUE(peer.isConnected() && peer.write(record));
        ASSERT_EQ(awaitByte(peer, 30000), kAcknowledgement);
        ASSERT_TRUE(peer.write(answer));
        EXPECT_EQ(awaitByte(peer, 30000), answer == kHandedOver ? kQueued : RawPeer::kEnded);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled == 1; }, 10000));
    QTest::qWait(100);
    EXPECT_EQ(handled, 1);
}

// What the first instance has queued when its close begins is all handled
// before the question whether to save, however many records there are.
TEST(RequestQueue, ACloseHandlesEveryQueuedRecordFirst)
{
    FirstInstanceBehindAModalWindow instance;
    ASSERT_TRUE(instance.start());
    ASSERT_TRUE(instance.queue(3, importRecord(QStringLiteral("/queued.dat"))));
    ASSERT_EQ(instance.handled, 0) << "handled while a modal window was open";

    // The modal window closes and the close begins at once, before the
    // queue's own turn comes.
    instance.modal.close();
    instance.first.beginClosing();
    EXPECT_EQ(instance.handled, 3);
    instance.first.cancelClosing();
}

// A sender that answers the acknowledgement only after the first instance
// stopped waiting for it (as a sender paused right then would) learns so from
// its failed write, and the record changes nothing.
TEST(RequestQueue, AnAnswerAfterTheFirstInstanceGaveUpFailsAndChangesNothing)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    int handled = 0;
    ASSERT_TRUE(first.listen([&](const QByteArray&) { ++handled; }));

    const int sender = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_GE(sender, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(first.serverName());
    ASSERT_LT(name.size(), static_cast<qsizetype>(sizeof address.sun_path));
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::connect(sender, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const QByteArray record = importRecord(QStringLiteral("/late/answer.dat"));
    ASSERT_EQ(::send(sender, record.constData(), static_cast<std::size_t>(record.size()), MSG_NOSIGNAL), record.size());
    char answer = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::recv(sender, &answer, 1, MSG_DONTWAIT) == 1; }, 30000));
    EXPECT_EQ(answer, kAcknowledgement);

    // The first instance gives up on the connection: this end reads its close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::recv(sender, &answer, 1, MSG_DONTWAIT) == 0; }, 60000));
    errno = 0;
    EXPECT_EQ(::send(sender, &kHandedOver, 1, MSG_NOSIGNAL), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(sender);
    QTest::qWait(100);
    EXPECT_EQ(handled, 0);
}

// Thousands of imports of missing files, each of which shows a message box
// in the real program: it stays up, answers every request and still takes
// one afterwards.
TEST(RequestQueue, AFloodOfRequestsLeavesTheRealProgramUpAndAnswering)
{
    ui::SingleInstance probe(homeFolder("runtime"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HALVO_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    const QByteArray nothing = core::CopyDataParameters::fromRequest({}).toBytes();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sendAll(probe.serverName(), {nothing}, 1, 500).acknowledged == 1; }, 60000));

    std::vector<QByteArray> records;
    for (int i = 0; i < 5000; ++i)
        records.push_back(importRecord(QStringLiteral("/missing/flood %1.dat").arg(i)));
    // Generous: the answers come within a few seconds even on a busy machine.
    const Answers answers = sendAll(probe.serverName(), records, 250, 60000);
    EXPECT_TRUE(answers.settled);
    EXPECT_EQ(answers.unanswered, 0);
    EXPECT_EQ(answers.acknowledged + answers.refused, 5000);
    EXPECT_GE(answers.acknowledged, 1);
    EXPECT_EQ(program.state(), QProcess::Running);
    const Answers after = sendAll(probe.serverName(), {nothing}, 1, 30000);
    EXPECT_EQ(after.acknowledged + after.refused, 1) << "the program still answers";
    EXPECT_EQ(program.state(), QProcess::Running);

    program.kill();
    program.waitForFinished();
}

// The one listening local socket of this process, or -1.
int listeningSocket()
{
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        const int descriptor = name.toInt();
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_un address{};
        socklen_t addressSize = sizeof address;
        if (::getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening
            && ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0
            && address.sun_family == AF_UNIX)
            return descriptor;
    }
    return -1;
}

// The socket file's inode; 0 when there is none.
ino_t inodeOf(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 ? status.st_ino : 0;
}

// A server whose accept fails (as when no descriptor is left for the
// connection) is closed by Qt without a signal; it listens again and takes
// requests. The failure is brought about by shutting its socket down.
TEST(RequestQueue, AServerClosedOnAnErrorListensAgain)
{
    ui::SingleInstance first(homeFolder("runtime"));
    ASSERT_EQ(first.tryLock(), ui::SingleInstance::LockResult::First);
    ASSERT_TRUE(first.listen([](const QByteArray&) {}));
    const QByteArray socketPath = QFile::encodeName(first.serverName());
    const ino_t listening = inodeOf(socketPath);
    ASSERT_NE(listening, 0u);
    const int server = listeningSocket();
    ASSERT_GE(server, 0);

    ASSERT_EQ(::shutdown(server, SHUT_RDWR), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return inodeOf(socketPath) != listening; }, 5000))
        << "the server did not close: the test shows nothing";
    const QByteArray nothing = core::CopyDataParameters::fromRequest({}).toBytes();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return sendAll(first.serverName(), {nothing}, 1, 500).acknowledged == 1; }, 5000));
}

}  // namespace
}  // namespace halvo::start_test
