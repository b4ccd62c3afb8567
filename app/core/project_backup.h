#pragma once
// The backup of a project file kept while a save is in progress and after a
// failed save.

#include <QString>

namespace halvo::core {

// The backup's name: the path with a final ".halvoprj" (in any case)
// replaced by ".bak", or with ".bak" appended to any other path.
QString backupFilePath(const QString& projectPath);

// Keeps the project file's present bytes as its backup, as a second name of
// the file (a hard link) where the file system has them and as a copy
// otherwise, and returns the backup's path; "" when there is no readable
// regular file to keep, or when neither can be made (an existing backup is
// never replaced).
QString createBackupFile(const QString& projectPath);

// Deletes the backup when the path is not empty and names a readable regular file.
void removeBackupFile(const QString& backupPath);

}  // namespace halvo::core
