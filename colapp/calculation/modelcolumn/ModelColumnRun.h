#pragma once

#include <memory>

#include "colapp/calculation/VariantWalk.h"
#include "colapp/calculation/modelcolumn/SecondOrderPass.h"

namespace colapp {

// The model-column method: first-order forces from the kernel, their design, and the buckling check of a slender
// column.
class ModelColumnRun {
public:
    // The column has filled the block, and the loads refer to the kernel's nodes. The run writes the slenderness into
    // the column's end conditions.
    ModelColumnRun(const ZPLR_Combination& combinations, ColumnKernelBlock& block,
                   const ZPLR_BerechnungsOption& options, ZPLR_ModelGeometrie& geometry);

    RunOutcome Run(const Progress& progress);

    // Hands over the results of a run that succeeded.
    std::unique_ptr<ZPLR_ModelErgebnisse> GetResults() { return std::move(results_); }

private:
    RunStop CollectPermanentForces();
    RunStop CollectCase(const LoadVariant& variant);
    RunStop DesignFirstOrder(const Progress& progress);
    RunStop SetDesignRecord(const ModelCaseList& list, int firstPoint, int pointCount, ZPLR_RegularDesignValue& record);
    bool PrepareBucklingCheck();
    RunStop CheckSlenderness() const;
    RunOutcome IterateSecondOrder(const Progress& progress);
    RunOutcome Finished(RunOutcome outcome) const;
    void StoreResults(const SecondOrderPass& secondOrder);

    const ZPLR_Combination& combinations_;
    ColumnKernelBlock& block_;
    ZPLR_ModelGeometrie& geometry_;
    ModelColumn column_;
    ModelCaseLists lists_;
    std::unique_ptr<ZPLR_ModelErgebnisse> results_;
};

}  // namespace colapp
