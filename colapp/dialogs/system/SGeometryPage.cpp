/*
 * Lets the user edit the segments in a grid and refuses to be left while they are incomplete or do
 * not stand on each other. A change in the grid rebuilds geometry_ from the rows, so the checks on
 * leaving look at geometry_ and not at the cells. When the page is shown, data goes the other way:
 * the section choices are renewed first, then the rows are written. In the grid a section is an
 * index into the list, which holds only as long as the list stays the same.
 */
#include "colapp/dialogs/system/SGeometryPage.h"

#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/Centimetres.h"
#include "colapp/dialogs/sections/SectionNames.h"
#include "colapp/model/system/SystemLimits.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

// The order has to match the columns in CreateGrid. The section must stay last, because
// SizeColumns uses kSection as the number of columns before it.
enum Column { kX, kY, kLength, kDivisions, kStepped, kSameAsAbove, kSection };

constexpr int kLengthDecimals = 3;
// Half of the last decimal that the grid shows, less kLengthNoise. Overhangs that come from
// rounding to 0.001 m can pass, a full millimetre cannot.
constexpr double kFitTolerance = 0.0005 - kLengthNoise;  // [m]
constexpr int kSectionColumnCharacters = 26;

GridColumn YesOrNo(TextId title) {
    return GridColumn::Choice(title, {{text::ChoiceNo, false}, {text::ChoiceYes, true}});
}

// The section's column takes the room that the others leave.
void SizeColumns(CWGRIDControl& grid) {
    QHeaderView& header = *grid.horizontalHeader();
    const int digitWidth = grid.fontMetrics().horizontalAdvance('0');
    int width = 0;
    // The widest of these columns sets the width for all of them.
    for (int column = 0; column < kSection; ++column) width = std::max(width, header.sectionSizeHint(column));
    for (int column = 0; column < kSection; ++column) {
        header.setSectionResizeMode(column, QHeaderView::Fixed);
        header.resizeSection(column, width);
    }
    // Keeps room for 26 digits in the section's column, which gets only what the fixed columns
    // leave.
    grid.setMinimumWidth(grid.verticalHeader()->minimumWidth() + kSection * width +
                         kSectionColumnCharacters * digitWidth);
}

RowEditor* CreateGrid() {
    auto* rows = new RowEditor({
        .gridName = "segments",
        .columns = {GridColumn::Number(text::ColumnSegmentX, kLengthDecimals, -kMaxSegmentLength, kMaxSegmentLength),
                    GridColumn::Number(text::ColumnSegmentY, kLengthDecimals, -kMaxSegmentLength, kMaxSegmentLength),
                    GridColumn::Number(text::ColumnSegmentLength, kLengthDecimals, kLeastSegmentLength,
                                       kMaxSegmentLength),
                    GridColumn::Integer(text::ColumnSegmentDivisions, 1, Stab::kMaxDivisions),
                    YesOrNo(text::ColumnSegmentStepped), YesOrNo(text::ColumnSegmentSameAsAbove),
                    GridColumn::Choice(text::ColumnSegmentSection)},
        .maxRows = ZPLR_Geometrie::kMaxSegments,
        .countLabel = "&Abschnitte",
        .gridHelp = text::HelpSegmentGrid,
        .countHelp = text::HelpSegmentCount,
        .insertHelp = text::HelpInsertSegment,
        .appendHelp = text::HelpAppendSegment,
        .deleteHelp = text::HelpDeleteSegment,
    });
    SizeColumns(rows->Grid());
    return rows;
}

// The segment's section has to be in the list, because the result of FindSection is dereferenced
// at once.
BoundingBox BoxInPlan(const Stab& segment, const SCrossSections& sections) {
    const BoundingBox box = segment.FindSection(sections)->GetBoundingBox();
    return {box.xmin + segment.startX, box.ymin + segment.startY, box.xmax + segment.startX, box.ymax + segment.startY};
}

// The side that sticks out furthest decides; the overhang is negative when the upper box lies
// inside. On a lower box from -0.20 to 0.20, an upper one 0.30 wide and shifted by 0.04 ends at
// 0.19, an overhang of -0.01. Shifted by 0.06 it ends at 0.21 and is refused for 0.01.
bool StandsWithin(const BoundingBox& upper, const BoundingBox& lower) {
    const double overhang =
        std::max({lower.xmin - upper.xmin, upper.xmax - lower.xmax, lower.ymin - upper.ymin, upper.ymax - lower.ymax});
    return overhang < kFitTolerance;
}

}  // namespace

SGeometryPage::SGeometryPage(ZPLR_Geometrie geometry, SCrossSections& sections)
    : ZPropertyPage("System"), geometry_(std::move(geometry)), sections_(sections), rows_(CreateGrid()) {
    Body().addWidget(rows_, 1);
    Body().addWidget(new QLabel("Abschnitt 1 liegt am Stützenkopf (Knoten 1), der letzte Abschnitt am Stützenfuß."));

    // A new row starts as a copy of the row named as previous; a negative number means that there
    // is none to copy.
    rows_->SetRowFiller(
        [this](int row, int previous) { WriteRow(row, previous >= 0 ? ReadRow(previous) : DefaultSegment()); });
    // The segments are read again before the button is set, so that OK follows the present number
    // of rows.
    rows_->SetChangeHandler([this] {
        ReadGrid();
        Sheet().EnableOk(!geometry_.segments.empty());
    });
}

