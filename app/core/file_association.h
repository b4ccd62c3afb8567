#pragma once
// The association of project files (*.halvoprj) with the program for the
// current user: a desktop entry and a shared-mime-info type under the user's
// data folder (XDG_DATA_HOME), each written only when absent, so that an
// association the user or another copy of the program made stays as it is.

#include <QString>
#include <QStringList>

namespace halvo::core {

inline constexpr const char* kProjectMimeType = "application/x-halvoprj";
// The program's application id: Qt's desktop file name, which the desktop
// uses to match the program's windows to its desktop entry, and so also the
// name of that entry ("Orvenna.Halvo.2.0.desktop").
inline constexpr const char* kApplicationId = "Orvenna.Halvo.2.0";

// The desktop entry's Exec line for the program: the path in double quotes
// (with '"', '`', '$' and '\' escaped, '%' doubled) followed by " %f".
QString desktopExecLine(const QString& programPath);

// Writes the missing files of the association and then refreshes the user's
// desktop and mime databases with fixed arguments; silent on every failure.
void registerAppExtension(const QString& programPath);

// Registration through an outside registrar, which this platform does not
// have: always false.
class CRegistrator {
public:
    bool registerApplicationExtensions(const QStringList& extensions) const;
};

}  // namespace halvo::core
