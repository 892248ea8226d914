/*
 * Turns the figure that a derived element supplies through GetFigure into an extent or into lines
 * and texts on the graphics. MinMax and Draw each ask for the figure afresh, because its size in
 * element units depends on the scale of the graphics passed in. Shapes given in millimetres of
 * paper pass through PlacedShape first, and the page origin is added only while drawing.
 */
#include "colapp/graphics/elements/FigureElement.h"

#include <algorithm>

using namespace appframe;

namespace colapp {
namespace {

// The extent is checked as well as the points, since an element may set it apart from its strokes.
bool IsDrawable(const Figure& figure) {
    const auto isFinite = [](const Stroke& stroke) {
        return std::ranges::all_of(stroke.points, [](ZDPOINT point) { return IsFinite(point); });
    };
    return IsFinite(figure.extent) && std::ranges::all_of(figure.strokes, isFinite);
}

// Stroke and pen are copies, so neither the shift nor the dash carries over to the next stroke.
bool DrawStroke(Stroke stroke, Pen pen, ZDPOINT origin, ZGraphics& graphics) {
    for (ZDPOINT& point : stroke.points) point = point + origin;
    if (stroke.kind == Stroke::Kind::Dashed) pen.style = PenStyle::Dash;
    graphics.SetLineParameter(pen);
    return stroke.kind == Stroke::Kind::Bezier ? graphics.ZPolyBezier(stroke.points)
                                               : graphics.ZPolyline(stroke.points);
}

}  // namespace

void Figure::Add(Stroke stroke) {
    // For a Bézier stroke the control points count too; the curve stays within their hull, so the
    // extent may be larger than the curve but never smaller.
    for (ZDPOINT point : stroke.points) extent.Include(point);
    strokes.push_back(std::move(stroke));
}

FigureElement::FigureElement(std::vector<ZDPOINT> points, const Pen& pen, ColorIndex color)
    : points_(std::move(points)), pen_(pen) {
    pen_.color = ZGraphics::GetColor(color);
}

void FigureElement::Move(ZDPOINT offset) {
    for (ZDPOINT& point : points_) point = point + offset;
}

void FigureElement::Rotate(ZDPOINT centre, double angle) {
    for (ZDPOINT& point : points_) point = Rotate_intern(point, centre, angle);
}

ZDRECT FigureElement::MinMax(ZGraphics& graphics) {
    const Figure figure = GetFigure(graphics);
    return IsDrawable(figure) ? figure.extent : ZDRECT{};
}

bool FigureElement::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    const Figure figure = GetFigure(graphics);
    // Checked before the first stroke, so that a figure with a bad point is not left half drawn.
    if (!IsDrawable(figure)) return false;
    for (const Stroke& stroke : figure.strokes) {
        if (!DrawStroke(stroke, pen_, origin, graphics)) return false;
    }
    // Stops at the first label that fails; a figure without labels counts as drawn.
    return std::ranges::all_of(figure.labels, [&](const Figure::Label& label) {
        graphics.SetFontParameter(label.font);
        graphics.SetTextColor(pen_.color);
        return label.text.Draw(origin, graphics);
    });
}

double FigureElement::Millimetre(const ZGraphics& graphics) { return graphics.Millimetre() * kLengthFactor; }

Figure FigureElement::PlacedShape(std::vector<Stroke> shape, double angle, const ZGraphics& graphics) const {
    const ZDPOINT position = GetPosition() * kLengthFactor;
    Figure figure(position);
    for (Stroke& stroke : shape) {
        // The turn comes before the shift, while the shape still lies around its own zero point;
        // afterwards it would swing around the origin of the drawing.
        for (ZDPOINT& point : stroke.points) point = position + Rotate_intern(point, {}, angle) * Millimetre(graphics);
        figure.Add(std::move(stroke));
    }
    return figure;
}

}  // namespace colapp
