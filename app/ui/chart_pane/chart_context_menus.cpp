#include "app/ui/chart_pane/chart_context_menus.h"

#include "app/core/string_resources.h"

namespace halvo::ui {
namespace {

struct MenuItemText {
    ChartCommand id;
    const char* english;
    const char* russian;
};

constexpr MenuItemText kDuplicate{ID_ADD_DUPLICATE_GRAPHIC, "Duplicate", "Дубликат"};
constexpr MenuItemText kCopyDigit{ID_COPY_LINE_POINTS, "Copy digit", "Копировать оцифровку"};
constexpr MenuItemText kHideLine{ID_HIDE_LINE, "Hide line", "Скрыть"};
constexpr MenuItemText kCustomize{ID_LINE_PARAMETERS_SETTING, "Customize...", "Настроить..."};
constexpr MenuItemText kLogarithmic{ID_LOGARITHMIC_AXIS, "Logarithmic scale", "Логарифмическая шкала"};

QAction* addItem(QMenu* menu, const MenuItemText& item)
{
    const bool russian = core::interfaceLanguage() == core::InterfaceLanguage::Russian;
    QAction* action = menu->addAction(QString::fromUtf8(russian ? item.russian : item.english));
    action->setData(static_cast<int>(item.id));
    return action;
}

}  // namespace

QMenu* createCurveMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("curveMenu"));
    addItem(menu, kDuplicate);
    menu->addSeparator();
    addItem(menu, kCopyDigit);
    addItem(menu, kHideLine);
    menu->addSeparator();
    addItem(menu, kCustomize);
    return menu;
}

QMenu* createAxisMenu(QWidget* parent, bool logarithmic)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("axisMenu"));
    QAction* action = addItem(menu, kLogarithmic);
    action->setCheckable(true);
    action->setChecked(logarithmic);
    return menu;
}

}  // namespace halvo::ui
