// ZPLRView: the first five steps of the assistant. Each dialog edits a copy, which only OK takes into the document.

#include <algorithm>
#include <cmath>

#include "colapp/dialogs/loads/SLoadManagerDlg.h"
#include "colapp/dialogs/options/SMaterialDlg.h"
#include "colapp/dialogs/options/SMethodOptionsDlg.h"
#include "colapp/dialogs/options/SModelOptionsDlg.h"
#include "colapp/dialogs/supports/SAuflagerDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/ZPLRView.h"

namespace colapp {

using namespace appframe;

namespace {

// A modulus that differs by no more than this counts as unchanged and leaves the β values of the
// model column alone.
constexpr double kLeastModulusChange = 0.0001;  // [N/mm²]

bool IsImperfection(const ZPLR_Last* load) {
    return load->GetLoadKind() == LoadKind::Schiefstellung || load->GetLoadKind() == LoadKind::Vorverformung;
}

}  // namespace

void ZPLRView::HandleInputCommands() {
    const auto hasMaterials = [this] { return document_.IsStepDone(InputStep::Materials); };
    const auto hasSystem = [this] { return document_.IsStepDone(InputStep::System); };
    const auto hasNodes = [this] { return !document_.IsModelColumn(); };
    OnCommand(command::Materials, {[this] { OnMaterials(); }});
    OnCommand(command::CalcOptions, {[this] { OnCalcOptions(); }});
    OnCommand(command::System, {[this] { OnSystem(); }, hasMaterials});
    // Supports exist for the general method alone, so the command is hidden for a model column and
    // otherwise waits for the system. The conditions are captured by copy because these local
    // lambdas end with this method.
    OnCommand(
        command::Supports,
        {.run = [this] { OnSupports(); }, .enabled = [=] { return hasNodes() && hasSystem(); }, .visible = hasNodes});
    OnCommand(command::Loads, {[this] { OnLoads(); }, hasSystem});
}

// The common way for confirmed input into the document: the results are given up first, then the
// input is taken. The step is marked done last, after `take` may have reopened other steps. The
// callers' lambdas refer to their dialogs by reference, so `take` must not be kept beyond this
// call.
void ZPLRView::TakeInput(InputStep step, const std::function<void()>& take) {
    Change([&] {
        document_.InvalidateResults();
        document_.SetCalculated(false);
        take();
        SetStepStatus(step, StepStatus::Done);
    });
}

void ZPLRView::OnMaterials() {
    ZPLR_BerechnungsOption& options = document_.GetBerechnungsOption();
    SMaterialDlg dialog(options, !document_.IsModelColumn(), this);
    if (!dialog.DoModal()) return;
    TakeInput(InputStep::Materials, [&] {
        // Compared before the assignment below, since `options` refers to the document's own
        // object and would afterwards equal the dialog's. Only a model column whose system step is
        // done has its β values computed anew.
        const bool modulusChanged = std::abs(dialog.GetOptions().Ecm - options.Ecm) > kLeastModulusChange;
        options = dialog.GetOptions();
        if (modulusChanged && document_.IsModelColumn() && document_.IsStepDone(InputStep::System)) {
            document_.GetModelGeometrie()->RecomputeBetas(options.Ecm);
        }
    });
}

void ZPLRView::OnCalcOptions() {
    if (!document_.IsModelColumn()) return OnGeneralOptions();
    SModelOptionsDlg dialog(document_.GetBerechnungsOption(), this);
    if (!dialog.DoModal()) return;
    TakeInput(InputStep::Options, [&] {
        document_.GetBerechnungsOption() = dialog.GetOptions();
        // Generate works from the combination mode in these options, so a list made under the
        // former ones is dropped and the next calculation makes a new one.
        document_.GetCombination().ClearGenerated();
    });
}

void ZPLRView::OnGeneralOptions() {
    // A copy, because the comparisons after the dialog need the former values when the document
    // already holds the new ones.
    const ZPLR_BerechnungsOption before = document_.GetBerechnungsOption();
    const SMethodOptionsDlg::Loads loads{
        .entered = document_.IsStepDone(InputStep::Loads),
        .holdImperfections = std::ranges::any_of(ColumnLoads(document_.GetLoadManager()), IsImperfection)};
    SMethodOptionsDlg dialog(before, loads, this);
    if (!dialog.DoModal()) return;
    TakeInput(InputStep::Options, [&] {
        const ZPLR_BerechnungsOption& options = document_.GetBerechnungsOption() = dialog.GetOptions();
        document_.GetCombination().ClearGenerated();
        if (CreepCounts(options) != CreepCounts(before)) pages_.ShowCreepSections();
        if (options.plane != before.plane) pages_.ShowSectionsForPlane();
        // Must follow the assignment of the options, as it reads the new bending plane from the
        // document.
        FitLoadsToOptions(dialog.DeletesImperfectionLoads());
    });
}

void ZPLRView::FitLoadsToOptions(bool deleteImperfections) {
    const BendingPlane plane = document_.GetBerechnungsOption().plane;
    document_.DeleteLoadsIf(
        [&](ZPLR_Last& load) { return (deleteImperfections && IsImperfection(&load)) || !load.ReduceToPlane(plane); });
    ReopenLoadStepsWithoutLoads();
}

// Deleting some of the loads leaves both steps as they are; when none is left, the combinations
// reopen too, as they rest on the loads. TakeInput marks its own step afterwards, so the steps
// opened here stay open when options or system are being taken.
void ZPLRView::ReopenLoadStepsWithoutLoads() {
    if (document_.GetLoadManager().GetLoadCount() > 0) return;
    SetStepStatus(InputStep::Loads, StepStatus::Open);
    SetStepStatus(InputStep::Combinations, StepStatus::Open);
}

void ZPLRView::OnSystem() { document_.IsModelColumn() ? OnModelColumn() : OnSegments(); }

void ZPLRView::OnSegments() {
    SystemSheet sheet(document_.GetCrossSections(), *document_.GetGeometrie(), this);
    if (!sheet.DoModal()) return;
    TakeInput(InputStep::System, [&] {
        // The node count and a full copy of the geometry are taken before SetSystem replaces both,
        // because the pages need to know what changed.
        const int nodesBefore = document_.GetAuflagers()->GetSize();
        const ZPLR_Geometrie former = *document_.GetGeometrie();
        document_.SetSystem(sheet.GetCrossSections(), sheet.GetGeometrie());
        pages_.FollowSystem(document_.GetAuflagers()->GetSize() != nodesBefore, &former);
    });
}

void ZPLRView::OnModelColumn() {
    // The sheet gets the modulus for the β values and is told whether end moments exist, because a
    // new kind of end condition may no longer admit them.
    SystemSheet sheet(document_.GetCrossSections(), *document_.GetModelGeometrie(),
                      document_.GetBerechnungsOption().Ecm,
                      HasLoadOfKind(document_.GetLoadManager(), LoadKind::EndeMomente), this);
    if (!sheet.DoModal()) return;
    TakeInput(InputStep::System, [&] {
        document_.SetSystem(sheet.GetCrossSections(), sheet.GetModelGeometrie());
        // End moments need a column that is free to turn at both ends. When the sheet asks for
        // their removal, they go in the same change as the new system, and the load steps reopen
        // if they were the last loads.
        if (sheet.RemovesEndMoments()) {
            document_.DeleteLoadsIf([](ZPLR_Last& load) { return load.GetLoadKind() == LoadKind::EndeMomente; });
            ReopenLoadStepsWithoutLoads();
        }
        pages_.FollowSystem(false);
    });
}

void ZPLRView::OnSupports() {
    SAuflagerDlg dialog(*document_.GetAuflagers(), this);
    if (dialog.DoModal()) TakeInput(InputStep::Supports, [&] { *document_.GetAuflagers() = dialog.GetSupports(); });
}

void ZPLRView::OnLoads() {
    // Drawn from the system and options as they stand when the dialog opens, so the loads are
    // entered against the current ends or supports.
    const LoadConditions conditions =
        document_.IsModelColumn()
            ? LoadConditions::OfModelColumn(*document_.GetModelGeometrie())
            : LoadConditions::OfGeneralMethod(document_.GetBerechnungsOption(), *document_.GetAuflagers());
    SLoadManagerDlg dialog(document_.GetLoadManager(), conditions, this);
    if (dialog.DoModal()) TakeInput(InputStep::Loads, [&] { document_.SetLoadManager(dialog.GetLoadManager()); });
}

}  // namespace colapp
