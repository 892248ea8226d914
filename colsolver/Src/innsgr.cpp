/*
 * Evaluates a strain plane through innsch, but yields no state when the frame's bars are not all
 * inside.
 */
#include "colsolver/incl/SectionForces.h"

namespace colsolver {

std::optional<SectionState> innsgr(const Section& section, const SectionLaws& laws, double steelArea,
                                   const AxisFrame& frame, StrainPlane plane) {
    if (!frame.BarsAreInside()) return std::nullopt;
    return innsch(section, laws, steelArea, frame, plane);
}

}  // namespace colsolver
