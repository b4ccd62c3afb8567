#pragma once
// Reading the library's text files.

#include <QString>

namespace halvo::core {

// The whole text of a file with every line ended by CR LF: a line end of LF
// alone, or of CR LF, becomes CR LF, and a last line without an end gets one.
// The text is UTF-8, or Latin-1 when it is not valid UTF-8. False when the
// file cannot be opened or read.
bool readTextFile(const QString& path, QString& text);

}  // namespace halvo::core
