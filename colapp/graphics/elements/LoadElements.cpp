/*
 * Builds the figures of force and moment arrows, line loads and the pre-deformation bow. The
 * arrows are fixed shapes that PlacedShape turns and scales. A line load is first laid out in
 * millimetres with its base line at y = 0, given its arrows, and then moved down until its top
 * lies at the position. The bow takes its reference points directly as curve points, so it grows
 * and shrinks with the drawing.
 */
#include "colapp/graphics/elements/LoadElements.h"

#include <algorithm>
#include <cmath>

using namespace appframe;

namespace colapp {
namespace {

// Millimetres of paper.
constexpr double kLargestOrdinate = 3;
// How far the barb of a half arrow stands off its shaft.
constexpr double kBarb = 0.7;
// Axial arrows reach 1 + 0.7 = 1.7 mm from the base line, so they fit into this strip.
constexpr double kRoomForAxialArrows = 2;
// At an extreme scale a load this long is reduced to fit the page, where no arrow could be made out.
constexpr double kLongestLoadWithArrows = 20000;

// A line load in millimetres from the start of its base line, y down the page.
struct Trapezoid {
    double length;
    double first;  // the ordinates, with the sign of the load
    double last;

    // Divides by the length, so it must not be called for a load of length 0; the arrow loops call
    // it only for lengths above 1 mm. With ordinates 3 and 1.5 over 10 mm, x = 4 gives 3 - 1.5 *
    // 0.4 = 2.4.
    double OrdinateAt(double x) const { return first + (last - first) * x / length; }
};

// As y runs down the page, a positive ordinate goes up for X and Z, but down and to the right for
// Y. An ordinate of 2 at x = 5 ends at (5, -2) or, for Y, at (7, 2).
ZDPOINT OrdinateEnd(LoadDirection direction, double x, double ordinate) {
    return direction == LoadDirection::Y ? ZDPOINT{x + ordinate, ordinate} : ZDPOINT{x, -ordinate};
}

// Half arrows from the base line to the edge.
std::vector<Stroke> TransverseArrows(LoadDirection direction, const Trapezoid& load) {
    std::vector<Stroke> arrows;
    // Arrows stand at 1, 3, 5 and so on, strictly before the end: a load of 7 mm gets three.
    for (int step = 1; step < load.length; step += 2) {
        const double x = step;
        const double ordinate = load.OrdinateAt(x);
        // The arrow would shrink to a point.
        if (ordinate == 0) continue;
        const ZDPOINT tip = OrdinateEnd(direction, x, ordinate);
        // The barb runs back from the tip towards the base line and takes the sign of the
        // ordinate. The limit keeps it from crossing that line: an ordinate of 0.3 gets a barb of
        // 0.3, which just reaches it.
        const double barb = std::clamp(ordinate, -kBarb, kBarb);
        const ZDPOINT barbEnd = tip + (direction == LoadDirection::Y ? ZDPOINT{0, -barb} : ZDPOINT{barb, barb});
        arrows.push_back({{{x, 0}, tip, barbEnd}});
    }
    return arrows;
}

// Half arrows along the base line, on the side that the ordinates leave free.
std::vector<Stroke> AxialArrows(const Trapezoid& load) {
    std::vector<Stroke> arrows;
    // Each arrow is 3 mm long with a gap of 1 mm to the next, and must fit whole: 8 mm hold those
    // from 1 to 4 and from 5 to 8.
    for (int step = 1; step + 3 <= load.length; step += 4) {
        const double left = step;
        const double right = left + 3;
        // No arrow where the load changes sign between its ends or is zero at one of them, as it
        // would have no clear direction.
        if (load.OrdinateAt(left) * load.OrdinateAt(right) <= 0) continue;
        // Positive ordinates stand above the base line, so their arrows run below it and to the
        // right; negative ones are the mirror image.
        if (load.OrdinateAt(right) > 0) {
            arrows.push_back({{{left, 1}, {right, 1}, {right - 2 * kBarb, 1 + kBarb}}});
        } else {
            arrows.push_back({{{right, -1}, {left, -1}, {left + 2 * kBarb, -1 - kBarb}}});
        }
    }
    return arrows;
}

std::vector<Stroke> ArrowsOf(LoadDirection direction, const Trapezoid& load) {
    // An infinite length also ends here, before a loop could run on without end. NaN gets past,
    // but fails the loop conditions and yields no arrows either.
    if (load.length > kLongestLoadWithArrows) return {};
    return direction == LoadDirection::Z ? AxialArrows(load) : TransverseArrows(direction, load);
}

}  // namespace

std::unique_ptr<ZGraphicsElement> ZPLR_ElementPfeil::Clone() const {
    return std::make_unique<ZPLR_ElementPfeil>(*this);
}

std::vector<Stroke> ZPLR_ElementPfeil::Shape() const {
    // One stroke draws the head, returns to the tip and runs up the shaft. The size changes only
    // the shaft: at 0.5 it ends 5 mm above the tip, while the head stays 2 mm long.
    return {Stroke{{{0, 0}, {1, -2}, {-1, -2}, {0, 0}, {0, -10 * size_}}}};
}

Figure ZPLR_ElementPfeil::GetFigure(const ZGraphics& graphics) const { return PlacedShape(Shape(), angle_, graphics); }

std::unique_ptr<ZGraphicsElement> ZPLR_ElementMomentPfeil::Clone() const {
    return std::make_unique<ZPLR_ElementMomentPfeil>(*this);
}

std::vector<Stroke> ZPLR_ElementMomentPfeil::Shape() const {
    std::vector<Stroke> shape = ZPLR_ElementPfeil::Shape();
    // The second head begins 1.5 mm behind the tip and so overlaps the first by 0.5 mm.
    shape.push_back({{{0, -1.5}, {1, -3.5}, {-1, -3.5}, {0, -1.5}}});
    return shape;
}

LineLoadElement::LineLoadElement(LoadDirection direction, double x1, double y, double x2, float q1, float q2,
                                 const Pen& pen)
    : FigureElement({{x1, y}}, pen, ColorIndex::LineLoad), direction_(direction), length_(x2 - x1), q1_(q1), q2_(q2) {}

Figure LineLoadElement::GetFigure(const ZGraphics& graphics) const {
    const double largest = std::max(std::abs(q1_), std::abs(q2_));
    // Loads of -10 and 5 become ordinates of -3 and 1.5. A load of 0 keeps ordinates of 0 instead
    // of dividing by zero.
    const double perUnit = largest > 0 ? kLargestOrdinate / largest : 0;
    // The length follows the scale of the drawing, while the ordinates keep their size on paper.
    const Trapezoid load{length_ / graphics.Millimetre(), q1_ * perUnit, q2_ * perUnit};

    const Stroke outline{{{0, 0},
                          OrdinateEnd(direction_, 0, load.first),
                          OrdinateEnd(direction_, load.length, load.last),
                          {load.length, 0},
                          {0, 0}}};
    std::vector<Stroke> shape = ArrowsOf(direction_, load);
    shape.insert(shape.begin(), outline);

    const ZDRECT band = ZDRECT::Around(outline.points);
    const double room = direction_ == LoadDirection::Z ? kRoomForAxialArrows : 0;
    // Brings the top edge to y = 0. When both loads are negative the axial arrows lie above the
    // base line, so their room comes on top: ordinates of -3 along Z put the base line at 2 and
    // the lower edge at 5.
    const double baseLine = -band.y1 + (q1_ < 0 && q2_ < 0 ? room : 0);
    for (Stroke& stroke : shape) {
        for (ZDPOINT& point : stroke.points) point.y += baseLine;
    }

    Figure figure = PlacedShape(std::move(shape), 0, graphics);
    // Taken from the outline and not from the strokes, so that the room for axial arrows counts
    // even where none is drawn.
    figure.extent =
        ZDRECT{band.x1, 0, band.x2, band.Height() + room}.Placed(GetPosition() * kLengthFactor, Millimetre(graphics));
    return figure;
}

std::unique_ptr<ZGraphicsElement> ZPLR_ElementVorverformung::Clone() const {
    return std::make_unique<ZPLR_ElementVorverformung>(*this);
}

Figure ZPLR_ElementVorverformung::GetFigure(const ZGraphics&) const {
    Stroke bow{GetPoints(), Stroke::Kind::Bezier};
    for (ZDPOINT& point : bow.points) point = point * kLengthFactor;
    // Without points there is no front to read, so the extent starts at zero.
    Figure figure(bow.points.empty() ? ZDPOINT{} : bow.points.front());
    figure.Add(std::move(bow));
    return figure;
}

}  // namespace colapp
