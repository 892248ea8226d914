/*
 * Draws a polygon's outline and bars, scaled to fit the widget. Each paint calls FitToClient,
 * which turns metres into pixels afresh, so nothing has to be kept in step when the widget is
 * resized or the polygon changes. The polygon is held by reference and must outlive the widget.
 */
#include "colapp/dialogs/sections/SPolygonVorschau.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace colapp {
namespace {

constexpr QSize kMinimumSize(260, 230);
// An extent up to half a millimetre counts as none, which keeps the division in ScaleToFill away
// from zero.
constexpr double kSmallestExtent = 0.0005;  // [m]
constexpr double kFilledShare = 0.9;
constexpr QColor kConcreteColour(192, 192, 192);
constexpr QColor kBarColour(0, 0, 255);
constexpr int kOutlineWidth = 3;
constexpr int kBarSize = 6;

// A side without extent gives infinity, so that std::min in FitToClient lets the other side set
// the scale.
double ScaleToFill(int pixels, double extent) {
    return extent > kSmallestExtent ? kFilledShare * pixels / extent : std::numeric_limits<double>::infinity();
}

}  // namespace

SPolygonVorschau::SPolygonVorschau(const ZPLRPolygon& polygon) : polygon_(polygon) {
    setObjectName("preview");
    setMinimumSize(kMinimumSize);
}

SPolygonVorschau* SPolygonVorschau::AddTo(QBoxLayout& layout, const ZPLRPolygon& polygon) {
    auto* column = new QVBoxLayout;
    layout.addLayout(column, 1);
    auto* preview = new SPolygonVorschau(polygon);
    column->addWidget(preview, 1);
    column->addWidget(new QLabel("Vorschau: x nach rechts, y nach unten"), 0, Qt::AlignHCenter);
    return preview;
}

SPolygonVorschau::Pixels SPolygonVorschau::FitToClient() const {
    QPolygonF all;
    for (const OutlinePoint& point : polygon_.points) all.append({point.x, point.y});
    // Bars count for the extent too, so a bar outside the outline stays visible.
    for (const PolygonBar& bar : polygon_.bars) all.append({bar.x, bar.y});
    const QRectF extent = all.boundingRect();
    if (std::max(extent.width(), extent.height()) <= kSmallestExtent) return {};

    // The smaller scale fits both sides. For 0.25 m by 0.5 m in 260 by 230 pixels the scales are
    // 936 and 414; with 414 the drawing takes 103 by 207 pixels, and the margins are 78 and 11.
    const double scale = std::min(ScaleToFill(width(), extent.width()), ScaleToFill(height(), extent.height()));
    const auto toPixels = [scale](double length) { return static_cast<int>(length * scale); };
    const QPoint margin((width() - toPixels(extent.width())) / 2, (height() - toPixels(extent.height())) / 2);
    const auto place = [&](float x, float y) {
        return margin + QPoint(toPixels(x - extent.left()), toPixels(y - extent.top()));
    };

    Pixels pixels;
    for (const OutlinePoint& point : polygon_.points) pixels.outline.append(place(point.x, point.y));
    for (const PolygonBar& bar : polygon_.bars) pixels.bars.append(place(bar.x, bar.y));
    return pixels;
}

void SPolygonVorschau::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The pen draws the right and bottom edges one pixel beyond the rectangle, so it is made
    // smaller to keep the frame inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const Pixels pixels = FitToClient();
    // A polygon without extent ends here as well, leaving the empty frame.
    if (pixels.outline.size() < 2) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kConcreteColour);
    painter.drawPolygon(pixels.outline);
    painter.setPen(QPen(Qt::black, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Unlike drawPolygon, this does not join the last point to the first. It comes after the fill
    // so that the line is not covered, and the bars come last for the same reason.
    painter.drawPolyline(pixels.outline);
    for (const QPoint& bar : pixels.bars) {
        painter.fillRect(bar.x() - kBarSize / 2, bar.y() - kBarSize / 2, kBarSize, kBarSize, kBarColour);
    }
}

}  // namespace colapp
