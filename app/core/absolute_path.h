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

// Whether the name reaches /proc anywhere as the system walks it: written
// there, or through a link of any of its parts, folders or the last
// (/proc/self/fd/0, /proc/self/cwd/x.dat, /dev/stdin, /dev/fd/3, a link to
// one of them, a folder linked to /proc/self/cwd). Such a name means another
// file in every process, and removing it would not remove the file it
// reaches here. A chain of more links than the system follows counts too.
bool leadsIntoProcessFiles(const QString& path);

// A regular file named in this process, as another process must name it.
struct RegularFileName {
    QString path;
    // Whether the name can be removed: for a name that leads into this
    // process's own files (leadsIntoProcessFiles) `path` is the real path of
    // the file it reaches, which is not the name that was given.
    bool removable;
};
// Nothing when `path` names no regular file (a pipe, a folder, nothing), or
// leads into this process's own files to a file that has no real path this
// process can read it by (deleted, unreadable, itself under /proc).
std::optional<RegularFileName> regularFileName(const QString& path);

}  // namespace halvo::core
