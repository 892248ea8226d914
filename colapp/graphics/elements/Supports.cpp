/*
 * Builds the figure of a support from its kind, its angle and up to two texts. ShapeOf gives the
 * strokes in millimetres around the node, and PlacedShape turns and scales them. The texts follow,
 * because they are placed against the extent of the turned figure, and each one enlarges that
 * extent for the next.
 */
#include "colapp/graphics/elements/Supports.h"

using namespace appframe;

namespace colapp {
namespace {

// The marker claims this much room around its position at every scale [element units].
constexpr double kMarkerReach = 300;

// The strokes, and a ground line of 4 mm around this point with its hatching below.
std::vector<Stroke> OnGround(ZDPOINT middle, std::vector<Stroke> strokes = {}) {
    // The ground line comes first, then the hatching, whose lines all run at 45 degrees and are
    // cut off at the edges of a strip 4 mm wide and 2 mm deep.
    static constexpr ZDPOINT kGround[][2] = {
        {{-2, 0}, {2, 0}}, {{-1, 0}, {-2, 1}}, {{0.5, 0}, {-1.5, 2}}, {{2, 0}, {0, 2}}, {{2, 1.5}, {1.5, 2}},
    };
    for (const auto& [from, to] : kGround) strokes.push_back({{middle + from, middle + to}});
    return strokes;
}

// In millimetres from the node.
std::vector<Stroke> ShapeOf(SupportKind kind) {
    const auto through = [](std::vector<ZDPOINT> points) { return Stroke{std::move(points)}; };
    switch (kind) {
        // Leaves the switch for the crossed square at the end of the function.
        case SupportKind::Marker: break;
        case SupportKind::Clamp: return OnGround({0, 0});
        // The triangle stays open at the bottom, where the ground line at the same height closes
        // it.
        case SupportKind::Pin: return OnGround({0, 2}, {through({{-1.5, 2}, {0, 0}, {1.5, 2}})});
        // The closed triangle ends at 2 mm, and the gap of 0.8 mm to the ground line tells a
        // roller from a pin.
        case SupportKind::Roller: return OnGround({0, 2.8}, {through({{-1.5, 2}, {0, 0}, {1.5, 2}, {-1.5, 2}})});
        case SupportKind::SlidingClamp: return OnGround({0, 0.8}, {through({{-2, 0}, {2, 0}})});
        case SupportKind::RotationalSpring:
            return OnGround({-4, 0}, {Stroke{ArcCurve({-2, 0}, 2, {0, 0}, {-6, 0}), Stroke::Kind::Bezier}});
        case SupportKind::TranslationalSpring:
            return {through({{0, 0}, {0, 2}, {2, 3}, {-2, 4}, {2, 5}, {0, 6}}), through({{-2, 6}, {2, 6}}),
                    through({{-2, 6.8}, {2, 6.8}})};
    }
    return {through({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}, {-3, -3}}), through({{3, -3}, {-3, 3}})};
}

ZDPOINT ReferencePoint(const SupportLabel& label, const ZDRECT& extent) {
    // Starts at the middle of the extent, so Centre and Middle need no case of their own.
    ZDPOINT point{(extent.x1 + extent.x2) / 2, (extent.y1 + extent.y2) / 2};
    if (label.side == SupportLabel::Side::Left) point.x = extent.x1;
    if (label.side == SupportLabel::Side::Right) point.x = extent.x2;
    if (label.level == SupportLabel::Level::Top) point.y = extent.y1;
    if (label.level == SupportLabel::Level::Bottom) point.y = extent.y2;
    return point;
}

// Where the aligned point lies in a text's box, as shares of its width and height.
ZDPOINT AlignedShare(TextAlign align) {
    switch (align) {
        case TextAlign::LeftTop: break;
        case TextAlign::RightTop: return {1, 0};
        case TextAlign::CentreTop: return {0.5, 0};
        case TextAlign::LeftBottom: return {0, 1};
        case TextAlign::RightBottom: return {1, 1};
        case TextAlign::CentreBottom: return {0.5, 1};
        // The baseline is taken to lie at three quarters of the height of the box.
        case TextAlign::LeftBaseline: return {0, 0.75};
        case TextAlign::CentreBaseline: return {0.5, 0.75};
    }
    return {0, 0};
}

void PlaceLabel(const SupportLabel& label, const ZGraphics& graphics, Figure& figure) {
    // Without a text the extent must stay as it is, or the next label would move.
    if (label.text.empty()) return;
    const Font font = label.font.value_or(graphics.GetFont(FontIndex::Number));
    ZTextGrafic text{.text = label.text};
    // Measures the text first, as its width and height are needed for the anchor.
    text.MinMax(graphics, font);

    const ZDPOINT share = AlignedShare(label.align);
    // The anchor is the upper left corner of the box. A text 8 wide and 4 high, aligned
    // CentreBottom at (100, 50), gets the anchor (96, 46).
    text.anchor = ReferencePoint(label, figure.extent) - ZDPOINT{share.x * text.width, share.y * text.height};
    figure.extent.Include(ZDRECT{0, 0, text.width, text.height}.Placed(text.anchor));
    figure.labels.push_back({std::move(text), font});
}

}  // namespace

ZPLR_ElementLager::ZPLR_ElementLager(SupportKind kind, ZDPOINT position, double angle, const Pen& pen,
                                     SupportLabel valueLabel, SupportLabel label)
    : FigureElement({position}, pen, ColorIndex::Support),
      kind_(kind),
      angle_(angle),
      valueLabel_(std::move(valueLabel)),
      label_(std::move(label)) {}

std::unique_ptr<ZGraphicsElement> ZPLR_ElementLager::Clone() const {
    // Yields a marker whatever the kind, so each derived class must override it to keep its own.
    return std::make_unique<ZPLR_ElementLager>(GetPosition().x, GetPosition().y, angle_, GetPen());
}

Figure ZPLR_ElementLager::GetFigure(const ZGraphics& graphics) const {
    if (kind_ == SupportKind::Marker) {
        Figure marker = PlacedShape(ShapeOf(kind_), 0, graphics);
        // Replaces the extent of the strokes with a fixed square that reaches 300 element units to
        // each side, whatever the size of the drawn marker at this scale.
        marker.extent = ZDRECT{-1, -1, 1, 1}.Placed(GetPosition() * kLengthFactor, kMarkerReach);
        return marker;
    }
    Figure figure = PlacedShape(ShapeOf(kind_), angle_, graphics);
    // The order matters: the second label is placed against an extent that already holds the
    // value. With the default placement of both, it stands centred below the value.
    PlaceLabel(valueLabel_, graphics, figure);
    PlaceLabel(label_, graphics, figure);
    return figure;
}

}  // namespace colapp
