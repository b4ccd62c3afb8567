#pragma once
// The record a second instance of the program sends to the first: what to do
// with a file (nothing, import it, import it and delete it) and its path.
// On the wire it is 32,776 bytes, little-endian: int32 kind, int32 length
// (characters of the path plus 2, 0 without a path), then the path in 16,384
// UTF-16 units, terminated by a 0 unit.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "app/core/command_line.h"

namespace halvo::core {

struct CopyDataParameters {
    enum Kind : std::int32_t { Nothing = 0, Import = 1, ImportAndDelete = 2 };

    static constexpr qsizetype kPathUnits = 16384;
    static constexpr qsizetype kMaxPathLength = kPathUnits - 1;
    static constexpr qsizetype size() { return 8 + 2 * kPathUnits; }

    std::int32_t ObjectType = Nothing;
    std::int32_t length = 0;
    QString path;

    // The record of an import request: kind 2 with the remove flag, 1
    // without or when the name leads into this process's own files
    // (leadsIntoProcessFiles), 0 (no path) for a request without a path. The
    // path names what it names in this process from any other (resolvedName).
    static CopyDataParameters fromRequest(const CommandLineKeysValues& request);

    // Whether the path fits the record's field with its terminating 0.
    bool fitsRecord() const { return path.size() <= kMaxPathLength; }
    // The record as sent; empty when the path does not fit.
    QByteArray toBytes() const;

    // A received block read as a record: taken only when it is exactly one
    // record of a known kind (0, 1 or 2) whose path ends with a 0 unit inside
    // its field and, for an import, is absolute. The receiver acknowledges
    // exactly these.
    static std::optional<CopyDataParameters> parse(const QByteArray& bytes);
    // As parse, without the records of kind 0, which ask for nothing.
    static std::optional<CopyDataParameters> fromBytes(const QByteArray& bytes);
};

}  // namespace halvo::core
