#pragma once
// A peer of the first instance's socket on a plain socket of this process,
// which a test drives one step at a time without waiting in any call.

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>

#include "tests/app/unique_descriptor.h"

namespace halvo::start_test {

class RawPeer {
public:
    // Tries to connect at once; see tryConnect.
    explicit RawPeer(const QString& serverName)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
        m_address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(serverName);
        if (name.size() < static_cast<qsizetype>(sizeof m_address.sun_path))
            std::memcpy(m_address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        tryConnect();
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool isConnected() const { return m_connected; }
    // Connects unless it is; false while the server's queue has no room (or it does not listen).
    bool tryConnect()
    {
        if (!m_connected && m_socket.isValid() && m_address.sun_path[0] != '\0')
            m_connected =
                ::connect(m_socket.get(), reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) == 0;
        return m_connected;
    }
    // Whether all the bytes went into the socket.
    bool write(const QByteArray& bytes) const
    {
        return ::send(m_socket.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL)
            == bytes.size();
    }
    bool write(char byte) const { return write(QByteArray(1, byte)); }
    // The next byte from the first instance: kNothingYet while none came, kEnded once the connection ended.
    static constexpr int kNothingYet = -1;
    static constexpr int kEnded = -2;
    int nextByte() const
    {
        char byte = 0;
        const ssize_t read = ::recv(m_socket.get(), &byte, 1, MSG_DONTWAIT);
        if (read == 1)
            return static_cast<unsigned char>(byte);
        if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return kNothingYet;
        return kEnded;
    }
    // What was written that the first instance has not read yet (the bytes
    // and the kernel's bookkeeping for them), 0 once all are read.
    int unreadOut() const
    {
        int bytes = -1;
        return ::ioctl(m_socket.get(), SIOCOUTQ, &bytes) == 0 ? bytes : -1;
    }

private:
    test::UniqueDescriptor m_socket;
    sockaddr_un m_address{};
    bool m_connected = false;
};

// Waits on this process's events until the peer is connected (the first
// instance takes connections from its queue meanwhile).
bool awaitConnected(RawPeer& peer, int timeoutMs);

// Waits on this process's events until the peer has a byte or its connection ended; that byte or kEnded/kNothingYet.
int awaitByte(const RawPeer& peer, int timeoutMs);

}  // namespace halvo::start_test
