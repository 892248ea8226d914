#pragma once

#include "colapp/model/sections/SectionLimits.h"

namespace colapp {

// Sections are stored in m and shown in cm.
inline constexpr double kCmPerM = 100;
inline constexpr double kCm2PerM2 = 1e4;
inline constexpr double kCm4PerM4 = 1e8;

// The largest magnitude of a polygon's coordinates in the grids [cm].
inline constexpr double kLargestCoordinate = kMaxSectionLength * kCmPerM;

// Stored lengths are floats. Two that were typed as equal differ by less than this [m].
inline constexpr double kLengthNoise = 1e-6;

}  // namespace colapp
