/*
 * Draws the strokes, symbols and lettering of the explanatory pictures in one style. The public
 * calls choose a pen and colour and end in Stroke, Fill or Label, with Support also drawing its
 * bars and hatching directly. Stroke and Fill hand the pen to the painter as an argument, so the
 * painter keeps the ink pen that Label relies on for its text. SketchArtwork wraps a drawing
 * function so that it runs against a new Sketch whenever the picture is painted.
 */
#include "colapp/dialogs/pictures/Sketch.h"

#include <QPainterPath>
#include <cmath>

namespace colapp {
namespace {

using namespace appframe;

constexpr QColor kConcreteColour(0xd2, 0xd2, 0xd2);
constexpr double kThin = 0.8;
constexpr double kHeavy = 3;
constexpr double kRoundRadius = 3;
constexpr double kHeadWidthRatio = 0.6;
constexpr double kLabelGap = 4;
constexpr double kTickSize = 3;

// The two points must differ, because the division is by their distance. Axis, Dimension, Force,
// Moment and ArrowHead inherit this condition.
QPointF Direction(QPointF from, QPointF to) { return (to - from) / QLineF(from, to).length(); }

// A quarter turn clockwise on the screen.
QPointF ToTheRight(QPointF direction) { return {-direction.y(), direction.x()}; }

// A polygon added to a path stays open. Without closeSubpath the stroke would lack the edge from
// the last point back to the first.
QPainterPath Closed(const QPolygonF& outline) {
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath Dot(QPointF centre) {
    QPainterPath path;
    path.addEllipse(centre, kRoundRadius, kRoundRadius);
    return path;
}

}  // namespace

void Sketch::Line(QPointF from, QPointF to) { Stroke(QPen(ink_, 1), from, to); }

void Sketch::CentreLine(QPointF from, QPointF to) { Stroke(QPen(ink_, kThin, Qt::DashDotLine), from, to); }

void Sketch::Member(QPointF from, QPointF to) { Stroke(QPen(ink_, kHeavy, Qt::SolidLine, Qt::FlatCap), from, to); }

// The white filling hides whatever lies beneath, so a node has to be drawn after the members that
// meet in it.
void Sketch::Node(QPointF at) { Fill(QPen(ink_, 1.2), Qt::white, Dot(at)); }

void Sketch::Concrete(const QPainterPath& outline) { Fill(QPen(ink_, 1.4), kConcreteColour, outline); }

void Sketch::Concrete(const QPolygonF& outline) { Concrete(Closed(outline)); }

void Sketch::Bar(QPointF at) { Fill(Qt::NoPen, kSupportColour, Dot(at)); }

// The symbol is defined hanging below the origin. Positive angles turn clockwise on the screen, so
// Left = 90 swings it from below to the left of the node. The scaling comes last and therefore
// changes the symbol, pen widths included, but not the node's position.
void Sketch::Support(SupportSymbol symbol, QPointF node, SupportSide side, double scale) {
    painter_.save();
    painter_.translate(node);
    painter_.rotate(static_cast<double>(side));
    painter_.scale(scale, scale);
    if (symbol == SupportSymbol::Fixed) {
        painter_.fillRect(QRectF(-20, 0, 40, 5), kSupportColour);
        painter_.setPen(QPen(kSupportColour, 2));
        painter_.drawLines(
            QList<QLineF>{{-15, 5, -20, 10}, {-5, 5, -15, 15}, {5, 5, -5, 15}, {15, 5, 5, 15}, {20, 10, 15, 15}});
    } else {
        Fill(QPen(kSupportColour, 3), Qt::NoBrush, Closed(QList<QPointF>{{0, 1}, {15, 20}, {-15, 20}}));
        // The triangle's base is at 20. The bar of a pinned support touches it, while that of a
        // roller starts at 27 and leaves a visible gap.
        painter_.fillRect(QRectF(-20, symbol == SupportSymbol::Pinned ? 20 : 27, 40, 5), kSupportColour);
    }
    painter_.restore();
}

void Sketch::Label(QPointF at, const Wording& text, Qt::Alignment edges) {
    // The rectangle has no size, so the alignment alone decides to which side of the point the
    // text extends. TextDontClip keeps it from being cut off.
    painter_.drawText(QRectF(at, QSizeF(0, 0)), static_cast<int>(edges) | Qt::TextDontClip, text);
}

void Sketch::Axis(QPointF from, QPointF to, const Wording& letter) {
    constexpr double kAxisHeadLength = 7;
    Stroke(QPen(ink_, kThin), from, to);
    ArrowHead(ink_, from, to, kAxisHeadLength);
    LabelBeyond(to, Direction(from, to), letter);
}

// From (0, 0) to (100, 0) with offset 20, outwards is (0, 1): the line runs from (-3, 20) to (103,
// 20), the extension lines from y = 3 to 23, and the label hangs below (50, 22). With offset -20
// everything is mirrored upwards.
void Sketch::Dimension(QPointF from, QPointF to, double offset, const Wording& label) {
    const QPen pen(ink_, kThin);
    const QPointF along = Direction(from, to);
    const QPointF outwards = ToTheRight(along) * std::copysign(1.0, offset);
    const QPointF shift = outwards * std::abs(offset);
    const QPointF tick = (along - ToTheRight(along)) * kTickSize;
    Stroke(pen, from + shift - along * kTickSize, to + shift + along * kTickSize);
    for (const QPointF& end : {from, to}) {
        Stroke(pen, end + outwards * kTickSize, end + shift + outwards * kTickSize);
        Line(end + shift - tick, end + shift + tick);
    }
    LabelBeyond((from + to) / 2 + shift, outwards, label);
}

void Sketch::Force(QPointF tail, QPointF tip, double headLength) {
    // The shaft ends half a head short of the tip, so that its thick stroke does not blunt the
    // point.
    Stroke(QPen(kLoadColour, 1.6), tail, tip - Direction(tail, tip) * headLength / 2);
    ArrowHead(kLoadColour, tail, tip, headLength);
}

void Sketch::Moment(QPointF tail, QPointF tip, double headLength) {
    Force(tail, tip, headLength);
    // The second head has its tip at the base of the first: with length 10 they cover the last 20
    // units of the arrow.
    ArrowHead(kLoadColour, tail, tip - Direction(tail, tip) * headLength, headLength);
}

void Sketch::LoadArea(const QPolygonF& outline) {
    QColor tint = kLoadColour;
    tint.setAlphaF(0.14f);
    Fill(QPen(kLoadColour, 1), tint, Closed(outline));
}

void Sketch::Stroke(const QPen& pen, QPointF from, QPointF to) {
    QPainterPath line(from);
    line.lineTo(to);
    painter_.strokePath(line, pen);
}

void Sketch::Fill(const QPen& pen, const QBrush& brush, const QPainterPath& outline) {
    painter_.fillPath(outline, brush);
    painter_.strokePath(outline, pen);
}

void Sketch::ArrowHead(const QColor& colour, QPointF tail, QPointF tip, double length) {
    const QPointF along = Direction(tail, tip);
    const QPointF base = tip - along * length;
    const QPointF half = ToTheRight(along) * length * kHeadWidthRatio / 2;
    Fill(QPen(colour, 0.5), colour, Closed(QList<QPointF>{tip, base + half, base - half}));
}

// The text is anchored by the edge that faces the point, so it grows away from the arrow. An exact
// diagonal counts as vertical.
void Sketch::LabelBeyond(QPointF at, QPointF direction, const Wording& text) {
    const bool sideways = std::abs(direction.x()) > std::abs(direction.y());
    const Qt::Alignment edges = sideways ? (direction.x() > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter
                                         : (direction.y() > 0 ? Qt::AlignTop : Qt::AlignBottom) | Qt::AlignHCenter;
    Label(at + direction * (sideways ? kLabelGap : kLabelGap / 2), text, edges);
}

// The function is kept in the artwork and called at each painting, so anything it captures by
// reference must live as long as the artwork.
Artwork SketchArtwork(QSize size, std::function<void(Sketch&)> draw) {
    return {size, [draw = std::move(draw)](QPainter& painter) {
                Sketch sketch(painter);
                draw(sketch);
            }};
}

}  // namespace colapp
