#include "app/core/command_line.h"

#include <QFile>

namespace halvo::core {
namespace {

const QString kImportShort = QStringLiteral(" -i ");
const QString kImportLong = QStringLiteral(" --import ");
const QString kLanguageShort = QStringLiteral(" -l ");
const QString kLanguageLong = QStringLiteral(" --language ");

// True when the text holds the key (blank before and after) or ends with it
// less its closing blank.
bool hasFlag(const QString& text, const QString& shortKey, const QString& longKey)
{
    return text.contains(shortKey) || text.contains(longKey) || text.endsWith(shortKey.chopped(1))
        || text.endsWith(longKey.chopped(1));
}

QString trimBlanksAndQuotes(const QString& value)
{
    qsizetype begin = 0;
    qsizetype end = value.size();
    const auto trimmed = [](QChar c) { return c == u' ' || c == u'"'; };
    while (begin < end && trimmed(value[begin]))
        ++begin;
    while (end > begin && trimmed(value[end - 1]))
        --end;
    return value.mid(begin, end - begin);
}

}  // namespace

QString joinCommandLine(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.push_back(argument.isEmpty() || argument.contains(u' ') ? u'"' + argument + u'"' : argument);
    return quoted.join(u' ');
}

QString findKeyValue(const QString& text, const QString& shortKey, const QString& longKey, QChar end)
{
    qsizetype at = text.indexOf(shortKey);
    qsizetype start = at + shortKey.size();
    if (at < 0) {
        at = text.indexOf(longKey);
        if (at < 0)
            return {};
        start = at + longKey.size();
    }
    qsizetype stop = -1;
    if (start < text.size() && text[start] == u'"')
        stop = text.indexOf(u'"', start + 1);
    else
        stop = text.indexOf(end, start);
    if (stop < 0)
        stop = text.size();
    return trimBlanksAndQuotes(text.mid(start, stop - start));
}

bool isReadableName(const QString& path, const QList<QByteArray>& rawArguments)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return true;
    for (const QByteArray& raw : rawArguments) {
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) != raw && (decoded.contains(path) || path.contains(decoded)))
            return false;
    }
    return true;
}

bool parseCommandLine(const QString& text, CommandLineKeysValues& keys)
{
    keys.path = findKeyValue(text, kImportShort, kImportLong, u' ');
    keys.removeFile = hasFlag(text, QStringLiteral(" -rf "), QStringLiteral(" --removefile "));
    return keys.isValid();
}

namespace Helper {

CStartParameters& CStartParameters::instance()
{
    static CStartParameters parameters;
    return parameters;
}

void CStartParameters::initialize(const QString& text)
{
    if (text.isEmpty())
        return;
    m_language = findKeyValue(text, kLanguageShort, kLanguageLong, u' ');
    m_help = hasFlag(text, QStringLiteral(" -h "), QStringLiteral(" --help "));
}

}  // namespace Helper

QString startupProjectFile(const QStringList& arguments)
{
    const auto isKeyWithValue = [](const QString& flag) {
        const QString name = flag.mid(1).toUpper();  // one leading '-' removed
        return name.startsWith(u'L') || name == QLatin1String("-LANGUAGE") || name == QLatin1String("I")
            || name == QLatin1String("-IMPORT");
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(u'-')) {
            if (isKeyWithValue(argument) && i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
                ++i;
            continue;
        }
        const qsizetype extension = argument.indexOf(QLatin1String(".halvoprj"), 0, Qt::CaseInsensitive);
        return extension >= 1 ? argument : QString();
    }
    return {};
}

}  // namespace halvo::core
