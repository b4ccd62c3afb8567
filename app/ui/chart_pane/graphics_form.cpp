/*
 * Lays out the chart pane as a scroll area whose contents widget holds a tab bar of curve kinds
 * above the chart control. The form registers itself as a view of the document for its whole life.
 * It passes refresh, redraw and copy-or-save requests on to the chart, and turns tab changes into
 * the chart's curve kind. layoutContents sizes the contents to the viewport but never below 300
 * pixels a side, so a smaller viewport gets scroll bars.
 */
#include "app/ui/chart_pane/graphics_form.h"

#include <QResizeEvent>
#include <QTabBar>
#include <algorithm>

#include "app/core/graphic_type.h"
#include "app/core/halvo_doc.h"
#include "app/ui/chart/chart_titles.h"
#include "app/ui/chart_pane/graphic_ctrl.h"

namespace halvo::ui {
namespace {

constexpr int kMinimumSide = 300;
constexpr int kChartMargin = 5;

}  // namespace

QString graphicTabLabel(int k) { return QStringLiteral("  ") + chart::graphicTabText(k) + QStringLiteral("  "); }

CGraphicsForm::CGraphicsForm(QWidget* parent, core::CHalvoDoc* document)
    : QScrollArea(parent), m_document(document), m_contents(new QWidget), m_tabs(new QTabBar(m_contents)),
      m_chart(new Controls::CGraphicCtrl(m_contents))
{
    setObjectName(QStringLiteral("graphicsForm"));
    setFrameShape(QFrame::NoFrame);
    // Not resizable, so the contents keep the size layoutContents gives them and the area scrolls
    // when they outgrow the viewport.
    setWidgetResizable(false);
    m_tabs->setObjectName(QStringLiteral("graphicTabs"));
    m_tabs->setExpanding(false);
    m_chart->setObjectName(QStringLiteral("graphicCtrl"));
    for (int k = 0; k < core::kGraphicTypeCount; ++k)
        m_tabs->addTab(graphicTabLabel(k));
    setWidget(m_contents);
    // Connected only after the tabs exist, so selecting the first tab while they are added is not
    // forwarded to the chart.
    connect(m_tabs, &QTabBar::currentChanged, this, &CGraphicsForm::onTabChanged);
    m_chart->connectionDatabase(document);
    if (m_document)
        m_document->addView(this);
    layoutContents();
}

CGraphicsForm::~CGraphicsForm()
{
    if (m_document)
        m_document->removeView(this);
}

void CGraphicsForm::refresh()
{
    // Choosing the kind draws the chart; it is drawn once either way.
    const int selected = m_tabs->currentIndex();
    // An index of -1, as with no tabs, keeps the current kind and only redraws.
    if (selected >= 0 && selected < core::kGraphicTypeCount)
        m_chart->setGraphiType(selected);
    else
        redrawWindowForce();
}

void CGraphicsForm::update() { redrawWindowForce(); }

void CGraphicsForm::redrawWindowForce() { m_chart->redrawNow(); }

void CGraphicsForm::copyOrSaveNow() { m_chart->copyOrSaveNow(); }

void CGraphicsForm::afterUpdateLanguage()
{
    // Bounded by both counts, so neither the tab bar nor the kind table is indexed past its end.
    for (int k = 0; k < std::min(m_tabs->count(), static_cast<int>(core::kGraphicTypeCount)); ++k)
        m_tabs->setTabText(k, graphicTabLabel(k));
    m_chart->updateAxisHeader();
    layoutContents();
}

void CGraphicsForm::onTabChanged(int index)
{
    if (index >= 0 && index < core::kGraphicTypeCount)
        m_chart->setGraphiType(index);
}

void CGraphicsForm::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    layoutContents();
}

void CGraphicsForm::layoutContents()
{
    const QSize available = viewport()->size();
    const int w = std::max(available.width(), kMinimumSide);
    const int h = std::max(available.height(), kMinimumSide);
    m_contents->resize(w, h);
    const int itemHeight = m_tabs->count() > 0 ? m_tabs->tabRect(0).height() : m_tabs->sizeHint().height();
    m_tabs->setGeometry(0, 0, w, itemHeight);
    const int top = itemHeight + kChartMargin;
    // Worked example: a 250 x 400 viewport gives w 300 and h 400; with tabs 24 high, top is 29 and
    // the chart sits at (5, 29) sized 290 x 366.
    m_chart->setGeometry(kChartMargin, top, std::max(0, w - 2 * kChartMargin), std::max(0, h - top - kChartMargin));
}

}  // namespace halvo::ui
