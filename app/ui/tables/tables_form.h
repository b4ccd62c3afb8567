#pragma once
// The tables pane: three result tables of the checked nodes (input data, jet
// thrust, jet impact) on tabs at the bottom, in a scroll area that keeps them
// at least 200 × 150 pixels.

#include <QPointer>
#include <QScrollArea>
#include <array>

#include "app/core/halvo_doc.h"

class QTabWidget;

namespace halvo::ui {

namespace Controls {
class CTableCtrl;
}

class CTablesForm : public QScrollArea, public core::ITablesView {
    Q_OBJECT

public:
    // Registers with the document (not owned), which may be null.
    CTablesForm(QWidget* parent, core::CHalvoDoc* document);
    ~CTablesForm() override;

    // Rebuilds the rows of the three tables.
    void refresh() override;
    // Redraws the tables with the rows they have.
    void update() override;
    using QScrollArea::update;
    // Copies the whole table of the selected tab.
    void copyActiveTable() override;
    // Re-texts the tabs and the column titles in the current interface language.
    void afterUpdateLanguage();

    QTabWidget* tabs() const { return m_tabs; }
    Controls::CTableCtrl* table(int index) const { return m_tables.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTabChanged(int index);
    // Lays the tabs out over a pane of cx × cy pixels.
    void layoutTabs(int cx, int cy);

    QPointer<core::CHalvoDoc> m_document;
    std::array<Controls::CTableCtrl*, 3> m_tables{};
    QTabWidget* m_tabs;
};

}  // namespace halvo::ui
