/*
 * Lets the user edit the bars of a polygon and shows its name and limits as read-only text. A
 * change in the grid rebuilds polygon_.bars completely, so grid row n and bar n are the same bar,
 * which the checks rely on. The coordinates are converted between centimetres and metres, the
 * share is not. Leaving the page first demands that the bars lie inside the outline, and then has
 * the user confirm those that are close to it.
 */
#include "colapp/dialogs/sections/SPolygonStabePage.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/Centimetres.h"
#include "colapp/dialogs/sections/LimitFields.h"
#include "colapp/dialogs/sections/SPolygonVorschau.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

enum Column { kX, kY, kShare };

// A bar whose axis is nearer to the outline than 4 cm has too little cover, unless the user says otherwise.
constexpr float kLeastDistance = static_cast<float>(0.04 - kLengthNoise);

RowEditor* CreateGrid() {
    return new RowEditor({
        .gridName = "bars",
        .columns = {GridColumn::Number(text::ColumnPolygonX, 1, -kLargestCoordinate, kLargestCoordinate),
                    GridColumn::Number(text::ColumnPolygonY, 1, -kLargestCoordinate, kLargestCoordinate),
                    GridColumn::Number(text::ColumnBarShare, 2, 0, kMaxBarShare)},
        .maxRows = ZPLRPolygon::kMaxBars,
        .countLabel = "&Stäbe",
        .gridHelp = text::HelpBarGrid,
        .countHelp = text::HelpBarCount,
        .insertHelp = text::HelpInsertBar,
        .appendHelp = text::HelpAppendBar,
        .deleteHelp = text::HelpDeleteBar,
    });
}

// The %g format limits the significant digits and drops trailing zeros, so 0.5 appears as "0.5"
// and not as "0.500000".
QString RatioText(float ratio) { return Wording(Format("%.*g", NumberField::kFloatDigits, ratio)); }

}  // namespace

// FindBarOutside gives 0 for no fault and otherwise a bar number that counts from 1, so the
// message uses it as it is.
bool CheckBarsInside(const ZPLRPolygon& polygon) {
    const int outside = polygon.FindBarOutside();
    if (outside == 0) return true;
    Opra_MessageBox(Format(text::BarOutsideOutline, outside), text::KindPolygon, MessageStyle::Plain);
    return false;
}

// The page and its preview refer to a polygon that belongs to someone else, so it has to outlive
// both of them.
SPolygonStabePage::SPolygonStabePage(ZPLRPolygon& polygon)
    : ZPropertyPage("Bewehrung"), polygon_(polygon), rows_(CreateGrid()) {
    FieldGrid* heading = FieldGrid::InBox(Body(), "Querschnitt");
    name_ = heading->AddReadout("shownName", "Name");
    rule_ = heading->AddReadout("shownRule", "Mindestbewehrung");
    minRatio_ = heading->AddReadout("shownMinRatio", "Minimaler Bewehrungsgehalt", "%");
    maxRatio_ = heading->AddReadout("shownMaxRatio", "Maximaler Bewehrungsgehalt", "%");

    auto* row = new QHBoxLayout;
    Body().addLayout(row, 1);
    row->addWidget(rows_, 1);
    SPolygonVorschau* preview = SPolygonVorschau::AddTo(*row, polygon_);

    // A new row starts with the values of a default PolygonBar, whichever row was current before.
    rows_->SetRowFiller([this](int newRow, int) { WriteGridRow(newRow, PolygonBar()); });
    rows_->SetChangeHandler([this, preview] {
        ReadGrid();
        preview->update();
    });
}

void SPolygonStabePage::OnInitDialog() {
    const int count = static_cast<int>(polygon_.bars.size());
    rows_->Grid().SetRows(count);
    for (int row = 0; row < count; ++row) WriteGridRow(row, polygon_.bars[row]);
    // This has to stay after the loop: the change handler clears polygon_.bars and reads them back
    // from the grid, so an earlier call would lose the bars not yet written.
    rows_->Refresh();
}

// The name and limits are edited on the first page, so they are read again each time this page
// appears.
void SPolygonStabePage::OnSetActive() {
    const ReinforcementLimits& limits = polygon_.limits;
    name_->setText(Wording(polygon_.GetName()));
    rule_->setText(Wording(RuleText(limits.rule)));
    // The minimum ratio is a value of the user only under this rule; under the others the field
    // stays empty.
    minRatio_->setText(limits.rule == MinReinfRule::UserRatio ? RatioText(limits.minRatio) : QString());
    maxRatio_->setText(RatioText(limits.maxRatio));
}

// A bar outside is refused outright, so the questions about distances come only when there is
// none.
bool SPolygonStabePage::OnKillActive() { return CheckBarsInside(polygon_) && ValidateBars(); }

void SPolygonStabePage::ReadGrid() {
    const CWGRIDControl& grid = rows_->Grid();
    polygon_.bars.clear();
    for (int row = 0; row < grid.GetRows(); ++row) {
        polygon_.bars.push_back({.x = static_cast<float>(grid.GetNumber(row, kX) / kCmPerM),
                                 .y = static_cast<float>(grid.GetNumber(row, kY) / kCmPerM),
                                 .share = static_cast<float>(grid.GetNumber(row, kShare))});
    }
}

void SPolygonStabePage::WriteGridRow(int row, const PolygonBar& bar) {
    CWGRIDControl& grid = rows_->Grid();
    grid.SetNumber(row, kX, bar.x * kCmPerM);
    grid.SetNumber(row, kY, bar.y * kCmPerM);
    grid.SetNumber(row, kShare, bar.share);
}

bool SPolygonStabePage::ValidateBars() {
    const auto& bars = polygon_.bars;
    // A polygon without bars passes. Otherwise one positive share is enough: 0 and 1 pass, 0 and 0
    // do not.
    if (!bars.empty() && std::ranges::none_of(bars, [](const PolygonBar& bar) { return bar.share > 0; })) {
        Opra_MessageBox(text::BarSharesAreZero, text::KindPolygon, MessageStyle::Warning);
        return false;
    }
    for (int bar = 0; bar < std::ssize(bars); ++bar) {
        if (ConfirmDistances(bar)) continue;
        // The bar whose distance the user did not accept becomes the current row, ready to be
        // corrected.
        rows_->Grid().SetCurrentRow(bar);
        rows_->Grid().setFocus();
        return false;
    }
    return true;
}

// True when the bar is far enough away or the user accepts its place. For a bar near an edge that
// one answer decides, and the corners are not asked about. Messages count from 1 while the indices
// count from 0, hence the additions.
bool SPolygonStabePage::ConfirmDistances(int bar) const {
    if (const auto edge = polygon_.FindEdgeTooClose(bar, kLeastDistance)) {
        return Confirm(Format(text::AskBarNearEdge, bar + 1, edge->from + 1, edge->to + 1), text::KindPolygon,
                       MessageStyle::YesNo);
    }
    const PolygonBar& centre = polygon_.bars[bar];
    for (int index = 0; index < std::ssize(polygon_.points); ++index) {
        const OutlinePoint& corner = polygon_.points[index];
        // The straight distance counts: offsets of 3 cm and 3 cm give about 4.24 cm and pass, 2 cm
        // and 3 cm give about 3.61 cm and bring the question. Several near corners bring one
        // question each until the first refusal.
        if (std::hypot(centre.x - corner.x, centre.y - corner.y) >= kLeastDistance) continue;
        if (!Confirm(Format(text::AskBarNearCorner, bar + 1, index + 1), text::KindPolygon, MessageStyle::YesNo)) {
            return false;
        }
    }
    return true;
}

}  // namespace colapp
