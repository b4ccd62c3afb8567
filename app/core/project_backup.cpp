#include "app/core/project_backup.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "app/core/regular_file.h"

namespace halvo::core {
namespace {

const QString kProjectExtension = QStringLiteral(".halvoprj");

// Keeps the project's present bytes under the backup's name without needing
// their size in free space: as a second name of the same file where the file
// system has them (the save puts its new file in place by a rename, so this
// name keeps the old one), as a copy otherwise. A project reached through a
// symbolic link is copied: a second name would be one of the link, and the
// save writes through it. An existing backup is never replaced.
bool keepAside(const QString& projectPath, const QString& backupPath) {
    if (!QFileInfo(projectPath).isSymLink() &&
        ::link(QFile::encodeName(projectPath).constData(), QFile::encodeName(backupPath).constData()) == 0)
        return true;
    return QFile::copy(projectPath, backupPath);
}

}  // namespace

QString backupFilePath(const QString& projectPath) {
    const qsizetype first = projectPath.indexOf(kProjectExtension, 0, Qt::CaseInsensitive);
    if (first >= 0 && first == projectPath.size() - kProjectExtension.size())
        return projectPath.left(first) + QStringLiteral(".bak");
    return projectPath + QStringLiteral(".bak");
}

QString createBackupFile(const QString& projectPath) {
    if (projectPath.isEmpty()) return {};
    QFile project;
    if (!openRegularFile(project, projectPath)) return {};
    project.close();
    const QString backupPath = backupFilePath(projectPath);
    if (QFile::exists(backupPath) || !keepAside(projectPath, backupPath)) return {};
    return backupPath;
}

void removeBackupFile(const QString& backupPath) {
    if (backupPath.isEmpty()) return;
    QFile backup;
    if (!openRegularFile(backup, backupPath)) return;
    backup.close();
    QFile::remove(backupPath);
}

}  // namespace halvo::core
