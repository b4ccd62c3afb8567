/*
 * Builds the node input dialog in code and keeps its fields and the NodeDialogValues copy in step
 * through CDataExchange: updateData(false) writes the values into the fields, and updateData(true)
 * reads and validates them back. The combo box and check box handlers read only the choices and
 * the geometry, without prompts. They then apply the rules of node_dialog_values and reload just
 * the fields those rules changed, so text still being typed elsewhere is not overwritten. OK and
 * Run both go through okButtonPreprocessor, which checks a scratch node with the field check and
 * then the library. Only then does it copy the values into the edited node, creating that node on
 * the first acceptance.
 */
#include "app/ui/nodes/node_parameters_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QValidator>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>

#include "app/core/c_locale_numbers.h"
#include "app/core/calc_link.h"
#include "app/core/input_format.h"
#include "app/core/language_tags.h"
#include "app/core/message_notifier.h"
#include "app/core/node.h"
#include "app/core/string_resources.h"
#include "app/ui/nodes/data_exchange.h"
#include "app/ui/nodes/pane_icons.h"
#include "app/ui/nodes/pane_listeners.h"
#include "app/ui/nodes/ui_text.h"
#include "app/ui/nodes/validating_edits.h"
#include "app/ui/widgets/calc_module_error_dialog.h"
#include "app/ui/widgets/help_opener.h"
#include "app/ui/widgets/stored_language.h"

namespace halvo::ui {
namespace {

// The longest node name the dialog takes (the library reads 8 characters).
constexpr int kMaxNodeIdLength = 8;
// Upper bound of the bend count check in DoDataExchange; the accepted range is 0 to 50 inclusive.
constexpr int kMaxBends = 50;

// Property numbers of the field check that have no field of their own or
// that share one.
constexpr int kDistanceOverLimiter = 14;
// Property 15 is reported against the distance field too: fieldOfProperty maps both 14 and 15 to
// m_distanceToTarget, and fieldCheckText gives both the distance text.
constexpr int kDistanceOverRupture = 15;
// The highest property number that fieldOfProperty covers; fieldCheckText tests for it before the
// >= 14 range, so it gets its own message.
constexpr int kAmbientPressure = 16;

const QString kErrorCaption = QStringLiteral("Halvo Error");
const QString kWarningCaption = QStringLiteral("Halvo Warning");

// Typing stops at the name's length limit; a longer name set by the program
// stays whole, so that the exchange can say it is too long.
class NodeIdLengthValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override
    {
        // Returning Invalid rather than Intermediate makes the edit reject the keystroke or paste,
        // so typing never takes the text past 8 characters.
        return input.size() <= kMaxNodeIdLength ? Acceptable : Invalid;
    }
};

// Failed checks of the library, shown over the node dialog.
class DialogCalcErrorPresenter final : public core::ICalcErrorPresenter {
public:
    explicit DialogCalcErrorPresenter(QWidget* parent) : m_parent(parent) {}
    void showCalcError(const QString& description, const QString& errorFileText) override
    {
        // The dialog is modal: exec returns only after the user closes it, so the check that
        // called this waits for it.
        CCalcModuleErrorDialog dialog(m_parent);
        dialog.initMessages(description, errorFileText);
        dialog.exec();
    }

private:
    QWidget* m_parent;
};

// The interface language tag as the application holds it, a stored tag other
// than the two included; without an application object, the tag of the
// interface language.
QString checkLanguageTag()
{
    if (const std::optional<QString> stored = ui::storedLanguageTag())
        return *stored;
    return core::interfaceLanguage() == core::InterfaceLanguage::Russian ? core::kRussianTag : core::kEnglishTag;
}

QString fieldCheckText(int number)
{
    // The message ids for properties 0 to 13 are taken as consecutive from kIncorrectNodeId, so
    // property 3 reads kIncorrectNodeId + 3. Properties 14 and 15 share the distance text, and 16
    // has its own.
    if (number == kAmbientPressure)
        return core::LoadResString(core::stringid::kIncorrectAmbientPressure);
    if (number >= kDistanceOverLimiter)
        return core::LoadResString(core::stringid::kIncorrectDistanceToTarget);
    return core::LoadResString(core::stringid::kIncorrectNodeId + static_cast<unsigned>(number));
}

// The label of a field: the unit marks "[]" and "*" become "°C" and "²".
QLabel* fieldLabel(const char* english, const char* russian)
{
    QString text = uiText(english, russian);
    text.replace(QLatin1String("[]"), QStringLiteral("°C"));
    text.replace(u'*', QStringLiteral("²"));
    return new QLabel(text);
}

QComboBox* comboOf(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    auto* combo = new QComboBox;
    for (const auto& [english, russian] : entries)
        combo->addItem(uiText(english, russian));
    // No item is chosen at first; the load in DoDataExchange sets the real index, and -1 remains
    // for a value never chosen.
    combo->setCurrentIndex(kNoChoice);
    return combo;
}

QGroupBox* groupOf(const char* english, const char* russian, std::initializer_list<std::pair<QWidget*, QWidget*>> rows)
{
    auto* group = new QGroupBox(uiText(english, russian));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const auto& [label, field] : rows) {
        if (label)
            grid->addWidget(label, row, 0);
        // A row without a label lays its field across both columns, as for the default-area check
        // box.
        grid->addWidget(field, row, label ? 1 : 0, 1, label ? 1 : 2);
        ++row;
    }
    // Only the field column grows when the group widens.
    grid->setColumnStretch(1, 1);
    return group;
}

