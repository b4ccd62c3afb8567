#include "app/ui/chart_pane/graphic_ctrl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

#include "app/core/c_locale_numbers.h"
#include "app/core/halvo_doc.h"
#include "app/ui/chart/chart_titles.h"
#include "app/ui/chart_pane/chart_context_menus.h"
#include "app/ui/chart_pane/line_style_dialog.h"

namespace halvo::ui::Controls {
namespace {

// Along a curve the tip follows the pointer in steps of at least this much.
constexpr int kTooltipStep = 5;
const QPoint kNoTooltipPoint(-1, -1);

QString tooltipText(const core::PointF& value)
{
    return QString::fromStdString(core::formatC("X: %g\r\nY: %g", value.x, value.y));
}

}  // namespace

CGraphicCtrl::CGraphicCtrl(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole control with the rendered picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The right button opens the chart's own menus.
    setContextMenuPolicy(Qt::PreventContextMenu);
    updateAxisHeader();
}

CGraphicCtrl::~CGraphicCtrl() = default;

void CGraphicCtrl::connectionDatabase(core::CHalvoDoc* document)
{
    m_document = document;
    redrawNow();
}

void CGraphicCtrl::setGraphiType(int k)
{
    if (k < 0 || k >= core::kGraphicTypeCount)
        return;
    m_graphicType = k;
    redrawNow();
}

void CGraphicCtrl::updateAxisHeader()
{
    for (int k = 0; k < core::kGraphicTypeCount; ++k) {
        m_primaryTitles[static_cast<std::size_t>(k)] = chart::primaryTitle(k);
        m_secondaryTitles[static_cast<std::size_t>(k)] = chart::secondaryTitle(k);
    }
    redrawNow();
}

void CGraphicCtrl::setLogarithmic(bool x, bool y)
{
    m_logarithmicX = x;
    m_logarithmicY = y;
    redrawNow();
}

chart::ChartInput CGraphicCtrl::chartInput() const
{
    chart::ChartInput input;
    input.hasDocument = m_document != nullptr;
    input.graphicType = m_graphicType;
    input.primaryTitle = m_primaryTitles[static_cast<std::size_t>(m_graphicType)];
    input.secondaryTitle = m_secondaryTitles[static_cast<std::size_t>(m_graphicType)];
    if (m_document) {
        if (const auto nodes = m_document->data()) {
            input.hasData = true;
            input.nodes = nodes->checkedNodes();
        }
    }
    return input;
}

chart::ChartState CGraphicCtrl::chartState() const
{
    chart::ChartState state;
    state.logarithmicX = m_logarithmicX;
    state.logarithmicY = m_logarithmicY;
    state.legend = m_legend;
    return state;
}

void CGraphicCtrl::redrawNow()
{
    if (m_image.size() != size() || m_image.isNull())
        m_image = chart::makeChartImage(size());
    m_layoutOfLastRender = chart::render(m_image, chartInput(), chartState(), false);
    const chart::ChartLayout& layout = m_layoutOfLastRender;
    m_primaryTitles[static_cast<std::size_t>(m_graphicType)].setRect(layout.primaryTitleRect);
    m_secondaryTitles[static_cast<std::size_t>(m_graphicType)].setRect(layout.secondaryTitleRect);
    const chart::RectL& legend = layout.legendRegion;
    m_legend.updateRegion(legend.l, legend.t, legend.r, legend.b);
    update();
}

QImage CGraphicCtrl::backupImage() const
{
    QImage image = chart::makeChartImage(size());
    chart::render(image, chartInput(), chartState(), true);
    return image;
}

void CGraphicCtrl::copyOrSaveNow()
{
    if (!m_document)
        return;
    const int flag = m_document->save_or_copy_flag();
    if (flag != core::kCopyGraph && flag != core::kSaveGraphToFile)
        return;
    m_document->saveOrCopyComplite();
    const QImage image = backupImage();
    if (flag == core::kCopyGraph)
        QGuiApplication::clipboard()->setImage(image);
    else
        saveChartImage(image, this, *m_saveDialogs);
}

void CGraphicCtrl::setImageSaveDialogs(IChartImageSaveDialogs* dialogs)
{
    m_saveDialogs = dialogs ? dialogs : &m_platformSaveDialogs;
}

void CGraphicCtrl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void CGraphicCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redrawNow();
}

const Helper::CGraphicTextItem& CGraphicCtrl::primaryTitle() const
{
    return m_primaryTitles[static_cast<std::size_t>(m_graphicType)];
}

const Helper::CGraphicTextItem& CGraphicCtrl::secondaryTitle() const
{
    return m_secondaryTitles[static_cast<std::size_t>(m_graphicType)];
}

void CGraphicCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    bool primaryChanged = false;
    bool secondaryChanged = false;
    m_primaryTitles[static_cast<std::size_t>(m_graphicType)].isHitTest(p, primaryChanged);
    m_secondaryTitles[static_cast<std::size_t>(m_graphicType)].isHitTest(p, secondaryChanged);
    bool changed = primaryChanged || secondaryChanged;
    const bool overLegend = m_legend.hitTest(p);
    if (overLegend != m_legend.isSelect()) {
        m_legend.select(overLegend);
        changed = true;
    }

    if (m_legend.isMoved() && m_lastMousePoint) {
        m_legend.move(p.x() - m_lastMousePoint->x(), p.y() - m_lastMousePoint->y());
        m_lastMousePoint = p;
        redrawNow();
        return;
    }
    if (changed) {
        redrawNow();
        return;
    }
    if (!m_document || !m_document->data())
        return;
    updateTooltip(p);
}

void CGraphicCtrl::updateTooltip(QPoint p)
{
    const Helper::GraphicPointDescription point = m_layoutOfLastRender.points.hitTest(p, kHitTolerance);
    if (point.isValid()) {
        // A tip already shown (of a curve) stays as it is.
        if (m_tooltipWindow)
            return;
        // The node may have gone or changed since the last render: no tip then.
        const auto node = checkedNodeByUid(point.uid);
        if (!node)
            return;
        const auto& values = node->graphicData(m_graphicType).points;
        if (point.index < 0 || point.index >= static_cast<int>(values.size()))
            return;
        const core::PointF& value = values[static_cast<std::size_t>(point.index)];
        showTooltip(Helper::legendLabel(*node), tooltipText(value), p);
        m_lastTooltipPoint = kNoTooltipPoint;
        return;
    }

    const unsigned uid = m_layoutOfLastRender.points.hitTestLine(p, kHitTolerance);
    if (uid > 0) {
        if (std::abs(m_lastTooltipPoint.x() - p.x()) < kTooltipStep &&
            std::abs(m_lastTooltipPoint.y() - p.y()) < kTooltipStep)
            return;
        m_lastTooltipPoint = p;
        const auto node = checkedNodeByUid(uid);
        if (!node)
            return;
        const core::PointF value =
            m_layoutOfLastRender.points.hitTestPointCoord(p, kHitTolerance, node->graphicData(m_graphicType));
        showTooltip(Helper::legendLabel(*node), tooltipText(value), p);
        return;
    }

    destroyTooltip();
    m_lastTooltipPoint = kNoTooltipPoint;
}

void CGraphicCtrl::showTooltip(const QString& title, const QString& text, QPoint p)
{
    if (!m_tooltipWindow)
        m_tooltipWindow = std::make_unique<CChartTooltip>();
    m_tooltipWindow->setContent(title, text);
    m_tooltipWindow->showAt(mapToGlobal(p));
}

void CGraphicCtrl::destroyTooltip() { m_tooltipWindow.reset(); }

std::shared_ptr<core::CNode> CGraphicCtrl::checkedNodeByUid(unsigned uid) const
{
    if (!m_document || !m_document->data())
        return {};
    for (const auto& node : m_document->data()->checkedNodes())
        if (node->uid == uid)
            return node;
    return {};
}

void CGraphicCtrl::leaveEvent(QEvent* event)
{
    // The tip stays until the pointer next moves over an empty spot.
    bool changed = false;
    m_primaryTitles[static_cast<std::size_t>(m_graphicType)].isHitTest(QPoint(0, 0), changed);
    m_secondaryTitles[static_cast<std::size_t>(m_graphicType)].isHitTest(QPoint(0, 0), changed);
    m_legend.select(false);
    redrawNow();
    QWidget::leaveEvent(event);
}

void CGraphicCtrl::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    if (m_legend.hitTest(p)) {
        m_lastMousePoint = p;
        m_legend.moving(true);
    }
}

void CGraphicCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_legend.moving(false);
        m_lastMousePoint.reset();
    } else if (event->button() == Qt::RightButton) {
        openContextMenu(event->position().toPoint());
    }
}

std::optional<unsigned> CGraphicCtrl::nodeUnder(QPoint p) const
{
    const Helper::GraphicPointDescription point = m_layoutOfLastRender.points.hitTest(p, kHitTolerance);
    if (point.isValid())
        return point.uid;
    const unsigned uid = m_layoutOfLastRender.points.hitTestLine(p, kHitTolerance);
    if (uid > 0)
        return uid;
    return std::nullopt;
}

void CGraphicCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || primaryTitle().rect().contains(p))
        return;
    const std::optional<unsigned> uid = nodeUnder(p);
    m_contextMenuParam.reset();
    redrawNow();
    QWidget::mouseDoubleClickEvent(event);
    if (uid) {
        m_contextMenuParam = std::make_shared<ContextMenuParam>(ContextMenuParam{ContextMenuParam::Curve, *uid});
        // The settings open once the double click has been handled.
        QMetaObject::invokeMethod(this, &CGraphicCtrl::OnLineParametersSetting, Qt::QueuedConnection);
    }
}

