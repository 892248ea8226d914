/*
 * Takes a checked document through one calculation: it generates the combinations if needed, fills
 * a kernel block from the model, runs the model column or the general method and writes the
 * outcome back. Calculate leads through these steps; a refusal on the way travels as a RunOutcome
 * to RecordOutcome, which alone sets the result flags and the message after a run. The other
 * public functions tell which input step is missing and recover the findings of stored results.
 */
#include "colapp/calculation/Calculation.h"

#include <memory>
#include <utility>

#include "colapp/calculation/DesignFindings.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/calculation/GeneralRun.h"
#include "colapp/calculation/modelcolumn/ModelColumnRun.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"

using namespace appframe;

namespace colapp {
namespace {

// The notional size [mm] where the kernel's creep coefficient does not depend on it or is not used.
constexpr float kUnusedNotionalSize = 50;

// Outside a run the model column has two nodes, head and foot. While this object lives, its loads refer to the nodes
// of the kernel's segments instead.
class LoadsOnKernelNodes {
public:
    // n segments have n + 1 nodes, so with 10 segments the foot becomes node 11. The head keeps
    // its number.
    LoadsOnKernelNodes(ZLoadManager& loads, int segmentCount) : loads_(loads) { SetFootNode(segmentCount + 1); }
    // Runs on every way out of the scope, also by an exception, so the document gets its two-node
    // numbering back.
    ~LoadsOnKernelNodes() { SetFootNode(2); }
    LoadsOnKernelNodes(const LoadsOnKernelNodes&) = delete;
    LoadsOnKernelNodes& operator=(const LoadsOnKernelNodes&) = delete;

private:
    void SetFootNode(int node) {
        for (ZPLR_Last* load : ColumnLoads(loads_)) load->SetKnoten(1, node);
    }

