#include "app/core/absolute_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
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

// The system follows at most this many links in one name (SYMLOOP_MAX on Linux).
constexpr int kMaxLinksFollowed = 40;

// What the link `name` holds, or "" when it is no link. readlink fills the
// buffer without saying that the target was longer: a target that fills it
// is read again into a larger one.
QString linkTarget(const QString& name)
{
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    if (::lstat(encoded.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return QString();
    for (QByteArray target(PATH_MAX, '\0');; target.resize(2 * target.size())) {
        const ssize_t length = ::readlink(encoded.constData(), target.data(), static_cast<std::size_t>(target.size()));
        if (length <= 0)
            return QString();
        if (length < target.size())
            return QFile::decodeName(target.left(length));
    }
}

// Both names lead to the same file.
bool sameFile(const struct stat& file, const QString& other)
{
    struct stat status {};
    return ::stat(QFile::encodeName(other).constData(), &status) == 0 && status.st_dev == file.st_dev
        && status.st_ino == file.st_ino;
}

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

bool leadsIntoProcessFiles(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Walked part by part as the system walks it: the parts still to walk,
    // the real folder reached so far ("" is the root), and every link on the
    // way spliced in, so that each step is looked at, not only the end.
    const QString absolute = path.startsWith(u'/') ? path : QDir::currentPath() + u'/' + path;
    QStringList rest = absolute.split(u'/', Qt::SkipEmptyParts);
    QString walked;
    int followed = 0;
    while (!rest.isEmpty()) {
        const QString part = rest.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            walked = walked.left(std::max<qsizetype>(walked.lastIndexOf(u'/'), 0));
            continue;
        }
        const QString name = walked + u'/' + part;
        if (isUnderProc(name))
            return true;
        const QString target = linkTarget(name);
        if (target.isEmpty()) {
            walked = name;
            continue;
        }
        if (++followed > kMaxLinksFollowed)
            return true;  // more links than the system follows name no file at all
        if (target.startsWith(u'/'))
            walked.clear();
        rest = target.split(u'/', Qt::SkipEmptyParts) + rest;
    }
    return false;
}

std::optional<RegularFileName> regularFileName(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (!leadsIntoProcessFiles(path))
        return RegularFileName{resolvedName(path), true};
    // A descriptor of this process (/dev/stdin, /dev/fd/3) or a file reached
    // through its folders means another file in another process: the real
    // path of the file it reaches does not, when it still names that file
    // (a deleted file's descriptor leads to "name (deleted)") and can be read.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty() || isUnderProc(target) || !sameFile(status, target)
        || ::access(QFile::encodeName(target).constData(), R_OK) != 0)
        return std::nullopt;
    return RegularFileName{target, false};
}

}  // namespace halvo::core
