/*
 * Holds the adjoining members as rows in the units of the screen and keeps them apart from the end
 * condition until OK. TakeMembers fills rows_ and farEnds_, the fields exchange their numbers with
 * the rows, and the buttons step the far ends on through CycleFarEnd. The slot ties this together:
 * it indexes kSlots, rows_ and farEnds_ and gives the number on the label, while kSlots leads from
 * it to the member's place in the model. OnOK checks the rows and then converts them back.
 */
#include "colapp/dialogs/system/SEinspannungDlg.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;
using Ends = ZPLR_ModelLagerungEC2;

// The fields show moduli in kN/mm².
constexpr double kMemberModulusPerShown = 1e6;  // kN/m²
// The column and its members are stored in different units: 33000 N/mm² of the column is shown as
// 33, whereas a member's 33 is stored as 33,000,000 kN/m².
constexpr double kColumnModulusPerShown = 1e3;  // N/mm²
constexpr double kLargestInertia = 10000;       // [m⁴]

struct SlotDescription {
    Ends::Member member;
    const char* name;  // the stem of its controls' names
    const char* label;
    TextId farEndHelp;
    TextId badModulus;
    TextId badInertia;
    TextId badLength;

    bool IsBeam() const { return member != Ends::kColumnAbove && member != Ends::kColumnBelow; }
};

// Indexed by RestraintSlot, so the entries must keep its order. The model has its own order of
// members, which is reached through the first field only.
constexpr std::array<SlotDescription, kSlotCount> kSlots{{
    {Ends::kColumnAbove, "above", "Stütze darüber", text::HelpFarEndAbove, text::BadModulusAbove, text::BadInertiaAbove,
     text::BadLengthAbove},
    {Ends::kHeadBeam2, "headLeft", "Linker Riegel am Kopf", text::HelpFarEndHeadLeft, text::BadModulusHeadLeft,
     text::BadInertiaHeadLeft, text::BadLengthHeadLeft},
    {Ends::kFootBeam2, "footLeft", "Linker Riegel am Fuß", text::HelpFarEndFootLeft, text::BadModulusFootLeft,
     text::BadInertiaFootLeft, text::BadLengthFootLeft},
    {Ends::kColumnBelow, "below", "Stütze darunter", text::HelpFarEndBelow, text::BadModulusBelow,
     text::BadInertiaBelow, text::BadLengthBelow},
    {Ends::kFootBeam1, "footRight", "Rechter Riegel am Fuß", text::HelpFarEndFootRight, text::BadModulusFootRight,
     text::BadInertiaFootRight, text::BadLengthFootRight},
    {Ends::kHeadBeam1, "headRight", "Rechter Riegel am Kopf", text::HelpFarEndHeadRight, text::BadModulusHeadRight,
     text::BadInertiaHeadRight, text::BadLengthHeadRight},
}};

struct FarEndDescription {
    double factor;
    const char* label;
    FarEnd next;
};

// Ties the factors to the far ends in both directions: FarEndOf searches it and OnOK writes from
// it. The last field makes the buttons go from fixed to pinned to free and back to fixed.
FarEndDescription Describe(FarEnd farEnd) {
    if (farEnd == FarEnd::Fixed) return {AdjoiningMember::kFarEndFixed, "eingespannt", FarEnd::Pinned};
    if (farEnd == FarEnd::Pinned) return {AdjoiningMember::kFarEndPinned, "gelenkig", FarEnd::Free};
    return {AdjoiningMember::kFarEndFree, "frei", FarEnd::Fixed};
}

// A stored factor need not match exactly. Within 0.05 of the fixed or the free one it counts as
// that; any other counts as pinned, and OK then stores the pinned factor in its place.
FarEnd FarEndOf(const AdjoiningMember& member) {
    constexpr double kFactorTolerance = 0.05;
    for (FarEnd farEnd : {FarEnd::Fixed, FarEnd::Free}) {
        if (std::abs(member.farEndFactor - Describe(farEnd).factor) < kFactorTolerance) return farEnd;
    }
    return FarEnd::Pinned;
}

