#include "app/core/result_text_file.h"

#include <QFile>
#include <QStringDecoder>

namespace halvo::core {
namespace {

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

bool isBareLineFeed(const QString& text, qsizetype at) { return at == 0 || text[at - 1] != u'\r'; }

// The text with a CR before every LF that lacks one, and a line end after an
// open last line (a CR there is its end's first half).
QString withCrLfLineEnds(const QString& text) {
    qsizetype bareFeeds = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        if (isBareLineFeed(text, at)) ++bareFeeds;
    const bool lastLineOpen = !text.isEmpty() && !text.endsWith(u'\n');
    if (bareFeeds == 0 && !lastLineOpen) return text;  // the library's files: kept as read

    QString result;
    result.reserve(text.size() + bareFeeds + 2);
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        if (!isBareLineFeed(text, at)) continue;
        result.append(QStringView(text).sliced(from, at - from)).append(u"\r\n");
        from = at + 1;
    }
    result.append(QStringView(text).sliced(from));
    if (lastLineOpen) result.append(text.endsWith(u'\r') ? QStringView(u"\n") : QStringView(u"\r\n"));
    return result;
}

}  // namespace

bool readTextFile(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    text = withCrLfLineEnds(decode(bytes));
    return true;
}

}  // namespace halvo::core
