#pragma once
// The backup of a project file kept while a save is in progress and after a
// failed save.

#include <QString>

namespace halvo::core {

// The backup's name: the path with a final ".halvoprj" (in any case)
// replaced by ".bak", or with ".bak" appended to any other path.
QString backupFilePath(const QString& projectPath);

// Copies the project file to its backup and returns the backup's path; ""
// when there is no readable regular file to keep, or when the copy fails (an
// existing backup is never replaced).
QString createBackupFile(const QString& projectPath);

// Deletes the backup when the path is not empty and names a readable regular file.
void removeBackupFile(const QString& backupPath);

}  // namespace halvo::core
