// The nomograms for the effective length of a column (EC2 4.3.5.3.5, figure 4.27).
#pragma once

namespace colapp {

// The k of an end that is free to rotate.
inline constexpr double kInfiniteK = 1e10;
// No real restraint is rigid, so a smaller k counts as this one.
inline constexpr double kSmallestK = 0.4;

// The effective-length factor β, to three decimals, for the stiffness ratios of the two column ends.
double ReadNomogram(double kA, double kB, bool braced);

}  // namespace colapp
