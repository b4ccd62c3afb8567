#include "app/core/copy_data_parameters.h"

#include <QtEndian>

#include "app/core/absolute_path.h"

namespace halvo::core {
namespace {

// An import names its file by an absolute path: the receiver works in a
// folder of its own, so a relative path would name a file of the receiver's.
bool hasUsablePath(const CopyDataParameters& record)
{
    return record.ObjectType == CopyDataParameters::Nothing || record.path.startsWith(u'/');
}

}  // namespace

CopyDataParameters CopyDataParameters::fromRequest(const CommandLineKeysValues& request)
{
    CopyDataParameters record;
    if (!request.isValid())
        return record;
    // A name that leads into this process's own files (/dev/stdin, a link to
    // it) is no entry whose removal removes the file it reaches: that file is
    // imported and kept.
    record.ObjectType = request.removeFile && !leadsIntoProcessFiles(request.path) ? ImportAndDelete : Import;
    // The receiver runs in a folder of its own: it must get the name the sender gave.
    record.path = resolvedName(request.path);
    record.length = static_cast<std::int32_t>(record.path.size() + 2);
    return record;
}

QByteArray CopyDataParameters::toBytes() const
{
    if (!fitsRecord())
        return {};
    QByteArray bytes(size(), '\0');
    char* out = bytes.data();
    qToLittleEndian<std::int32_t>(ObjectType, out);
    qToLittleEndian<std::int32_t>(length, out + 4);
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<std::uint16_t>(path[i].unicode(), out + 8 + 2 * i);
    return bytes;
}

std::optional<CopyDataParameters> CopyDataParameters::parse(const QByteArray& bytes)
{
    if (bytes.size() != size())
        return std::nullopt;
    const char* in = bytes.constData();
    CopyDataParameters record;
    record.ObjectType = qFromLittleEndian<std::int32_t>(in);
    record.length = qFromLittleEndian<std::int32_t>(in + 4);
    if (record.ObjectType != Nothing && record.ObjectType != Import && record.ObjectType != ImportAndDelete)
        return std::nullopt;
    for (qsizetype i = 0; i < kPathUnits; ++i) {
        const auto unit = qFromLittleEndian<std::uint16_t>(in + 8 + 2 * i);
        if (unit == 0)
            return hasUsablePath(record) ? std::optional(record) : std::nullopt;
        record.path.push_back(QChar(unit));
    }
    return std::nullopt;
}

std::optional<CopyDataParameters> CopyDataParameters::fromBytes(const QByteArray& bytes)
{
    std::optional<CopyDataParameters> record = parse(bytes);
    if (record && record->ObjectType == Nothing)
        return std::nullopt;
    return record;
}

}  // namespace halvo::core
