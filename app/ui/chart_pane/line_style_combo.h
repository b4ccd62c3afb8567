#pragma once
// A combo box whose entries are line samples in the appearance being edited:
// thickness 1..5, the five line styles or the eight markers. The appearance
// comes from the listener, so the samples follow the other choices live.

#include <QComboBox>

#include "app/core/item_line_param.h"

namespace halvo::ui::Controls {

class ILineStyleComboBoxListener {
public:
    virtual core::Helper::CItemLineParam getActiveLineParam() const = 0;

protected:
    ~ILineStyleComboBoxListener() = default;
};

class CLineStyleComboBox : public QComboBox {
    Q_OBJECT

public:
    enum ItemType : int { Invalid = 0, Thickness = 1, Style = 2, Marker = 3 };

    explicit CLineStyleComboBox(ILineStyleComboBoxListener* listener, QWidget* parent = nullptr);

    void setType(ItemType type) { m_type = type; }
    ItemType type() const { return m_type; }
    // The height of every entry: 1.5 text heights of the control's font.
    int entryHeight() const;
    // Draws entry `index` (or the closed field's sample) into rect.
    void drawEntry(QPainter& painter, const QRect& rect, int index, bool highlighted) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ILineStyleComboBoxListener* m_listener;
    ItemType m_type = Invalid;
};

}  // namespace halvo::ui::Controls
