/*
 * Creates the node list pane for the main window, bound to the given document.
 */
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/frame/pane_factories.h"

namespace halvo::ui {

QWidget* createNodeListPane(core::CHalvoDoc& document, QWidget* parent) { return new CNodesList(parent, &document); }

}  // namespace halvo::ui
