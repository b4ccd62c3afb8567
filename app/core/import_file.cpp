#include "app/core/import_file.h"

#include <sys/stat.h>

#include "app/core/absolute_path.h"
#include "app/core/regular_file.h"

namespace halvo::core {

ImportFile::Opened ImportFile::open(const QString& path)
{
    m_path = path;
    if (leadsIntoProcessFiles(path))
        return Opened::IntoProcessFiles;
    if (!openRegularFile(m_file, path))
        return Opened::NoRegularFile;
    struct stat status {};
    if (::fstat(m_file.handle(), &status) != 0) {
        m_file.close();
        return Opened::NoRegularFile;
    }
    m_device = status.st_dev;
    m_inode = status.st_ino;
    // A link put in the name's place between the look and the opening (to
    // /dev/stdin, say) would have been followed.
    if (!nameLeadsToOpenedFile()) {
        m_file.close();
        return Opened::Replaced;
    }
    return Opened::Yes;
}

bool ImportFile::removeName()
{
    return m_file.isOpen() && nameLeadsToOpenedFile() && QFile::remove(m_path);
}

bool ImportFile::nameLeadsToOpenedFile() const
{
    struct stat status {};
    return !leadsIntoProcessFiles(m_path) && ::stat(QFile::encodeName(m_path).constData(), &status) == 0
        && status.st_dev == m_device && status.st_ino == m_inode;
}

}  // namespace halvo::core
