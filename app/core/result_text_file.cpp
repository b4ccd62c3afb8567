#include "app/core/result_text_file.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

namespace halvo::core {
namespace {

bool isBareLineFeed(const QByteArray& bytes, qsizetype at) { return at == 0 || bytes[at - 1] != '\r'; }

// The bytes with a CR before every LF that lacks one, and a line end after an
// open last line (a CR there is its end's first half). CR and LF are never
// part of a UTF-8 or Latin-1 sequence, so this holds for both.
QByteArray withCrLfLineEnds(const QByteArray& bytes) {
    qsizetype bareFeeds = 0;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1))
        if (isBareLineFeed(bytes, at)) ++bareFeeds;
    const bool lastLineOpen = !bytes.isEmpty() && !bytes.endsWith('\n');
    if (bareFeeds == 0 && !lastLineOpen) return bytes;  // the library's files: kept as read

    QByteArray result;
    result.reserve(bytes.size() + bareFeeds + 2);
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1)) {
        if (!isBareLineFeed(bytes, at)) continue;
        result.append(QByteArrayView(bytes).sliced(from, at - from)).append("\r\n");
        from = at + 1;
    }
    result.append(QByteArrayView(bytes).sliced(from));
    if (lastLineOpen) result.append(bytes.endsWith('\r') ? "\n" : "\r\n");
    return result;
}

}  // namespace

bool readTextBytes(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    bytes = withCrLfLineEnds(read);
    return true;
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

bool readTextFile(const QString& path, QString& text) {
    QByteArray bytes;
    if (!readTextBytes(path, bytes)) return false;
    text = decodeText(bytes);
    return true;
}

}  // namespace halvo::core
