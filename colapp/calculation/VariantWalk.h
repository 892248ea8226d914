// What the runs of both methods share: the walk over the selected combinations and their variants.
#pragma once

#include <functional>
#include <vector>

#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/loads/ZPLR_Combination.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"

namespace colapp {

struct LoadVariant {
    RunId id;
    bool fundamental = true;
    std::vector<EndMoments> endMoments;  // the loads that have no place in the kernel's table
};

bool HasSelectedCombination(const ZPLR_Combination& combinations);

// For each variant of each selected combination: reports the progress, fills the partial factors and the load table
// into the block, and calls `solve`. Ends at the first stop.
RunStop ForEachSelectedVariant(const ZPLR_Combination& combinations, const ZPLR_BerechnungsOption& options,
                               ColumnKernelBlock& block, const Progress& progress,
                               const std::function<RunStop(const LoadVariant&)>& solve);

// Stops with the message of the kernel's error code.
RunStop RunKernel(ColumnKernelBlock& block, RunId run);

}  // namespace colapp
