#pragma once
// The import that the first instance makes at start-up from its own command line.

#include <QByteArray>
#include <QList>

#include "app/core/command_line.h"

namespace halvo::core {

class CHalvoDoc;

// Imports the file of the request into the document (and deletes it with
// the remove flag); a name that cannot be read (see isReadableName) is
// reported instead, and nothing is imported or deleted.
void importAtStartUp(CHalvoDoc& document, const CommandLineKeysValues& request, const QList<QByteArray>& rawArguments);

}  // namespace halvo::core
