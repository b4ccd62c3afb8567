#pragma once
// The chart control: shows the curves of one kind for every checked node of
// the document, drawn off-screen by the chart renderer; copies the picture
// to the clipboard or saves it as an image file on the document's request.
// Under the mouse, titles and the legend light up, the legend can be dragged,
// points and curves show their values in a tip, and context menus act on a
// curve's node or an axis.

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "app/core/graphic_type.h"
#include "app/ui/chart/chart_renderer.h"
#include "app/ui/chart_pane/chart_image_saver.h"
#include "app/ui/chart_pane/chart_tooltip.h"

namespace halvo::core {
class CHalvoDoc;
}

namespace halvo::ui::Controls {

class CGraphicCtrl : public QWidget {
    Q_OBJECT

public:
    // What a context command acts on.
    struct ContextMenuParam {
        enum Kind : int { VerticalAxis = 1, HorizontalAxis = 2, Curve = 3 };
        int kind = 0;
        std::optional<unsigned> uid;  // the node's uid, for a curve
    };
    // Pixels within which the pointer hits a point or a curve.
    static constexpr int kHitTolerance = 3;

    explicit CGraphicCtrl(QWidget* parent = nullptr);
    ~CGraphicCtrl() override;

    // The document whose checked nodes the chart shows; nothing is drawn without one.
    void connectionDatabase(core::CHalvoDoc* document);
    core::CHalvoDoc* document() const { return m_document; }

    // Shows curve kind k (0..4).
    void setGraphiType(int k);
    int graphicType() const { return m_graphicType; }
    // Reloads the ten axis titles in the current interface language.
    void updateAxisHeader();
    // Draws the chart again from the document.
    void redrawNow();

    // The chart at the control's size as it goes to the clipboard or a file.
    QImage backupImage() const;
    // Performs the document's pending copy or save request, if any, and
    // reports it done to the document.
    void copyOrSaveNow();
    // Replaces the save dialog and question (tests); not owned.
    void setImageSaveDialogs(IChartImageSaveDialogs* dialogs);

    const QImage& image() const { return m_image; }
    const chart::ChartLayout& layout() const { return m_layoutOfLastRender; }
    bool logarithmicX() const { return m_logarithmicX; }
    bool logarithmicY() const { return m_logarithmicY; }
    void setLogarithmic(bool x, bool y);
    const Helper::CLegengOfGraph& legend() const { return m_legend; }
    const Helper::CGraphicTextItem& primaryTitle() const;
    const Helper::CGraphicTextItem& secondaryTitle() const;
    const ContextMenuParam* contextMenuParam() const { return m_contextMenuParam.get(); }
    CChartTooltip* tooltipWindow() const { return m_tooltipWindow.get(); }

    // The context commands; each acts on the current context parameter and
    // resets it, and does nothing when its node is gone.
    // Switches the axis of the parameter between linear and logarithmic.
    void OnLogariphmicAxis();
    // Opens the Line Settings of the node.
    void OnLineParametersSetting();
    // Unchecks the node.
    void OnHideLineByGraphic();
    // Puts the node's curve on the clipboard as "x<TAB>y" lines.
    void OnCopyLinePointsToClipboar();
    // Appends a copy of the node with a new identity and no results.
    void OnAddDuplicateGr();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    chart::ChartInput chartInput() const;
    chart::ChartState chartState() const;

    // The tip of the point or curve under p, or none.
    void updateTooltip(QPoint p);
    void showTooltip(const QString& title, const QString& text, QPoint p);
    void destroyTooltip();
    std::shared_ptr<core::CNode> checkedNodeByUid(unsigned uid) const;
    // The uid of the node whose point or curve lies under p, if any.
    std::optional<unsigned> nodeUnder(QPoint p) const;
    void openContextMenu(QPoint p);
    void runCommand(int id);
    // The node of a curve parameter, if the document still has it.
    // True when the context menu was opened for a node's curve.
    bool isCurveContext() const;
    std::shared_ptr<core::CNode> contextNode() const;
    void markModified();

    core::CHalvoDoc* m_document = nullptr;
    Helper::CLegengOfGraph m_legend;
    bool m_logarithmicX = false;
    bool m_logarithmicY = false;
    std::array<Helper::CGraphicTextItem, core::kGraphicTypeCount> m_primaryTitles;
    std::array<Helper::CGraphicTextItem, core::kGraphicTypeCount> m_secondaryTitles;
    int m_graphicType = core::GT_THRUST_TRANSIENT;

    std::shared_ptr<ContextMenuParam> m_contextMenuParam;
    std::unique_ptr<CChartTooltip> m_tooltipWindow;
    std::optional<QPoint> m_lastMousePoint;  // anchor of a legend drag
    QPoint m_lastTooltipPoint{0, 0};

    QImage m_image;
    chart::ChartLayout m_layoutOfLastRender;
    ChartImageSaveDialogs m_platformSaveDialogs;
    IChartImageSaveDialogs* m_saveDialogs = &m_platformSaveDialogs;
};

}  // namespace halvo::ui::Controls
