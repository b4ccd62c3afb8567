#include "app/core/project_backup.h"

#include <QFile>

#include "app/core/regular_file.h"

namespace halvo::core {
namespace {

const QString kProjectExtension = QStringLiteral(".halvoprj");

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
    if (QFile::exists(backupPath) || !QFile::copy(projectPath, backupPath)) return {};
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