// The other page may have added, deleted or renamed sections.
void SGeometryPage::OnSetActive() {
    // The choices have to be renewed before the rows are written, because WriteRow sets indices
    // into the new list.
    OfferSections();
    if (geometry_.segments.empty()) geometry_.segments.push_back(DefaultSegment());
    rows_->Grid().SetRows(geometry_.GetCount());
    for (int row = 0; row < geometry_.GetCount(); ++row) WriteRow(row, geometry_.segments[row]);
    rows_->Refresh();
}

bool SGeometryPage::OnKillActive() {
    // Comes before the checks, so the marks are up to date even when the page refuses to be left.
    geometry_.MarkSectionsInUse(sections_);
    // The order matters: CheckFit uses the section of each segment, and CheckSegments has to make
    // sure first that there is one.
    return !geometry_.segments.empty() && CheckSegments() && CheckFit();
}

// Needs at least one section in the list and takes the first.
Stab SGeometryPage::DefaultSegment() const {
    Stab segment;
    segment.SetSection(*sections_.GetArray().at(0));
    return segment;
}

// A choice carries the section's index in the list.
void SGeometryPage::OfferSections() {
    std::vector<GridChoice> choices;
    for (const auto& section : sections_.GetArray()) {
        // The size is read before the entry is added, so the first section gets 0, the second 1,
        // the same as their places in the list.
        choices.push_back({AddTypePrefix(section->GetTyp(), section->GetName()), static_cast<int>(choices.size())});
    }
    rows_->Grid().SetChoices(kSection, std::move(choices));
}

Stab SGeometryPage::ReadRow(int row) const {
    const CWGRIDControl& grid = rows_->Grid();
    Stab segment;
    segment.startX = static_cast<float>(grid.GetNumber(row, kX));
    segment.startY = static_cast<float>(grid.GetNumber(row, kY));
    segment.length = static_cast<float>(grid.GetNumber(row, kLength));
    segment.divisions = static_cast<int>(grid.GetNumber(row, kDivisions));
    segment.stepped = grid.GetChoice(row, kStepped).toBool();
    segment.sameAsAbove = grid.GetChoice(row, kSameAsAbove).toBool();
    // An empty cell leaves the segment without a section. The row is kept all the same, and
    // CheckSegments refuses it when the page is left.
    if (const QVariant index = grid.GetChoice(row, kSection); index.isValid()) {
        segment.SetSection(*sections_.GetArray().at(index.toInt()));
    }
    return segment;
}

void SGeometryPage::WriteRow(int row, const Stab& segment) {
    CWGRIDControl& grid = rows_->Grid();
    grid.SetNumber(row, kX, segment.startX);
    grid.SetNumber(row, kY, segment.startY);
    grid.SetNumber(row, kLength, segment.length);
    grid.SetNumber(row, kDivisions, segment.divisions);
    grid.SetChoice(row, kStepped, segment.stepped);
    grid.SetChoice(row, kSameAsAbove, segment.sameAsAbove);

    // A section that is not in the list gives an index without a choice, and so an empty cell.
    const SectionList& list = sections_.GetArray();
    const ZPLRQuerschnitt* section = segment.FindSection(sections_);
    const auto found = std::ranges::find_if(list, [section](const auto& entry) { return entry.get() == section; });
    // With three sections in the list, one that is not found gives index 3, just past the last
    // choice.
    grid.SetChoice(row, kSection, static_cast<int>(found - list.begin()));
}

void SGeometryPage::ReadGrid() {
    geometry_.segments.clear();
    for (int row = 0; row < rows_->Grid().GetRows(); ++row) geometry_.segments.push_back(ReadRow(row));
}

// The grid lets neither fault be typed, but a file may bring them along.
bool SGeometryPage::CheckSegments() {
    // Selects the cell at fault so that the user sees it. Rows count from 0 here and from 1 in the
    // message.
    const auto refuse = [this](int row, Column column, TextId message) {
        rows_->Grid().setCurrentCell(row, column);
        return Refuse(rows_->Grid(), Format(message, row + 1));
    };
    for (int row = 0; row < geometry_.GetCount(); ++row) {
        const Stab& segment = geometry_.segments[row];
        // Written as a negation so that a length that is not a number is refused as well.
        if (!(segment.length >= kLeastSegmentLength)) return refuse(row, kLength, text::SegmentTooShort);
        if (!segment.FindSection(sections_)) return refuse(row, kSection, text::SegmentHasNoSection);
    }
    return true;
}

// From the foot upward, each segment has to stand within the one below it.
bool SGeometryPage::CheckFit() const {
    const auto& segments = geometry_.segments;
    // With three segments, lower is 2 and then 1: segment 2 is checked on segment 3, then 1 on 2.
    // Since the message counts from 1, lower is also the number of the upper segment. A single
    // segment passes without a comparison.
    for (int lower = geometry_.GetCount() - 1; lower > 0; --lower) {
        // Compares the bounding boxes of neighbours, not the outlines of their sections.
        if (StandsWithin(BoxInPlan(segments[lower - 1], sections_), BoxInPlan(segments[lower], sections_))) continue;
        Opra_MessageBox(Format(text::SegmentsDoNotFit, lower, lower + 1), text::CaptionSegmentsDoNotFit,
                        MessageStyle::Plain);
        return false;
    }
    return true;
}

}  // namespace colapp
