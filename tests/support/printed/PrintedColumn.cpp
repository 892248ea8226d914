/*
 * Acts as the document's host and keeps the pages in step with it: FollowInput rebuilds them from
 * the input, and Calculate updates them according to how the run ended.
 */
#include "tests/support/printed/PrintedColumn.h"

#include "colapp/calculation/Calculation.h"

using namespace appframe;
using namespace colapp;

namespace testsupport {

PrintedColumn::PrintedColumn(const TextMeasurer& measurer) : pages(document, measurer) { document.SetHost(this); }

void PrintedColumn::FollowInput() {
    pages.BuildSections();
    pages.ShowSectionsForPlane();
    pages.ShowCreepSections();
    pages.FollowSystem(/*segmentCountChanged=*/true);
    for (int index = 0; index < kInputStepCount; ++index) {
        const auto step = static_cast<InputStep>(index);
        StepStatus status = document.IsStepDone(step) ? StepStatus::Done : StepStatus::Open;
        // Overrides Done and Open alike, since this step does not apply to a model column.
        if (step == InputStep::Supports && document.IsModelColumn()) status = StepStatus::NotApplicable;
        pages.GetAssistData().SetStatus(index, status);
    }
    pages.RefreshSections();
}

RunEnd PrintedColumn::Calculate() {
    const RunEnd end = colapp::Calculate(document);
    // A run that neither succeeded nor failed only refreshes the pages.
    if (end == RunEnd::Succeeded) pages.FollowCalculation();
    if (end == RunEnd::Failed) ShowCalcMessages();
    pages.RefreshSections();
    return end;
}

}  // namespace testsupport
