#include "app/ui/tables/tables_form.h"

#include <QResizeEvent>
#include <QTabWidget>
#include <algorithm>

#include "app/core/halvo_doc.h"
#include "app/core/string_resources.h"
#include "app/ui/tables/table_ctrl.h"

namespace halvo::ui {
namespace {

// String of the first tab's text; the other two follow it.
constexpr unsigned kFirstTabString = 61447;
// The smallest pane the tabs are laid out over.
constexpr int kMinimumWidth = 200;
constexpr int kMinimumHeight = 150;

QString tabText(int index) {
    const QString padding(5, u' ');
    return padding + core::LoadResString(kFirstTabString + static_cast<unsigned>(index)) + padding;
}

}  // namespace

CTablesForm::CTablesForm(QWidget* parent, core::CHalvoDoc* document)
    : QScrollArea(parent), m_document(document), m_tabs(new QTabWidget) {
    setProperty("halvoDialogEx", true);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);

    auto* form = new QWidget;
    form->resize(kMinimumWidth, kMinimumHeight);
    m_tabs->setParent(form);
    m_tabs->setGeometry(0, 0, kMinimumWidth, kMinimumHeight - 3);
    m_tabs->setTabPosition(QTabWidget::South);
    for (int i = 0; i < static_cast<int>(m_tables.size()); ++i) {
        auto* table = new Controls::CTableCtrl;
        table->setDocument(document);
        table->setTableType(static_cast<Controls::TC_Type>(i + 1));
        m_tables[static_cast<std::size_t>(i)] = table;
        m_tabs->addTab(table, tabText(i));
    }
    setWidget(form);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CTablesForm::onTabChanged);

    if (m_document) m_document->addView(this);
}

CTablesForm::~CTablesForm() {
    if (m_document) m_document->removeView(this);
}

void CTablesForm::refresh() {
    for (Controls::CTableCtrl* table : m_tables) table->refresh();
}

void CTablesForm::update() {
    for (Controls::CTableCtrl* table : m_tables) table->viewport()->update();
    QScrollArea::update();
}

void CTablesForm::copyActiveTable() {
    const int index = m_tabs->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_tables.size())) table(index)->copyContext();
}

void CTablesForm::afterUpdateLanguage() {
    if (m_tabs->count() < static_cast<int>(m_tables.size())) return;
    for (int i = 0; i < static_cast<int>(m_tables.size()); ++i) {
        m_tabs->setTabText(i, tabText(i));
        table(i)->updateHeader();
    }
    m_tabs->repaint();
}

void CTablesForm::onTabChanged(int index) {
    if (index >= 0 && index < static_cast<int>(m_tables.size())) table(index)->setFocus();
}

void CTablesForm::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    layoutTabs(event->size().width(), event->size().height());
}

void CTablesForm::layoutTabs(int cx, int cy) {
    if (cx <= 0 || cy <= 0 || (cx <= kMinimumWidth && cy <= kMinimumHeight)) return;
    const int width = std::max(cx, kMinimumWidth);
    const int height = std::max(cy, kMinimumHeight);
    widget()->resize(width, height);
    m_tabs->setGeometry(0, 0, width, height - 3);
}

}  // namespace halvo::ui
