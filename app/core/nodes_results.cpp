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

QStringView trimBlanksAndTabs(QStringView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && (line[begin] == u' ' || line[begin] == u'\t')) ++begin;
    while (end > begin && (line[end - 1] == u' ' || line[end - 1] == u'\t')) --end;
    return line.sliced(begin, end - begin);
}

// The node blocks of the results text (every line ended by CR LF): from the
// first "Rupture#" line on, each run of non-empty lines, each line trimmed
// and followed by CR LF.
QStringList nodeBlocks(QStringView text) {
    QStringList blocks;
    QString current;
    bool inBlocks = false;
    for (qsizetype from = 0, end = text.indexOf(u'\n'); end >= 0; from = end + 1, end = text.indexOf(u'\n', from)) {
        const QStringView line = trimBlanksAndTabs(text.sliced(from, end - 1 - from));  // without its CR LF
        if (!inBlocks) {
            if (line != u"Rupture#") continue;
            inBlocks = true;
        }
        if (line.isEmpty()) {
            if (!current.isEmpty()) blocks.push_back(current);
            current.clear();
            continue;
        }
        current.append(line).append(u"\r\n");
    }
    if (!current.isEmpty()) blocks.push_back(current);
    return blocks;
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
        if (!readTextFile(resPath, m_resultRes)) {
            showMessage(kOpenFailed, kErrorCaption, MessageIcon::None);
            return false;
        }

        const QStringList blocks = nodeBlocks(m_resultRes);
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
        const auto readInto = [&resPath](const char* extension, QByteArray& text) {
            const QString path = caseFilePath(resPath, extension);
            if (path.isEmpty() || !readTextBytes(path, text))
                showMessage(kOpenFailed, kErrorCaption, MessageIcon::None);
        };
        readInto(".LIS", m_resultLis);
        readInto(".PLO", m_resultPlo);
    } catch (const std::exception&) {
        showMessage(kLoadFailed, kErrorCaption, MessageIcon::None);
    }
}

QString CNodes::resultLisString() const { return decodeText(m_resultLis); }

QString CNodes::resultPloString() const { return decodeText(m_resultPlo); }

}  // namespace halvo::core
