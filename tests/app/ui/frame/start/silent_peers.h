#pragma once
// Peers of the first instance's socket in processes other than the test's,
// as other programs' would be, that send a whole record and never answer
// it: many in one process that come back each time they are ended
// (SilentPeers), or one in each of many processes, once (PeersInProcessesOfTheirOwn).
// The processes use nothing but system calls, set up before they are
// forked, and end with these objects or when the test process is gone.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>
#include <vector>

#include "app/ui/frame/hand_over_protocol.h"

namespace halvo::start_test {

// The socket address of `serverName`.
inline sockaddr_un socketAddress(const QString& serverName)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(serverName);
    if (name.size() < static_cast<qsizetype>(sizeof address.sun_path))
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

// Each peer sends a whole record, reads its acknowledgement and never
// answers, and connects again 10 ms after its connection ended (dropped or
// refused).
class SilentPeers {
public:
    static constexpr int kReconnectMs = 10;

    SilentPeers(const QString& serverName, const QByteArray& record, std::size_t count)
        : m_record(record),
          m_address(socketAddress(serverName)),
          m_sockets(count, -1),
          m_due(count, 0),
          m_polled(count)
    {
        m_process = ::fork();
        if (m_process == 0)
            run();
    }
    ~SilentPeers()
    {
        if (m_process > 0) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, nullptr, 0);
        }
    }
    SilentPeers(const SilentPeers&) = delete;
    SilentPeers& operator=(const SilentPeers&) = delete;

    bool isRunning() const { return m_process > 0; }

private:
    static long long nowMs()
    {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    }

    // In the forked process only.
    [[noreturn]] void run()
    {
        const pid_t parent = ::getppid();
        while (::getppid() == parent) {
            for (std::size_t i = 0; i < m_sockets.size(); ++i)
                if (m_sockets[i] < 0 && nowMs() >= m_due[i])
                    connectAndSend(i);
            nfds_t open = 0;
            for (std::size_t i = 0; i < m_sockets.size(); ++i)
                if (m_sockets[i] >= 0)
                    m_polled[open++] = {m_sockets[i], POLLIN, 0};
            ::poll(m_polled.data(), open, kReconnectMs);
            for (nfds_t k = 0; k < open; ++k) {
                if (!m_polled[k].revents)
                    continue;
                char byte = 0;
                if (::recv(m_polled[k].fd, &byte, 1, MSG_DONTWAIT) == 1 && byte == ui::handover::kAcknowledgement)
                    continue;  // held, never answered
                for (std::size_t i = 0; i < m_sockets.size(); ++i)
                    if (m_sockets[i] == m_polled[k].fd)
                        end(i);
            }
        }
        ::_exit(0);
    }

    void connectAndSend(std::size_t i)
    {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A connect waits for room in the server's queue, as a blocking client does, for a while.
        const timeval wait{1, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0
            || ::send(socket, m_record.constData(), static_cast<std::size_t>(m_record.size()), MSG_NOSIGNAL)
                != m_record.size()) {
            if (socket >= 0)
                ::close(socket);
            m_due[i] = nowMs() + kReconnectMs;
            return;
        }
        m_sockets[i] = socket;
    }

    void end(std::size_t i)
    {
        ::close(m_sockets[i]);
        m_sockets[i] = -1;
        m_due[i] = nowMs() + kReconnectMs;
    }

    QByteArray m_record;
    sockaddr_un m_address;
    std::vector<int> m_sockets;
    std::vector<long long> m_due;
    std::vector<pollfd> m_polled;
    pid_t m_process = -1;
};

// One peer in each of `count` processes: each connects once (waiting for
// room in the server's queue as a blocking client does), sends a whole
// record, reads the first byte that comes and never answers.
class PeersInProcessesOfTheirOwn {
public:
    PeersInProcessesOfTheirOwn(const QString& serverName, const QByteArray& record, std::size_t count)
    {
        const sockaddr_un address = socketAddress(serverName);
        const pid_t parent = ::getpid();
        for (std::size_t i = 0; i < count; ++i) {
            const pid_t process = ::fork();
            if (process == 0)
                run(address, record, parent);
            if (process > 0)
                m_processes.push_back(process);
        }
    }
    ~PeersInProcessesOfTheirOwn()
    {
        for (const pid_t process : m_processes)
            ::kill(process, SIGKILL);
        for (const pid_t process : m_processes)
            ::waitpid(process, nullptr, 0);
    }
    PeersInProcessesOfTheirOwn(const PeersInProcessesOfTheirOwn&) = delete;
    PeersInProcessesOfTheirOwn& operator=(const PeersInProcessesOfTheirOwn&) = delete;

    std::size_t running() const { return m_processes.size(); }

private:
    // In the forked process only.
    [[noreturn]] static void run(const sockaddr_un& address, const QByteArray& record, pid_t parent)
    {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const timeval wait{10, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && ::send(socket, record.constData(), static_cast<std::size_t>(record.size()), MSG_NOSIGNAL)
                == record.size()) {
            pollfd entry{socket, POLLIN, 0};
            while (::getppid() == parent && ::poll(&entry, 1, 100) == 0) {
            }
            char byte = 0;
            ::recv(socket, &byte, 1, MSG_DONTWAIT);
        }
        // Holds the connection, unanswered, while the test lives.
        while (::getppid() == parent)
            ::poll(nullptr, 0, 100);
        ::_exit(0);
    }

    std::vector<pid_t> m_processes;
};

}  // namespace halvo::start_test
