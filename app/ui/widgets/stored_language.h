#pragma once
// The interface language tag as the application object stores it, for the
// panes and helpers below the frame that must follow it (help pages, node
// check). The application object installs the source and clears it.

#include <QString>
#include <functional>
#include <optional>

namespace halvo::ui {

using StoredLanguageSource = std::function<QString()>;

void setStoredLanguageSource(StoredLanguageSource source);

// The stored tag, which may be neither of the two; nothing without an
// application object.
std::optional<QString> storedLanguageTag();

}  // namespace halvo::ui
