/*
 * Raises a design's steel area to the minimum its rule asks, and marks the design as governed by
 * the minimum only when the area was raised. Columns take the minimum from axial force and area,
 * beams from their tension zone.
 */
#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

// A polygon's design of no more than this needs no steel, and so no beam minimum [m²].
constexpr double kNoSteel = 1e-6 * kSquareCentimetre;

Design AtLeast(double minimum, Design design) {
    if (design.steelArea < minimum) {
        design.steelArea = minimum;
        design.status = DesignStatus::MinimumGoverns;
    }
    return design;
}

}  // namespace

Design WithColumnMinimum(const Section& section, const Steel& steel, double axialForce, Design design) {
    // Tension makes the first term negative, so the share of the area then governs.
    return AtLeast(std::max(-0.15 * axialForce / steel.strength, 0.003 * section.area), design);
}

Design WithBeamMinimum(const Steel& steel, double tensionWidth, double effectiveDepth, double tensionShare,
                       double negligibleSteel, Design design) {
    if (design.steelArea <= negligibleSteel || tensionShare <= 0) return design;
    // The two terms meet at a characteristic strength of 400 MPa; at 500 the first gives 0.0012
    // and 0.0015 governs.
    const double fraction = std::max(0.6 * kMegapascal / steel.characteristicStrength, 0.0015);
    // The minimum is needed in the tension zone, so a tension share of 0.5 doubles the total area.
    return AtLeast(fraction * tensionWidth * effectiveDepth / tensionShare, design);
}

Design minbwp(const Section& section, const SectionLaws& laws, double axialForce, MinimumRule rule, Design design) {
    if (rule == MinimumRule::Column) return WithColumnMinimum(section, laws.steel, axialForce, design);
    // At a relative depth of 1 the neutral axis reaches the deepest bar, leaving no bar in
    // tension.
    if (rule == MinimumRule::None || design.relativeDepth >= 0.9999) return design;

    const double extent = std::max(section.width, section.depth);
    const double meanWidth = section.area / extent;
    const bool whollyInTension = design.relativeDepth < 1e-4;
    if (whollyInTension) return WithBeamMinimum(laws.steel, meanWidth, 0.95 * extent, 1, kNoSteel, design);

    const AxisFrame frame(section, design.axisAngle);
    return WithBeamMinimum(laws.steel, meanWidth, frame.deepestBar, zugdr(section, frame, design.relativeDepth),
                           kNoSteel, design);
}

}  // namespace colsolver
