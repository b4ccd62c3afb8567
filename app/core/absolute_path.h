#pragma once
// Paths that mean the same file wherever they are read: another process (the
// running instance) or a later start in another working folder.

#include <QString>
#include <optional>

namespace halvo::core {

// The path made absolute from this process's working folder, without "." and
// ".." parts or doubled separators; "" stays "".
QString absoluteCleanPath(const QString& path);

// The name `path` gives, as the system resolves it, written so that any
// process finds the same name: absolute, its folder part resolved as the
// system walks it (links followed, then ".." taken), its last part as given,
// so that a link stays the link itself. A folder part that does not resolve
// leaves the path made absolute as it stands; "" stays "".
QString resolvedName(const QString& path);

// A regular file named in this process, as another process must name it.
struct RegularFileName {
    QString path;
    // Whether the name can be removed: the names of a process's own
    // descriptors and folders (/proc/self/fd/3) are no entries of a folder,
    // and for them `path` is the file they lead to.
    bool removable;
};
// Nothing when `path` names no regular file (a pipe, a folder, nothing).
std::optional<RegularFileName> regularFileName(const QString& path);

}  // namespace halvo::core
