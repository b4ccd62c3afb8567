#pragma once
// Reading the library's text files as the lines they hold.

#include <QString>
#include <QStringList>

namespace halvo::core {

// The lines of a text file without their line ends (LF, and one CR before
// it); the text is UTF-8, or Latin-1 when it is not valid UTF-8. False when
// the file cannot be opened or read.
bool readTextLines(const QString& path, QStringList& lines);

}  // namespace halvo::core
