#include "app/core/absolute_path.h"

#include <QDir>
#include <QFileInfo>

namespace halvo::core {

QString absoluteCleanPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

std::optional<QString> canonicalRegularFilePath(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Empty when a link on the way leads nowhere, as the descriptor of a pipe
    // does ("pipe:[123]"); a folder or a device resolves but is no regular file.
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return std::nullopt;
    return canonical;
}

}  // namespace halvo::core
