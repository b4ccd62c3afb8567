#pragma once
// Peers of the first instance's socket in a process of their own, as another
// program's would be: each sends a whole record, reads its acknowledgement
// and never answers, and connects again 10 ms after its connection ended
// (dropped or refused). The process uses nothing but system calls, set up
// before it is forked, and ends with this object.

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

class SilentPeers {
public:
    static constexpr int kReconnectMs = 10;

    SilentPeers(const QString& serverName, const QByteArray& record, std::size_t count)
        : m_record(record), m_sockets(count, -1), m_due(count, 0), m_polled(count)
    {
        m_address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(serverName);
        if (name.size() < static_cast<qsizetype>(sizeof m_address.sun_path))
            std::memcpy(m_address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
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
    sockaddr_un m_address{};
    std::vector<int> m_sockets;
    std::vector<long long> m_due;
    std::vector<pollfd> m_polled;
    pid_t m_process = -1;
};

}  // namespace halvo::start_test
