#include "app/core/xml_document_check.h"

#include <QAnyStringView>
#include <QBuffer>
#include <QUtf8StringView>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <optional>

namespace halvo::core {
namespace {

// Stops at the first element with more attributes than the bound. The walk
// is pugixml's own, which takes no stack for deeply nested files.
class AttributeBoundWalker final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        int count = 0;
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
            if (++count > kMostAttributesOfAnElement) return false;
        return true;
    }
};

// pugixml's elements one after the other in document order, without a stack.
class ElementsInDocumentOrder {
public:
    explicit ElementsInDocumentOrder(const pugi::xml_document& document) : m_document(document), m_last(document) {}

    // The next element; an empty node after the last.
    pugi::xml_node next() {
        do m_last = following(m_last);
        while (m_last && m_last.type() != pugi::node_element);
        return m_last;
    }

private:
    pugi::xml_node following(pugi::xml_node node) const {
        if (pugi::xml_node child = node.first_child()) return child;
        for (; node && node != m_document; node = node.parent())
            if (pugi::xml_node sibling = node.next_sibling()) return sibling;
        return {};
    }

    pugi::xml_node m_document;
    pugi::xml_node m_last;
};

// A namespace declaration, which the conforming reader keeps apart from the attributes.
bool isNamespaceDeclaration(const char* name) {
    return std::strcmp(name, "xmlns") == 0 || std::strncmp(name, "xmlns:", 6) == 0;
}

// Compares without a copy: pugixml holds its texts in UTF-8.
bool isSameText(QStringView conforming, const char* pugixml) {
    return QAnyStringView::equal(conforming, QUtf8StringView(pugixml));
}

// pugixml's name is the name as written, a prefix included: it is the
// conforming reader's local name only where the name has no prefix.
bool isSameName(QStringView localName, const char* pugixml) { return isSameText(localName, pugixml); }

bool hasSameAttributes(const QXmlStreamAttributes& conforming, pugi::xml_node element) {
    auto next = conforming.begin();
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (isNamespaceDeclaration(attribute.name())) continue;
        if (next == conforming.end() || !isSameName(next->name(), attribute.name()) ||
            !isSameText(next->value(), attribute.value()))
            return false;
        ++next;
    }
    return next == conforming.end();
}

// True when the element at which `reader` stands is `element` as pugixml
// read it, in the namespace of the root element.
bool isSameElement(const QXmlStreamReader& reader, pugi::xml_node element, QStringView rootNamespace) {
    return element && reader.namespaceUri() == rootNamespace &&
           isSameName(reader.name(), element.name()) && hasSameAttributes(reader.attributes(), element);
}

bool isAsciiOnly(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// True for a declared encoding that pugixml decodes as the conforming reader
// does. pugixml reads the Unicode forms and Latin-1 and takes every other
// name for UTF-8, so that a file declared in a code page would load with its
// names changed; US-ASCII is UTF-8 where every byte is ASCII.
bool isEncodingReadAlike(QStringView declared, const QByteArray& bytes) {
    static constexpr QStringView kReadAlike[] = {u"UTF-8",    u"UTF-16",   u"UTF-16LE",   u"UTF-16BE", u"UTF-32",
                                                 u"UTF-32LE", u"UTF-32BE", u"ISO-8859-1", u"latin1"};
    static constexpr QStringView kAscii[] = {u"US-ASCII", u"ASCII"};
    const auto isDeclared = [declared](QStringView name) { return declared.compare(name, Qt::CaseInsensitive) == 0; };
    if (declared.isEmpty() || std::any_of(std::begin(kReadAlike), std::end(kReadAlike), isDeclared)) return true;
    return std::any_of(std::begin(kAscii), std::end(kAscii), isDeclared) && isAsciiOnly(bytes);
}

}  // namespace

bool hasAttributesWithinBound(const pugi::xml_document& parsed) {
    AttributeBoundWalker attributeBound;
    pugi::xml_node root = parsed;
    return root.traverse(attributeBound);
}

bool isReadAlikeByConformingReader(const QByteArray& bytes, const pugi::xml_document& parsed) {
    // Read through a device, so that the text is decoded a piece at a time
    // rather than all at once beside the bytes.
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader reader(&device);
    ElementsInDocumentOrder elements(parsed);
    std::optional<QString> rootNamespace;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartDocument:
            if (!isEncodingReadAlike(reader.documentEncoding(), bytes)) return false;
            break;
        case QXmlStreamReader::StartElement:
            if (!rootNamespace) rootNamespace = reader.namespaceUri().toString();
            if (!isSameElement(reader, elements.next(), *rootNamespace)) return false;
            break;
        default:
            break;
        }
    }
    return !reader.hasError() && !elements.next();
}

}  // namespace halvo::core
