/*
 * Draws the marks of one page with a QPainter whose transform already maps paper units to the
 * device. PaintPage saves the painter's state, lets a PagePainter record the transform, the clip
 * and the size of a pixel, draws all paths and then all texts, and restores the state. The order
 * matters: each text sets its own world transform and leaves it set, whereas paths are drawn with
 * whatever transform is current.
 */
#include "appframe/ui/print/PagePainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "appframe/ui/print/Fonts.h"

namespace appframe {
namespace {

// Paper units.
constexpr double kHairline = 1.2;
constexpr double kWidestBrokenLine = 4;  // wider dots and dashes no longer read as a line
constexpr double kClipAllowance = 20;

// Shares of the em.
constexpr double kUnderlineDepth = 0.12;
constexpr double kUnderlineThickness = 0.06;

QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }

QPointF ToQt(ZDPOINT point) { return {point.x, point.y}; }

// Lengths of ink and gap in paper units.
QList<qreal> DashPattern(PenStyle style, double width) {
    switch (style) {
        case PenStyle::Solid: break;
        case PenStyle::Dash: return {14, 9};
        case PenStyle::Dot: return {std::max(width, 2.0), std::max(1.5 * width, 4.0)};
        case PenStyle::DashDot: return {30, 7, 3, 7};
    }
    return {};
}

class PagePainter {
public:
    // The clip is read here while the painter still works in paper units, because clipBoundingRect
    // answers in the current coordinates and each text changes them. Setting the font at once
    // makes font_ match the painter from the start, which UseFont relies on.
    explicit PagePainter(QPainter& painter) : painter_(painter), toDevice_(painter.worldTransform()) {
        painter.setFont(ReferenceFont(font_));
        if (painter.hasClipping()) visible_ = painter.clipBoundingRect();
        if (painter.paintEngine()->type() == QPaintEngine::Raster) {
            // The root of the determinant is the mean scale. At 96 dpi and true size it is 96 /
            // 254 = 0.378 pixels per unit, so a pixel is 2.65 units wide.
            pixel_ = 1 / std::sqrt(std::abs(painter.deviceTransform().determinant()));
        }
    }

    void Paint(const PathMark& mark) {
        if (mark.points.empty() || !IsVisible(mark)) return;
        const std::vector<ZDPOINT>& points = mark.points;
        QPainterPath path(ToQt(points.front()));
        if (mark.curved) {
            // After the start point each curve takes two control points and an end point, so 7
            // points make two curves. Points that do not complete a group of three are not drawn.
            for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
                path.cubicTo(ToQt(points[i]), ToQt(points[i + 1]), ToQt(points[i + 2]));
            }
        } else {
            for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(ToQt(points[i]));
        }
        painter_.setPen(mark.pen ? PenFor(*mark.pen) : QPen(Qt::NoPen));
        painter_.setBrush(mark.fill ? QBrush(ToQt(*mark.fill)) : QBrush());
        painter_.drawPath(path);
    }

    void Paint(const TextMark& mark) {
        if (!IsVisible(mark)) return;
        const double zoom = mark.font.height / kReferenceEm;
        QTransform transform = toDevice_;
        // The text is drawn at the origin in reference pixels; the transform brings it to its
        // place, angle and size. Qt turns clockwise for positive angles, so the minus makes a
        // positive angle turn counterclockwise.
        transform.translate(mark.start.x, mark.start.y).rotate(-mark.angle).scale(zoom * mark.font.stretch, zoom);
        painter_.setWorldTransform(transform);
        UseFont(mark.font);
        painter_.setPen(ToQt(mark.color));
        painter_.drawText(QPointF(0, 0), QString::fromStdString(mark.text));
        if (mark.font.underline) {
            // Converts the measured width from paper units back to reference pixels: at height 40
            // the zoom is 40 / 1024, so an unstretched width of 200 becomes 5120.
            const double width = mark.metrics.width / (zoom * mark.font.stretch);
            painter_.fillRect(QRectF(0, kUnderlineDepth * kReferenceEm, width, kUnderlineThickness * kReferenceEm),
                              ToQt(mark.color));
        }
    }

private:
    bool IsVisible(const auto& mark) const {
        if (!painter_.hasClipping()) return true;
        const ZDRECT box = mark.Bounds();
        return box.x2 + kClipAllowance >= visible_.left() && box.x1 - kClipAllowance <= visible_.right() &&
               box.y2 + kClipAllowance >= visible_.top() && box.y1 - kClipAllowance <= visible_.bottom();
    }

    QPen PenFor(const Pen& pen) const {
        const bool solid = pen.style == PenStyle::Solid;
        const double wanted = solid ? pen.width : std::min(pen.width, kWidestBrokenLine);
        // A solid pen of 0.5 is drawn 1.2 wide and a dashed one of 6 is cut to 4, but a larger
        // pixel_ outweighs both.
        const double width = std::max({wanted, kHairline, pixel_});
        QPen result(ToQt(pen.color), width, Qt::SolidLine, solid ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
        if (solid) return result;
        QList<qreal> pattern = DashPattern(pen.style, width);
        // QPen counts dashes in pen widths. A dotted pen 1.2 wide has 2 units of ink and 4 of gap,
        // stored as 1.67 and 3.33.
        for (qreal& length : pattern) length /= width;
        result.setDashPattern(pattern);
        return result;
    }

    void UseFont(const Font& font) {
        // Height, stretch and underline are not compared, as they do not affect the reference
        // font.
        if (font_.face == font.face && font_.bold == font.bold && font_.italic == font.italic) return;
        painter_.setFont(ReferenceFont(font));
        font_ = font;
    }

    QPainter& painter_;
    QTransform toDevice_;
    QRectF visible_;
    double pixel_ = 0;  // in paper units; on a screen no line is thinner
    Font font_;
};

}  // namespace

void PaintPage(QPainter& painter, const Page& page) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PagePainter pagePainter(painter);
    for (const PathMark& path : page.picture.paths) pagePainter.Paint(path);
    for (const TextMark& text : page.picture.texts) pagePainter.Paint(text);
    painter.restore();
}

}  // namespace appframe
