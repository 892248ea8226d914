/*
 * Shows the pages of a layout one below the other in a scrolling window and maps points between
 * window and page. PageArea alone combines zoom, centring and scroll position, and painting, hit
 * tests and scrolling all build on it. Zooming goes through SetZoom, which refits the scroll bars
 * before it moves them. Scrolling in turn decides the current page, and a change of page makes the
 * frame update its commands.
 */
#include "appframe/ui/frame/ZPageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "appframe/ui/print/PagePainter.h"

namespace appframe {
namespace {

constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 8;
constexpr double kZoomStep = 1.25;
constexpr double kWheelNotch = 120;

// Pixels.
constexpr double kGap = 14;
constexpr int kScrollStep = 24;
constexpr double kLongestScroll = 1e9;  // a drawing at an extreme scale must still fit an int

const QColor kDesk(0x8f, 0x96, 0xa1);
const QColor kShadow(0x6b, 0x72, 0x7d);

int ScrollValue(double pixels) { return static_cast<int>(std::lround(std::clamp(pixels, 0.0, kLongestScroll))); }

void FitScrollBar(QScrollBar& bar, double content, int window) {
    // The highest value puts the content's end at the window's edge: 1500 pixels in a window of
    // 600 give 0 to 900. Content that fits gives 0 to 0.
    bar.setRange(0, ScrollValue(content - window));
    bar.setPageStep(window);
    bar.setSingleStep(kScrollStep);
}

// Keeps what lies at the middle of the window there while the content grows by the factor.
double ZoomedScroll(const QScrollBar& bar, double factor) {
    const double half = bar.pageStep() / 2.0;
    // With a window of 600, a value of 300 and a factor of 1.25, (300 + 300) * 1.25 - 300 gives
    // 450. A bar at its start stays there.
    return bar.value() == 0 ? 0 : (bar.value() + half) * factor - half;
}

}  // namespace

ZPageView::ZPageView(ZMDIFrameWnd& frame, double zoom) : frame_(frame), zoom_(zoom) { setFrameShape(NoFrame); }

void ZPageView::OnZoomCommands(const std::function<bool()>& allowed) {
    OnCommand(command::ZoomIn, {[this] { SetZoom(zoom_ * kZoomStep); }, allowed});
    OnCommand(command::ZoomOut, {[this] { SetZoom(zoom_ / kZoomStep); }, allowed});
    OnCommand(command::FullView, {[this] { ShowFullPage(); }, allowed});
}

double ZPageView::PixelsPerUnit() const { return zoom_ * PixelsPerPaperUnit(logicalDpiY()); }

int ZPageView::GetPageCount() { return static_cast<int>(GetPages().GetLayout().pages.size()); }

// The pages of one layout are all of one size.
QRectF ZPageView::PageArea(int page) {
    const Page& sheet = GetPages().GetLayout().pages.at(page);
    const QSizeF size = QSizeF(sheet.width, sheet.height) * PixelsPerUnit();
    // A page of 600 in a window of 1000 starts at 200; one too wide for the window starts at the
    // gap.
    const double left = std::max(kGap, (viewport()->width() - size.width()) / 2);
    const double top = kGap + page * (size.height() + kGap);
    // In window coordinates, so a page scrolled past has negative ones. Rounding starts each page
    // on a whole pixel.
    return {QPointF(std::round(left) - horizontalScrollBar()->value(), std::round(top) - verticalScrollBar()->value()),
            size};
}

QPointF ZPageView::MapFromPage(int page, ZDPOINT point) {
    return PageArea(page).topLeft() + QPointF(point.x, point.y) * PixelsPerUnit();
}

// Takes a point in the window. The desk around and between the pages gives no result.
std::optional<CursorData> ZPageView::GetCursorData(QPointF point) {
    for (int page = 0; page < GetPageCount(); ++page) {
        const QRectF area = PageArea(page);
        if (!area.contains(point)) continue;
        const QPointF onPage = (point - area.topLeft()) / PixelsPerUnit();
        return GetPages().GetLayout().pages[page].GetCursorData({onPage.x(), onPage.y()});
    }
    return std::nullopt;
}

void ZPageView::SetZoom(double zoom) {
    // Derived from the clamped zoom, so at the largest zoom a further step gives a factor of 1 and
    // changes nothing.
    const double factor = std::clamp(zoom, kSmallestZoom, kLargestZoom) / zoom_;
    // Both values are read before ReDraw, whose new ranges may move the bars, and set after it,
    // when the ranges admit them.
    const double x = ZoomedScroll(*horizontalScrollBar(), factor);
    const double y = ZoomedScroll(*verticalScrollBar(), factor);
    zoom_ *= factor;
    ReDraw();
    horizontalScrollBar()->setValue(ScrollValue(x));
    verticalScrollBar()->setValue(ScrollValue(y));
}

void ZPageView::ShowFullPage() {
    if (GetPageCount() == 0) return;
    // Noted before SetZoom, which scrolls and may thereby change the current page.
    const int page = std::min(currentPage_, GetPageCount() - 1);
    const QSizeF size = PageArea(page).size();
    const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * kGap, 2 * kGap);
    // The tighter direction decides: a page of 600 by 800 in a room of 900 by 400 gives min(1.5,
    // 0.5) and halves the zoom. A window smaller than its gaps gives a negative value, which
    // SetZoom clamps.
    SetZoom(zoom_ * std::min(room.width() / size.width(), room.height() / size.height()));
    ScrollTo({page});
}

