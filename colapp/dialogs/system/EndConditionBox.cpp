/*
 * Keeps the kind of end condition, its β and the adjoining members in step for one plane. A change
 * of kind exchanges the object behind the caller's pointer, and the old one waits in setAside_
 * with its values. TakeTypedBeta tells a typed β from a computed one by comparing the two, so it
 * has to run while the field, the kind, the length and the section still belong together. After
 * that RecomputeBeta may replace the factor, and ShowEnds brings the controls up to date.
 */
#include "colapp/dialogs/system/EndConditionBox.h"

#include <cmath>

#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

// An absolute difference: where 0.7 is computed, a 0.7 in the field still counts as computed and
// 0.701 as typed.
constexpr double kSameBetaTolerance = 1e-6;
constexpr double kLargestBeta = 1e10;

struct KindEntry {
    EndConditionType type;
    const char* label;
};

// The order is that of the list on screen. Each type travels as its item's data, so the entries
// can be moved freely.
constexpr KindEntry kKinds[] = {
    {EndConditionType::KonFrei, "Kopf frei, Fuß eingespannt"},
    {EndConditionType::KonKon, "Kopf und Fuß eingespannt"},
    {EndConditionType::KonAuf, "Kopf gelenkig, Fuß eingespannt"},
    {EndConditionType::AufAuf, "Kopf und Fuß gelenkig"},
    {EndConditionType::EC2, "Elastisch eingespannt nach EC2"},
};

struct BetaRange {
    double least;
    double greatest;
    TextId message;
};

// Both limits are included. For the elastic kind the range depends on sway: 0.7 passes while the
// column is braced and is refused once it sways, when β starts at 1.
BetaRange AllowedBetas(const ZPLR_ModelLagerung& ends) {
    if (ends.GetTyp() == EndConditionType::KonFrei) return {2, kLargestBeta, text::SwayBetaOutOfRange};
    if (ends.GetTyp() == EndConditionType::EC2 && !ends.nonSway) return {1, kLargestBeta, text::SwayBetaOutOfRange};
    return {0.5, 1, text::BracedBetaOutOfRange};
}

QPushButton* MakeButton(const QString& name, const char* label, TextId help) {
    auto* button = new QPushButton(label);
    button->setObjectName(name);
    // An auto-default button in a dialog can answer the Enter key, which would then press it while
    // the user is only typing a number.
    button->setAutoDefault(false);
    SetHelp(*button, help);
    return button;
}

}  // namespace

// Whether end moments are admitted is noted once, before the user can change the kind, so that
// GivesUpEndMoments compares with the state at the start. The column function is not called yet,
// so the owner need not have a section at this point.
EndConditionBox::EndConditionBox(const Description& description, std::unique_ptr<ZPLR_ModelLagerung>& ends,
                                 bool& lateral, std::function<ColumnStiffness()> column)
    : QGroupBox(Wording(description.title)),
      ends_(ends),
      lateral_(lateral),
      column_(std::move(column)),
      admittedEndMoments_(ends->AdmitsEndMoments()) {
    AddControls(description);
    for (const auto& [type, label] : kKinds) kind_->addItem(label, static_cast<int>(type));
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(ends_->GetTyp())));
    ShowEnds();
    connect(kind_, &QComboBox::activated, this, &EndConditionBox::ChangeKind);
    connect(restraint_, &QPushButton::clicked, this, &EndConditionBox::EditRestraint);
}

