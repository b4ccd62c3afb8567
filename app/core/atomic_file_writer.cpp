#include "app/core/atomic_file_writer.h"

#include <QFileInfo>
#include <unistd.h>

#include "app/core/regular_file.h"

namespace halvo::core {
namespace {

bool writeAll(QFileDevice& file, const char* data, qint64 size)
{
    return file.isOpen() && file.write(data, size) == size && file.error() == QFileDevice::NoError;
}

}  // namespace

bool AtomicFileWriter::flushToDisk(QFileDevice& file)
{
    return file.flush() && file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
}

bool AtomicFileWriter::open(const QString& path) {
    m_inPlace = false;
    m_previousContent.clear();
    m_temporary.setFileName(path);
    if (openTemporary(m_temporary)) return true;
    return openOverExistingFile(path);
}

bool AtomicFileWriter::openOverExistingFile(const QString& path) {
    QFile previous;
    if (!openRegularFile(previous, path)) return false;
    m_previousContent = previous.readAll();
    if (previous.error() != QFileDevice::NoError) return false;
    previous.close();

    m_inPlaceFile.setFileName(path);
    if (!openInPlace(m_inPlaceFile)) return false;
    m_inPlace = true;
    return true;
}

bool AtomicFileWriter::write(const char* data, qint64 size) {
    return writeAll(m_inPlace ? static_cast<QFileDevice&>(m_inPlaceFile) : m_temporary, data, size);
}

bool AtomicFileWriter::commit() {
    if (!m_inPlace) {
        if (!m_temporary.isOpen()) return false;
        // QSaveFile::commit renames even when its own last flush fails: the
        // data is checked on the disk first.
        if (!flushToDisk(m_temporary)) {
            cancel();
            return false;
        }
        return m_temporary.commit();
    }
    if (!m_inPlaceFile.isOpen()) return false;
    const bool synced = flushToDisk(m_inPlaceFile);
    m_inPlaceFile.close();
    if (synced && m_inPlaceFile.error() == QFileDevice::NoError) return true;
    restorePreviousContent();
    return false;
}

void AtomicFileWriter::cancel() {
    if (m_inPlace) {
        restorePreviousContent();
        return;
    }
    if (!m_temporary.isOpen()) return;
    m_temporary.cancelWriting();
    m_temporary.commit();  // after cancelWriting this only discards the temporary file
}

bool AtomicFileWriter::restorePreviousContent() {
    if (m_inPlaceFile.isOpen()) m_inPlaceFile.close();
    m_inPlaceFile.unsetError();
    if (!openInPlace(m_inPlaceFile)) return false;
    const bool restored = writeAll(m_inPlaceFile, m_previousContent.constData(), m_previousContent.size()) &&
                          flushToDisk(m_inPlaceFile);
    m_inPlaceFile.close();
    return restored && m_inPlaceFile.error() == QFileDevice::NoError;
}

}  // namespace halvo::core
