/*
 * Lets the user edit a polygon's name, limits and outline. A change in the grid goes through the
 * change handler straight into polygon_.points and the preview, while the name and the limit rule
 * are stored only when the page is left. The grid shows centimetres and the polygon holds metres;
 * ReadGrid and WriteGrid are the two places that convert. Leaving the page checks the outline, and
 * applying the sheet checks the bars against it.
 */
#include "colapp/dialogs/sections/SPolygonPunktePage.h"

#include "colapp/dialogs/sections/Centimetres.h"
#include "colapp/dialogs/sections/SPolygonStabePage.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

enum Column { kX, kY };
// Counted from 0, so it has to follow the order in which the sheet holds its pages.
constexpr int kBarPageIndex = 1;

RowEditor* CreateGrid() {
    return new RowEditor({
        .gridName = "points",
        .columns = {GridColumn::Number(text::ColumnPolygonX, 1, -kLargestCoordinate, kLargestCoordinate),
                    GridColumn::Number(text::ColumnPolygonY, 1, -kLargestCoordinate, kLargestCoordinate)},
        .maxRows = ZPLRPolygon::kMaxPoints,
        .countLabel = "&Punkte",
        .gridHelp = text::HelpPointGrid,
        .countHelp = text::HelpPointCount,
        .insertHelp = text::HelpInsertPoint,
        .appendHelp = text::HelpAppendPoint,
        .deleteHelp = text::HelpDeletePoint,
    });
}

}  // namespace

// Members are initialised in the order of their declaration: heading_ must come before name_ and
// limitFields_, which are built into it. The preview keeps a reference to polygon_, not a copy.
SPolygonPunktePage::SPolygonPunktePage(ZPLRPolygon polygon, NameList forbiddenNames)
    : ZPropertyPage("Umriss"),
      polygon_(std::move(polygon)),
      forbiddenNames_(std::move(forbiddenNames)),
      heading_(FieldGrid::InBox(Body(), "Querschnitt")),
      name_(heading_->AddText("name", "&Name", text::HelpSectionName)),
      limitFields_(*heading_, false),
      rows_(CreateGrid()) {
    auto* row = new QHBoxLayout;
    Body().addLayout(row, 1);
    row->addWidget(rows_, 1);
    SPolygonVorschau* preview = SPolygonVorschau::AddTo(*row, polygon_);

    rows_->SetChangeHandler([this, preview] {
        polygon_.points = ToStoredOutline(ReadGrid());
        preview->update();
    });
}

void SPolygonPunktePage::DoDataExchange(DataExchange& exchange) {
    limitFields_.ExchangeRatios(exchange, polygon_.limits);
}

void SPolygonPunktePage::OnInitDialog() {
    name_->SetValue(polygon_.GetName());
    limitFields_.ShowRule(polygon_.limits.rule);
    TypedOutline outline;
    // The points are copied first, because WriteGrid ends by replacing polygon_.points through the
    // change handler.
    for (const auto& [x, y] : polygon_.points) outline.push_back({x, y});
    WriteGrid(outline);
}

// The first check that fails keeps the page open. The name and the bounding box are updated only
// after all checks have passed.
bool SPolygonPunktePage::OnKillActive() {
    if (!ValidatePolygon() || !ValidateSectionName(*name_, forbiddenNames_)) return false;
    if (!limitFields_.Validate(polygon_.limits) || !limitFields_.StoreRule(polygon_.limits)) return false;
    polygon_.SetName(name_->Value());
    polygon_.UpdateBoundingBox();
    return true;
}

// The outline may have moved away from bars that the user never looked at.
bool SPolygonPunktePage::OnApply() {
    if (CheckBarsInside(polygon_)) return true;
    // The bars can be corrected only on the other page, so the user is taken there.
    Sheet().SetActivePage(kBarPageIndex);
    return false;
}

TypedOutline SPolygonPunktePage::ReadGrid() const {
    const CWGRIDControl& grid = rows_->Grid();
    TypedOutline outline;
    for (int row = 0; row < grid.GetRows(); ++row) {
        // A cell with 25.0 gives 0.25 m.
        outline.push_back({grid.GetNumber(row, kX) / kCmPerM, grid.GetNumber(row, kY) / kCmPerM});
    }
    return outline;
}

void SPolygonPunktePage::WriteGrid(const TypedOutline& outline) {
    CWGRIDControl& grid = rows_->Grid();
    // The rows must exist before their cells are written.
    grid.SetRows(static_cast<int>(outline.size()));
    for (int row = 0; row < grid.GetRows(); ++row) {
        grid.SetNumber(row, kX, outline[row].x * kCmPerM);
        grid.SetNumber(row, kY, outline[row].y * kCmPerM);
    }
    // Refresh runs the change handler, so a repaired outline reaches polygon_ and the preview
    // without a further step.
    rows_->Refresh();
}

// The page stays after a repair too, so that the user sees what has become of the outline.
bool SPolygonPunktePage::ValidatePolygon() {
    TypedOutline outline = ReadGrid();
    // The check works on what the grid shows, not on the form that ToStoredOutline makes of it.
    const auto fault = FindOutlineFault(outline);
    if (!fault) return true;
    if (!fault->repair) {
        Opra_MessageBox(fault->message, text::KindPolygon, MessageStyle::Stop);
    } else if (Confirm(fault->message, text::KindPolygon, MessageStyle::YesNo)) {
        // The repair changes the local copy, which reaches the grid only after the user has
        // agreed.
        fault->repair(outline);
        WriteGrid(outline);
    }
    return false;
}

}  // namespace colapp
