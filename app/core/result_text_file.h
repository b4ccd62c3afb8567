#pragma once
// Reading the library's text files.

#include <QByteArray>
#include <QString>

namespace halvo::core {

// The bytes of a file with every line ended by CR LF: a line end of LF
// alone, or of CR LF, becomes CR LF, and a last line without an end gets one.
// False when the file cannot be opened or read.
bool readTextBytes(const QString& path, QByteArray& bytes);

// The text of such bytes: UTF-8, or Latin-1 when they are not valid UTF-8.
QString decodeText(const QByteArray& bytes);

// readTextBytes, decoded.
bool readTextFile(const QString& path, QString& text);

}  // namespace halvo::core