void EndConditionBox::AddControls(const Description& description) {
    const QString& suffix = description.nameSuffix;
    picture_ = new ZBitmap;
    kind_ = new QComboBox;
    kind_->setObjectName("kind" + suffix);
    sway_ = new QLabel;
    sway_->setObjectName("sway" + suffix);
    restraint_ = MakeButton("restraint" + suffix, "Bauteile…", text::HelpEditRestraint);
    beta_ = new NumberField("beta" + suffix);
    auto* recompute = MakeButton("recompute" + suffix, "Berechnen", text::HelpRecomputeBeta);
    connect(recompute, &QPushButton::clicked, this, &EndConditionBox::RecomputeBeta);
    lateralBox_ = new QCheckBox("Seitliches Ausweichen möglich (Theorie II. Ordnung)");
    lateralBox_->setObjectName("lateral" + suffix);
    SetHelpTable({{picture_, description.kindHelp},
                  {kind_, description.kindHelp},
                  {beta_, text::HelpBeta},
                  {lateralBox_, text::HelpLateralDeflection}});

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture_, 0, 0, 3, 1);
    grid->addWidget(kind_, 0, 1, 1, 3);
    grid->addWidget(sway_, 1, 1, 1, 2);
    grid->addWidget(restraint_, 1, 3);
    grid->addWidget(new QLabel("Knicklängenbeiwert β"), 2, 1);
    grid->addWidget(beta_, 2, 2);
    grid->addWidget(recompute, 2, 3);
    grid->addWidget(lateralBox_, 3, 0, 1, 4);
}

// Carries β but not betaByUser, which only TakeTypedBeta and RecomputeBeta settle.
void EndConditionBox::DoDataExchange(DataExchange& exchange) {
    exchange.Number(*beta_, ends_->beta);
    exchange.Check(*lateralBox_, lateral_);
}

void EndConditionBox::TakeTypedBeta() {
    const auto typed = beta_->Value();
    if (!typed) return;
    ends_->beta = *typed;
    ends_->betaByUser = std::abs(*typed - ComputedBeta()) > kSameBetaTolerance;
}

void EndConditionBox::RecomputeBeta() {
    ends_->beta = ComputedBeta();
    ends_->betaByUser = false;
    beta_->SetValue(ends_->beta);
}

void EndConditionBox::RecomputeBetaUnlessTyped() {
    if (!ends_->betaByUser) RecomputeBeta();
}

// Judges the stored β and not the field, so a typed value has to be exchanged or taken over first.
bool EndConditionBox::ValidateBeta() {
    const BetaRange range = AllowedBetas(*ends_);
    return (ends_->beta >= range.least && ends_->beta <= range.greatest) || Refuse(*beta_, range.message);
}

void EndConditionBox::ShowEnds() {
    picture_->SetPicture(EndConditionArtwork(ends_->GetTyp()));
    sway_->setText(Wording(ends_->nonSway ? text::ColumnIsBraced : text::ColumnSways));
    restraint_->setEnabled(ends_->GetTyp() == EndConditionType::EC2);
    beta_->SetValue(ends_->beta);
}

double EndConditionBox::ComputedBeta() {
    const auto [length, E, I] = column_();
    return ends_->ComputeBeta(length, E, I);
}

void EndConditionBox::ChangeKind() {
    TakeTypedBeta();
    const EndConditionType previous = ends_->GetTyp();
    const auto chosen = static_cast<EndConditionType>(kind_->currentData().toInt());
    // The object is put aside before the lookup, so that choosing the present kind again finds it
    // there and moves it straight back. An entry that has been moved out stays in the map as a
    // null pointer, which the next line tells from a kept object.
    setAside_[previous] = std::move(ends_);
    auto& candidate = setAside_[chosen];
    ends_ = candidate ? std::move(candidate) : CreateEndCondition(chosen);

    // Length and section may have changed while this kind was set aside.
    RecomputeBetaUnlessTyped();
    ShowEnds();
    // Opens the members at once for the elastic kind; for the others the cast in EditRestraint
    // gives null and nothing happens. Cancelling the dialog keeps the new kind.
    EditRestraint();
}

void EndConditionBox::EditRestraint() {
    auto* elastic = dynamic_cast<ZPLR_ModelLagerungEC2*>(ends_.get());
    if (elastic == nullptr || !SEinspannungDlg(*elastic, column_(), title(), this).DoModal()) return;
    // Confirmed members replace even a typed β, because it belonged to the former restraint.
    RecomputeBeta();
    ShowEnds();
}

}  // namespace colapp
