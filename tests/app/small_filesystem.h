#pragma once
// A real file system of a few dozen kilobytes (tmpfs), mounted for one test,
// to see what the program does on a full disk. Mounting needs the right to
// (root with CAP_SYS_ADMIN); where it is missing, isMounted() is false and
// whyNot() says why, so the test can skip with that message.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvo::test {

class SmallFilesystem {
public:
    explicit SmallFilesystem(int kibibytes)
    {
        if (!m_mountPoint.isValid()) {
            m_whyNot = "no temporary folder for the mount point";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
            != 0) {
            m_whyNot = "a small tmpfs cannot be mounted here (" + QByteArray(std::strerror(errno))
                + "); the writer seam tests cover a full disk";
            return;
        }
        m_mounted = true;
    }
    ~SmallFilesystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool isMounted() const { return m_mounted; }
    const char* whyNot() const { return m_whyNot.constData(); }
    QString path(const QString& name) const { return m_mountPoint.path() + u'/' + name; }

    // Fills the file system with a filler file so that `freeBytes` (a whole
    // number of 4 KiB pages) stay free; false when that cannot be done.
    bool leaveFree(qint64 freeBytes)
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        qint64 size = 0;
        for (;;) {
            const ssize_t written = ::write(fd, page.constData(), page.size());
            if (written <= 0)
                break;
            size += written;
        }
        const bool full = errno == ENOSPC;
        const bool left = full && size >= freeBytes && ::ftruncate(fd, size - freeBytes) == 0;
        ::close(fd);
        return left;
    }

private:
    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
    QByteArray m_whyNot;
};

}  // namespace halvo::test
