/*
 * Tests an input group by group and returns the flag of the first group that fails. The order
 * matters: the bar test reads the outline's values, so it may run only after the outline has
 * passed. Section relies on these tests, as it divides by the total weight and by the ring radii
 * without checking them.
 */
#include "biaxdesign/InputCheck.h"

#include <algorithm>
#include <cmath>

#include "biaxdesign/Section.h"

namespace biaxdesign {
namespace {

// A bar on the edge stays inside despite the rounding of its coordinates: the outline's reach grows by this factor.
constexpr double kEdgeRoundingFactor = 1 + 1e-6;

// The finiteness test is there for infinity, which would pass the comparison; NaN fails either
// way.
bool IsPositive(float value) { return std::isfinite(value) && value > 0; }
bool IsNotNegative(float value) { return std::isfinite(value) && value >= 0; }

bool IsSoundOutline(const DesignOutline& outline) {
    const bool known = (outline.kind == OutlineKind::Rectangle && outline.valueCount == 2) ||
                       (outline.kind == OutlineKind::Circle && outline.valueCount == 1);
    return known && outline.values != nullptr &&
           std::all_of(outline.values, outline.values + outline.valueCount, IsPositive);
}

bool LiesInside(const BarRecord& bar, const DesignOutline& outline) {
    const double reachX = outline.values[0] / 2 * kEdgeRoundingFactor;
    // The last value is a rectangle's second side but a circle's diameter again. A ring keeps its
    // radius in x and must fit the smaller reach: in a 0.3 by 0.5 outline, up to 0.15.
    const double reachY = outline.values[outline.valueCount - 1] / 2 * kEdgeRoundingFactor;
    if (bar.kind == BarKind::Ring) return bar.x > 0 && bar.x <= std::min(reachX, reachY);
    if (bar.kind != BarKind::Single) return false;
    if (outline.kind == OutlineKind::Circle) return std::hypot(bar.x, bar.y) <= reachX;
    return std::abs(bar.x) <= reachX && std::abs(bar.y) <= reachY;
}

bool HasSoundBars(const BiaxDesignInput& input) {
    if (input.bars == nullptr || input.barCount < 1) return false;
    const auto isSound = [&](const BarRecord& bar) {
        return IsNotNegative(bar.weight) && LiesInside(bar, input.outline);
    };
    // Single weights may be zero but not all of them, because Section divides each by their sum.
    return std::all_of(input.bars, input.bars + input.barCount, isSound) && TotalWeight(input) > 0;
}

bool HasSoundMaterials(const BiaxDesignInput& input) {
    // Compression is negative in the input, so the concrete's stress and strain limit change sign
    // here, as they do in Section's constructor.
    return IsPositive(-input.concreteStress) && IsPositive(-input.concreteStrainLimit) && IsPositive(input.fyd) &&
           IsPositive(input.steelStrainLimit);
}

bool HasSoundRule(const BiaxDesignInput& input) {
    switch (input.mode) {
        case MinReinforcementMode::GivenRatios: return IsNotNegative(input.minRatio) && IsNotNegative(input.maxRatio);
        case MinReinforcementMode::CompressionMember: return true;
        case MinReinforcementMode::Beam: return IsPositive(input.beamRuleFyk);
    }
    return false;
}

bool HasSoundForces(const BiaxDesignInput& input) {
    const auto isFinite = [](const ModelPointForces& point) {
        return std::isfinite(point.N) && std::isfinite(point.My) && std::isfinite(point.Mx);
    };
    return input.points != nullptr && input.pointCount > 0 &&
           std::all_of(input.points, input.points + input.pointCount, isFinite);
}

}  // namespace

int FindInputFault(const BiaxDesignInput& input) {
    if (!IsSoundOutline(input.outline)) return kBadOutline;
    if (!HasSoundBars(input)) return kBadBars;
    if (!HasSoundMaterials(input) || !HasSoundRule(input)) return kBadMaterialOrMode;
    return HasSoundForces(input) ? 0 : kBadForces;
}

}  // namespace biaxdesign
