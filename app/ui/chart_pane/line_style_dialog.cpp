/*
 * Builds the Line Settings dialog for one node and writes the choices back on OK. The dialog is
 * the listener of its three sample combos, so each combo draws its entries from
 * getActiveLineParam. That is a copy of the node's pen with the button's colour and each combo's
 * selected entry laid over it. Any change in a combo or in the colour repaints all three, because
 * each sample also shows the other choices. Labels come from the English or Russian table, picked
 * by the interface language when the dialog is built, so an open dialog keeps its texts.
 */
#include "app/ui/chart_pane/line_style_dialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/string_resources.h"
#include "app/ui/chart/chart_drawing.h"
#include "app/ui/chart_pane/color_button.h"

namespace halvo::ui {
namespace {

// Entry i stands for thickness i+1, style i or marker i, so these counts bound the values the
// dialog can offer.
constexpr int kThicknessEntries = 5;
constexpr int kStyleEntries = 5;
constexpr int kMarkerEntries = 8;

struct DialogTexts {
    const char* title;
    const char* lineWidth;
    const char* lineColor;
    const char* lineStyle;
    const char* marker;
    const char* cancel;
};

constexpr DialogTexts kEnglish{"Line Settings", "Line width: ", "Line color: ", "Line style: ", "Marker: ", "Cancel"};
constexpr DialogTexts kRussian{"Настройка отображения элемента", "Толщина линии: ", "Цвет линии: ", "Стиль линии:",
                               "Тип маркера: ", "Отмена"};

// Chosen at each call; any language other than Russian gets the English texts.
const DialogTexts& texts()
{
    return core::interfaceLanguage() == core::InterfaceLanguage::Russian ? kRussian : kEnglish;
}

QLabel* rightAligned(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

Controls::CLineStyleComboBox* makeCombo(Controls::ILineStyleComboBoxListener* listener,
                                        Controls::CLineStyleComboBox::ItemType type, int entries, int selected,
                                        const QString& name, QWidget* parent)
{
    auto* combo = new Controls::CLineStyleComboBox(listener, parent);
    combo->setObjectName(name);
    combo->setType(type);
    // The item text is a placeholder, since the delegate draws samples and never shows it.
    for (int i = 0; i < entries; ++i)
        combo->addItem(QStringLiteral("item"));
    // A value outside the entries (possible in project files) selects none.
    combo->setCurrentIndex(selected >= 0 && selected < entries ? selected : -1);
    return combo;
}

}  // namespace

CLineStyleSettingDialog::CLineStyleSettingDialog(std::shared_ptr<core::CNode> node, QWidget* parent)
    : QDialog(parent), m_colorButton(new Controls::CColorButton(this)), m_node(std::move(node))
{
    const DialogTexts& text = texts();
    setWindowTitle(QString::fromUtf8(text.title));
    setObjectName(QStringLiteral("lineStyleSettingDialog"));
    // m_node must be non-null here, because it is dereferenced at once.
    const core::Helper::CItemLineParam& pen = m_node->pen();
    m_thicknessCombo = makeCombo(this, Controls::CLineStyleComboBox::Thickness, kThicknessEntries,
                                 static_cast<int>(pen.thickness()) - 1, QStringLiteral("thickness"), this);
    m_styleCombo = makeCombo(this, Controls::CLineStyleComboBox::Style, kStyleEntries, static_cast<int>(pen.style()),
                             QStringLiteral("style"), this);
    m_markerCombo = makeCombo(this, Controls::CLineStyleComboBox::Marker, kMarkerEntries,
                              static_cast<int>(pen.marker()), QStringLiteral("marker"), this);
    m_colorButton->setObjectName(QStringLiteral("color"));
    m_colorButton->setColor(Helper::toQColor(pen.color()));

    auto* fields = new QGridLayout;
    fields->addWidget(rightAligned(text.lineWidth, this), 0, 0);
    fields->addWidget(m_thicknessCombo, 0, 1);
    fields->addWidget(rightAligned(text.lineColor, this), 1, 0);
    fields->addWidget(m_colorButton, 1, 1);
    fields->addWidget(rightAligned(text.lineStyle, this), 2, 0);
    fields->addWidget(m_styleCombo, 2, 1);
    fields->addWidget(rightAligned(text.marker, this), 3, 0);
    fields->addWidget(m_markerCombo, 3, 1);
    // Keeps the combos and the colour button at least 110 pixels wide so the samples have room.
    fields->setColumnMinimumWidth(1, 110);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString::fromUtf8(text.cancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &CLineStyleSettingDialog::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the initial selections are made, so building the combos triggers no
    // repaints.
    for (auto* combo : {m_thicknessCombo, m_styleCombo, m_markerCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &CLineStyleSettingDialog::OnRefreshAllCombo);
    connect(m_colorButton, &Controls::CColorButton::colorChanged, this, &CLineStyleSettingDialog::OnRefreshAllCombo);
}

core::Helper::CItemLineParam CLineStyleSettingDialog::getActiveLineParam() const
{
    core::Helper::CItemLineParam look = m_node->pen();
    const QColor color = m_colorButton->color();
    // Only the red, green and blue channels are kept; the alpha of the button's colour is dropped.
    look.setColor(core::RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                            static_cast<std::uint8_t>(color.blue())));
    // A combo with no selection (-1) leaves the node's own value, so an out-of-range value from a
    // project file still shows in the samples.
    if (m_thicknessCombo->currentIndex() >= 0)
        look.setThickness(static_cast<unsigned>(m_thicknessCombo->currentIndex() + 1));
    if (m_styleCombo->currentIndex() >= 0)
        look.setStyle(static_cast<unsigned>(m_styleCombo->currentIndex()));
    if (m_markerCombo->currentIndex() >= 0)
        look.setMarker(static_cast<unsigned>(m_markerCombo->currentIndex()));
    return look;
}

void CLineStyleSettingDialog::OnRefreshAllCombo()
{
    for (auto* combo : {m_thicknessCombo, m_styleCombo, m_markerCombo}) {
        combo->update();
        // Both the closed field and the open popup's rows are repainted, since either may be
        // showing when a choice changes.
        combo->view()->viewport()->update();
    }
}

void CLineStyleSettingDialog::OnBnClickedOk()
{
    // Only the fields the user can see chosen are written: a value the combos
    // do not offer stays as it was instead of turning into -1.
    const core::Helper::CItemLineParam chosen = getActiveLineParam();
    core::Helper::CItemLineParam& look = m_node->lineParams();
    // The colour is written every time, since the button always holds one.
    look.setColor(chosen.color());
    if (m_thicknessCombo->currentIndex() >= 0)
        look.setThickness(chosen.thickness());
    if (m_styleCombo->currentIndex() >= 0)
        look.setStyle(chosen.style());
    if (m_markerCombo->currentIndex() >= 0)
        look.setMarker(chosen.marker());
    // Drops the dialog's share of the node before closing; after this the dialog holds no node, so
    // getActiveLineParam must not be called again.
    m_node.reset();
    accept();
}

}  // namespace halvo::ui
