#include "app/core/absolute_path.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdlib>
#include <memory>

namespace halvo::core {
namespace {

// The folder as the system resolves it (realpath), or "" when it does not.
QString resolvedFolder(const QString& folder)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(QFile::encodeName(folder).constData(), nullptr),
                                                               &std::free);
    return resolved ? QFile::decodeName(resolved.get()) : QString();
}

bool isUnderProc(const QString& path) { return path == QLatin1String("/proc") || path.startsWith(QLatin1String("/proc/")); }

}  // namespace

QString absoluteCleanPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString resolvedName(const QString& path)
{
    if (path.isEmpty())
        return path;
    // Only the working folder is put in front: the parts are the system's to read.
    const QString absolute = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
    const qsizetype slash = absolute.lastIndexOf(u'/');
    const QString last = absolute.mid(slash + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return absolute;
    const QString folder = resolvedFolder(slash == 0 ? QStringLiteral("/") : absolute.left(slash));
    if (folder.isEmpty())
        return absolute;
    return (folder == QLatin1String("/") ? QString() : folder) + u'/' + last;
}

std::optional<RegularFileName> regularFileName(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const QString name = resolvedName(path);
    if (!isUnderProc(name))
        return RegularFileName{name, true};
    // A descriptor of this process (/dev/fd/3, /proc/self/fd/3) or a file
    // reached through its folders means nothing in another process: the
    // file it leads to does, when it still has a name.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty() || isUnderProc(target) || !QFileInfo(target).isFile())
        return std::nullopt;
    return RegularFileName{target, false};
}

}  // namespace halvo::core
