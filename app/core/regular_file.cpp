#include "app/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halvo::core {
namespace {

bool namesRegularFile(const QByteArray& encodedPath)
{
    struct stat status {};
    return ::stat(encodedPath.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool openRegularFile(QFile& file, const QString& path)
{
    file.close();
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || !namesRegularFile(encoded))
        return false;
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

}  // namespace halvo::core
