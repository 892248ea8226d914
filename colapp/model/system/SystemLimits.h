// The largest values of the column system that the pages and dialogs accept and the files may hold. They lie far
// beyond any column that is built, and keep the drawings, the kernel's 4-byte floats and the printed pages sound.
#pragma once

#include <cmath>

#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

// A segment's length and the magnitude of its start point's coordinates, and the length of a model column [m].
inline constexpr double kMaxSegmentLength = colsolver::kMaxSegmentLength;
// The shortest segment that the page takes [m]; a file may hold a shorter one, which the page then refuses.
inline constexpr double kLeastSegmentLength = 0.001;

// A spring's stiffness [kN/m, kNm/rad]. Far stiffer than any member that it holds: a support that is stiffer still is
// rigid, and more digits only lose the column's own stiffness in the sums of the kernel.
inline constexpr double kMaxSpringStiffness = 1e10;

// Each is false for NaN.
inline bool IsWithinSegmentLength(double value) { return std::abs(value) <= kMaxSegmentLength; }
inline bool IsSpringStiffness(double value) { return value >= 0 && value <= kMaxSpringStiffness; }

}  // namespace colapp
