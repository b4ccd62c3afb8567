#pragma once
// Rules of the plain-text input format that are not a node's or a list's own.

#include <QString>

namespace halvo::core {

// True when the file is in the older layout: at least three lines, the
// second of which (tabs as four blanks, trimmed) is one item: not empty and
// without a blank. False also for anything that is not a regular file.
bool isOldFormat(const QString& path);

// What an import reads at most: lines of up to 4,096 bytes with their line
// end (a record the program writes takes about 150), and up to 100,000
// records, the count line and the environment line besides. A longer line, a
// larger count or a count line that does not start with a number makes the
// file unreadable; so an import never reads more than about 400 MB, and a
// file of the program's own records at most 16 MB.
inline constexpr qint64 kMaxImportLineBytes = 4096;
inline constexpr long kMaxImportRecords = 100000;
// What an import looks at after the records its count announces, to tell
// that nothing but blank lines (blanks, tabs, line ends) follows them.
inline constexpr qint64 kMaxTailBytes = 16 * 1024 * 1024;

// What follows the records an import took in.
enum class RecordsTail {
    Blank,     // nothing but blank lines, or nothing
    NotBlank,  // a line that is not blank
    Unread,    // more than kMaxTailBytes, or what cannot be read
};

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
