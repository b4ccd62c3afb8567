#include "app/core/recent_file_list.h"

#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

#include "app/core/absolute_path.h"
#include "app/core/settings_keys.h"

namespace halvo::core {
namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString entryKey(int i) { return QStringLiteral("File%1").arg(i + 1); }

}  // namespace

CRecentFileList::CRecentFileList()
{
    QSettings settings = applicationSettings();
    settings.beginGroup(kGroup);
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(entryKey(i)).toString();
        if (!path.isEmpty())
            m_files.push_back(path);
    }
}

void CRecentFileList::add(const QString& path)
{
    if (path.isEmpty())
        return;
    // Opened again later from another folder, or by another spelling of its
    // path, the file must be found and must not get a second entry. A
    // spelling through a linked folder names the same file by another path:
    // an entry whose file resolves to the same one goes too.
    const QString entry = absoluteCleanPath(path);
    const QString file = QFileInfo(entry).canonicalFilePath();
    m_files.removeIf([&](const QString& listed) {
        return listed == entry || (!file.isEmpty() && QFileInfo(listed).canonicalFilePath() == file);
    });
    m_files.prepend(entry);
    while (m_files.size() > kSize)
        m_files.removeLast();
    store();
}

QString CRecentFileList::file(int i) const
{
    if (i < 0 || i >= size())
        throw std::invalid_argument("recent file index outside the list");
    return m_files[i];
}

void CRecentFileList::store() const
{
    QSettings settings = applicationSettings();
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (int i = 0; i < size(); ++i)
        settings.setValue(entryKey(i), m_files[i]);
}

}  // namespace halvo::core