void setEnabledPair(QWidget* label, QWidget* field, bool enabled)
{
    label->setEnabled(enabled);
    field->setEnabled(enabled);
}

// Reads a real field as the exchange does, but leaves the value as it was,
// without a prompt, when the field holds no number.
void readQuietly(QLineEdit* field, double& value)
{
    const QString text = field->text();
    // An empty field, or one holding only a separator, reads as 0.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(",")) {
        value = 0.0;
        return;
    }
    std::size_t consumed = 0;
    const double number = core::leadingDouble(text.toStdString(), &consumed);
    // consumed is 0 when no leading number parses, as for "abc", and the value then keeps its last
    // reading; "12x" gives 12.
    if (consumed > 0)
        value = number;
}

}  // namespace

// Delegates with no node, so m_values keeps its new-node defaults and m_node stays empty until the
// first accepted input.
CNodeParametersDialog::CNodeParametersDialog(QWidget* parent) : CNodeParametersDialog(nullptr, parent) {}

CNodeParametersDialog::CNodeParametersDialog(std::shared_ptr<core::CNode> node, QWidget* parent)
    : QDialog(parent), m_node(std::move(node))
{
    if (m_node)
        m_values = NodeDialogValues::fromNode(*m_node);
    // The controls must exist before OnInitDialog loads the values into them and applies the
    // rules.
    createControls();
    OnInitDialog();
}

