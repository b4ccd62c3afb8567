#include "app/core/atomic_file_writer.h"

namespace halvo::core {

bool AtomicFileWriter::open(const QString& path) {
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly);
}

bool AtomicFileWriter::write(const char* data, qint64 size) {
    return m_file.isOpen() && m_file.write(data, size) == size;
}

bool AtomicFileWriter::commit() { return m_file.isOpen() && m_file.commit(); }

void AtomicFileWriter::cancel() {
    if (!m_file.isOpen()) return;
    m_file.cancelWriting();
    m_file.commit();  // after cancelWriting this only discards the temporary file
}

}  // namespace halvo::core
