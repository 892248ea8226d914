// The largest values of a cross-section that the dialogs accept and the files may hold. They lie far beyond any
// column that is built, and keep the area, the second moments and the steel areas finite in 4-byte floats, in the
// kernel and on the printed pages.
#pragma once

#include <cmath>
#include <string>

namespace colapp {

// Dimensions, edge distances and diameters, and the magnitude of a polygon's coordinates [m].
// The values are held in floats, which come as near to each limit as they can without passing it.
inline constexpr double kMaxSectionLength = 1000;
// Of a section given by its values.
inline constexpr double kMaxSectionArea = kMaxSectionLength * kMaxSectionLength;  // [m²]
inline constexpr double kMaxSectionInertia = kMaxSectionArea * kMaxSectionArea;   // [m⁴]
// A polygon bar's share of the steel, relative to the other bars.
inline constexpr double kMaxBarShare = 1e6;

// Each is false for NaN.
inline bool IsSectionLength(double length) { return length > 0 && length <= kMaxSectionLength; }
inline bool IsSectionCoordinate(double coordinate) { return std::abs(coordinate) <= kMaxSectionLength; }
inline bool IsBarShare(double share) { return share >= 0 && share <= kMaxBarShare; }

// A limit in a message: the digits up to a million, a larger power of ten as 10 with a raised exponent.
std::string LimitText(double limit);

}  // namespace colapp
