#pragma once
// Paths that mean the same file wherever they are read: another process (the
// running instance) or a later start in another working folder.

#include <QString>
#include <optional>

namespace halvo::core {

// The path made absolute from this process's working folder, without "." and
// ".." parts or doubled separators; "" stays "".
QString absoluteCleanPath(const QString& path);

// The canonical path (absolute, every link resolved) of the regular file that
// `path` names in this process; nothing when it names no regular file. Names
// that mean something else in another process (/proc/self/..., /dev/fd/...)
// come out as the file itself, and a pipe or a deleted file has no such path.
std::optional<QString> canonicalRegularFilePath(const QString& path);

}  // namespace halvo::core
