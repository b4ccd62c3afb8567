#pragma once
// The program's command line. The keys are looked up in the arguments joined
// by blanks (an argument holding a blank in double quotes), the program path
// first, so that every key is found with a blank before it.

#include <QString>
#include <QStringList>

namespace halvo::core {

// The arguments joined by blanks; an argument with a blank, or an empty one,
// is put in double quotes.
QString joinCommandLine(const QStringList& arguments);

// The value after the short key (or, without it, the long key) in `text`: up
// to the next `end` character, or, when it begins with a double quote, up to
// the next double quote; to the end of the text without such an end. Blanks
// and double quotes around it are trimmed. "" when neither key is present.
QString findKeyValue(const QString& text, const QString& shortKey, const QString& longKey, QChar end);

// The import request of the command line.
struct CommandLineKeysValues {
    QString path;
    bool removeFile = false;
    bool isValid() const { return !path.isEmpty(); }
};

// Whether `path`, taken from the command line, is the name the user gave:
// false when it comes from an argument whose bytes are not valid in the
// system's encoding (decoded, they became U+FFFD, which names another file
// or none). `rawArguments` are the arguments as the program got them.
bool isReadableName(const QString& path, const QList<QByteArray>& rawArguments);

// Fills `keys` from " -i "/" --import " and " -rf "/" --removefile "; returns
// whether an import path was given.
bool parseCommandLine(const QString& text, CommandLineKeysValues& keys);

namespace Helper {

// The help and language keys of the command line, read once at start-up.
class CStartParameters {
public:
    virtual ~CStartParameters() = default;
    static CStartParameters& instance();

    // Reads " -h "/" --help" and " -l "/" --language "; an empty text changes nothing.
    void initialize(const QString& text);

    bool isHelp() const { return m_help; }
    QString language() const { return m_language; }
    bool isLanguageSet() const { return !m_language.isEmpty(); }
    // True until the document has recorded the start-up project.
    bool isStartup() const { return m_startup; }
    void resetStartup() { m_startup = false; }

private:
    bool m_help = false;
    QString m_language;
    bool m_startup = true;
};

}  // namespace Helper

// The project file named on the command line: the first argument after the
// program path that is no key and no value of "-i"/"--import" or
// "-l"/"--language", taken only when it holds ".halvoprj" (in any case) after
// its first character; "" otherwise. Only a leading '-' marks a key, since
// '/' begins every absolute path here.
QString startupProjectFile(const QStringList& arguments);

}  // namespace halvo::core
