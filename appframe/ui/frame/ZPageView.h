#pragma once

#include <QAbstractScrollArea>
#include <optional>

#include "appframe/page/ZViewBase.h"
#include "appframe/ui/frame/Commands.h"
#include "appframe/ui/frame/ToolBar.h"

namespace appframe {

class ZMDIFrameWnd;
class ZStaticdocView;

// What every window of a position has in common: it shows the pages of a ZViewBase one below the other, scrolls and
// zooms them, finds what lies under the mouse, and handles commands. Only the visible pages are painted.
class ZPageView : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT

public:
    virtual ZViewBase& GetPages() = 0;
    // The window of the position's printed document, which may be this one.
    virtual ZStaticdocView& GetDocumentView() = 0;
    ZDocument& GetDocument() { return GetPages().GetDocument(); }
    ZMDIFrameWnd& GetFrame() const { return frame_; }

    // Fills the frame's empty toolbar, each time that this view becomes the active one.
    virtual void SetToolBar(ToolBar& toolBar) = 0;
    virtual QString GetCaption() = 0;
    virtual QString GetStatusText() { return {}; }

    // 1 is the true size.
    double GetZoom() const { return zoom_; }
    void SetZoom(double zoom);
    // Fits the current page into the window.
    void ShowFullPage();

    int GetPageCount();
    // From 0: the page at the middle of the window, or the one last scrolled to.
    int GetCurrentPage() const { return currentPage_; }
    void ScrollTo(PagePosition position);

    // Both in the coordinates of the viewport.
    QPointF MapFromPage(int page, ZDPOINT point);
    std::optional<CursorData> GetCursorData(QPointF point);

protected:
    ZPageView(ZMDIFrameWnd& frame, double zoom);

    virtual void OnLButtonDblClk(const CursorData& /*hit*/) {}
    // Follows a change of the pages.
    void ReDraw();
    // Handles the zoom commands while the rule holds.
    void OnZoomCommands(const std::function<bool()>& allowed);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double PixelsPerUnit() const;
    QRectF PageArea(int page);
    void FitScrollBars();
    void SetCurrentPage(int page);

    ZMDIFrameWnd& frame_;
    double zoom_;
    int currentPage_ = 0;
};

}  // namespace appframe
