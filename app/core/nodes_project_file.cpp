// The project file of a node list.

#include <exception>
#include <QFile>

#include "app/core/message_notifier.h"
#include "app/core/nodes.h"
#include "app/core/project_backup.h"
#include "app/core/project_xml_values.h"
#include "app/core/regular_file.h"
#include "app/core/string_resources.h"
#include "app/core/xml_document_check.h"

namespace halvo::core {
namespace {

constexpr const char* kNamespace = "http://www.orv.example/halvo/project";
constexpr const char* kVersion = "1";

// Feeds pugixml's output to the atomic writer and remembers a failed write.
class WriterAdapter final : public pugi::xml_writer {
public:
    explicit WriterAdapter(AtomicFileWriter& writer) : m_writer(writer) {}
    void write(const void* data, size_t size) override {
        if (m_ok) m_ok = m_writer.write(static_cast<const char*>(data), static_cast<qint64>(size));
    }
    bool ok() const { return m_ok; }

private:
    AtomicFileWriter& m_writer;
    bool m_ok = true;
};

bool buildDocument(const std::vector<std::shared_ptr<CNode>>& nodes, double environmentTemperature,
                   pugi::xml_document& document) {
    pugi::xml_node project = document.append_child("project");
    project.append_attribute("xmlns").set_value(kNamespace);
    project.append_attribute("version").set_value(kVersion);
    projectxml::appendReal(project.append_child("environment"), "temperature", environmentTemperature);
    for (const std::shared_ptr<CNode>& node : nodes)
        if (!node->save(project)) return false;
    return true;
}

bool writeDocument(const pugi::xml_document& document, const QString& path, AtomicFileWriter& writer) {
    if (!writer.open(path)) return false;
    WriterAdapter adapter(writer);
    document.save(adapter, "\t", pugi::format_default, pugi::encoding_utf8);
    if (!adapter.ok() || !writer.commit()) {
        writer.cancel();
        return false;
    }
    return true;
}

}  // namespace

bool CNodes::save(const QString& path) {
    AtomicFileWriter writer;
    return save(path, writer);
}

bool CNodes::save(const QString& path, AtomicFileWriter& writer) {
    // The previous file stays in place until the new one replaces it whole;
    // the backup keeps its bytes (a second name of it, or a copy) and is kept
    // when the save fails.
    const QString backupPath = createBackupFile(path);
    bool saved = false;
    try {
        pugi::xml_document document;
        saved = buildDocument(m_nodes, m_environmentTemperature, document) && writeDocument(document, path, writer);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        showMessage(LoadResString(stringid::kUnableToCreateFile), LoadResString(stringid::kErrorCaption),
                    MessageIcon::Error);
        return false;
    }
    removeBackupFile(backupPath);
    return true;
}

bool CNodes::load(const QString& path) {
    m_resultRes.clear();
    m_resultLis.clear();
    m_resultPlo.clear();
    m_nodes.clear();
    try {
        // A file that is missing, unreadable, not a regular file or not whole
        // XML is a failure: treating it as an empty project would let the
        // next save erase it.
        QFile file;
        if (!openRegularFile(file, path)) return false;
        pugi::xml_document document;
        {
            // Read into a buffer of the file's own size: readAll would grow one.
            const qint64 size = file.size();
            QByteArray content(size, Qt::Uninitialized);
            if (file.read(content.data(), size) != size) return false;
            file.close();
            // pugixml parses a copy of its own, since the conforming reader
            // reads the file's bytes as they are; the bytes go once checked.
            // An element's leading text is kept in the element itself rather
            // than in a child of its own, which nearly halves the tree;
            // text() reads the same either way.
            const pugi::xml_parse_result parsed =
                document.load_buffer(content.constData(), static_cast<size_t>(content.size()),
                                     pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_auto);
            // The file is read as pugixml reads it only where a conforming
            // XML reader reads the same elements and attributes.
            if (!parsed || !hasAttributesWithinBound(document) || !isReadAlikeByConformingReader(content, document))
                return false;
        }

        const pugi::xml_node project = document.child("project");
        const std::string version = project.attribute("version").value();
        // Versions compare as text; one below the first version, or none, is
        // no project this program can read ("01", " 1", "+1", "0.9"). Opened
        // as an empty project it would be erased by the next save.
        if (version.empty() || version < std::string(kVersion)) return false;

        projectxml::FieldReader fields;
        m_environmentTemperature = fields.readReal(fields.element(project, "environment"), "temperature");
        if (!fields.valid()) return false;
        for (pugi::xml_node element = project.child("node"); element; element = element.next_sibling("node")) {
            auto node = std::make_shared<CNode>();
            if (!node->load(element)) {
                m_nodes.clear();
                return false;
            }
            m_nodes.push_back(std::move(node));
        }
        return true;
    } catch (const std::exception&) {
        m_nodes.clear();
        return false;
    }
}

}  // namespace halvo::core
