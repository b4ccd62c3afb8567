#pragma once
// The node input dialog: the user enters a new node or edits one. It accepts
// the input only after the program's field check and the library's check of
// the node's record, both on a copy, so a refused input leaves the node as it
// was. Run hands the accepted node to the listener, which calculates the
// project while the dialog stays open.

#include <QDialog>
#include <memory>

#include "app/ui/nodes/node_dialog_values.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvo::core {
class CNode;
}

namespace halvo::ui {

class CDataExchange;
class INodeParametersFormListener;

namespace Controls {
class CEditFloat;
class CEditInt;
}  // namespace Controls

class CNodeParametersDialog : public QDialog {
    Q_OBJECT

public:
    // The help context of the dialog.
    static constexpr unsigned kHelpContext = 319;

    // A dialog for a new node.
    explicit CNodeParametersDialog(QWidget* parent);
    // A dialog that edits this node in place.
    CNodeParametersDialog(std::shared_ptr<core::CNode> node, QWidget* parent);

    // The listener of Run (not owned).
    void setListener(INodeParametersFormListener* listener) { m_listener = listener; }
    // The node; empty for a new node until its input was first accepted.
    std::shared_ptr<core::CNode> editItem() const { return m_node; }
    // The library's check of the node's record; a failure is shown over this dialog.
    bool checkItem(std::shared_ptr<core::CNode> node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void OnInitDialog();

    // Moves the values to the fields (false) or reads them back (true);
    // false when a field cannot be read.
    bool updateData(bool saveAndValidate);
    void DoDataExchange(CDataExchange& dx);
    // The rules read only what they need, without prompts.
    void readChoices();
    void readGeometryQuietly();

    void OnCbnSelchangeComboPhase();
    void OnCbnSelchangeComboRuptureTypes();
    void updateRuptureAreaValue();
    void OnBnClickedCheckAutoRuptureArea();
    void OnBnClickedClearAll();
    void OnBnClickedOk();
    void OnBnClickedButtonRecalc();
    void OnHelpina();

    bool okButtonPreprocessor();
    // The field check of the values on a scratch node; a failure is shown at its field.
    bool checkFields(const core::CNode& scratch);
    QLineEdit* fieldOfProperty(int number) const;

    std::shared_ptr<core::CNode> m_node;
    INodeParametersFormListener* m_listener = nullptr;
    NodeDialogValues m_values;

    QLineEdit* m_nodeId = nullptr;
    Controls::CEditFloat* m_externalDiameter = nullptr;
    Controls::CEditFloat* m_wallThickness = nullptr;
    Controls::CEditFloat* m_length = nullptr;
    Controls::CEditInt* m_numberOfBends = nullptr;
    QComboBox* m_phase = nullptr;
    QLabel* m_gaugePressureLabel = nullptr;
    Controls::CEditFloat* m_gaugePressure = nullptr;
    QLabel* m_temperatureLabel = nullptr;
    Controls::CEditFloat* m_temperature = nullptr;
    QLabel* m_steamQualityLabel = nullptr;
    Controls::CEditFloat* m_steamQuality = nullptr;
    Controls::CEditFloat* m_ambientPressure = nullptr;
    QComboBox* m_ruptureType = nullptr;
    QCheckBox* m_useDefault = nullptr;
    QLabel* m_areaLabel = nullptr;
    Controls::CEditFloat* m_area = nullptr;
    QLabel* m_flowLimiterLabel = nullptr;
    QComboBox* m_flowLimiter = nullptr;
    QLabel* m_outflowAreaLabel = nullptr;
    Controls::CEditFloat* m_outflowArea = nullptr;
    QLabel* m_pipeEndsGapLabel = nullptr;
    Controls::CEditFloat* m_pipeEndsGap = nullptr;
    QLabel* m_jetBleedLabel = nullptr;
    QComboBox* m_jetBleed = nullptr;
    Controls::CEditFloat* m_distanceToTarget = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_run = nullptr;
};

}  // namespace halvo::ui
