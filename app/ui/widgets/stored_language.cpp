#include "app/ui/widgets/stored_language.h"

namespace halvo::ui {
namespace {

StoredLanguageSource& installedSource()
{
    static StoredLanguageSource source;
    return source;
}

}  // namespace

void setStoredLanguageSource(StoredLanguageSource source) { installedSource() = std::move(source); }

std::optional<QString> storedLanguageTag()
{
    if (!installedSource())
        return std::nullopt;
    return installedSource()();
}

}  // namespace halvo::ui