// To five decimals; a value that would keep fewer than two digits by that, to five digits.
double RoundedInertia(double inertia) {
    constexpr double kStep = 0.00001;
    constexpr double kSmallestInSteps = 0.0001;
    // A square column of 0.4 m has 0.4⁴/12 = 0.0021333 m⁴. With half a step added that is 213.8
    // steps, cut to 213, which gives 0.00213. A small value such as 0.0000123456 would shrink to
    // 0.00001 in this way and so goes on to the next line.
    if (inertia >= kSmallestInSteps) return std::floor((inertia + kStep / 2) / kStep) * kStep;
    return ParseDecimal(Format("%.4e", inertia)).value_or(0);
}

}  // namespace

SEinspannungDlg::SEinspannungDlg(ZPLR_ModelLagerungEC2& ends, const ColumnStiffness& column,
                                 const Wording& captionSuffix, QWidget* parent)
    : ZDlgBase(QString("Elastische Einspannung - " + captionSuffix), parent),
      ends_(ends),
      sways_(!ends.nonSway),
      springs_(ends.restraintInKernel),
      sketch_(new ZBitmap) {
    // Has to come before the table is built, because it replaces the rows as a whole and would
    // reset the pointers to their fields.
    TakeMembers(column);

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    sketch_->setObjectName("sketch");
    row->addWidget(sketch_);
    auto* side = new QVBoxLayout;
    row->addLayout(side, 1);
    AddMemberTable(*side);
    AddOptions(*side);
    // Comes last, as it needs the fields and buttons of every row.
    ShowFarEnds();
}

void SEinspannungDlg::TakeMembers(const ColumnStiffness& column) {
    const Stiffness ofColumn{column.E / kColumnModulusPerShown, RoundedInertia(column.I)};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const AdjoiningMember& member = ends_.members[kSlots[slot].member];
        const Stiffness ofMember{member.E / kMemberModulusPerShown, RoundedInertia(member.I)};
        // Without memberWord the modulus, inertia and length come from the column, but the far end
        // still follows the stored factor. whileHeld starts with the column's values because a
        // beam confirmed as free is stored with zeros, and would otherwise have no stiffness to
        // return to.
        rows_[slot] = {.stiffness = member.memberWord ? ofMember : ofColumn,
                       .whileHeld = ofColumn,
                       .length = member.memberWord ? member.L : column.length};
        farEnds_[slot] = FarEndOf(member);
    }
}

void SEinspannungDlg::AddMemberTable(QBoxLayout& layout) {
    auto* box = new QGroupBox("Anschließende Bauteile");
    layout.addWidget(box);
    auto* table = new QGridLayout(box);
    int column = 1;
    for (const char* title : {"E [kN/mm²]", "I [m⁴]", "L [m]", "Abliegendes Ende"}) {
        table->addWidget(new QLabel(title), 0, column++, Qt::AlignHCenter);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) AddMemberRow(*table, slot);
}

void SEinspannungDlg::AddMemberRow(QGridLayout& table, int slot) {
    const SlotDescription& description = kSlots[slot];
    const QString name = description.name;
    Row& row = rows_[slot];
    row.modulusField = new NumberField(name + "E");
    row.inertiaField = new NumberField(name + "I");
    row.lengthField = new NumberField(name + "L");
    row.farEndButton = new QPushButton;
    row.farEndButton->setObjectName(name + "FarEnd");
    row.farEndButton->setAutoDefault(false);
    // The slot is captured by value, since the parameter is gone by the time the button is
    // clicked.
    connect(row.farEndButton, &QPushButton::clicked, this, [this, slot] { CycleFarEnd(slot); });
    SetHelpTable({{row.modulusField, text::HelpMemberModulus},
                  {row.inertiaField, text::HelpMemberInertia},
                  {row.lengthField, text::HelpMemberLength},
                  {row.farEndButton, description.farEndHelp}});

    // The ampersand turns the number into a shortcut: Alt+1 leads to slot 0 and, through the
    // buddy, to its modulus.
    auto* label = new QLabel(Wording(Format("&%d  %s", slot + 1, description.label)));
    label->setBuddy(row.modulusField);
    int column = 0;
    for (QWidget* cell : QWidgetList{label, row.modulusField, row.inertiaField, row.lengthField, row.farEndButton}) {
        table.addWidget(cell, slot + 1, column++);
    }
}

