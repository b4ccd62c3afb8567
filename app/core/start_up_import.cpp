#include "app/core/start_up_import.h"

#include "app/core/absolute_path.h"
#include "app/core/copy_data_parameters.h"
#include "app/core/halvo_doc.h"
#include "app/core/message_notifier.h"
#include "app/core/string_resources.h"

namespace halvo::core {

void importAtStartUp(CHalvoDoc& document, const CommandLineKeysValues& request, const QList<QByteArray>& rawArguments)
{
    if (!request.isValid())
        return;
    if (!isReadableName(request.path, rawArguments)) {
        showMessage(formatResString(stringid::kImportNameNotReadable, request.path),
                    LoadResString(stringid::kApplicationTitle), MessageIcon::Error);
        return;
    }
    // The document refuses a name that leads into a process's own files: one
    // of this process's (`-i /dev/stdin < F.dat`) is its file's real path
    // here, imported and kept.
    CommandLineKeysValues own = request;
    if (const std::optional<RegularFileName> file = regularFileName(request.path)) {
        own.path = file->path;
        own.removeFile = request.removeFile && file->removable;
    }
    const CopyDataParameters record = CopyDataParameters::fromRequest(own);
    document.insertCopyDataItem(&record);
}

}  // namespace halvo::core
