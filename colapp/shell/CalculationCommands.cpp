// ZPLRView: the combinations, the calculation and its state.

#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/RunDialogs.h"
#include "colapp/shell/SCombinationDlg.h"
#include "colapp/shell/StateDialogs.h"
#include "colapp/shell/ZPLRView.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/Shell.h"

namespace colapp {

using namespace appframe;

// Calculate and CalcMessages have no enabling condition: OnCalculate names the missing step
// itself, and OnCalcMessages picks a dialog for each state of the results.
void ZPLRView::HandleCalculationCommands() {
    OnCommand(command::Combinations,
              {[this] { OnCombinations(); }, [this] { return document_.IsStepDone(InputStep::Loads); }});
    OnCommand(command::Calculate, {[this] { OnCalculate(); }});
    OnCommand(command::CalcMessages, {[this] { OnCalcMessages(); }});
}

// The printout names the selected combinations as calculated, so a selection that is not confirmed is taken back.
bool ZPLRView::SelectCombinations() {
    ZPLR_Combination& combinations = document_.GetCombination();
    // Copied before anything is generated or ticked, so that both a refusal and a cancelled dialog
    // can put it back.
    const ZPLR_Combination::Selection before = combinations.GetSelection();
    std::string refusal;
    if (!combinations.IsGenerated()) {
        refusal = RefusalMessage(
            combinations.Generate(document_.GetLoadManager(), document_.GetBerechnungsOption().combinationMode));
    }
    if (!refusal.empty()) {
        ShowMessage(refusal);
    } else if (SCombinationDlg(combinations, this).DoModal()) {
        return true;
    }
    combinations.SetSelection(before);
    // Also drops a list that had been generated before this call. The next calculation therefore
    // asks for the combinations again and does not run on an unconfirmed list.
    combinations.ClearGenerated();
    return false;
}

void ZPLRView::OnCombinations() {
    if (!SelectCombinations()) return;
    Change(
        [this] {
            SetStepStatus(InputStep::Combinations, StepStatus::Done);
            // The calculated flag has to be asked before the next statement clears it.
            if (document_.IsCalculated()) document_.InvalidateResults();
            document_.SetCalculated(false);
        },
        Asking::CursorOnly);
}

void ZPLRView::OnCalculate() {
    if (const std::optional<TextId> missing = FindMissingStep(document_)) {
        Opra_MessageBox(*missing, text::StepMissingCaption, MessageStyle::Information);
        return;
    }
    if (!document_.CheckInput()) return;

    ZPLR_Combination& combinations = document_.GetCombination();
    // Read before SelectCombinations can confirm another selection. If the run is then cancelled,
    // the selection that belongs to the earlier results returns.
    const ZPLR_Combination::Selection selectionOfResults = combinations.GetSelection();
    // A list that is already generated goes straight into the run without the dialog.
    if (!combinations.IsGenerated() && !SelectCombinations()) return;

    switch (RunCalculation()) {
        case RunEnd::Succeeded:
            Change([this] { pages_.FollowCalculation(); });
            // Results that do not prove the design are not left to a footnote.
            if (!document_.GetCalcMessage().empty()) ShowCalcMessages();
            return;
        // Combinations confirmed for this run stay selected after a failure; the cancelled case
        // below is the one that takes them back.
        case RunEnd::Failed: return ShowCalcMessages();
        case RunEnd::Cancelled: return combinations.SetSelection(selectionOfResults);
        case RunEnd::NothingSelected: return ShowMessage(LoadText(text::NoCombinationSelected));
        case RunEnd::InputRefused: return;
    }
}

RunEnd ZPLRView::RunCalculation() {
    return document_.IsModelColumn() ? SModelCalculationDlg(document_, this).Run()
                                     : SCalculationDlg(document_, this).Run();
}

void ZPLRView::OnCalcMessages() {
    const std::string position = pages_.GetPageHead().position;
    // Staleness is asked first, so results that have been overtaken by new input are reported as
    // such. The calculation's own messages appear when the results are neither stale nor valid.
    if (document_.IsResultStale()) {
        SResultsStaleDlg(position, this).DoModal();
    } else if (document_.IsResultValid()) {
        SResultsValidDlg(position, ResultFindings(document_), this).DoModal();
    } else {
        SCalcMessagesDlg(position, document_.GetCalcMessage(), this).DoModal();
    }
}

}  // namespace colapp
