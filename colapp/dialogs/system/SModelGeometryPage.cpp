/*
 * Edits a copy of the model column: its section, its lengths and, through one EndConditionBox for
 * each plane, how its ends are held. The boxes write into that copy and call back through
 * Stiffness for the length in the field and the chosen section. Whatever changes one of these must
 * therefore see to β: a new section recomputes the factors that were not typed, a new length
 * recomputes both. Leaving the page checks the input, settles the end moments and then records
 * which factors were typed.
 */
#include "colapp/dialogs/system/SModelGeometryPage.h"

#include <QFocusEvent>
#include <algorithm>
#include <limits>

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/SectionArtwork.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colapp/model/system/SystemLimits.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

// A length of exactly this value is still refused.
constexpr double kNegligibleLength = 0.001;  // [m]

// Clamps before the cast, because converting a double that does not fit into an int is undefined.
// 3.7 becomes 3, and -2 becomes 0, which ValidateGeometry refuses later.
int WholeCount(double count) { return static_cast<int>(std::clamp<double>(count, 0, std::numeric_limits<int>::max())); }

QLabel* MakeDescription(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignTop);
    return label;
}

// Another window or a context menu only borrows the focus.
bool IsLeaving(const QEvent& event) {
    // The cast below is valid for focus events only, so the type has to be tested first.
    if (event.type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

SModelGeometryPage::SModelGeometryPage(const ZPLR_ModelGeometrie& column, SCrossSections& sections, double Ecm,
                                       bool hasEndMoments)
    : ZPropertyPage("System"),
      column_(column),
      sections_(sections),
      Ecm_(Ecm),
      hasEndMoments_(hasEndMoments),
      verticalMembers_(WholeCount(column.verticalMembers)) {
    column_.BindSection(sections_);
    // The factors that come with the column belong to its present section. Noting its inertias
    // keeps the first UseSection from recomputing them without need.
    if (column_.section) inertiasOfBetas_ = SectionInertias();

    auto* row = new QHBoxLayout;
    Body().addLayout(row, 1);
    AddSectionBox(*row);
    AddStructureBox(*row);
    AddPlaneBoxes();
}

void SModelGeometryPage::AddSectionBox(QBoxLayout& layout) {
    section_ = new QComboBox;
    section_->setObjectName("section");
    SetHelp(*section_, text::HelpColumnSection);
    connect(section_, &QComboBox::activated, this, &SModelGeometryPage::OnSectionChosen);
    sectionPicture_ = new ZBitmap(SectionSketch(SectionType::Rechteck));
    sectionDimensions_ = MakeDescription("sectionDimensions");
    sectionLimits_ = MakeDescription("sectionLimits");
    // Reserves three lines, so that shorter texts do not make the box shrink when the section
    // changes.
    sectionLimits_->setMinimumHeight(3 * fontMetrics().lineSpacing());

    auto* box = new QGroupBox("Querschnitt");
    layout.addWidget(box, 1);
    auto* grid = new QGridLayout(box);
    grid->addWidget(section_, 0, 0, 1, 2);
    grid->addWidget(sectionPicture_, 1, 0);
    grid->addWidget(sectionDimensions_, 1, 1, Qt::AlignVCenter);
    grid->addWidget(sectionLimits_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

void SModelGeometryPage::AddStructureBox(QBoxLayout& layout) {
    FieldGrid* grid = FieldGrid::InBox(layout, "Stütze und Tragwerk");
    layout.setStretchFactor(grid->parentWidget(), 1);
    length_ = grid->AddNumber("length", "Stützen&länge", "m", text::HelpColumnLength);
    structureHeight_ = grid->AddNumber("structureHeight", "Gesamt&höhe des Tragwerks", "m", text::HelpStructureHeight);
    memberCount_ =
        grid->AddNumber("verticalMembers", "&Vertikal durchlaufende Bauteile", "Stück", text::HelpVerticalMembers);
    // The page has to learn when the focus leaves this field, because the factors are recomputed
    // then and not at each key.
    length_->installEventFilter(this);
}

void SModelGeometryPage::AddPlaneBoxes() {
    // The function is called only when a β is computed, so the section may still be unset here. It
    // reads the field and the section afresh each time.
    planes_[kXZ] = new EndConditionBox({"XZ", text::DirectionXZ, text::HelpEndsXZ}, column_.endsXZ, column_.lateralXZ,
                                       [this] { return Stiffness(kXZ); });
    planes_[kYZ] = new EndConditionBox({"YZ", text::DirectionYZ, text::HelpEndsYZ}, column_.endsYZ, column_.lateralYZ,
                                       [this] { return Stiffness(kYZ); });
    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    for (EndConditionBox* plane : planes_) row->addWidget(plane, 1);
}

void SModelGeometryPage::DoDataExchange(DataExchange& exchange) {
    // The factors go straight into the end conditions, while the number of members goes through
    // verticalMembers_ and reaches the column only when the page is left.
    for (EndConditionBox* plane : planes_) plane->DoDataExchange(exchange);
    exchange.Number(*structureHeight_, column_.structureHeight);
    exchange.Number(*memberCount_, verticalMembers_);
    exchange.Number(*length_, column_.columnLength);
}

// The other page may have added, deleted, renamed or resized sections. An entry carries its index in the list.
void SModelGeometryPage::OnSetActive() {
    section_->clear();
    for (const auto& section : sections_.GetArray()) {
        // The count is taken before the item is added, and so equals the section's index in the
        // list.
        section_->addItem(Wording(section->GetName()), section_->count());
        if (section.get() == column_.section) section_->setCurrentIndex(section_->count() - 1);
    }
    // Runs even if the section is still the same, since it may have been resized meanwhile. A
    // column without a section gets the first one.
    UseSection(column_.section ? *column_.section : *sections_.GetArray().at(0));
    Sheet().EnableOk(true);
}

bool SModelGeometryPage::OnKillActive() {
    // The Enter key and the tabs leave the page without taking the focus from the length.
    if (length_->isModified()) OnLengthLeft();
    // The numbers are checked before the question about end moments, so nobody is asked about a
    // page that is refused anyway.
    if (!ValidateGeometry() || !planes_[kYZ]->ValidateBeta() || !planes_[kXZ]->ValidateBeta()) return false;
    if (!DecideOnEndMoments()) return false;

    column_.verticalMembers = verticalMembers_;
    // Records which factors were typed while they can still be compared with this length and
    // section. If the section is resized before the page is shown again, UseSection relies on that
    // mark.
    for (EndConditionBox* plane : planes_) plane->TakeTypedBeta();
    return true;
}

bool SModelGeometryPage::eventFilter(QObject* watched, QEvent* event) {
    // A page that is going out of sight has been checked, and must not change any more.
    if (watched == length_ && IsLeaving(*event) && isVisible()) OnLengthLeft();
    return ZPropertyPage::eventFilter(watched, event);
}

ColumnStiffness SModelGeometryPage::Stiffness(Plane plane) const {
    // Takes the length from the field, because column_ has only the value of the last exchange. A
    // field that cannot be read counts as 0.
    return {.length = length_->Value().value_or(0), .E = Ecm_, .I = SectionInertias()[plane]};
}

// The order has to match the values of Plane, which Stiffness uses as the index.
std::array<double, 2> SModelGeometryPage::SectionInertias() const {
    return {column_.section->GetIy(), column_.section->GetIx()};
}

void SModelGeometryPage::OnSectionChosen() {
    // Whether a factor was typed shows only against the section that it was computed for.
    for (EndConditionBox* plane : planes_) plane->TakeTypedBeta();
    UseSection(*sections_.GetArray().at(section_->currentData().toInt()));
}

// Replaces the section that the computed factors depend on, so typed factors have to be taken over
// before the call.
void SModelGeometryPage::UseSection(ZPLRQuerschnitt& section) {
    column_.section = &section;
    for (const auto& entry : sections_.GetArray()) entry->SetInUse(entry.get() == &section);

    // Any section that is not a rectangle is shown with the sketch of a circle.
    const bool rectangle = section.GetTyp() == SectionType::Rechteck;
    sectionPicture_->SetPicture(SectionSketch(rectangle ? SectionType::Rechteck : SectionType::Kreis));
    const SectionDialogTexts texts = FillDialogTexts(section);
    sectionDimensions_->setText(texts.dimensions.join('\n'));
    sectionLimits_->setText(texts.limits.join('\n'));

    // A section that was only renamed, or another one with the same inertias, leaves the factors
    // alone. The length plays no part here, as OnLengthLeft deals with it.
    if (inertiasOfBetas_ == SectionInertias()) return;
    inertiasOfBetas_ = SectionInertias();
    for (EndConditionBox* plane : planes_) plane->RecomputeBetaUnlessTyped();
}

// Replaces typed factors too, unlike a change of section. Clearing the mark first keeps
// OnKillActive from doing the same again for a length already dealt with.
void SModelGeometryPage::OnLengthLeft() {
    length_->setModified(false);
    for (EndConditionBox* plane : planes_) plane->RecomputeBeta();
}

bool SModelGeometryPage::ValidateGeometry() {
    const double height = column_.structureHeight;
    const double length = column_.columnLength;
    if (verticalMembers_ < 1) return Refuse(*memberCount_, text::TooFewVerticalMembers);
    if (length <= kNegligibleLength) return Refuse(*length_, text::ColumnTooShort);
    if (!IsWithinSegmentLength(length)) {
        return Refuse(*length_, Format(text::SectionValueTooLarge, LimitText(kMaxSegmentLength), "m"));
    }
    // The structure may be as high as the column but not lower: with a column of 4 m, 4 m passes
    // and 3.5 m is refused.
    if (height <= kNegligibleLength) return Refuse(*structureHeight_, text::StructureTooLow);
    if (length > height) return Refuse(*structureHeight_, Format(text::StructureLowerThanColumn, height, length));
    return true;
}

// End moments that the column never admitted go without a question.
bool SModelGeometryPage::DecideOnEndMoments() {
    if (!hasEndMoments_) return true;
    // One plane is enough. If XZ stops admitting end moments while YZ still does, the user is
    // asked, and a yes removes them.
    const bool givesUp = std::ranges::any_of(planes_, &EndConditionBox::GivesUpEndMoments);
    if (givesUp && !Confirm(text::AskGiveUpEndMoments, text::CaptionSystemSheet, MessageStyle::YesNo)) return false;
    // Set anew at each successful pass, so going back to a kind that admits end moments keeps them
    // after all. Without a question they go only if neither plane admitted them at the start.
    removesEndMoments_ = givesUp || std::ranges::none_of(planes_, &EndConditionBox::AdmittedEndMoments);
    return true;
}

}  // namespace colapp
