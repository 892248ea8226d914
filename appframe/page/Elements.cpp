/*
 * Holds drawing elements in drawing units and hands them to ZGraphics in element units. Move and
 * Rotate change the stored values, and kLengthFactor comes in only when an element is measured or
 * drawn. The origin given to Draw is already in element units and is added after that scaling.
 * MinMax works without an origin, so its extent is relative to the place where the element will be
 * drawn.
 */
#include "appframe/page/Elements.h"

#include <cmath>

namespace appframe {
namespace {

Pen InColor(Pen pen, ColorIndex color) {
    pen.color = ZGraphics::GetColor(color);
    return pen;
}

// ZDRECT::Around would box the control points, which may lie off the curve, so the path is marked
// as curved and PathMark finds the bounds.
ZDRECT CurveBounds(std::vector<ZDPOINT> points) {
    return PathMark{.points = std::move(points), .curved = true}.Bounds();
}

}  // namespace

ZGraphicsElementTextU::ZGraphicsElementTextU(double x, double y, std::string text, double scale, FontIndex font,
                                             TextAlign align, ColorIndex color)
    : position_{x, y}, text_(std::move(text)), font_(DocumentFont{font, scale}), align_(align), color_(color) {}

ZGraphicsElementTextU::ZGraphicsElementTextU(double x, double y, std::string text, const Font& font, TextAlign align,
                                             ColorIndex color)
    : position_{x, y}, text_(std::move(text)), font_(font), align_(align), color_(color) {}

Font ZGraphicsElementTextU::GetFont(const ZGraphics& graphics) const {
    if (const Font* own = std::get_if<Font>(&font_)) return *own;
    const auto& [index, scale] = std::get<DocumentFont>(font_);
    Font font = graphics.GetFont(index);
    // Text made for 1 : 50 prints at half its height in a context at 1 : 100, since 50 / 100 =
    // 0.5. An invalid scale gives height 0.
    font.height *= IsValidScale(scale) ? scale / graphics.GetScale() : 0;
    return font;
}

void ZGraphicsElementTextU::Move(ZDPOINT offset) { position_ = position_ + offset; }

void ZGraphicsElementTextU::Rotate(ZDPOINT centre, double angle) {
    position_ = Rotated(position_, centre, angle);
    // Angles add up without being wrapped: 270 and then 180 degrees leave 450.
    angle_ += angle;
}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementTextU::Clone() const {
    return std::make_unique<ZGraphicsElementTextU>(*this);
}

ZDRECT ZGraphicsElementTextU::MinMax(ZGraphics& graphics) {
    // The same font as in Draw, so the extent depends on the scale of the context and has to be
    // taken again when that changes.
    const Font font = GetFont(graphics);
    const TextMetrics metrics = graphics.MeasureText(text_, font);
    return TextMark::Aligned({}, position_ * kLengthFactor, align_, font, metrics, angle_).Bounds();
}

bool ZGraphicsElementTextU::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetFontParameter(GetFont(graphics));
    graphics.SetTextColor(ZGraphics::GetColor(color_));
    return graphics.ZText(origin + position_ * kLengthFactor, text_, align_, angle_);
}

PointElement::PointElement(std::vector<ZDPOINT> points, const Pen& pen) : points_(std::move(points)), pen_(pen) {}

void PointElement::Move(ZDPOINT offset) {
    for (ZDPOINT& point : points_) point = point + offset;
}

void PointElement::Rotate(ZDPOINT centre, double angle) {
    for (ZDPOINT& point : points_) point = Rotated(point, centre, angle);
}

// Covers the points alone; the width of the pen is not added.
ZDRECT PointElement::MinMax(ZGraphics&) { return ZDRECT::Around(Outline()); }

std::vector<ZDPOINT> PointElement::Outline(ZDPOINT origin) const {
    std::vector<ZDPOINT> outline = points_;
    // Scaled first, then shifted: the point (2, 3) with the origin (50, 0) becomes (250, 300).
    for (ZDPOINT& point : outline) point = origin + point * kLengthFactor;
    return outline;
}

// The colour argument wins even when it is left at its default, so a coloured pen without it draws
// in black.
ZGraphicsElementLine::ZGraphicsElementLine(double x1, double y1, double x2, double y2, const Pen& pen, ColorIndex color)
    : PointElement({{x1, y1}, {x2, y2}}, InColor(pen, color)) {}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementLine::Clone() const {
    return std::make_unique<ZGraphicsElementLine>(*this);
}

bool ZGraphicsElementLine::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetLineParameter(GetPen());
    return graphics.ZPolyline(Outline(origin));
}

ZGraphicsElementPolyline::ZGraphicsElementPolyline(std::vector<ZDPOINT> points, const Pen& pen)
    : PointElement(std::move(points), pen) {}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementPolyline::Clone() const {
    return std::make_unique<ZGraphicsElementPolyline>(*this);
}

bool ZGraphicsElementPolyline::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetLineParameter(GetPen());
    return graphics.ZPolyline(Outline(origin));
}

ZGraphicsElementBezier::ZGraphicsElementBezier(std::vector<ZDPOINT> points, const Pen& pen)
    : PointElement(std::move(points), pen) {}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementBezier::Clone() const {
    return std::make_unique<ZGraphicsElementBezier>(*this);
}

ZDRECT ZGraphicsElementBezier::MinMax(ZGraphics&) { return CurveBounds(Outline()); }

bool ZGraphicsElementBezier::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetLineParameter(GetPen());
    return graphics.ZPolyBezier(Outline(origin));
}

// The radius is made positive so that the box built from it in MinMax has its left edge left of
// its right one.
ZGraphicsElementCircle::ZGraphicsElementCircle(double x, double y, double radius, const Pen& pen,
                                               std::optional<Color> brush)
    : PointElement({{x, y}}, pen), radius_(std::abs(radius)), brush_(brush) {}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementCircle::Clone() const {
    return std::make_unique<ZGraphicsElementCircle>(*this);
}

ZDRECT ZGraphicsElementCircle::MinMax(ZGraphics&) {
    // The box is built around zero in drawing units, then scaled and moved: centre (1, 2) and
    // radius 0.5 give 50, 150, 150, 250.
    return ZDRECT{-radius_, -radius_, radius_, radius_}.Placed(GetCentre() * kLengthFactor, kLengthFactor);
}

bool ZGraphicsElementCircle::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetLineParameter(GetPen());
    return graphics.ZCircle(Outline(origin).front(), radius_ * kLengthFactor, brush_);
}

// Centre, start and end go in as points in this order, which GetCentre and Curve rely on. Move and
// Rotate of the base class thus carry the whole arc along.
ZGraphicsElementArc::ZGraphicsElementArc(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end, const Pen& pen)
    : PointElement({centre, start, end}, pen), radius_(radius) {}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementArc::Clone() const {
    return std::make_unique<ZGraphicsElementArc>(*this);
}

// Measures the same curve that Draw passes on, not the three stored points: the centre need not
// lie within the extent, and the arc can bulge beyond start and end.
ZDRECT ZGraphicsElementArc::MinMax(ZGraphics&) { return CurveBounds(Curve()); }

bool ZGraphicsElementArc::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    graphics.SetLineParameter(GetPen());
    return graphics.ZPolyBezier(Curve(origin));
}

std::vector<ZDPOINT> ZGraphicsElementArc::Curve(ZDPOINT origin) const {
    const std::vector<ZDPOINT> points = Outline(origin);
    // Outline has scaled the points, but the radius is kept apart from them and needs the factor
    // here.
    return ArcCurve(points[0], radius_ * kLengthFactor, points[1], points[2]);
}

}  // namespace appframe