void CNodeParametersDialog::createControls()
{
    setWindowTitle(uiText("Node Parameters", "Параметры узла"));

    m_nodeId = new QLineEdit;
    m_nodeId->setValidator(new NodeIdLengthValidator(m_nodeId));
    m_externalDiameter = new Controls::CEditFloat;
    m_wallThickness = new Controls::CEditFloat;
    m_length = new Controls::CEditFloat;
    m_numberOfBends = new Controls::CEditInt;
    m_phase = comboOf({{" Steam (ST)", "  Пар (ST)"}, {" Water (WT)", " Вода (WT)"}});
    m_gaugePressure = new Controls::CEditFloat;
    m_temperature = new Controls::CEditFloat;
    m_steamQuality = new Controls::CEditFloat;
    m_ambientPressure = new Controls::CEditFloat;
    m_ruptureType = comboOf({{"Break circumferential unlimited (BC_UNLIM)", "По окружности  без ограничения (BC_UNLIM)"},
                             {"Break circumferential limited (BC_LIM)", "По окружности  c ограничением (BC_LIM)"},
                             {"Break longitudinal (BL)", "Продольный (BL)"},
                             {"Crack (CR)", "Трещина (CR)"}});
    m_useDefault = new QCheckBox(uiText("Use default rupture area", "Площадь разрыва по умолчанию"));
    m_area = new Controls::CEditFloat;
    m_flowLimiter = comboOf({{"      YES", "        ДА"}, {"       NO", "       НЕТ"}});
    m_outflowArea = new Controls::CEditFloat;
    m_pipeEndsGap = new Controls::CEditFloat;
    m_jetBleed = comboOf({{"      Both sides (BS)", "Обе стороны (BS)"}, {"       One side (SS)", "Одна сторона (SS)"}});
    m_distanceToTarget = new Controls::CEditFloat;

    m_gaugePressureLabel = fieldLabel("Gauge Pressure, MPa: ", "Избыточное давление, МПа: ");
    m_temperatureLabel = fieldLabel("Temperature, []: ", "Температура, []: ");
    m_steamQualityLabel = fieldLabel("Steam Quality: ", "Степень сухости: ");
    m_areaLabel = fieldLabel("Rupture Area, mm*: ", "Площадь разрыва, мм*: ");
    m_flowLimiterLabel = fieldLabel("Flow Limiter: ", "Ограничитель расхода: ");
    m_outflowAreaLabel = fieldLabel("Outflow Area, mm*: ", "Площадь истечения, мм*: ");
    m_pipeEndsGapLabel = fieldLabel("Pipe Ends Gap, mm: ", "Расхождение концов труб, мм: ");
    m_jetBleedLabel = fieldLabel("Jet Bleed: ", "Истечение струи: ");

    // Object names let the fields be found by name; labels are named only where the rules enable
    // or disable them.
    const std::pair<QWidget*, const char*> names[] = {
        {m_nodeId, "nodeId"},
        {m_externalDiameter, "externalDiameter"},
        {m_wallThickness, "wallThickness"},
        {m_length, "length"},
        {m_numberOfBends, "numberOfBends"},
        {m_phase, "phase"},
        {m_gaugePressure, "gaugePressure"},
        {m_temperature, "temperature"},
        {m_steamQuality, "steamQuality"},
        {m_steamQualityLabel, "steamQualityLabel"},
        {m_ambientPressure, "ambientPressure"},
        {m_ruptureType, "ruptureType"},
        {m_useDefault, "useDefault"},
        {m_area, "area"},
        {m_areaLabel, "areaLabel"},
        {m_flowLimiter, "flowLimiter"},
        {m_flowLimiterLabel, "flowLimiterLabel"},
        {m_outflowArea, "outflowArea"},
        {m_outflowAreaLabel, "outflowAreaLabel"},
        {m_pipeEndsGap, "pipeEndsGap"},
        {m_pipeEndsGapLabel, "pipeEndsGapLabel"},
        {m_jetBleed, "jetBleed"},
        {m_jetBleedLabel, "jetBleedLabel"},
        {m_distanceToTarget, "distanceToTarget"},
    };
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    auto* identification = groupOf("    Identification    ", "    Идентификация    ",
                                   {{fieldLabel("Node ID: ", "Идентификатор узла: "), m_nodeId}});
    auto* geometry = groupOf("    Pipe Geometry    ", "    Геометрия трубопровода    ",
                             {{fieldLabel("External Diameter, mm: ", "Наружный диаметр, мм.: "), m_externalDiameter},
                              {fieldLabel("Wall Thickness, mm:", "Толщина стенки, мм.:"), m_wallThickness},
                              {fieldLabel("Length, mm:", "Длина, мм.:"), m_length},
                              {fieldLabel("Number of Bends: ", "Количество гибов: "), m_numberOfBends}});
    auto* medium = groupOf("    Pipe Medium Properties    ", "    Параметры среды в трубопроводе    ",
                           {{fieldLabel("Phase: ", "Фазовое состояние: "), m_phase},
                            {m_gaugePressureLabel, m_gaugePressure},
                            {m_temperatureLabel, m_temperature},
                            {m_steamQualityLabel, m_steamQuality}});
    auto* ambient = groupOf("   Ambient   ", "   Окружающая среда   ",
                            {{fieldLabel("Pressure, MPa: ", "Давление, МПа: "), m_ambientPressure}});
    auto* rupture = groupOf("    Rupture    ", "    Разрыв    ",
                            {{fieldLabel("Rupture Type: ", "Тип разрыва: "), m_ruptureType},
                             {nullptr, m_useDefault},
                             {m_areaLabel, m_area}});
    auto* limiter = groupOf("    Flow Limiter    ", "    Ограничитель расхода    ",
                            {{m_flowLimiterLabel, m_flowLimiter},
                             {m_outflowAreaLabel, m_outflowArea},
                             {m_pipeEndsGapLabel, m_pipeEndsGap},
                             {m_jetBleedLabel, m_jetBleed}});
    auto* impact = groupOf("    Jet Impact    ", "    Воздействие струи    ",
                           {{fieldLabel("Distance to Target, mm: ", "Расстояние до преграды, мм: "), m_distanceToTarget}});

    m_ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(uiText("Cancel", "Отмена"));
    auto* clearAll = new QPushButton(uiText("Clear All", "Очистить форму"));
    auto* help = new QPushButton(uiText("Help", "Справка"));
    m_run = new QPushButton(uiText("Run", "Расчёт"));
    m_ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    clearAll->setObjectName(QStringLiteral("clearAll"));
    help->setObjectName(QStringLiteral("help"));
    m_run->setObjectName(QStringLiteral("run"));
    // OK is the default button, so Enter in a field runs the full check of OnBnClickedOk.
    m_ok->setDefault(true);

    auto* left = new QVBoxLayout;
    for (QGroupBox* group : {identification, geometry, medium, ambient})
        left->addWidget(group);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (QGroupBox* group : {rupture, limiter, impact})
        right->addWidget(group);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_run);
    buttons->addWidget(clearAll);
    buttons->addStretch();
    for (QPushButton* button : {m_ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // activated fires only on a user choice, not on setCurrentIndex, so the loads in
    // DoDataExchange and in the rule handlers do not call these handlers back.
    connect(m_phase, &QComboBox::activated, this, &CNodeParametersDialog::OnCbnSelchangeComboPhase);
    connect(m_ruptureType, &QComboBox::activated, this, &CNodeParametersDialog::OnCbnSelchangeComboRuptureTypes);
    // The flow limiter shares the rupture-type handler because its choice decides whether the
    // outflow area and the jet bleed are enabled.
    connect(m_flowLimiter, &QComboBox::activated, this, &CNodeParametersDialog::OnCbnSelchangeComboRuptureTypes);
    connect(m_useDefault, &QCheckBox::clicked, this, &CNodeParametersDialog::OnBnClickedCheckAutoRuptureArea);
    connect(clearAll, &QPushButton::clicked, this, &CNodeParametersDialog::OnBnClickedClearAll);
    connect(m_ok, &QPushButton::clicked, this, &CNodeParametersDialog::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CNodeParametersDialog::OnHelpina);
    connect(m_run, &QPushButton::clicked, this, &CNodeParametersDialog::OnBnClickedButtonRecalc);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, &CNodeParametersDialog::OnHelpina);
    // Leaving the diameter or wall thickness field recomputes the default rupture area, which
    // depends on both.
    m_externalDiameter->installEventFilter(this);
    m_wallThickness->installEventFilter(this);
}

