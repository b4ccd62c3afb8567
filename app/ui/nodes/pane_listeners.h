#pragma once
// The one-operation interfaces through which the node list control and the
// node input dialog call back into the node list pane. Neither owns its
// listener, and no listener is deleted through them.

#include <memory>

namespace halvo::core {
class CNode;
}

namespace halvo::ui {

class IListCtrlExtObserver {
public:
    enum ActionsType {
        // Toggle the check marks of the selected rows (the Space key).
        ToggleSelectedChecks = 1,
    };
    virtual void OnAction(ActionsType action) = 0;

protected:
    ~IListCtrlExtObserver() = default;
};

class INodeParametersFormListener {
public:
    // The node dialog's Run: the node is checked, added when new, and the
    // whole project is calculated.
    virtual void updateResultsForNode(std::shared_ptr<core::CNode> node) = 0;

protected:
    ~INodeParametersFormListener() = default;
};

}  // namespace halvo::ui
