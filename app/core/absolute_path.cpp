#include "app/core/absolute_path.h"

#include <QDir>

namespace halvo::core {

QString absoluteCleanPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

}  // namespace halvo::core
