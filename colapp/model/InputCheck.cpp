/*
 * Gathers the faults in a column's input as lines of text, going on after a fault so that the user
 * sees several at once. FindInputFaults validates the sections in use and then runs the checks of
 * the model's calculation method. For the general method these go from the segments to the
 * supports and the loads, since the last two are measured against the number of segments. The
 * helpers append to one list, so the order of the checks is the order of the messages.
 */
#include "colapp/model/InputCheck.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

namespace {

using Faults = std::vector<std::string>;

void CheckSegments(const ZPLR_Geometrie& geometry, const SCrossSections& sections, Faults& faults) {
    if (geometry.segments.empty()) faults.push_back(LoadText(text::ColumnHasNoSegments));
    if (geometry.GetCount() > colsolver::kMaxSegments) faults.push_back(RefusalMessage(FillOutcome::TooManySegments));
    if (sections.CountInUse() > colsolver::kMaxSections) faults.push_back(RefusalMessage(FillOutcome::TooManySections));

    int number = 0;
    for (const Stab& segment : geometry.segments) {
        ++number;
        // The negated comparison also reports a length that is not a number, which a test for
        // length <= 0 would let pass.
        if (!(segment.length > 0)) faults.push_back(Format(text::SegmentHasNoLength, number));
        const ZPLRQuerschnitt* section = segment.FindSection(sections);
        if (segment.sectionType == SectionType::None) {
            // A segment with no section chosen is told apart from one whose section is gone or not
            // marked as in use.
            faults.push_back(Format(text::SegmentHasNoSection, number));
        } else if (!section || !section->GetInUse()) {
            faults.push_back(Format(text::SegmentSectionNotFound, number, segment.sectionName));
        }
    }
}

// Forces and moments at a node are carried by the segment below it, and the foot has none.
bool NeedsSegmentBelow(LoadKind kind) {
    return kind == LoadKind::VertikalLast || kind == LoadKind::HorizontalLast || kind == LoadKind::EinzelMoment;
}

// The kernel passes over a load whose range is empty, although the printout lists it.
bool HasUsableRange(const ZPLR_Last& load) {
    return load.ActsAtOneNode() ? load.GetVonKnoten() == load.GetBisKnoten()
                                : load.GetVonKnoten() < load.GetBisKnoten();
}

// Shortening the column leaves the loads where they were.
void CheckLoadNodes(const ZLoadManager& manager, int footNode, Faults& faults) {
    for (const ZPLR_Last* load : ColumnLoads(manager)) {
        // Nodes count from 1 at the top, so the smaller number is the upper node. The braces
        // matter: given a list, std::minmax returns copies, while with two arguments it returns
        // references, which could outlive temporaries.
        const auto [upper, lower] = std::minmax({load->GetVonKnoten(), load->GetBisKnoten()});
        // With three segments the foot is node 4: a load from 2 to 5 is reported with node 5, one
        // from 0 to 2 with node 0.
        if (upper < 1 || lower > footNode) {
            faults.push_back(Format(text::LoadOnMissingNode, load->GetNameText(), upper < 1 ? upper : lower, footNode));
        } else if (NeedsSegmentBelow(load->GetLoadKind()) && lower == footNode) {
            faults.push_back(Format(text::LoadOnFoot, load->GetNameText(), footNode));
        } else if (!HasUsableRange(*load)) {
            faults.push_back(
                Format(text::LoadRangeUnusable, load->GetNameText(), load->GetVonKnoten(), load->GetBisKnoten()));
        }
    }
}

void CheckGeneralMethod(const ColumnModel& model, Faults& faults) {
    CheckSegments(*model.geometry, *model.sections, faults);
    // Without segments the foot would be node 1, and faults of supports and loads would only
    // follow from the one already reported.
    if (model.geometry->segments.empty()) return;
    const int footNode = model.geometry->GetCount() + 1;
    if (model.supports->GetSize() != footNode) faults.push_back(LoadText(text::SupportsDoNotFitSegments));
    CheckLoadNodes(*model.loadManager, footNode, faults);
}

// The loads need no check: the calculation fits them to the column.
void CheckModelColumn(const ZPLR_ModelGeometrie& column, const SCrossSections& sections, Faults& faults) {
    if (!(column.columnLength > 0)) faults.push_back(LoadText(text::ModelColumnHasNoLength));
    // The section pointer is followed only after Contains has found it in the list.
    if (!sections.Contains(column.section)) {
        faults.push_back(LoadText(text::ModelColumnHasNoSection));
    } else if (!column.section->FitsModelColumn()) {
        faults.push_back(Format(text::ModelColumnSectionUnfit, column.section->GetName()));
    }
}

}  // namespace

std::vector<std::string> FindInputFaults(const ColumnModel& model) {
    Faults faults;
    for (const ZPLRQuerschnitt* section : model.sections->GetSectionsInUse()) section->Validate(faults);
    if (model.method == CalculationMethod::General) {
        CheckGeneralMethod(model, faults);
    } else {
        CheckModelColumn(*model.modelGeometry, *model.sections, faults);
    }
    return faults;
}

}  // namespace colapp
