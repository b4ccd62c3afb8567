#pragma once
// The project's node list with the environment temperature and the texts of
// the last run's result files.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "app/core/atomic_file_writer.h"
#include "app/core/input_format.h"
#include "app/core/node.h"

class QFile;

namespace halvo::core {

class CNodes {
public:
    int size() const { return static_cast<int>(m_nodes.size()); }
    // Node i, or an empty pointer when i is outside the list.
    std::shared_ptr<CNode> node(int i) const;
    // The first node with this uid; empty for uid 0 or when none has it.
    std::shared_ptr<CNode> nodeByUid(unsigned uid) const;
    void push_back(std::shared_ptr<CNode> node) { m_nodes.push_back(std::move(node)); }
    // Throws std::runtime_error("Index out of range") for a bad index.
    void removeItem(int i);

    std::vector<std::shared_ptr<CNode>> checkedNodes() const;
    bool isCheckedItems() const;
    // Invalidates the range cache of every checked node.
    void resetMinMax();

    double environmentTemperature() const { return m_environmentTemperature; }
    void setEnvironmentTemperature(double temperature) { m_environmentTemperature = temperature; }

    bool isExistResults() const;
    QString resultResString() const { return m_resultRes; }
    // The listing and jet profile texts are kept as read and decoded when
    // asked for: they are large and only the listing dialog shows them.
    QString resultLisString() const;
    QString resultPloString() const;

    // Plain-text input format: writes every node (count line, one record per
    // node, CR LF, Latin-1). Refuses, with a message naming the node, a node
    // whose name the record cannot carry; a failed export leaves any earlier
    // file as it was.
    bool exportToTextFile(const QString& path) const;
    bool exportToTextFile(const QString& path, AtomicFileWriter& writer) const;
    // Appends the nodes of a file in the current or the older layout: the
    // records its count announces, all of them or none. A file with fewer
    // records than its count fails; on failure the list is as before (the
    // environment temperature may change). Lines after the announced records
    // are not read as records; with `tail`, a successful import tells what
    // follows them. The file is opened as openRegularFile opens it; the
    // second form reads a file already opened, from where it stands.
    bool importFromTextFile(const QString& path, RecordsTail* tail = nullptr);
    bool importFromTextFile(QFile& file, RecordsTail* tail = nullptr);

    // Reads a results file into the nodes, in order, and keeps its text with
    // those of the listing and jet profile files beside it.
    bool loadResults(const QString& resPath);
    void readOtherResultFiles(const QString& resPath);

    // The project file. load gives false for a file that pugixml and a
    // conforming XML reader do not read alike (xml_document_check.h), or
    // whose values do not read as the file's own; save writes atomically and
    // keeps a backup after a failure.
    bool load(const QString& path);
    bool save(const QString& path);
    bool save(const QString& path, AtomicFileWriter& writer);

private:
    QString m_resultRes;
    QByteArray m_resultLis;
    QByteArray m_resultPlo;
    std::vector<std::shared_ptr<CNode>> m_nodes;
    double m_environmentTemperature = 20.0;
};

}  // namespace halvo::core
