#pragma once
// The three panes of the main window, each made by its own factory so that a
// pane can be built and replaced on its own. A factory returns nullptr when
// its pane is not available; the main window then keeps an empty place.

class QWidget;

namespace halvo::core {
class CHalvoDoc;
}

namespace halvo::ui {

// The node list (left).
QWidget* createNodeListPane(core::CHalvoDoc& document, QWidget* parent);
// The charts (top right).
QWidget* createGraphicsPane(core::CHalvoDoc& document, QWidget* parent);
// The result tables (bottom right).
QWidget* createTablesPane(core::CHalvoDoc& document, QWidget* parent);

}  // namespace halvo::ui
