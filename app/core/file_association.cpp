#include "app/core/file_association.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace halvo::core {
namespace {

const QString kDesktopFileName = QLatin1String(kApplicationId) + QStringLiteral(".desktop");
const QString kMimeFileName = QStringLiteral("halvo-halvoprj.xml");
constexpr int kToolTimeoutMs = 5000;

QByteArray desktopEntry(const QString& programPath)
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Halvo\n"
                             "Comment=Pipe rupture loads: outflow, thrust, jet and target loads\n"
                             "Exec=")
        + desktopExecLine(programPath).toUtf8()
        + QByteArrayLiteral("\n"
                            "Terminal=false\n"
                            "Categories=Science;Engineering;\n"
                            "MimeType=application/x-halvoprj;\n");
}

QByteArray mimeType()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-halvoprj\">\n"
                             "    <comment>Halvo project file</comment>\n"
                             "    <comment xml:lang=\"ru\">Файл проекта Halvo</comment>\n"
                             "    <sub-class-of type=\"application/xml\"/>\n"
                             "    <glob pattern=\"*.halvoprj\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n");
}

// Writes the file when it does not exist yet; true when it was written.
bool writeIfAbsent(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder + u'/' + name;
    if (QFileInfo::exists(path) || !QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

// Runs a database tool of the desktop, if it is installed, for a few seconds at most.
void runTool(const QString& tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.start(program, {folder});
    if (process.waitForStarted() && !process.waitForFinished(kToolTimeoutMs))
        process.kill();
    process.waitForFinished();
}

}  // namespace

QString desktopExecLine(const QString& programPath)
{
    QString quoted;
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return u'"' + quoted + QStringLiteral("\" %f");
}

void registerAppExtension(const QString& programPath)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return;
    const QString applications = dataHome + QStringLiteral("/applications");
    const QString mime = dataHome + QStringLiteral("/mime");
    if (writeIfAbsent(mime + QStringLiteral("/packages"), kMimeFileName, mimeType()))
        runTool(QStringLiteral("update-mime-database"), mime);
    if (writeIfAbsent(applications, kDesktopFileName, desktopEntry(programPath)))
        runTool(QStringLiteral("update-desktop-database"), applications);
}

bool CRegistrator::registerApplicationExtensions(const QStringList& /*extensions*/) const { return false; }

}  // namespace halvo::core
