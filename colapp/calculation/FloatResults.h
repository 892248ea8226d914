// Results pass through 4-byte floats: the guard against values that are not numbers, and the allowance for the rounding
// of an area. Which values of the kernel's block and of the stored results must be finite, their own headers say
// (colsolver::AreResultsFinite, IsFinite of the results classes).
#pragma once

#include <span>

#include "appframe/core/Texts.h"
#include "colapp/calculation/RunOutcome.h"
#include "slenderlib/ExchangeRecords.h"

namespace colapp {

// The share of an area by which its rounding to a float may move it.
inline constexpr double kFloatRoundingShare = 1e-6;

// Whether the area exceeds the limit by more than its rounding to a float explains: an area of exactly the limit, come
// back as a float, does not [any unit of area, the same for both].
inline bool ExceedsBeyondRounding(double area, double limit) { return area > limit * (1 + kFloatRoundingShare); }

// Whether the forces and eccentricities that the model-column run takes from the kernel and slenderlib are finite.
bool AreFinite(std::span<const ModelPointForces> forces);
bool AreFinite(std::span<const ModelEccentricities> eccentricities);

// The failure of a run in which `what` (a text) is not a finite number; `run` names the kernel run, if there is one.
RunOutcome NotFiniteFailure(appframe::TextId what, RunId run = {});

}  // namespace colapp
