/*
 * Walks through the selected combinations and their variants, prepares the kernel's block for each
 * and leaves the solving to a callback. Cancelling, a full load table and a failed solve all end
 * the walk through the same RunStop, which is passed on unchanged.
 */
#include "colapp/calculation/VariantWalk.h"

#include "appframe/core/Format.h"
#include "colapp/calculation/FailureMessages.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"

using namespace appframe;

namespace colapp {
namespace {

// Combination and variant each take a line; a single variant, numbered 0, gets none.
std::string ProgressText(RunId run) {
    std::string lines = Format("%s %d\n", LoadText(text::RunCombination), run.combination);
    if (run.variant != 0) lines += Format("%s %d\n", LoadText(text::RunVariant), run.variant);
    return lines;
}

}  // namespace

bool HasSelectedCombination(const ZPLR_Combination& combinations) {
    for (int index = 0, count = combinations.GetCaseCount(); index < count; ++index) {
        if (combinations.IsSelected(index)) return true;
    }
    return false;
}

RunStop ForEachSelectedVariant(const ZPLR_Combination& combinations, const ZPLR_BerechnungsOption& options,
                               ColumnKernelBlock& block, const Progress& progress,
                               const std::function<RunStop(const LoadVariant&)>& solve) {
    // Declared outside the loop because the last report needs it. Without a selected combination
    // that report would name combination 0, so GeneralRun::Run checks the selection first.
    RunId run;
    for (int index = 0, count = combinations.GetCaseCount(); index < count; ++index) {
        if (!combinations.IsSelected(index)) continue;
        const ExpandedCombination combination = combinations.ExpandCase(index);
        // The factors depend on the combination only, so one call serves all its variants.
        options.FillSafetyFactors(block, combination.fundamental);
        for (int v = 0; v < combination.variantCount; ++v) {
            // The third case with a single variant becomes {3, 0}; with two variants it becomes
            // {3, 1} and {3, 2}.
            run = {index + 1, combination.variantCount > 1 ? v + 1 : 0};
            if (auto stop = Report(progress, ProgressText(run))) return stop;

            LoadVariant variant{run, combination.fundamental};
            if (!ZPLR_Combination::FillKernelLoads(block, v, combination.terms, &variant.endMoments)) {
                return RunOutcome::Failure(TooManyLoadsMessage(run));
            }
            if (auto stop = solve(variant)) return stop;
        }
    }
    // The user may have cancelled during the last variant.
    return Report(progress, ProgressText(run));
}

RunStop RunKernel(ColumnKernelBlock& block, RunId run) {
    // The kernel reports through the block: an errorCode of 0 means success.
    entry1(&block);
    if (block.errorCode == 0) return std::nullopt;
    return RunOutcome::Failure(KernelErrorMessage(static_cast<colsolver::KernelError>(block.errorCode), run));
}

}  // namespace colapp