void CNodeParametersDialog::OnInitDialog()
{
    // The steam quality is kept but not asked for.
    m_steamQualityLabel->hide();
    m_steamQuality->hide();
    // The area field is enabled only when the default area is off; the rule handlers below never
    // change this state.
    setEnabledPair(m_areaLabel, m_area, !m_values.useDefault);
    // Loads the values into the fields first, so the handlers below read the node's own choices.
    updateData(false);
    OnCbnSelchangeComboPhase();
    OnCbnSelchangeComboRuptureTypes();
    m_run->setIcon(runIcon());
}

bool CNodeParametersDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The focus-out event is not consumed; it still reaches the field.
    if (event->type() == QEvent::FocusOut && (watched == m_externalDiameter || watched == m_wallThickness))
        updateRuptureAreaValue();
    return QDialog::eventFilter(watched, event);
}

bool CNodeParametersDialog::updateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(dx);
    return dx.isOk();
}

void CNodeParametersDialog::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, m_nodeId, m_values.nodeId);
    // A name over 8 characters can only have been set by the program, and the exchange reports it
    // here.
    DDV_MaxChars(dx, m_nodeId, m_values.nodeId, kMaxNodeIdLength);
    DDX_TextD(dx, m_externalDiameter, m_values.externalDiameter);
    DDX_TextD(dx, m_wallThickness, m_values.wallThickness);
    DDX_TextD(dx, m_length, m_values.length);
    DDX_TextI(dx, m_numberOfBends, m_values.numberOfBends);
    DDV_MinMaxInt(dx, m_numberOfBends, m_values.numberOfBends, 0, kMaxBends);
    DDX_TextD(dx, m_gaugePressure, m_values.gaugePressure);
    DDX_TextD(dx, m_temperature, m_values.temperature);
    DDX_TextD(dx, m_steamQuality, m_values.steamQuality);
    DDX_TextD(dx, m_ambientPressure, m_values.ambientPressure);
    DDX_TextD(dx, m_area, m_values.area);
    DDX_TextD(dx, m_outflowArea, m_values.outflowArea);
    DDX_TextD(dx, m_pipeEndsGap, m_values.pipeEndsGap);
    DDX_TextD(dx, m_distanceToTarget, m_values.distanceToTarget);
    // When a text field fails, the choices are neither read nor loaded, so they keep their state
    // in m_values.
    if (!dx.isOk())
        return;
    if (dx.isSaving()) {
        readChoices();
    } else {
        // Index -1 clears a combo, so a value never chosen shows empty.
        m_phase->setCurrentIndex(m_values.phase);
        m_ruptureType->setCurrentIndex(m_values.ruptureType);
        m_flowLimiter->setCurrentIndex(m_values.flowLimiter);
        m_jetBleed->setCurrentIndex(m_values.jetBleed);
        m_useDefault->setChecked(m_values.useDefault == 1);
    }
}

