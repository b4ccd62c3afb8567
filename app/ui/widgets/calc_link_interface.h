#pragma once
// Plugs the user interface into the calculation link: failed runs and checks
// open the calculation error dialog, and the Ctrl key is read from the
// keyboard.

namespace halvo::ui {

// Installs both for the rest of the program's life; the dialog's parent is
// the window active when it opens.
void installCalcLinkInterface();

}  // namespace halvo::ui
