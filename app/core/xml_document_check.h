#pragma once
// The check that a project file is one well-formed XML document, made by a
// conforming reader before pugixml's lenient reading of its values is used.
// pugixml takes several roots, ends the document at a NUL without an error,
// keeps undeclared entities and raw '<' in values as text and ignores a
// document type; each of these would open a file as other than it is, and
// the next save would make that reading the file.

#include <QByteArray>

#include <pugixml.hpp>

namespace halvo::core {

// The most attributes one element of a project file may carry. The file's
// own elements carry at most three. The conforming reader compares every
// attribute of an element with each earlier one, so the bound keeps the
// check's time in proportion to the file.
inline constexpr int kMostAttributesOfAnElement = 64;

// True when `bytes` are one well-formed XML document without a document
// type declaration, in an encoding that pugixml reads alike (a Unicode form
// or Latin-1), and no element of `parsed`, pugixml's reading of the same
// bytes, has more than kMostAttributesOfAnElement attributes. A document type
// is refused rather than applied: its entities and attribute defaults would
// give values that pugixml does not see.
bool isOneWellFormedDocument(const QByteArray& bytes, pugi::xml_document& parsed);

}  // namespace halvo::core