void CNodeParametersDialog::readChoices()
{
    m_values.phase = m_phase->currentIndex();
    m_values.ruptureType = m_ruptureType->currentIndex();
    m_values.flowLimiter = m_flowLimiter->currentIndex();
    m_values.jetBleed = m_jetBleed->currentIndex();
    m_values.useDefault = m_useDefault->isChecked() ? 1 : 0;
}

void CNodeParametersDialog::readGeometryQuietly()
{
    // The choices are read first, so the default-area and rupture-type states that
    // updateDefaultRuptureArea tests are current.
    readChoices();
    readQuietly(m_externalDiameter, m_values.externalDiameter);
    readQuietly(m_wallThickness, m_values.wallThickness);
}

void CNodeParametersDialog::OnCbnSelchangeComboPhase()
{
    readChoices();
    const bool steam = m_values.phase == kPhaseSteam;
    // Steam quality is enabled only for steam (index 0); the field and its label stay hidden
    // either way.
    setEnabledPair(m_steamQualityLabel, m_steamQuality, steam);
}

void CNodeParametersDialog::OnCbnSelchangeComboRuptureTypes()
{
    readGeometryQuietly();
    // The flow limiter and the pipe gap apply only to BC_LIM; the outflow area and the jet bleed
    // also need the limiter on YES.
    const bool limited = m_values.ruptureType == kRuptureBcLim;
    const bool withLimiter = limited && m_values.flowLimiter == kLimiterYes;
    setEnabledPair(m_flowLimiterLabel, m_flowLimiter, limited);
    setEnabledPair(m_outflowAreaLabel, m_outflowArea, withLimiter);
    setEnabledPair(m_pipeEndsGapLabel, m_pipeEndsGap, limited);
    setEnabledPair(m_jetBleedLabel, m_jetBleed, withLimiter);
    // For BC_UNLIM the check box is disabled but keeps its state, and okButtonPreprocessor
    // enforces the bore area instead. With no type chosen (-1), the check box stays enabled.
    m_useDefault->setEnabled(m_values.ruptureType != kRuptureBcUnlim);

    // Runs for every type, since switching between crack and the other types changes the default
    // area (0.25 × d × s versus the bore area).
    updateRuptureAreaValue();
    if (limited)
        return;
    // Outside BC_LIM the limiter values are reset and only the four affected controls are
    // reloaded. A full updateData(false) would also overwrite unsaved text in the other fields
    // with the older m_values.
    resetLimiterUnlessLimited(m_values);
    CDataExchange load(false);
    DDX_TextD(load, m_pipeEndsGap, m_values.pipeEndsGap);
    DDX_TextD(load, m_outflowArea, m_values.outflowArea);
    m_flowLimiter->setCurrentIndex(m_values.flowLimiter);
    m_jetBleed->setCurrentIndex(m_values.jetBleed);
}

