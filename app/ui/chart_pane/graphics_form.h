#pragma once
// The chart pane: a tab per curve kind over the chart control, laid out for
// at least 300 x 300 pixels (a smaller pane scrolls).

#include <QScrollArea>

#include "app/core/halvo_view.h"

class QTabBar;

namespace halvo::core {
class CHalvoDoc;
}

namespace halvo::ui {

namespace Controls {
class CGraphicCtrl;
}

class CGraphicsForm : public QScrollArea, public core::IChartView {
    Q_OBJECT

public:
    CGraphicsForm(QWidget* parent, core::CHalvoDoc* document);
    ~CGraphicsForm() override;

    // Shows the curve kind of the selected tab, drawn again from the document.
    void refresh() override;
    // Draws the chart again.
    using QScrollArea::update;
    void update() override;
    void redrawWindowForce();
    // Performs the document's copy or save request at once.
    void copyOrSaveNow() override;
    // Re-texts the tabs and the axis titles in the current interface language.
    void afterUpdateLanguage();

    Controls::CGraphicCtrl* chart() const { return m_chart; }
    QTabBar* tabs() const { return m_tabs; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContents();
    void onTabChanged(int index);

    core::CHalvoDoc* m_document;
    QWidget* m_contents;
    QTabBar* m_tabs;
    Controls::CGraphicCtrl* m_chart;
};

// The text of tab k: the kind's name with two blanks on each side.
QString graphicTabLabel(int k);

}  // namespace halvo::ui
