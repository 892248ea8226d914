/*
 * Builds the figures of nodes and members. A node is a fixed shape placed by PlacedShape, whereas
 * a member runs between its two reference points and takes only the distance of its lines from the
 * paper scale.
 */
#include "colapp/graphics/elements/Members.h"

#include <cmath>

using namespace appframe;

namespace colapp {
namespace {

constexpr double kFibreDistance = 0.4;  // of either line from the axis [mm]

}  // namespace

std::unique_ptr<ZGraphicsElement> ZPLR_ElementKnoten::Clone() const {
    return std::make_unique<ZPLR_ElementKnoten>(*this);
}

Figure ZPLR_ElementKnoten::GetFigure(const ZGraphics& graphics) const {
    const Stroke square{{{-0.8, 0.8}, {-0.8, -0.8}, {0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8}}};
    const Stroke across{{{-1.5, 0}, {1.5, 0}}};
    const Stroke upright{{{0, -1.5}, {0, 1.5}}};
    return PlacedShape({square, across, upright}, 0, graphics);
}

std::unique_ptr<ZGraphicsElement> ZPLR_ElementStab::Clone() const { return std::make_unique<ZPLR_ElementStab>(*this); }

Figure ZPLR_ElementStab::GetFigure(const ZGraphics& graphics) const {
    const ZDPOINT start = GetPoints().front() * kLengthFactor;
    const ZDPOINT end = GetPoints().back() * kLengthFactor;
    Figure figure(start);
    // Without a length the division below would give no direction; the figure keeps just its start
    // as extent.
    if (start == end) return figure;

    const ZDPOINT direction = (end - start) / std::hypot(end.x - start.x, end.y - start.y);
    // A member to the right has the direction (1, 0), which gives (0, 1), down the page.
    const ZDPOINT toFibre = ZDPOINT{-direction.y, direction.x} * (kFibreDistance * Millimetre(graphics));
    figure.Add({{start - toFibre, end - toFibre}});
    figure.Add({{start + toFibre, end + toFibre}, Stroke::Kind::Dashed});
    return figure;
}

}  // namespace colapp
