#pragma once

#include <QPainter>
#include <functional>

#include "appframe/ui/dialogs/Artwork.h"

namespace colapp {

enum class SupportSymbol { Fixed, Pinned, Roller };

// The side of a node on which its support stands.
enum class SupportSide { Below = 0, Left = 90, Above = 180, Right = 270 };

// The strokes of the dialogs' explanatory pictures, so that all of them look alike. Coordinates are design units, y
// downwards. No call changes the painter's state.
class Sketch {
public:
    static constexpr QColor kLoadColour{0xc6, 0x28, 0x28};
    static constexpr QColor kSupportColour{0, 0, 255};

    // The painter's pen gives the colour of plain lines and lettering.
    explicit Sketch(QPainter& painter) : painter_(painter), ink_(painter.pen().color()) {}

    QPainter& Painter() { return painter_; }

    void Line(QPointF from, QPointF to);
    // A dash-dotted centre line.
    void CentreLine(QPointF from, QPointF to);
    // A column or beam, as a heavy line.
    void Member(QPointF from, QPointF to);
    void Node(QPointF at);
    // An area of concrete, and a reinforcing bar in it.
    void Concrete(const QPainterPath& outline);
    void Concrete(const QPolygonF& outline);
    void Bar(QPointF at);
    // At full size a symbol is 40 units wide.
    void Support(SupportSymbol symbol, QPointF node, SupportSide side = SupportSide::Below, double scale = 1);

    // The text's box touches the point with the edges named: AlignLeft | AlignTop puts it below and to the right.
    void Label(QPointF at, const appframe::Wording& text, Qt::Alignment edges = Qt::AlignCenter);
    // A thin arrow with its letter beyond the tip.
    void Axis(QPointF from, QPointF to, const appframe::Wording& letter);
    // Measures between two points, on a line `offset` units to the right of them as one goes from the first to the
    // second on the screen. The label stands upright on the side away from the points.
    void Dimension(QPointF from, QPointF to, double offset, const appframe::Wording& label);

    void Force(QPointF tail, QPointF tip, double headLength = kHeadLength);
    // A moment or rotation as a vector, with two heads.
    void Moment(QPointF tail, QPointF tip, double headLength = kHeadLength);
    // The tinted area of a distributed load or a deformation.
    void LoadArea(const QPolygonF& outline);

private:
    static constexpr double kHeadLength = 10;

    void Stroke(const QPen& pen, QPointF from, QPointF to);
    void Fill(const QPen& pen, const QBrush& brush, const QPainterPath& outline);
    void ArrowHead(const QColor& colour, QPointF tail, QPointF tip, double length);
    void LabelBeyond(QPointF at, QPointF direction, const appframe::Wording& text);

    QPainter& painter_;
    QColor ink_;
};

appframe::Artwork SketchArtwork(QSize size, std::function<void(Sketch&)> draw);

}  // namespace colapp
