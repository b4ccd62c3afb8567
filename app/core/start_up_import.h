#pragma once
// The import that the first instance makes at start-up from its own command line.

#include <QByteArray>
#include <QList>

#include "app/core/command_line.h"

namespace halvo::core {

class CHalvoDoc;

// Imports the file of the request into the document (and deletes it with
// the remove flag), as a record of another instance names it: a name that
// leads into this process's own files by its file's real path, kept. A name
// that cannot be read (see isReadableName) is reported instead, and nothing
// is imported or deleted.
void importAtStartUp(CHalvoDoc& document, const CommandLineKeysValues& request, const QList<QByteArray>& rawArguments);

}  // namespace halvo::core
