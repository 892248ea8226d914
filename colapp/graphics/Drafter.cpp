/*
 * Builds text, lines, circles and dimension chains as elements of a symbol. What returns an extent
 * measures the finished element through ExtentOf, so callers can place the next one by it.
 */
#include "colapp/graphics/Drafter.h"

#include "appframe/page/ZGraphicsElementDimension.h"

using namespace appframe;

namespace colapp {

// The division by kLengthFactor brings the measured extent back to drawing units.
ZDRECT Drafter::ExtentOf(ZGraphicsElement& element) const {
    return element.MinMax(graphics_).Placed({}, 1 / kLengthFactor);
}

ZGraphicsElementTextU Drafter::MakeText(ZDPOINT position, std::string text, const TextStyle& style) const {
    ZGraphicsElementTextU element(position.x, position.y, std::move(text), Scale(), style.font, style.align,
                                  style.color);
    element.Rotate(position, style.angle);
    return element;
}

ZDRECT Drafter::Measure(std::string text, const TextStyle& style) const {
    // The probe is never appended to the symbol, so measuring draws nothing.
    ZGraphicsElementTextU probe = MakeText({}, std::move(text), style);
    return ExtentOf(probe);
}

ZDRECT Drafter::Text(ZDPOINT position, std::string text, const TextStyle& style) {
    return ExtentOf(Add<ZGraphicsElementTextU>(MakeText(position, std::move(text), style)));
}

void Drafter::Line(ZDPOINT from, ZDPOINT to, const Pen& pen, ColorIndex color) {
    Add<ZGraphicsElementLine>(from.x, from.y, to.x, to.y, pen, color);
}

void Drafter::Polygon(const std::vector<ZDPOINT>& corners, const Pen& pen, ColorIndex color) {
    // The remainder closes the outline: with 4 corners the last line runs from corner 3 to corner
    // 0. Without corners nothing is drawn.
    for (std::size_t i = 0; i < corners.size(); ++i) Line(corners[i], corners[(i + 1) % corners.size()], pen, color);
}

void Drafter::Circle(ZDPOINT centre, double radius) { Add<ZGraphicsElementCircle>(centre.x, centre.y, radius); }

ZDRECT Drafter::UprightChain(ZDPOINT foot, std::span<const double> lengths) {
    // The chain grows from the foot, so the lengths are reversed: 3 and 1 from the top become 1
    // and 3, with nodes at 0, 1 and 4.
    const std::vector<double> fromTheFoot(lengths.rbegin(), lengths.rend());
    auto& chain = Add<ZGraphicsElementDimension>(NodePositions(0, fromTheFoot), foot, Scale());
    // Turned before the extent is taken, which would otherwise be that of a lying chain.
    chain.Rotate(foot, 90);
    return ExtentOf(chain);
}

std::vector<double> NodePositions(double start, std::span<const double> lengths) {
    std::vector<double> positions{start};
    for (double length : lengths) positions.push_back(positions.back() + length);
    return positions;
}

}  // namespace colapp
