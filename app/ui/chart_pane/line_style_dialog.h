#pragma once
// The Line Settings dialog of one node: line width, colour, line style and
// marker of its curves, each combo showing samples in the current choice.

#include <QDialog>
#include <memory>

#include "app/core/node.h"
#include "app/ui/chart_pane/line_style_combo.h"

namespace halvo::ui {

namespace Controls {
class CColorButton;
}

class CLineStyleSettingDialog : public QDialog, public Controls::ILineStyleComboBoxListener {
    Q_OBJECT

public:
    CLineStyleSettingDialog(std::shared_ptr<core::CNode> node, QWidget* parent = nullptr);

    // The appearance the combos draw: the chosen colour and entries; a
    // field whose combo has no entry selected keeps the node's value.
    core::Helper::CItemLineParam getActiveLineParam() const override;

    Controls::CLineStyleComboBox* thicknessCombo() const { return m_thicknessCombo; }
    Controls::CLineStyleComboBox* styleCombo() const { return m_styleCombo; }
    Controls::CLineStyleComboBox* markerCombo() const { return m_markerCombo; }
    Controls::CColorButton* colorButton() const { return m_colorButton; }

private slots:
    // Redraws the three combos after any choice changed.
    void OnRefreshAllCombo();
    // Writes the choices into the node's appearance and closes with OK.
    void OnBnClickedOk();

private:
    Controls::CColorButton* m_colorButton;
    Controls::CLineStyleComboBox* m_thicknessCombo;
    Controls::CLineStyleComboBox* m_styleCombo;
    Controls::CLineStyleComboBox* m_markerCombo;
    std::shared_ptr<core::CNode> m_node;
};

}  // namespace halvo::ui
