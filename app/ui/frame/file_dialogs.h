#pragma once
// The file dialogs of the program's logic as Qt file dialogs over the active window.

namespace halvo::ui {

// Installs them for the rest of the program's life.
void installFileDialogs();

}  // namespace halvo::ui
