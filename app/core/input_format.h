#pragma once
// Rules of the plain-text input format that are not a node's or a list's own.

#include <QString>

namespace halvo::core {

// True when the file is in the older layout: at least three lines, the
// second of which (tabs as four blanks, trimmed) holds no blank.
bool isOldFormat(const QString& path);

// The longest text item the importer reads back; a longer node name would not
// survive an export and import.
inline constexpr qsizetype kMaxRecordTextLength = 14;

// True when the record can carry the characters of `name`: at least one
// character, all of them Latin-1 and none a blank, a control character, a
// comma, a slash or a quote, and not of the form of a repeat count (digits
// followed by "*"). The length is not limited here.
bool hasRecordNameCharacters(const QString& name);

// True when the record can carry `name` so that the importer reads it back
// unchanged: the characters above and at most kMaxRecordTextLength of them.
// The library keeps the first 8 characters of a longer name.
bool isWritableNodeName(const QString& name);

// The refusal of a node name the record cannot carry, naming `longest`, the
// longest name the place that refuses it takes.
QString nodeNameRefusal(const QString& name, qsizetype longest);

}  // namespace halvo::core
