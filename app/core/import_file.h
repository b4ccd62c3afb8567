#pragma once
// A plain-text input file that an import reads and may then delete: opened
// once by its name, read from that one descriptor, and the name removed only
// while it still leads to the file that was read. A name that leads into a
// process's own files (/dev/stdin, a link to it) is not opened: it names
// another file in every process, and removing it would not remove the file
// it reaches.

#include <sys/types.h>

#include <QFile>
#include <QString>

namespace halvo::core {

class ImportFile {
public:
    enum class Opened {
        Yes,
        // The name leads into a process's own files (leadsIntoProcessFiles).
        IntoProcessFiles,
        // No regular file, or one that cannot be opened for reading.
        NoRegularFile,
        // The name led elsewhere once the file was opened (it was replaced
        // meanwhile); the file is closed again.
        Replaced,
    };

    Opened open(const QString& path);
    // The opened file, read from where it stands.
    QFile& file() { return m_file; }
    // Removes the name when it still leads, not into a process's own files,
    // to the file that was opened; false, with the name kept, otherwise.
    bool removeName();

private:
    bool nameLeadsToOpenedFile() const;

    QString m_path;
    QFile m_file;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace halvo::core
