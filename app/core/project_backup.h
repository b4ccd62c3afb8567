#pragma once
// The backup of a project file kept while a save is in progress and after a
// failed save.

#include <QString>

namespace halvo::core {

// The backup's name: the path with a final ".halvoprj" (in any case)
// replaced by ".bak", or with ".bak" appended to any other path.
QString backupFilePath(const QString& projectPath);

// Gives the file `existing` the second name `name` (a hard link); false when
// the file system cannot or the name is taken.
bool makeHardLink(const QString& existing, const QString& name);
using SecondNameMaker = bool (*)(const QString& existing, const QString& name);

// Keeps the present bytes of the file a save of the project replaces as its
// backup, and returns the backup's path; "" when there is no readable
// regular file to keep, or when the backup cannot be made (an existing
// backup is never replaced). The file replaced is the project file, or the
// file its symbolic link leads to: the save writes there and leaves the link
// in place, so the backup is named after that file and lies beside it. It is
// a second name of the file (`makeSecondName`; tests replace it to act out a
// file system without hard links), which needs no room, or else a copy.
QString createBackupFile(const QString& projectPath, SecondNameMaker makeSecondName = makeHardLink);

// Deletes the backup when the path is not empty and names a readable regular file.
void removeBackupFile(const QString& backupPath);

}  // namespace halvo::core