void ZPageView::ScrollTo(PagePosition position) {
    if (position.page < 0 || position.page >= GetPageCount()) return;
    QScrollBar& bar = *verticalScrollBar();
    // MapFromPage counts from the window's top, so the bar's value is added to get the place in
    // the content.
    bar.setValue(ScrollValue(bar.value() + MapFromPage(position.page, {0, position.y}).y() - kGap));
    // Set explicitly, because scrolling picks the page at the window's middle, and the bar may
    // stop before a last page reaches the top.
    SetCurrentPage(position.page);
}

void ZPageView::SetCurrentPage(int page) {
    if (std::exchange(currentPage_, page) != page) frame_.UpdateCommands();
}

void ZPageView::ReDraw() {
    FitScrollBars();
    // Without pages the inner minimum is -1, which the outer maximum lifts to 0.
    currentPage_ = std::max(0, std::min(currentPage_, GetPageCount() - 1));
    viewport()->update();
    frame_.UpdateCommands();
}

void ZPageView::FitScrollBars() {
    const int pages = GetPageCount();
    const QSizeF size = pages > 0 ? PageArea(0).size() : QSizeF(0, 0);
    FitScrollBar(*horizontalScrollBar(), size.width() + 2 * kGap, viewport()->width());
    FitScrollBar(*verticalScrollBar(), pages * (size.height() + kGap) + kGap, viewport()->height());
}

void ZPageView::scrollContentsBy(int /*dx*/, int dy) {
    viewport()->update();
    if (dy == 0) return;
    // At the very top the first page counts as current, even if it ends above the window's middle.
    const double middle = verticalScrollBar()->value() == 0 ? 0 : viewport()->height() / 2.0;
    int page = 0;
    while (page + 1 < GetPageCount() && PageArea(page).bottom() < middle) ++page;
    SetCurrentPage(page);
}

void ZPageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kDesk);
    for (int page = 0; page < GetPageCount(); ++page) {
        const QRectF area = PageArea(page);
        painter.fillRect(area.translated(3, 3) & event->rect(), kShadow);
        const QRectF visible = area & event->rect();
        if (visible.isEmpty()) continue;

        // Keeps this page's clip, shift and scale from the next one. The shift precedes the scale
        // because it is in pixels.
        painter.save();
        painter.fillRect(visible, Qt::white);
        painter.setClipRect(visible);
        painter.translate(area.topLeft());
        painter.scale(PixelsPerUnit(), PixelsPerUnit());
        PaintPage(painter, GetPages().GetLayout().pages[page]);
        painter.restore();
    }
}

void ZPageView::resizeEvent(QResizeEvent*) { FitScrollBars(); }

void ZPageView::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
    // One notch of 120 is one zoom step, half a notch its square root, and turning back zooms out.
    // ZoomIn's state governs both directions.
    if (frame_.IsEnabled(command::ZoomIn)) SetZoom(zoom_ * std::pow(kZoomStep, event->angleDelta().y() / kWheelNotch));
}

void ZPageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home: return verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
        case Qt::Key_End: return verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
        default: return QAbstractScrollArea::keyPressEvent(event);
    }
}

void ZPageView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<CursorData> hit = GetCursorData(event->position())) {
        // An exception from the handler becomes a message here instead of passing into Qt's event
        // handling.
        frame_.RunGuarded([&] { OnLButtonDblClk(*hit); });
    }
}

}  // namespace appframe
