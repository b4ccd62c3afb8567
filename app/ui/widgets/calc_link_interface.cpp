#include "app/ui/widgets/calc_link_interface.h"

#include <QApplication>

#include "app/core/calc_link.h"
#include "app/ui/widgets/calc_module_error_dialog.h"

namespace halvo::ui {
namespace {

class CalcModuleErrorDialogPresenter final : public core::ICalcErrorPresenter {
public:
    void showCalcError(const QString& description, const QString& errorFileText) override {
        CCalcModuleErrorDialog dialog(QApplication::activeWindow());
        dialog.initMessages(description, errorFileText);
        dialog.exec();
    }
};

}  // namespace

void installCalcLinkInterface() {
    static CalcModuleErrorDialogPresenter presenter;
    core::setCalcErrorPresenter(&presenter);
    core::setControlKeyQuery([] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); });
}

}  // namespace halvo::ui
