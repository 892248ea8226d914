/*
 * Runs the dialog in which the supports of the nodes are set, either cell by cell in a grid or for
 * whole planes by a scheme button. The dialog works on its own copy, supports_; FillGrid brings it
 * into the grid and ReadGrid brings the grid back. A cell's choice carries a Restraint as its
 * data, so what is read back comes from that data and not from the text. ShowRestraint is the way
 * into a cell: it extends the choices of the pair of columns when needed, then selects. Anything
 * that works on supports_ after the user has edited cells must call ReadGrid first.
 */
#include "colapp/dialogs/supports/SAuflagerDlg.h"

#include <QHeaderView>
#include <algorithm>
#include <utility>

#include "appframe/core/Format.h"
#include "colapp/dialogs/pictures/SchemeArtwork.h"
#include "colapp/dialogs/supports/SFederwertDlg.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colprint/Texts.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr float kProposedStiffness = 25000;
// Shares of the grid's width: the node numbers take a tenth, and of the rest each rotation column, whose header is the
// longer one, more than a translation column.
constexpr int kWhole = 100;
// The rest is shared by two columns of each sort: 2 * 22 + 2 * 28 = 100.
constexpr int kNodeColumnShare = 10;         // of the whole
constexpr int kTranslationColumnShare = 22;  // of the rest
constexpr int kRotationColumnShare = 28;
// The data of the choice that asks for a spring. Every other choice carries its Restraint.
constexpr const char* kNewSpring = "new spring";

struct SchemeButton {
    SupportScheme scheme;
    const char* name;
    TextId help;
};

constexpr SchemeButton kSchemeButtons[] = {
    {SupportScheme::FreeFixed, "freeFixed", text::HelpSchemeFreeFixed},
    {SupportScheme::FixedFixed, "fixedFixed", text::HelpSchemeFixedFixed},
    {SupportScheme::PinnedPinned, "pinnedPinned", text::HelpSchemePinnedPinned},
    {SupportScheme::PinnedFixed, "pinnedFixed", text::HelpSchemePinnedFixed},
    {SupportScheme::FixedPinned, "fixedPinned", text::HelpSchemeFixedPinned},
    {SupportScheme::AllPinned, "allPinned", text::HelpSchemeAllPinned},
};

// The translation columns come before the rotation columns, and the grid's columns have the same
// order as the conditions of an Auflager.
bool IsTranslation(int column) { return column < Auflager::kRotX; }

int ShareOf(int column) { return IsTranslation(column) ? kTranslationColumnShare : kRotationColumnShare; }

// FormatCondition belongs to a whole support, so one is made from the restraint just to get the
// text. The result carries no unit, so kX serves for rotations too.
std::string TextOf(Restraint restraint) {
    return Auflager(restraint).FormatCondition(Auflager::kX, LoadText(text::Free), LoadText(text::Rigid));
}

// No more than its cell shows: a spring to six digits, the other kinds without a value.
Restraint AsShown(Restraint restraint) {
    // Dropping the value keeps the choices unique: a free restraint with a leftover value would
    // otherwise differ from the one on offer and be listed again.
    if (restraint.kind != RestraintKind::Spring) return {restraint.kind};
    // The value goes through its text and back, so two springs that look the same also compare
    // equal: 12345.67 and 12345.71 both become 12345.7.
    return {restraint.kind, static_cast<float>(ParseDecimal(TextOf(restraint)).value_or(0))};
}

QCheckBox* AddPlaneBox(QBoxLayout& row, const char* name, const char* label, TextId help) {
    auto* box = new QCheckBox(label);
    box->setObjectName(name);
    SetHelp(*box, help);
    row.addWidget(box);
    return box;
}

}  // namespace

// rotationChoices_ copies translationChoices_ and so must be declared after it. From then on the
// two lists grow apart, since their springs have different units.
SAuflagerDlg::SAuflagerDlg(ZPLR_Auflagers supports, QWidget* parent)
    : ZDlgBase("Auflager", parent),
      supports_(std::move(supports)),
      translationChoices_{{RestraintKind::Free}, {RestraintKind::Rigid}},
      rotationChoices_(translationChoices_) {
    BuildSchemeBox();
    BuildGrid();
}

void SAuflagerDlg::BuildSchemeBox() {
    auto* box = new QGroupBox("Lagerungsschema");
    Body().addWidget(box);
    auto* buttons = new QHBoxLayout;
    auto* planes = new QHBoxLayout;
    auto* rows = new QVBoxLayout(box);
    rows->addLayout(buttons);
    rows->addLayout(planes);

    for (const SchemeButton& entry : kSchemeButtons) {
        auto* button = new ZBitmapButton(entry.name, SchemeArtwork(entry.scheme), entry.help);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        connect(button, &QAbstractButton::clicked, this, [this, entry] { OnScheme(entry.scheme); });
        buttons->addWidget(button);
        schemeButtons_.append(button);
    }
    planes->addWidget(new QLabel("Das Schema gilt für die"));
    applyX_ = AddPlaneBox(*planes, "applyX", "&XZ-Ebene", text::HelpSchemeInXZ);
    applyY_ = AddPlaneBox(*planes, "applyY", "&YZ-Ebene", text::HelpSchemeInYZ);
    planes->addStretch();
    for (QCheckBox* plane : {applyX_, applyY_})
        connect(plane, &QCheckBox::toggled, this, &SAuflagerDlg::UpdateSchemeButtons);
}