    ZLoadManager& loads_;
};

// An empty result means that filling may go on; otherwise the caller returns the contained failure
// at once.
RunStop StopUnlessFilled(FillOutcome outcome) {
    if (outcome == FillOutcome::Filled) return std::nullopt;
    if (outcome == FillOutcome::CatalogNotWritten) {
        return RunOutcome::Failure(LoadText(text::KernelCatalogUnusable) + ".");
    }
    return RunOutcome::Failure(RefusalMessage(outcome));
}

// The document's results are replaced only after success. A cancelled or failed run leaves the old
// ones in place.
template <class Run>
RunOutcome RunAndKeepResults(Run run, ZPLRDoc& document, const Progress& progress) {
    RunOutcome outcome = run.Run(progress);
    if (outcome.end == RunEnd::Succeeded) {
        auto results = run.GetResults();
        results->ClearSmallValues();
        document.SetResults(std::move(results));
    }
    return outcome;
}

constexpr char kBothPlanes = 'S';  // the kernel's letter for skew bending

RunOutcome RunModelColumn(ZPLRDoc& document, ColumnKernelBlock& block, const Progress& progress) {
    const ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    ZPLR_ModelGeometrie& column = *document.GetModelGeometrie();
    block.methodFlag = 1;
    options.FillKernelBlock(block, kUnusedNotionalSize);
    // Its loads act in both planes, whatever plane the options of an old or damaged file may name.
    block.bendingPlane = kBothPlanes;
    if (auto stop = StopUnlessFilled(column.FillKernelBlock(block, options.divisionCount))) return *stop;

    // Created only after the block is filled, so a refusal leaves the loads untouched. It lives
    // until the run has ended and its results are stored.
    const LoadsOnKernelNodes renumbered(document.GetLoadManager(), column.kernelSegmentCount);
    return RunAndKeepResults(ModelColumnRun(document.GetCombination(), block, options, column), document, progress);
}

RunOutcome RunGeneralMethod(ZPLRDoc& document, ColumnKernelBlock& block, const Progress& progress) {
    const ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    const ZPLR_Geometrie& geometry = *document.GetGeometrie();
    const SCrossSections& sections = document.GetCrossSections();
    // The mean notional size is worked out only when the creep coefficient is not given by the
    // user.
    options.FillKernelBlock(block, options.creepMode == CreepMode::ByUser
                                       ? kUnusedNotionalSize
                                       : static_cast<float>(geometry.GetMeanNotionalSize(sections)));
    // The first part that does not fit ends the run, and its message is the one reported.
    if (auto stop = StopUnlessFilled(geometry.FillKernelBlock(block, sections))) return *stop;
    if (auto stop = StopUnlessFilled(sections.FillKernelBlock(block))) return *stop;
    if (auto stop = StopUnlessFilled(document.GetAuflagers()->FillKernelBlock(block))) return *stop;

    return RunAndKeepResults(GeneralRun(document.GetCombination(), block, options), document, progress);
}

RunOutcome RunMethod(ZPLRDoc& document, const Progress& progress) {
    ZPLR_Combination& combinations = document.GetCombination();
    // Combinations already generated are kept, and with them the user's selection.
    if (!combinations.IsGenerated()) {
        const BuildOutcome built =
            combinations.Generate(document.GetLoadManager(), document.GetBerechnungsOption().combinationMode);
        if (built == BuildOutcome::NoAction) return {RunEnd::NothingSelected};
        if (built != BuildOutcome::Built) return RunOutcome::Failure(RefusalMessage(built));
    }
    // Each calculation gets a new block, so no values of an earlier run can remain in it.
    const auto block = std::make_unique<ColumnKernelBlock>();
    return document.IsModelColumn() ? RunModelColumn(document, *block, progress)
                                    : RunGeneralMethod(document, *block, progress);
}

// Success and failure both replace the message and clear the stale flag, but only success makes
// the results valid. Cancelling touches neither flag nor message.
void RecordOutcome(ZPLRDoc& document, const RunOutcome& outcome) {
    const bool succeeded = outcome.end == RunEnd::Succeeded;
    if (succeeded || outcome.end == RunEnd::Failed) {
        document.SetResultStale(false);
        document.SetResultValid(succeeded);
        document.SetCalcMessage(succeeded ? FindingsMessage(outcome.findings) : outcome.message);
    }
    if (succeeded) {
        document.SetCalculated(true);
        document.SetModifiedFlag();
    } else if (outcome.end != RunEnd::NothingSelected) {
        // After a cancelled or failed run the next Calculate has to generate the combinations
        // again. NothingSelected is left out, so the user can still change the selection.
        document.GetCombination().ClearGenerated();
    }
}

}  // namespace

std::optional<TextId> FindMissingStep(const ZPLRDoc& document) {
    // The order of the table decides which message appears when several steps are missing: without
    // options and loads, the one for the options is returned.
    constexpr std::pair<InputStep, TextId> kSteps[] = {
        {InputStep::Materials, text::MaterialsMissing}, {InputStep::Options, text::OptionsMissing},
        {InputStep::System, text::SystemMissing},       {InputStep::Supports, text::SupportsMissing},
        {InputStep::Loads, text::LoadsMissing},         {InputStep::Combinations, text::CombinationsMissing}};
    for (const auto& [step, message] : kSteps) {
        // A model column is calculated without the document's supports, so this step must not hold
        // it up.
        if (step == InputStep::Supports && document.IsModelColumn()) continue;
        if (!document.IsStepDone(step)) return message;
    }
    return std::nullopt;
}

std::vector<Finding> ResultFindings(const ZPLRDoc& document) {
    if (!document.IsResultValid()) return {};
    // A stored message takes precedence, since it can hold findings that the results alone do not
    // show. An empty one may mean that the design holds or that nothing was recorded, so the
    // results are examined again.
    if (!document.GetCalcMessage().empty()) return ReadFindings(document.GetCalcMessage());
    if (!document.IsModelColumn()) {
        const ZPLR_Ergebnisse* results = document.GetErgebnisse();
        return results == nullptr ? std::vector<Finding>{} : StoredPointFindings(*results);
    }
    const ZPLR_ModelErgebnisse* results = document.GetModelErgebnisse();
    if (results == nullptr || document.GetModelGeometrie() == nullptr) return {};
    return ModelColumnFindings(*results, *document.GetModelGeometrie());
}

void RestoreFindings(ZPLRDoc& document) {
    // A message that is already there is never overwritten, so repeated calls do no harm.
    if (document.IsResultValid() && document.GetCalcMessage().empty()) {
        document.SetCalcMessage(FindingsMessage(ResultFindings(document)));
    }
}

RunEnd Calculate(ZPLRDoc& document, const Progress& progress) {
    // Refused input returns before RecordOutcome, so combinations, results and message are not
    // changed from here.
    if (!document.CheckInput()) return RunEnd::InputRefused;
    const RunOutcome outcome = RunMethod(document, progress);
    RecordOutcome(document, outcome);
    return outcome.end;
}

}  // namespace colapp
