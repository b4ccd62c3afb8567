#include "app/core/project_backup.h"

#include <QFile>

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
    QFile project(projectPath);
    if (!project.open(QIODevice::ReadOnly)) return {};
    project.close();
    const QString backupPath = backupFilePath(projectPath);
    if (QFile::exists(backupPath) || !QFile::copy(projectPath, backupPath)) return {};
    return backupPath;
}

void removeBackupFile(const QString& backupPath) {
    if (backupPath.isEmpty()) return;
    QFile backup(backupPath);
    if (!backup.open(QIODevice::ReadOnly)) return;
    backup.close();
    backup.remove();
}

}  // namespace halvo::core
