#pragma once
// Writes a file so that it is either replaced whole or left as it was: the
// data goes to a temporary file in the same folder, which takes the file's
// place only after every byte has been written and flushed.

#include <QSaveFile>
#include <QString>

namespace halvo::core {

class AtomicFileWriter {
public:
    virtual ~AtomicFileWriter() = default;

    // Starts a new file for `path`; false when it cannot be created.
    virtual bool open(const QString& path);
    // Appends bytes; false when they could not all be written.
    virtual bool write(const char* data, qint64 size);
    // Puts the new file in place of the old one; false leaves the old one.
    virtual bool commit();
    // Drops the new file; the old one stays.
    virtual void cancel();

private:
    QSaveFile m_file;
};

}  // namespace halvo::core
