#include "app/core/project_backup.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "app/core/regular_file.h"

namespace halvo::core {
namespace {

const QString kProjectExtension = QStringLiteral(".halvoprj");

// The file a save of the project replaces: the project file, or the file
// its symbolic links lead to ("" when they lead nowhere).
QString replacedFile(const QString& projectPath) {
    const QFileInfo project(projectPath);
    return project.isSymLink() ? project.canonicalFilePath() : projectPath;
}

}  // namespace

QString backupFilePath(const QString& projectPath) {
    const qsizetype first = projectPath.indexOf(kProjectExtension, 0, Qt::CaseInsensitive);
    if (first >= 0 && first == projectPath.size() - kProjectExtension.size())
        return projectPath.left(first) + QStringLiteral(".bak");
    return projectPath + QStringLiteral(".bak");
}

bool makeHardLink(const QString& existing, const QString& name) {
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(name).constData()) == 0;
}

QString createBackupFile(const QString& projectPath, SecondNameMaker makeSecondName) {
    if (projectPath.isEmpty()) return {};
    QFile project;
    if (!openRegularFile(project, projectPath)) return {};
    project.close();
    // The save puts its new file in place of this one by a rename, so a
    // second name keeps the old bytes.
    const QString file = replacedFile(projectPath);
    if (file.isEmpty()) return {};
    const QString backupPath = backupFilePath(file);
    if (QFile::exists(backupPath)) return {};
    if (!makeSecondName(file, backupPath) && !QFile::copy(file, backupPath)) return {};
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