void SEinspannungDlg::AddOptions(QBoxLayout& layout) {
    springChoice_ = new RadioGroup("Wirkung der Bauteile");
    layout.addWidget(springChoice_);
    springChoice_->Add(false, "withoutSprings", "&Nur auf die Knicklänge", text::HelpRestraintSprings);
    springChoice_->Add(true, "withSprings", "Auch als &Drehfedern auf die Schnittgrößen", text::HelpRestraintSprings);

    swayBox_ = new QCheckBox("Die Stütze ist in dieser Ebene &verschieblich");
    swayBox_->setObjectName("sway");
    SetHelp(*swayBox_, text::HelpSway);
    layout.addWidget(swayBox_);
}

// The far ends are not exchanged here, because their buttons change farEnds_ directly.
void SEinspannungDlg::DoDataExchange(DataExchange& exchange) {
    for (Row& row : rows_) {
        exchange.Number(*row.modulusField, row.stiffness.E);
        exchange.Number(*row.inertiaField, row.stiffness.I);
        exchange.Number(*row.lengthField, row.length);
    }
    exchange.Check(*swayBox_, sways_);
    exchange.Choice(*springChoice_, springs_);
}

void SEinspannungDlg::ShowFarEnds() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Row& row = rows_[slot];
        // A beam with a free far end has its stiffness set to zero by CycleFarEnd, so there is
        // nothing to enter. A column keeps its fields whatever its far end is.
        const bool restrains = !kSlots[slot].IsBeam() || farEnds_[slot] != FarEnd::Free;
        for (NumberField* field : {row.modulusField, row.inertiaField, row.lengthField}) field->setEnabled(restrains);
        row.farEndButton->setText(Describe(farEnds_[slot]).label);
    }
    sketch_->SetPicture(RestraintArtwork(farEnds_));
}

void SEinspannungDlg::CycleFarEnd(int slot) {
    const FarEnd next = Describe(farEnds_[slot]).next;
    if (kSlots[slot].IsBeam()) {
        // ShowData below rewrites the fields, so numbers that were typed but not yet read would be
        // lost. If they cannot be read, the far end stays as it was.
        if (!ReadData()) return;
        Row& row = rows_[slot];
        // A pinned beam with E = 33 and I = 0.00213 puts this pair aside on a click and shows
        // zeros; the next click, to fixed, brings the pair back. From fixed to pinned it is stored
        // and returned at once, so nothing changes. The length is left alone.
        if (farEnds_[slot] != FarEnd::Free) row.whileHeld = row.stiffness;
        row.stiffness = next == FarEnd::Free ? Stiffness() : row.whileHeld;
        ShowData();
    }
    farEnds_[slot] = next;
    ShowFarEnds();
}

// Zero passes for each number, and a free beam depends on that for E and I. The first fault found
// ends the check.
bool SEinspannungDlg::Validate(int slot) {
    const Row& row = rows_[slot];
    const auto [E, I] = row.stiffness;
    if (E < 0) return Refuse(*row.modulusField, kSlots[slot].badModulus);
    if (I < 0 || I > kLargestInertia) return Refuse(*row.inertiaField, kSlots[slot].badInertia);
    if (row.length < 0) return Refuse(*row.lengthField, kSlots[slot].badLength);
    return true;
}

bool SEinspannungDlg::OnOK() {
    // A loop of its own, so that a fault in the last row is found before the first one is written
    // and the end condition stays as it was.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!Validate(slot)) return false;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Row& row = rows_[slot];
        // memberWord is set for each member, edited or not. From then on the dialog shows the
        // stored values and no longer follows the column's section or length.
        ends_.members[kSlots[slot].member] = {.memberWord = true,
                                              .E = row.stiffness.E * kMemberModulusPerShown,
                                              .I = RoundedInertia(row.stiffness.I),
                                              .L = row.length,
                                              .farEndFactor = Describe(farEnds_[slot]).factor};
    }
    ends_.nonSway = !sways_;
    ends_.restraintInKernel = springs_;
    return true;
}

}  // namespace colapp
