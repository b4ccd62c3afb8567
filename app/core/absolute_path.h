#pragma once
// Paths that mean the same file wherever they are read: another process (the
// running instance) or a later start in another working folder.

#include <QString>

namespace halvo::core {

// The path made absolute from this process's working folder, without "." and
// ".." parts or doubled separators; "" stays "".
QString absoluteCleanPath(const QString& path);

}  // namespace halvo::core