void CNodeParametersDialog::updateRuptureAreaValue()
{
    readGeometryQuietly();
    // Nothing is written when the rule did not apply, for example with the default off or D ≤ 0,
    // so a typed area stays.
    if (!updateDefaultRuptureArea(m_values))
        return;
    CDataExchange load(false);
    DDX_TextD(load, m_area, m_values.area);
}

void CNodeParametersDialog::OnBnClickedCheckAutoRuptureArea()
{
    updateRuptureAreaValue();
    // The area field is editable only for a user-entered area; m_values.useDefault was just read
    // by the call above.
    setEnabledPair(m_areaLabel, m_area, !m_values.useDefault);
}

void CNodeParametersDialog::OnBnClickedClearAll()
{
    // The choices are read first so that clear() keeps the default-area state shown now, not the
    // one last saved.
    readChoices();
    m_values.clear();
    updateData(false);
    // The rules run after the load, setting the enabled state of the controls for the cleared
    // choices.
    OnCbnSelchangeComboPhase();
    OnCbnSelchangeComboRuptureTypes();
}

bool CNodeParametersDialog::okButtonPreprocessor()
{
    // A field that cannot be read stops the whole acceptance here, with m_node untouched.
    if (!updateData(true))
        return false;
    // A gap belongs to BC_LIM only, so any other type gets 0 in both the values and the field. The
    // DBL_EPSILON test skips the reload when the gap is already 0.
    if (m_values.ruptureType != kRuptureBcLim && std::fabs(m_values.pipeEndsGap) > DBL_EPSILON) {
        m_values.pipeEndsGap = 0.0;
        CDataExchange load(false);
        DDX_TextD(load, m_pipeEndsGap, m_values.pipeEndsGap);
    }
    if (updateDefaultRuptureArea(m_values)) {
        CDataExchange load(false);
        DDX_TextD(load, m_area, m_values.area);
    }

    auto scratch = std::make_shared<core::CNode>();
    m_values.applyTo(*scratch);
    if (!checkFields(*scratch))
        return false;

    // For BC_UNLIM, an area more than 1% from the bore area is replaced by the bore area,
    // unrounded. Example: D = 100 and s = 5 give d = 90 and a bore area of about 6361.7 mm². An
    // area of 6300 is within 63.6 and stays, while 6000 is replaced after a notice. The scratch
    // node is then refilled so that the library checks the replaced area.
    if (m_values.ruptureType == kRuptureBcUnlim) {
        const double full = fullBoreArea(m_values.externalDiameter, m_values.wallThickness);
        if (std::fabs(full - m_values.area) > full / 100.0) {
            core::showMessage(core::LoadResString(core::stringid::kRuptureAreaDefaultUsed), kWarningCaption,
                              core::MessageIcon::Information);
            m_values.area = full;
            CDataExchange load(false);
            DDX_TextD(load, m_area, m_values.area);
            m_values.applyTo(*scratch);
        }
    }

    if (!checkItem(scratch))
        return false;
    // A new node is created only on the first acceptance. Later Runs and OK from the same dialog
    // write into that same node, which the list then finds already in the project.
    if (!m_node)
        m_node = std::make_shared<core::CNode>();
    m_values.applyTo(*m_node);
    return true;
}

