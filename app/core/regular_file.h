#pragma once
// Opening a file for reading only when it is a regular file: a FIFO would
// block the opening thread for good, a device (/dev/zero) never ends, a
// folder has no content. Links are followed and judged by what they name.

#include <QFile>
#include <QString>

namespace halvo::core {

// Opens `path` read-only into `file` when it names a regular file; false,
// with `file` closed, for anything else or when it cannot be opened. The
// type is checked before the file is opened, and again on the opened file,
// which is opened without waiting so that a FIFO put in its place meanwhile
// cannot block.
bool openRegularFile(QFile& file, const QString& path);

}  // namespace halvo::core
