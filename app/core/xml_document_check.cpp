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

bool isWellFormedWithoutDocumentType(const QByteArray& bytes) {
    // Read through a device, so that the text is decoded a piece at a time
    // rather than all at once beside the bytes.
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader reader(&device);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::DTD) return false;
    return !reader.hasError();
}

}  // namespace

bool isOneWellFormedDocument(const QByteArray& bytes, pugi::xml_document& parsed) {
    AttributeBoundWalker attributeBound;
    return parsed.traverse(attributeBound) && isWellFormedWithoutDocumentType(bytes);
}

}  // namespace halvo::core
