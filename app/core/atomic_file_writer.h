#pragma once
// Writes a file so that it is either replaced whole or left as it was: the
// data goes to a temporary file in the same folder, which takes the file's
// place only after every byte has been written, flushed and synced to disk.
// Every write is checked as it is made (the files are unbuffered), and the
// flush and sync are checked before the rename, so a full disk is seen before
// the old file is replaced.
//
// A folder that takes no new file (a shared folder where the user may change
// the file but not create files) leaves no room for the temporary file; an
// existing file is then written over in place, and its previous bytes, kept
// in memory, are written back when the new content cannot be written whole.

#include <QByteArray>
#include <QFile>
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

    // True when open could not make the temporary file and writes the file in place.
    bool isWritingInPlace() const { return m_inPlace; }

protected:
    // How the two ways of writing open their file; tests replace them to act
    // out folders and files without write permission.
    virtual bool openTemporary(QSaveFile& file) { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    virtual bool openInPlace(QFile& file)
    {
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    }
    // Hands everything written to the disk (flush, then fsync); false when
    // the file system reports an error. Tests replace it to act out a disk
    // that fails only when the data is synced.
    virtual bool flushToDisk(QFileDevice& file);

private:
    bool openOverExistingFile(const QString& path);
    bool restorePreviousContent();

    QSaveFile m_temporary;
    QFile m_inPlaceFile;
    QByteArray m_previousContent;
    bool m_inPlace = false;
};

}  // namespace halvo::core
