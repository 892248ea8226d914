#pragma once

#include <memory>
#include <vector>

#include "colapp/calculation/VariantWalk.h"
#include "colapp/model/loads/KernelLoadRecord.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"

namespace colapp {

// The general method: one kernel run for each variant, and the envelopes of their results.
class GeneralRun {
public:
    // The block holds everything but the loads.
    GeneralRun(const ZPLR_Combination& combinations, ColumnKernelBlock& block, const ZPLR_BerechnungsOption& options);

    RunOutcome Run(const Progress& progress);

    // Hands over the results of a run that succeeded.
    std::unique_ptr<ZPLR_Ergebnisse> GetResults() { return std::move(results_); }

private:
    RunStop Solve(RunId run);
    void EnterResults(RunId run);
    void CarryOverReinforcement();

    const ZPLR_Combination& combinations_;
    ColumnKernelBlock& block_;
    const ZPLR_BerechnungsOption& options_;
    std::vector<KernelLoadRecord> perturbations_;
    std::unique_ptr<ZPLR_Ergebnisse> results_;
    std::vector<Finding> findings_;
    std::vector<RunId> withoutImperfection_;  // the runs of a compressed column without any imperfection
};

// A vanishing line load on every span that ends at a lateral support, in x and then in y. From the head down their
// signs alternate, as the half-waves of the buckling shape do.
std::vector<KernelLoadRecord> PerturbationLoads(const ColumnKernelBlock& block);

}  // namespace colapp
