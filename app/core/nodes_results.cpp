// Reading the result files of a run into the node list.

#include <QFile>
#include <QStringList>
#include <exception>

#include "calc/run/case_file_names.h"

#include "app/core/message_notifier.h"
#include "app/core/nodes.h"
#include "app/core/result_text_file.h"

namespace halvo::core {
namespace {

const QString kOpenFailed = QStringLiteral("Open result file failed.");
const QString kLoadFailed = QStringLiteral("Failed load result.");
const QString kErrorCaption = QStringLiteral("Error");

QString trimBlanksAndTabs(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && (line[begin] == u' ' || line[begin] == u'\t')) ++begin;
    while (end > begin && (line[end - 1] == u' ' || line[end - 1] == u'\t')) --end;
    return line.mid(begin, end - begin);
}

// The node blocks of the results file: from the first "Rupture#" line on,
// each run of non-empty lines, each line followed by CR LF.
QStringList nodeBlocks(const QStringList& lines) {
    QStringList blocks;
    QString current;
    bool inBlocks = false;
    for (const QString& rawLine : lines) {
        const QString line = trimBlanksAndTabs(rawLine);
        if (!inBlocks) {
            if (line != u"Rupture#") continue;
            inBlocks = true;
        }
        if (line.isEmpty()) {
            if (!current.isEmpty()) blocks.push_back(current);
            current.clear();
            continue;
        }
        current += line + QStringLiteral("\r\n");
    }
    if (!current.isEmpty()) blocks.push_back(current);
    return blocks;
}

QString withLineEnds(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

QString caseFilePath(const QString& path, const char* extension) {
    const auto name = casefiles::caseFileName(QFile::encodeName(path).toStdString(), extension);
    return name ? QFile::decodeName(QByteArray::fromStdString(*name)) : QString();
}

}  // namespace

bool CNodes::loadResults(const QString& resPath) {
    m_resultRes.clear();
    m_resultLis.clear();
    m_resultPlo.clear();
    // Everything a node shows after this comes from this run: a node that
    // gets no block of its own keeps no result of an earlier run.
    for (const std::shared_ptr<CNode>& node : m_nodes) node->clearResults();
    try {
        QStringList lines;
        if (!readTextLines(resPath, lines)) {
            showMessage(kOpenFailed, kErrorCaption, MessageIcon::None);
            return false;
        }
        m_resultRes = withLineEnds(lines);

        const QStringList blocks = nodeBlocks(lines);
        const qsizetype matched = std::min<qsizetype>(blocks.size(), static_cast<qsizetype>(m_nodes.size()));
        for (qsizetype i = 0; i < matched; ++i)
            if (!m_nodes[static_cast<std::size_t>(i)]->readResultsFromString(blocks[i])) break;

        readOtherResultFiles(resPath);
        return true;
    } catch (const std::exception&) {
        showMessage(kLoadFailed, kErrorCaption, MessageIcon::None);
        return false;
    }
}

void CNodes::readOtherResultFiles(const QString& resPath) {
    try {
        const auto readInto = [&resPath](const char* extension, QString& text) {
            QStringList lines;
            const QString path = caseFilePath(resPath, extension);
            if (path.isEmpty() || !readTextLines(path, lines)) {
                showMessage(kOpenFailed, kErrorCaption, MessageIcon::None);
                return;
            }
            text = withLineEnds(lines);
        };
        readInto(".LIS", m_resultLis);
        readInto(".PLO", m_resultPlo);
    } catch (const std::exception&) {
        showMessage(kLoadFailed, kErrorCaption, MessageIcon::None);
    }
}

}  // namespace halvo::core
