#pragma once
// A look at the local socket that another process of this test (a program it
// started) holds: a copy of its descriptor, taken through the process's
// descriptor table, tells how many bytes wait in either direction.

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <vector>

namespace halvo::start_test {

// The descriptor number of a connected local socket of process `pid` (the
// offscreen program has no other), or -1.
inline int connectedSocketOf(qint64 pid)
{
    std::vector<std::pair<int, QByteArray>> sockets;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(name)).constData(), target, sizeof target - 1);
        const QByteArray link(target, std::max<ssize_t>(length, 0));
        if (link.startsWith("socket:[") && link.endsWith(']'))
            sockets.emplace_back(name.toInt(), link.mid(8, link.size() - 9));
    }
    QFile table(QStringLiteral("/proc/net/unix"));
    if (sockets.empty() || !table.open(QIODevice::ReadOnly))
        return -1;
    constexpr QByteArrayView kConnected = "03";
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 7 || fields[5] != kConnected)
            continue;
        for (const auto& [descriptor, inode] : sockets)
            if (inode == fields[6])
                return descriptor;
    }
    return -1;
}

// The descriptor of process `pid`'s connected local socket once it has one,
// or -1 when it has none within `timeoutMs`.
inline int awaitConnectedSocketOf(qint64 pid, int timeoutMs)
{
    int descriptor = -1;
    const bool connected = QTest::qWaitFor(
        [&] {
            descriptor = connectedSocketOf(pid);
            return descriptor >= 0;
        },
        timeoutMs);
    return connected ? descriptor : -1;
}

// This process's copy of a descriptor of a child process; closed with this object.
class DescriptorCopy {
public:
    DescriptorCopy(qint64 pid, int descriptor)
    {
        const auto process = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
        if (process >= 0) {
            m_descriptor = static_cast<int>(::syscall(SYS_pidfd_getfd, process, descriptor, 0));
            ::close(process);
        }
    }
    ~DescriptorCopy()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    DescriptorCopy(const DescriptorCopy&) = delete;
    DescriptorCopy& operator=(const DescriptorCopy&) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    // Bytes the peer has written that this socket has not read yet.
    int unreadIn() const { return query(FIONREAD); }
    // What this socket has written that the peer has not read yet: the
    // bytes and the kernel's bookkeeping for them, 0 once all are read.
    int unreadOut() const { return query(SIOCOUTQ); }

private:
    int query(unsigned long request) const
    {
        int bytes = -1;
        return ::ioctl(m_descriptor, request, &bytes) == 0 ? bytes : -1;
    }
    int m_descriptor = -1;
};

}  // namespace halvo::start_test
