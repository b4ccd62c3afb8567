#pragma once
// Rules of the plain-text input format that are not a node's or a list's own.

#include <QString>

namespace halvo::core {

// True when the file is in the older layout: at least three lines, the
// second of which (tabs as four blanks, trimmed) holds no blank.
bool isOldFormat(const QString& path);

// True when the record can carry `name` so that the library reads it back
// unchanged: 1 to 8 Latin-1 characters, none of them a blank, a control
// character, a comma, a slash or a quote, and not of the form of a repeat
// count (digits followed by "*").
bool isWritableNodeName(const QString& name);

}  // namespace halvo::core
