#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/pane_factories.h"
#include "app/ui/tables/tables_form.h"

namespace halvo::ui {

QWidget* createTablesPane(core::CHalvoDoc& document, QWidget* parent) {
    auto* pane = new CTablesForm(parent, &document);
    // Tabs and column titles follow the interface language.
    if (CHalvoApp* app = CHalvoApp::instance())
        QObject::connect(app, &CHalvoApp::languageChanged, pane, &CTablesForm::afterUpdateLanguage);
    return pane;
}

}  // namespace halvo::ui
