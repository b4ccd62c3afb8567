// The sending side of the hand-over against a stand-in first instance on a
// thread of its own: the request counts as handed over only once the first
// instance confirmed that it queued the record. A connection that ends
// earlier is tried again while the lock's holder lives and, once it is gone,
// ends in taking its place. While the first instance's queue is full, the
// sender waits there for its turn.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/core/copy_data_parameters.h"
#include "app/ui/frame/hand_over_protocol.h"
#include "app/ui/frame/hand_over_sender.h"

namespace halvo::start_test {
namespace {

using ui::HandOverResult;

enum class Behaviour {
    Confirms,                // the four steps
    Refuses,                 // refuses the record
    ClosesAfterTheAcknowledgement,
    ClosesAfterTheAnswer,    // reads the sender's answer and closes without confirming
    AnswersTheAnswerWrongly, // confirms with another byte
};

// A first instance that answers every connection the same way.
class StandInFirstInstance {
public:
    StandInFirstInstance(const QString& path, Behaviour behaviour) : m_behaviour(behaviour)
    {
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        m_ready = m_listening >= 0 && ::bind(m_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::listen(m_listening, 8) == 0;
        m_thread = std::thread([this] { run(); });
    }
    ~StandInFirstInstance()
    {
        m_stop = true;
        m_thread.join();
        if (m_listening >= 0)
            ::close(m_listening);
    }
    StandInFirstInstance(const StandInFirstInstance&) = delete;
    StandInFirstInstance& operator=(const StandInFirstInstance&) = delete;

    bool isReady() const { return m_ready; }
    int connections() const { return m_connections; }
    int answersRead() const { return m_answers; }

private:
    static bool waitReadable(int socket)
    {
        pollfd entry{socket, POLLIN, 0};
        return ::poll(&entry, 1, 5000) == 1;
    }
    static bool readExactly(int socket, qsizetype size)
    {
        QByteArray bytes(size, '\0');
        qsizetype got = 0;
        while (got < size) {
            if (!waitReadable(socket))
                return false;
            const ssize_t read = ::recv(socket, bytes.data() + got, static_cast<std::size_t>(size - got), 0);
            if (read <= 0)
                return false;
            got += read;
        }
        return true;
    }
    void run()
    {
        while (!m_stop) {
            pollfd entry{m_listening, POLLIN, 0};
            if (::poll(&entry, 1, 20) != 1)
                continue;
            const int connection = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            ++m_connections;
            serve(connection);
            ::close(connection);
        }
    }
    void serve(int connection)
    {
        const auto reply = [connection](char byte) { ::send(connection, &byte, 1, MSG_NOSIGNAL); };
        if (!readExactly(connection, core::CopyDataParameters::size()))
            return;
        if (m_behaviour == Behaviour::Refuses) {
            reply(ui::handover::kRefusal);
            return;
        }
        reply(ui::handover::kAcknowledgement);
        if (m_behaviour == Behaviour::ClosesAfterTheAcknowledgement)
            return;
        char answer = 0;
        if (!waitReadable(connection) || ::recv(connection, &answer, 1, 0) != 1)
            return;
        if (answer == ui::handover::kHandedOver)
            ++m_answers;
        if (m_behaviour == Behaviour::Confirms)
            reply(ui::handover::kQueued);
        else if (m_behaviour == Behaviour::AnswersTheAnswerWrongly)
            reply(ui::handover::kAcknowledgement);
    }

    Behaviour m_behaviour;
    int m_listening = -1;
    bool m_ready = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_answers{0};
    std::thread m_thread;
};

TEST(HandOverSender, HandsOverOnlyOnceTheFirstInstanceConfirmedTheQueuedRecord)
{
    constexpr int kTimeoutMs = 1500;
    const QByteArray record = core::CopyDataParameters::fromRequest({QStringLiteral("/data/a.dat"), true}).toBytes();
    const struct {
        const char* name;
        Behaviour behaviour;
        bool lockHolderGone;
        HandOverResult result;
    } cases[] = {
        {"confirmed", Behaviour::Confirms, false, HandOverResult::Acknowledged},
        {"refused", Behaviour::Refuses, false, HandOverResult::Refused},
        {"closed after the acknowledgement", Behaviour::ClosesAfterTheAcknowledgement, false,
         HandOverResult::NoAcknowledgement},
        {"closed after the answer", Behaviour::ClosesAfterTheAnswer, false, HandOverResult::NoAcknowledgement},
        {"confirmed with another byte", Behaviour::AnswersTheAnswerWrongly, false, HandOverResult::NoAcknowledgement},
        {"closed after the acknowledgement, holder gone", Behaviour::ClosesAfterTheAcknowledgement, true,
         HandOverResult::LockTaken},
        {"closed after the answer, holder gone", Behaviour::ClosesAfterTheAnswer, true, HandOverResult::LockTaken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.path() + QStringLiteral("/socket");
        const StandInFirstInstance first(path, c.behaviour);
        ASSERT_TRUE(first.isReady());
        int lockTries = 0;
        ui::HandOverSender sender(path, [&] {
            ++lockTries;
            return c.lockHolderGone;
        });
        EXPECT_EQ(sender.send(record, kTimeoutMs), c.result);
        EXPECT_GE(first.connections(), 1);
        if (c.behaviour == Behaviour::ClosesAfterTheAnswer) {
            EXPECT_GE(first.answersRead(), 1);
        }
        if (c.result == HandOverResult::NoAcknowledgement && c.behaviour != Behaviour::AnswersTheAnswerWrongly) {
            EXPECT_GE(first.connections(), 2) << "not tried again while the holder lives";
        }
    }
}

// A listening socket whose queue holds one connection, for a test to accept from by hand.
class NarrowQueue {
public:
    explicit NarrowQueue(const QString& path)
        : m_listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_address(addressOf(path))
    {
        m_ready = m_listening >= 0
            && ::bind(m_listening, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) == 0
            && ::listen(m_listening, 0) == 0;
    }
    ~NarrowQueue()
    {
        if (m_listening >= 0)
            ::close(m_listening);
    }
    NarrowQueue(const NarrowQueue&) = delete;
    NarrowQueue& operator=(const NarrowQueue&) = delete;

    bool isReady() const { return m_ready; }
    // A blocking client socket connected to the queue, waiting up to `waitSeconds` for room; -1 when it got none.
    int connectBlocking(int waitSeconds) const
    {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval wait{waitSeconds, 0};
        if (socket >= 0
            && (::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0
                || ::connect(socket, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0)) {
            ::close(socket);
            return -1;
        }
        return socket;
    }
    // The next connection of the queue, waiting up to 10 s; -1 when none came.
    int accept() const
    {
        pollfd entry{m_listening, POLLIN, 0};
        return ::poll(&entry, 1, 10000) == 1 ? ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    }

private:
    static sockaddr_un addressOf(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        return address;
    }

    int m_listening;
    sockaddr_un m_address;
    bool m_ready = false;
};

// The first byte that comes on `socket` within 10 s; -1 when none came.
int firstByte(int socket)
{
    pollfd entry{socket, POLLIN, 0};
    char byte = 0;
    return ::poll(&entry, 1, 10000) == 1 && ::recv(socket, &byte, 1, 0) == 1 ? static_cast<unsigned char>(byte) : -1;
}

// While the first instance's queue is full, a sender waits in it for its
// turn as a blocking client does, for longer than the first instance takes
// to get to the next connection now and then: a client that began to wait
// after it does not get in first.
TEST(HandOverSender, ASenderKeepsItsTurnInTheFirstInstancesQueue)
{
    using namespace std::chrono_literals;
    constexpr char kLaterClient = 'L';
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/socket");
    const NarrowQueue first(path);
    ASSERT_TRUE(first.isReady());
    const int filling = first.connectBlocking(1);
    ASSERT_GE(filling, 0);

    const QByteArray record = core::CopyDataParameters::fromRequest({QStringLiteral("/data/a.dat"), false}).toBytes();
    std::atomic<HandOverResult> result{HandOverResult::NotListening};
    std::thread sending([&] { result = ui::HandOverSender(path, [] { return false; }).send(record, 10000); });
    std::this_thread::sleep_for(250ms);
    std::thread later([&] {
        const int socket = first.connectBlocking(10);
        if (socket >= 0) {
            ::send(socket, &kLaterClient, 1, MSG_NOSIGNAL);
            firstByte(socket);  // until the test ends it
            ::close(socket);
        }
    });
    std::this_thread::sleep_for(250ms);

    // The first instance gets to the queue: the connection that filled it, then the next.
    ::close(first.accept());
    const int next = first.accept();
    EXPECT_GE(next, 0);
    EXPECT_NE(firstByte(next), kLaterClient) << "the client that came later got in first";
    const auto refuse = [](int socket) {
        ::send(socket, &ui::handover::kRefusal, 1, MSG_NOSIGNAL);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    };
    refuse(next);
    refuse(first.accept());
    sending.join();
    later.join();
    ::close(filling);
    EXPECT_EQ(result, HandOverResult::Refused);
}

}  // namespace
}  // namespace halvo::start_test
