// The plain-text input file of a node list: the writer and the importer.

#include <QFile>
#include <QStringList>

#include "app/core/c_locale_numbers.h"
#include "app/core/input_format.h"
#include "app/core/message_notifier.h"
#include "app/core/nodes.h"
#include "app/core/string_resources.h"

namespace halvo::core {
namespace {

constexpr double kDefaultEnvironmentTemperature = 20.0;

// The file's lines, each byte read as the character of the same value, with
// their line ends (LF and any CR before it) removed.
bool readLatin1Lines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        const qsizetype next = end < 0 ? content.size() : end + 1;
        if (end < 0) end = content.size();
        qsizetype lineEnd = end;
        while (lineEnd > start && content[lineEnd - 1] == '\r') --lineEnd;
        lines.push_back(QString::fromLatin1(content.constData() + start, lineEnd - start));
        start = next;
    }
    return true;
}

double leadingNumber(const QString& line) { return leadingDouble(line.toLatin1().toStdString()); }

long leadingCount(const QString& line) { return leadingInteger(line.toLatin1().toStdString()); }

}  // namespace

bool isOldFormat(const QString& path) {
    QStringList lines;
    if (!readLatin1Lines(path, lines) || lines.size() < 3) return false;
    QString second = lines[1];
    second.replace(u'\t', QStringLiteral("    "));
    qsizetype begin = 0;
    qsizetype end = second.size();
    const auto isTrimmed = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (begin < end && isTrimmed(second[begin])) ++begin;
    while (end > begin && isTrimmed(second[end - 1])) --end;
    return !second.mid(begin, end - begin).contains(u' ');
}

bool CNodes::exportToTextFile(const QString& path) const {
    AtomicFileWriter writer;
    return exportToTextFile(path, writer);
}

bool CNodes::exportToTextFile(const QString& path, AtomicFileWriter& writer) const {
    for (const std::shared_ptr<CNode>& node : m_nodes) {
        if (!isWritableNodeName(node->node_id)) {
            showMessage(nodeNameRefusal(node->node_id, kMaxRecordTextLength),
                        LoadResString(stringid::kErrorCaption), MessageIcon::Error);
            return false;
        }
    }

    QByteArray content = QByteArray::number(size()) + "\r\n";
    for (const std::shared_ptr<CNode>& node : m_nodes) content += node->toString().toLatin1() + "\r\n";

    if (!writer.open(path)) return false;
    if (!writer.write(content.constData(), content.size()) || !writer.commit()) {
        writer.cancel();
        return false;
    }
    return true;
}

bool CNodes::importFromTextFile(const QString& path) {
    const bool older = isOldFormat(path);
    QStringList lines;
    if (!readLatin1Lines(path, lines) || lines.isEmpty()) return false;

    qsizetype firstRecord = 1;
    long count = 0;
    if (older) {
        m_environmentTemperature = leadingNumber(lines.value(0));
        count = leadingCount(lines.value(1));
        firstRecord = 2;
    } else {
        m_environmentTemperature = kDefaultEnvironmentTemperature;
        count = leadingCount(lines[0]);
    }

    std::vector<std::shared_ptr<CNode>> imported;
    for (qsizetype i = firstRecord; i < lines.size() && static_cast<long>(imported.size()) < count; ++i) {
        auto node = std::make_shared<CNode>();
        if (!node->readFromString(lines[i])) break;
        imported.push_back(std::move(node));
    }
    if (static_cast<long>(imported.size()) < count) return false;
    m_nodes.insert(m_nodes.end(), imported.begin(), imported.end());
    return true;
}

}  // namespace halvo::core
