// The ranges of the options that the dialogs accept and the files may hold. Those of the material values are the
// kernel's (colsolver::MaterialRange), which refuses values outside them; the framework's material dialog holds the
// same.
#pragma once

#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

// The amplitude of the geometric imperfection [m]: far beyond the bow of any column that is built, a few
// centimetres, and still small against the longest segment.
inline constexpr double kMaxImperfection = 10;

// An imperfection ordinate of up to this counts as none [m]: the column then takes its imperfection from inclination or
// bow loads, if from anything.
inline constexpr float kNegligibleImperfection = 1e-6f;

// A creep coefficient that the user gives must stay below this.
inline constexpr double kCreepPole = colsolver::kCreepPole;

// Each is false for NaN.
inline bool IsImperfection(double value) { return value >= 0 && value <= kMaxImperfection; }
inline bool IsCreepCoefficient(double value) { return value >= 0 && value < kCreepPole; }

}  // namespace colapp