bool CNodeParametersDialog::checkFields(const core::CNode& scratch)
{
    QString detail;
    int number = scratch.getInvalidPropertyNumber(detail);
    // A name of the right length may still hold what the record cannot carry.
    if (number != 0 && !scratch.node_id.isEmpty() && !core::isWritableNodeName(scratch.node_id)) {
        number = 0;
        detail = core::formatResString(core::stringid::kNodeNameNotWritable, scratch.node_id);
    }
    // A negative number means every property passed.
    if (number < 0)
        return true;
    // Properties without a line edit, and the hidden steam quality field, get the message without
    // focus moving to them.
    if (QLineEdit* field = fieldOfProperty(number); field && !field->isHidden()) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
    const QString text = detail.isEmpty() ? fieldCheckText(number) : fieldCheckText(number) + u'\n' + detail;
    core::showMessage(text, kErrorCaption, core::MessageIcon::Error);
    return false;
}

QLineEdit* CNodeParametersDialog::fieldOfProperty(int number) const
{
    // Indexed by property number 0 to 16; null entries are properties with no line edit, and 14
    // and 15 both point at the distance field.
    QLineEdit* const fields[] = {m_nodeId,        m_externalDiameter, m_wallThickness, m_length,      m_numberOfBends,
                                 nullptr,         m_gaugePressure,    m_temperature,   m_steamQuality, nullptr,
                                 m_area,          nullptr,            m_outflowArea,   m_pipeEndsGap, m_distanceToTarget,
                                 m_distanceToTarget, m_ambientPressure};
    // Any number outside 0..16 has no field.
    return number >= 0 && number < static_cast<int>(std::size(fields)) ? fields[number] : nullptr;
}

bool CNodeParametersDialog::checkItem(std::shared_ptr<core::CNode> node)
{
    if (!node)
        return false;
    // The presenter lives only for this call and shows the library's failure text and error file
    // text over this dialog.
    DialogCalcErrorPresenter presenter(this);
    return core::checkNodeRecord(*node, presenter, checkLanguageTag());
}

void CNodeParametersDialog::OnBnClickedOk()
{
    if (okButtonPreprocessor())
        accept();
}

void CNodeParametersDialog::OnBnClickedButtonRecalc()
{
    // Run leaves the dialog open, and the listener gets m_node only after the same checks as OK.
    // Without a listener, the accepted input is still stored in m_node.
    if (okButtonPreprocessor() && m_listener)
        m_listener->updateResultsForNode(m_node);
}

// Opens help at kHelpContext; F1 reaches this too, through the shortcut made in createControls.
void CNodeParametersDialog::OnHelpina() { DDEHtmlHelp(this, kHelpContext); }

}  // namespace halvo::ui
