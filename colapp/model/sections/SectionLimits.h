// The largest values of a cross-section that the dialogs accept and the files may hold. They lie far beyond any
// column that is built, and keep the area, the second moments and the steel areas finite in 4-byte floats, in the
// kernel and on the printed pages.
#pragma once

#include <cmath>
#include <string>

#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

// Dimensions, edge distances and diameters, and the magnitude of a polygon's coordinates [m].
// The values are held in floats, which come as near to each limit as they can without passing it.
inline constexpr double kMaxSectionLength = colsolver::kMaxSectionLength;
// Of a section given by its values.
inline constexpr double kMaxSectionArea = kMaxSectionLength * kMaxSectionLength;  // [m²]
inline constexpr double kMaxSectionInertia = kMaxSectionArea * kMaxSectionArea;   // [m⁴]
// A polygon bar's share of the steel, relative to the other bars.
inline constexpr double kMaxBarShare = 1e6;

// A reinforcement ratio, minimum or maximum: all of the section would be steel beyond it [%].
inline constexpr double kMaxReinforcementRatio = 100;

// Stored lengths are floats. Two that were typed as equal differ by less than this [m].
inline constexpr double kLengthNoise = 1e-6;

// Each is false for NaN.
inline bool IsSectionLength(double length) { return length > 0 && length <= kMaxSectionLength; }
inline bool IsSectionCoordinate(double coordinate) { return std::abs(coordinate) <= kMaxSectionLength; }
inline bool IsBarShare(double share) { return share >= 0 && share <= kMaxBarShare; }
inline bool IsReinforcementRatio(double ratio) { return ratio >= 0 && ratio <= kMaxReinforcementRatio; }
// With a maximum of 0 no column can be designed.
inline bool IsMaximumRatio(double ratio) { return ratio > 0 && ratio <= kMaxReinforcementRatio; }
inline bool AreRatiosInOrder(double minRatio, double maxRatio) { return minRatio <= maxRatio; }

// The bars lie inside the concrete, away from both faces: an edge distance above 0 and below half the dimension.
inline bool HoldsBars(double size, double edgeDistance) { return edgeDistance > 0 && 2 * edgeDistance < size; }
// The ring of bars lies in the wall of an annulus, not in its hole: the edge distance is below the wall's thickness.
inline bool RingLiesInWall(double outerDiameter, double innerDiameter, double edgeDistance) {
    return (outerDiameter - innerDiameter) / 2 > edgeDistance + kLengthNoise;
}

// A limit in a message: the digits up to a million, a larger power of ten as 10 with a raised exponent.
std::string LimitText(double limit);

}  // namespace colapp
