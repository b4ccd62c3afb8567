#include "app/ui/chart_pane/graphics_form.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/pane_factories.h"

namespace halvo::ui {

QWidget* createGraphicsPane(core::CHalvoDoc& document, QWidget* parent)
{
    auto* form = new CGraphicsForm(parent, &document);
    // Tabs and axis titles follow a switch of the interface language.
    if (auto* app = qobject_cast<CHalvoApp*>(QCoreApplication::instance()))
        QObject::connect(app, &CHalvoApp::languageChanged, form, &CGraphicsForm::afterUpdateLanguage);
    return form;
}

}  // namespace halvo::ui
