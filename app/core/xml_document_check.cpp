#include "app/core/xml_document_check.h"

#include <QBuffer>
#include <QXmlStreamReader>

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

// True for a declared encoding that pugixml decodes as the conforming reader
// does. pugixml reads the Unicode forms and Latin-1 and takes every other
// name for UTF-8, so that a file declared in a code page would load with its
// names changed.
bool isEncodingReadAlike(QStringView declared) {
    static constexpr QStringView kReadAlike[] = {u"UTF-8",    u"UTF-16",   u"UTF-16LE",   u"UTF-16BE", u"UTF-32",
                                                 u"UTF-32LE", u"UTF-32BE", u"ISO-8859-1", u"latin1"};
    if (declared.isEmpty()) return true;
    for (QStringView name : kReadAlike)
        if (declared.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool isWellFormedWithoutDocumentType(const QByteArray& bytes) {
    // Read through a device, so that the text is decoded a piece at a time
    // rather than all at once beside the bytes.
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader reader(&device);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return false;
        case QXmlStreamReader::StartDocument:
            if (!isEncodingReadAlike(reader.documentEncoding())) return false;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

}  // namespace

bool isOneWellFormedDocument(const QByteArray& bytes, pugi::xml_document& parsed) {
    AttributeBoundWalker attributeBound;
    return parsed.traverse(attributeBound) && isWellFormedWithoutDocumentType(bytes);
}

}  // namespace halvo::core
