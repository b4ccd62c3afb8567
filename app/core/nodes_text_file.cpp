// The plain-text input file of a node list: the writer and the importer.

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "app/core/c_locale_numbers.h"
#include "app/core/input_format.h"
#include "app/core/message_notifier.h"
#include "app/core/nodes.h"
#include "app/core/regular_file.h"
#include "app/core/string_resources.h"

namespace halvo::core {
namespace {

constexpr double kDefaultEnvironmentTemperature = 20.0;

// Reads an opened file line by line, each byte as the character of the same
// value, with the line ends (LF and any CR before it) removed. A line longer
// than the format holds ends the reading as unreadable, so a file without
// line ends is never taken in whole.
class ImportLineReader {
public:
    explicit ImportLineReader(QFile& file) : m_file(file), m_buffer(kMaxImportLineBytes + 1, '\0') {}

    // The next line; false at the end of the file or when the file cannot be
    // read further (`unreadable` then tells which).
    bool next(QString& line) {
        if (m_unreadable) return false;
        const qint64 read = m_file.readLine(m_buffer.data(), m_buffer.size());
        if (read <= 0) {
            m_unreadable = m_file.error() != QFileDevice::NoError;
            return false;
        }
        qint64 end = read;
        if (m_buffer[end - 1] == '\n') {
            --end;
        } else if (read == kMaxImportLineBytes && !m_file.atEnd()) {
            m_unreadable = true;
            return false;
        }
        while (end > 0 && m_buffer[end - 1] == '\r') --end;
        line = QString::fromLatin1(m_buffer.constData(), end);
        return true;
    }

    bool unreadable() const { return m_unreadable; }

private:
    QFile& m_file;
    QByteArray m_buffer;
    bool m_unreadable = false;
};

// The first two lines of a file, and whether a third follows: what the
// layout detection looks at.
struct LeadingLines {
    QStringList lines;
    bool thirdFollows = false;
    bool readable = false;
};

LeadingLines readLeadingLines(QFile& file, ImportLineReader& reader) {
    LeadingLines leading;
    QString line;
    while (leading.lines.size() < 2 && reader.next(line)) leading.lines.push_back(line);
    leading.readable = !reader.unreadable();
    leading.thirdFollows = leading.readable && leading.lines.size() == 2 && !file.atEnd();
    return leading;
}

// The older layout: at least three lines, the second of which is one item,
// with no blank once tabs became blanks and the ends were trimmed. An empty
// second line is none: a count followed by blank lines.
bool isOlderLayout(const LeadingLines& leading) {
    if (!leading.thirdFollows) return false;
    QString second = leading.lines[1];
    second.replace(u'\t', QStringLiteral("    "));
    qsizetype begin = 0;
    qsizetype end = second.size();
    const auto isTrimmed = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (begin < end && isTrimmed(second[begin])) ++begin;
    while (end > begin && isTrimmed(second[end - 1])) --end;
    return end > begin && !second.mid(begin, end - begin).contains(u' ');
}

double leadingNumber(const QString& line) { return leadingDouble(line.toLatin1().toStdString()); }

// The node count of a count line: its leading whole number, or nothing when
// the line does not start with one, or the number is negative or announces
// more records than an import takes.
std::optional<long> announcedCount(const QString& line) {
    std::size_t consumed = 0;
    const long count = leadingInteger(line.toLatin1().toStdString(), &consumed);
    if (consumed == 0 || count < 0 || count > kMaxImportRecords) return std::nullopt;
    return count;
}

bool isBlank(QChar c) { return c.isSpace(); }

bool isBlankLine(const QString& line) { return std::all_of(line.begin(), line.end(), isBlank); }

// What follows the records: `pending`, the lines already read, then the rest
// of the file, looked at up to kMaxTailBytes.
RecordsTail tailAfterRecords(QFile& file, const QStringList& pending) {
    if (!std::all_of(pending.begin(), pending.end(), isBlankLine)) return RecordsTail::NotBlank;
    QByteArray chunk(64 * 1024, '\0');
    qint64 looked = 0;
    while (looked < kMaxTailBytes) {
        const qint64 read = file.read(chunk.data(), std::min<qint64>(chunk.size(), kMaxTailBytes - looked));
        if (read < 0) return RecordsTail::Unread;
        if (read == 0) return RecordsTail::Blank;
        if (!std::all_of(chunk.cbegin(), chunk.cbegin() + read, [](char c) { return isBlank(QLatin1Char(c)); }))
            return RecordsTail::NotBlank;
        looked += read;
    }
    return file.atEnd() ? RecordsTail::Blank : RecordsTail::Unread;
}

}  // namespace

bool isOldFormat(const QString& path) {
    QFile file;
    if (!openRegularFile(file, path)) return false;
    ImportLineReader reader(file);
    return isOlderLayout(readLeadingLines(file, reader));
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

bool CNodes::importFromTextFile(const QString& path, RecordsTail* tail) {
    QFile file;
    return openRegularFile(file, path) && importFromTextFile(file, tail);
}

bool CNodes::importFromTextFile(QFile& file, RecordsTail* tail) {
    // The records the count announces are taken in, all or none; reading
    // them stops at the last one. What follows is only looked at, to tell a
    // caller that deletes the file whether anything but blank lines would go
    // with it.
    ImportLineReader reader(file);
    const LeadingLines leading = readLeadingLines(file, reader);
    if (!leading.readable || leading.lines.isEmpty()) return false;

    const bool older = isOlderLayout(leading);
    std::optional<long> count;
    qsizetype firstRecord = 1;
    if (older) {
        m_environmentTemperature = leadingNumber(leading.lines[0]);
        count = announcedCount(leading.lines[1]);
        firstRecord = 2;
    } else {
        m_environmentTemperature = kDefaultEnvironmentTemperature;
        count = announcedCount(leading.lines[0]);
    }
    if (!count) return false;

    // The lines after the count line: those already read, then the file's.
    qsizetype leadingIndex = firstRecord;
    const auto nextLine = [&](QString& line) {
        if (leadingIndex < leading.lines.size()) {
            line = leading.lines[leadingIndex++];
            return true;
        }
        return reader.next(line);
    };
    std::vector<std::shared_ptr<CNode>> imported;
    QString line;
    while (static_cast<long>(imported.size()) < *count && nextLine(line)) {
        auto node = std::make_shared<CNode>();
        if (!node->readFromString(line)) return false;
        imported.push_back(std::move(node));
    }
    if (static_cast<long>(imported.size()) != *count) return false;
    m_nodes.insert(m_nodes.end(), imported.begin(), imported.end());

    if (tail) *tail = tailAfterRecords(file, leading.lines.mid(leadingIndex));
    return true;
}

}  // namespace halvo::core
