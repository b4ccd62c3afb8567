#include "app/core/start_up_import.h"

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
    const CopyDataParameters record = CopyDataParameters::fromRequest(request);
    document.insertCopyDataItem(&record);
}

}  // namespace halvo::core