void SAuflagerDlg::BuildGrid() {
    auto* box = new QGroupBox("Lagerung der Knoten (Knoten 1 ist der Stützenkopf)");
    Body().addWidget(box, 1);
    grid_ = new CWGRIDControl("grid",
                              {GridColumn::Choice(text::ColumnShiftX), GridColumn::Choice(text::ColumnShiftY),
                               GridColumn::Choice(text::ColumnRotationX), GridColumn::Choice(text::ColumnRotationY)});
    SetHelp(*grid_, text::HelpSupportGrid);
    grid_->SetRows(supports_.GetSize());
    grid_->SetRecalcFunction(std::bind_front(&SAuflagerDlg::OnGridCellChanged, this));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->installEventFilter(this);
    // Read here, before SizeColumns calls setFixedWidth, which also overwrites the minimum width.
    narrowestNodeColumn_ = grid_->verticalHeader()->minimumWidth();
    // Wide enough that every header fits its share.
    int columns = 0;
    // Finds the width the four columns need together. If a rotation header needs 84, that asks for
    // 84 * 100 / 28 = 300; a translation header of 55 asks for only 250. The node column then
    // brings 300 to 300 * 100 / 90 = 333, before the frame and the scroll bar are added.
    for (int column = 0; column < Auflager::kConditionCount; ++column) {
        columns = std::max(columns, grid_->horizontalHeader()->sectionSizeHint(column) * kWhole / ShareOf(column));
    }
    grid_->setMinimumWidth(columns * kWhole / (kWhole - kNodeColumnShare) + 2 * grid_->frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    (new QVBoxLayout(box))->addWidget(grid_);
}

// The grid's resize is only observed: the event still goes on to the base class and is not
// swallowed here.
bool SAuflagerDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Resize) SizeColumns();
    return ZDlgBase::eventFilter(watched, event);
}

// Room is kept for a scroll bar, so that the columns do not change when one appears.
void SAuflagerDlg::SizeColumns() {
    const int width = grid_->width() - 2 * grid_->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int nodeColumn = std::max(width * kNodeColumnShare / kWhole, narrowestNodeColumn_);
    const int rest = width - nodeColumn;
    grid_->verticalHeader()->setFixedWidth(nodeColumn);
    for (int column = 0; column < Auflager::kConditionCount; ++column)
        grid_->horizontalHeader()->resizeSection(column, rest * ShareOf(column) / kWhole);
}

void SAuflagerDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Check(*applyX_, supports_.applyX);
    exchange.Check(*applyY_, supports_.applyY);
}

void SAuflagerDlg::OnInitDialog() {
    FillGrid();
    // The boxes send toggled only on a change, so the first state of the buttons has to be set
    // here.
    UpdateSchemeButtons();
}

bool SAuflagerDlg::OnOK() {
    // DoDataExchange covers only the two plane boxes, so the grid is read separately before the
    // dialog closes.
    ReadGrid();
    return true;
}

void SAuflagerDlg::UpdateSchemeButtons() {
    for (QAbstractButton* button : schemeButtons_) button->setEnabled(applyX_->isChecked() || applyY_->isChecked());
}

// ReadData fetches the ticked planes and ReadGrid the edited cells before the scheme is applied.
// Without them the scheme would work on old planes, and FillGrid would overwrite edits that the
// scheme leaves alone.
void SAuflagerDlg::OnScheme(SupportScheme scheme) {
    if (!ReadData()) return;
    ReadGrid();
    supports_.scheme = scheme;
    supports_.ApplyScheme(scheme);
    FillGrid();
}

// Choices other than the new-spring entry need no work, as the cell already holds their Restraint.
// After Cancel the cell gets a default Restraint, not the one it had before, so the new-spring
// entry does not stay selected.
void SAuflagerDlg::OnGridCellChanged(int row, int column) {
    if (grid_->GetChoice(row, column) != kNewSpring) return;
    SFederwertDlg dialog(IsTranslation(column), kProposedStiffness, this);
    ShowRestraint(row, column, dialog.DoModal() ? Restraint{RestraintKind::Spring, dialog.GetValue()} : Restraint{});
}

void SAuflagerDlg::FillGrid() {
    for (int row = 0; row < supports_.GetSize(); ++row) {
        for (int column = 0; column < Auflager::kConditionCount; ++column) {
            ShowRestraint(row, column, supports_.nodes[row].restraints[column]);
        }
    }
}

void SAuflagerDlg::ReadGrid() {
    for (int row = 0; row < supports_.GetSize(); ++row) {
        for (int column = 0; column < Auflager::kConditionCount; ++column) {
            const auto shown = grid_->GetChoice(row, column).value<Restraint>();
            Restraint& stored = supports_.nodes[row].restraints[column];
            stored.kind = shown.kind;
            // For free and rigid the stored value stays as it was. A spring takes over the shown
            // value, which has six digits.
            if (shown.kind == RestraintKind::Spring) stored.value = shown.value;
        }
    }
}

void SAuflagerDlg::ShowRestraint(int row, int column, Restraint restraint) {
    restraint = AsShown(restraint);
    std::vector<Restraint>& offered = IsTranslation(column) ? translationChoices_ : rotationChoices_;
    // A spring new to this pair is added and stays on offer while the dialog lives. After 30000 is
    // entered for x, the y column offers it as well.
    if (std::ranges::count(offered, restraint) == 0) offered.push_back(restraint);

    std::vector<GridChoice> choices;
    choices.reserve(offered.size() + 1);
    for (const Restraint& choice : offered) choices.push_back({TextOf(choice), QVariant::fromValue(choice)});
    choices.push_back({text::NewSpringEntry, kNewSpring});
    const int firstOfPair = IsTranslation(column) ? Auflager::kX : Auflager::kRotX;
    // Both columns of the pair get the longer list before the cell is set, so that the restraint
    // is among the choices when it is selected.
    for (int each : {firstOfPair, firstOfPair + 1}) grid_->SetChoices(each, choices);
    grid_->SetChoice(row, column, QVariant::fromValue(restraint));
}

}  // namespace colapp