void CGraphicCtrl::openContextMenu(QPoint p)
{
    m_contextMenuParam.reset();
    if (m_layoutOfLastRender.verticalAxisZone.contains(p)) {
        m_contextMenuParam = std::make_shared<ContextMenuParam>(ContextMenuParam{ContextMenuParam::VerticalAxis, {}});
    } else if (m_layoutOfLastRender.horizontalAxisZone.contains(p)) {
        m_contextMenuParam =
            std::make_shared<ContextMenuParam>(ContextMenuParam{ContextMenuParam::HorizontalAxis, {}});
    } else {
        redrawNow();
        if (const std::optional<unsigned> uid = nodeUnder(p))
            m_contextMenuParam = std::make_shared<ContextMenuParam>(ContextMenuParam{ContextMenuParam::Curve, *uid});
    }
    if (!m_contextMenuParam)
        return;

    const int kind = m_contextMenuParam->kind;
    std::unique_ptr<QMenu> menu(kind == ContextMenuParam::Curve
                                    ? createCurveMenu(this)
                                    : createAxisMenu(this, kind == ContextMenuParam::VerticalAxis ? m_logarithmicY
                                                                                                  : m_logarithmicX));
    int command = 0;
    connect(menu.get(), &QMenu::triggered, this, [&command](QAction* action) { command = action->data().toInt(); });
    menu->exec(mapToGlobal(p));
    menu.reset();
    if (command)
        runCommand(command);
}

void CGraphicCtrl::runCommand(int id)
{
    switch (id) {
    case ID_LOGARITHMIC_AXIS: OnLogariphmicAxis(); break;
    case ID_LINE_PARAMETERS_SETTING: OnLineParametersSetting(); break;
    case ID_HIDE_LINE: OnHideLineByGraphic(); break;
    case ID_COPY_LINE_POINTS: OnCopyLinePointsToClipboar(); break;
    case ID_ADD_DUPLICATE_GRAPHIC: OnAddDuplicateGr(); break;
    default: break;
    }
}

bool CGraphicCtrl::isCurveContext() const
{
    return m_contextMenuParam && m_contextMenuParam->kind == ContextMenuParam::Curve && m_contextMenuParam->uid
        && *m_contextMenuParam->uid != 0;
}

std::shared_ptr<core::CNode> CGraphicCtrl::contextNode() const
{
    if (!isCurveContext() || !m_document || !m_document->data())
        return {};
    return m_document->data()->nodeByUid(*m_contextMenuParam->uid);
}

void CGraphicCtrl::markModified()
{
    if (m_document)
        m_document->setModifiedFlag(true);
}

void CGraphicCtrl::OnLogariphmicAxis()
{
    const std::shared_ptr<ContextMenuParam> param = std::move(m_contextMenuParam);
    if (!param)
        return;
    if (param->kind == ContextMenuParam::VerticalAxis)
        m_logarithmicY = !m_logarithmicY;
    else if (param->kind == ContextMenuParam::HorizontalAxis)
        m_logarithmicX = !m_logarithmicX;
    else
        return;
    // The flags are not part of the project; the project is marked all the same.
    markModified();
    redrawNow();
}

void CGraphicCtrl::OnLineParametersSetting()
{
    const auto node = contextNode();
    m_contextMenuParam.reset();
    if (!node)
        return;
    CLineStyleSettingDialog dialog(node, this);
    if (dialog.exec() == QDialog::Rejected)
        return;
    markModified();
    redrawNow();
}

void CGraphicCtrl::OnHideLineByGraphic()
{
    const auto node = contextNode();
    m_contextMenuParam.reset();
    if (!node)
        return;
    node->setCheck(false);
    m_document->changeItemState(-1);
    if (auto* list = m_document->findView<core::INodeListView>())
        list->updateCheckStates();
    markModified();
    redrawNow();
}

void CGraphicCtrl::OnCopyLinePointsToClipboar()
{
    const bool curveChosen = isCurveContext();
    const auto node = contextNode();
    m_contextMenuParam.reset();
    if (!curveChosen)
        return;
    // The clipboard gets the text also when the node has gone meanwhile: then it is empty.
    std::string text;
    if (node)
        for (const core::PointF& point : node->graphicData(m_graphicType).points)
            text += core::formatC("%lf\t%lf\r\n", point.x, point.y);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void CGraphicCtrl::OnAddDuplicateGr()
{
    const auto node = contextNode();
    m_contextMenuParam.reset();
    if (!node)
        return;
    m_document->data()->push_back(std::make_shared<core::CNode>(*node, true));
    if (auto* list = m_document->findView<core::INodeListView>())
        list->updateCheckStates();
    m_document->changeItemState(-1);
    markModified();
}

}  // namespace halvo::ui::Controls
