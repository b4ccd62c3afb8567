#pragma once
// The checks that pugixml's reading of a project file is the file as an XML
// reader reads it. pugixml is lenient and reads names as written: it takes
// several roots, ends the document at a NUL without an error, keeps
// undeclared entities and raw '<' in values as text, ignores a document type,
// and takes `h:node` for another element than `node` where a namespace-aware
// reader sees the same element. Each of these would open a file as other than
// it is, and the next save would make that reading the file. A file is read
// only where both readers agree.

#include <QByteArray>

#include <pugixml.hpp>

namespace halvo::core {

// The most attributes one element of a project file may carry. The file's
// own elements carry at most three. The conforming reader compares every
// attribute of an element with each earlier one, so the bound keeps the
// check's time in proportion to the file.
inline constexpr int kMostAttributesOfAnElement = 64;

// True when no element of `parsed`, pugixml's reading of a file, has more
// than kMostAttributesOfAnElement attributes. It comes before
// isReadAlikeByConformingReader, whose time it bounds.
bool hasAttributesWithinBound(const pugi::xml_document& parsed);

// True when a conforming, namespace-aware XML reader reads `bytes` as one
// well-formed XML 1.0 document without a document type declaration, in an
// encoding that pugixml reads alike (a Unicode form, Latin-1, or US-ASCII in
// ASCII bytes), and sees there the elements and attributes of `parsed`,
// pugixml's reading of the same bytes: the same elements in the same order,
// each in the namespace of the root element and named without a prefix,
// with the same attributes, unprefixed, in the same order and with the same
// values. A document type is refused rather than applied: its entities and
// attribute defaults would give values that pugixml does not see.
bool isReadAlikeByConformingReader(const QByteArray& bytes, const pugi::xml_document& parsed);

}  // namespace halvo::core
