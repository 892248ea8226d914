/*
 * Runs the dialog in which a load is created or edited. The constructors build all widgets once;
 * OnInitDialog and every later change of kind go through OnSelchangeKind, which sets layout_,
 * refills the node lists and lets ApplyLayout show the fields that fit. The other methods read
 * layout_, so it must be set before they run. OnOK checks the name and the values before it writes
 * anything, then stores them in a new load or in the one being edited.
 */
#include "colapp/dialogs/loads/SLastDlg.h"

#include <algorithm>
#include <cmath>

#include "colapp/dialogs/loads/LoadArtwork.h"
#include "colapp/dialogs/loads/SLoadManagerDlg.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr int kKindRole = Qt::UserRole;
constexpr int kFieldBoxCharacters = 50;
constexpr int kSignConventionLines = 4;

// From the top down, so that an end moment's upper value stands above its lower one.
constexpr std::pair<std::size_t, const char*> kValueRows[] = {
    {2, "valueC"}, {0, "valueA"}, {3, "valueD"}, {1, "valueB"}};

// The fields keep their place whatever the kind.
int WidestLabel(const QFontMetrics& font) {
    int widest = 0;
    for (const LoadLayout& layout : LoadLayouts()) {
        for (const LoadValue& value : layout.values)
            widest = std::max(widest, font.horizontalAdvance(Wording(value.label)));
    }
    return widest;
}

// 0 when there is none.
int ChosenNode(const QComboBox& nodes) { return nodes.currentData().toInt(); }

// The node number is kept as the item's data, as a row is not a node: the first list can skip
// nodes, and the last one starts after the chosen first node.
void AddNode(QComboBox& nodes, int node) { nodes.addItem(QString::number(node), node); }

// A node of 0 is never in the list and so asks for the fallback. For an empty list the fallback
// may be -1, which selects nothing.
void ChooseNode(QComboBox& nodes, int node, int fallbackRow) {
    const int row = nodes.findData(node);
    nodes.setCurrentIndex(row >= 0 ? row : fallbackRow);
}

}  // namespace

// The name is held twice, so that CheckName can tell whether it was changed.
SLastDlg::SLastDlg(bool permanentAction, std::string name, SLoadManagerDlg& manager)
    : ZDlgBase("Neue Last", &manager),
      manager_(manager),
      conditions_(manager.GetConditions()),
      initialName_(name),
      name_(std::move(name)) {
    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    BuildKindList(*row, permanentAction);
    BuildFields(*row);
    BuildPicture(*row);
}

// The delegated constructor has built all widgets by the time the load's data are filled in. The
// load is kept by address and must outlive the dialog.
SLastDlg::SLastDlg(bool permanentAction, ZPLR_Last& load, SLoadManagerDlg& manager)
    : SLastDlg(permanentAction, load.GetNameText(), manager) {
    setWindowTitle("Last bearbeiten");
    // NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer): a delegating constructor initialises no member
    editedLoad_ = &load;
    creepFactor_ = load.GetKriechFaktor();
    // NOLINTEND(cppcoreguidelines-prefer-member-initializer)
    for (const LoadValue& value : LayoutOf(load.GetLoadKind()).values)
        values_[value.field] = load.Values()[value.stored];

    // The kind of an existing load cannot be changed.
    kinds_->setEnabled(false);
    // Clears the row that BuildKindList chose. If the load's kind is no longer offered, the loop
    // finds nothing and the list stays without a selection, which WhyNotEnterable relies on.
    kinds_->setCurrentRow(-1);
    for (int row = 0; row < kinds_->count(); ++row) {
        if (kinds_->item(row)->data(kKindRole) == static_cast<int>(load.GetLoadKind())) kinds_->setCurrentRow(row);
    }
}

void SLastDlg::BuildKindList(QBoxLayout& row, bool permanentAction) {
    kinds_ = new QListWidget;
    kinds_->setObjectName("kinds");
    kinds_->setIconSize(LoadIcon(LoadKind::Eigengewicht).size);
    SetHelp(*kinds_, text::HelpLoadKind);
    for (const LoadLayout& layout : LoadLayouts()) {
        if (!IsOffered(layout.kind, conditions_, permanentAction)) continue;
        auto* item = new QListWidgetItem(LoadIcon(layout.kind).ToIcon(), Wording(layout.name), kinds_);
        item->setData(kKindRole, static_cast<int>(layout.kind));
    }
    // A new load thus starts with a kind, which OnSelchangeKind needs when it reads the current
    // item.
    kinds_->setCurrentRow(0);
    kinds_->setFixedWidth(kinds_->sizeHintForColumn(0) + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    auto* box = new QGroupBox("Lastart");
    (new QVBoxLayout(box))->addWidget(kinds_);
    row.addWidget(box);
}

void SLastDlg::BuildFields(QBoxLayout& row) {
    fieldBox_ = new QGroupBox;
    fieldBox_->setMinimumWidth(fontMetrics().averageCharWidth() * kFieldBoxCharacters);
    row.addWidget(fieldBox_, 1);
    auto* column = new QVBoxLayout(fieldBox_);
    column->addLayout(fields_ = new FieldGrid);
    fields_->setColumnMinimumWidth(0, WidestLabel(fontMetrics()));

    nameField_ = fields_->AddText("name", "&Name", text::HelpLoadName);
    firstNode_ = fields_->AddChoice("firstNode", text::LabelFromNode, text::HelpLoadNode);
    lastNode_ = fields_->AddChoice("lastNode", "&Bis Knoten", text::HelpLoadNode);
    // The rows appear in the order C, A, D, B, while valueFields_ is indexed by field, so the
    // order on screen does not affect which value goes where.
    for (const auto& [field, name] : kValueRows)
        valueFields_[field] = fields_->AddNumber(name, {}, {}, text::HelpLoadValue);
    creepField_ = fields_->AddNumber("creepFactor", "&Kriechfaktor", {}, text::HelpCreepFactor);

    hint_ = new QLabel;
    hint_->setObjectName("hint");
    hint_->setWordWrap(true);
    column->addWidget(hint_);
    column->addStretch();
}

void SLastDlg::BuildPicture(QBoxLayout& row) {
    auto* box = new QGroupBox("Positive Richtung");
    row.addWidget(box);
    picture_ = new ZBitmap({kLoadPictureSize});
    signConvention_ = new QLabel;
    signConvention_->setWordWrap(true);
    signConvention_->setAlignment(Qt::AlignTop);
    // A fixed size keeps the dialog from changing its layout when another kind brings a longer or
    // shorter text.
    signConvention_->setFixedSize(kLoadPictureSize.width(), kSignConventionLines * fontMetrics().lineSpacing());
    auto* column = new QVBoxLayout(box);
    column->addWidget(picture_, 1);
    column->addWidget(signConvention_);
}

// The numbers of hidden fields are exchanged as well; ValueToStore later decides which of them
// count.
void SLastDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Text(*nameField_, name_);
    for (std::size_t field = 0; field < kValueFieldCount; ++field)
        exchange.Number(*valueFields_[field], values_[field]);
    // The field is hidden for a model column, so creepFactor_ keeps what it had and no range is
    // checked.
    if (!conditions_.modelColumn) exchange.Number(*creepField_, creepFactor_).Within(0, 1, text::CreepFactorOutOfRange);
}

void SLastDlg::OnInitDialog() {
    // Called directly to set up the first kind, since the rows set in the constructors came before
    // the connections.
    OnSelchangeKind();
    connect(kinds_, &QListWidget::currentRowChanged, this, &SLastDlg::OnSelchangeKind);
    // activated reports only a choice by the user, so refilling the list in FillFirstNodes does
    // not come back here.
    connect(firstNode_, &QComboBox::activated, this, &SLastDlg::OnSelchangeFirstNode);
}

void SLastDlg::OnSelchangeKind() {
    if (editedLoad_) {
        // The kind comes from the load, because the list has no current item when that kind is no
        // longer offered. The load's own creep factor is kept too.
        layout_ = &LayoutOf(editedLoad_->GetLoadKind());
    } else {
        layout_ = &LayoutOf(static_cast<LoadKind>(kinds_->currentItem()->data(kKindRole).toInt()));
        creepField_->SetValue(layout_->creepFactor, NumberField::kFloatDigits);
    }
    FillFirstNodes();
    // 0 matches no node, so a new load reaches down to the foot.
    FillLastNodes(editedLoad_ ? editedLoad_->GetBisKnoten() : 0);
    ApplyLayout();
}

void SLastDlg::OnSelchangeFirstNode() {
    // Keeps the last node while it lies below the new first one. With nodes 1 to 5 and a range
    // from 2 to 4, a first node of 3 leaves 4, but a first node of 4 leaves just 5 to choose.
    FillLastNodes(ChosenNode(*lastNode_));
    // Needed because the values of an imposed deformation depend on the support at the chosen
    // node.
    ApplyLayout();
}

void SLastDlg::FillFirstNodes() {
    firstNode_->clear();
    const int footNode = conditions_.GetNodeCount();
    for (int node = 1; node <= footNode; ++node) {
        // Dereferences the support without a test, which holds because it is used only for layouts
        // with NodeChoice::Support, where every value names one.
        const auto isHeld = [&](const LoadValue& value) { return conditions_.IsRigid(node, *value.support); };
        // An imposed deformation needs a node that is rigid for at least one of its values, and
        // the foot is allowed. Other kinds get every node except the foot, so that a range has a
        // node below its start.
        const bool offered =
            layout_->nodes == NodeChoice::Support ? std::ranges::any_of(layout_->values, isHeld) : node < footNode;
        if (offered) AddNode(*firstNode_, node);
    }
    ChooseNode(*firstNode_, editedLoad_ ? editedLoad_->GetVonKnoten() : 0, 0);
}

void SLastDlg::FillLastNodes(int wanted) {
    lastNode_->clear();
    // Without a first node ChosenNode would give 0, and the list would wrongly begin at node 1.
    if (firstNode_->count() == 0) return;
    for (int node = ChosenNode(*firstNode_) + 1; node <= conditions_.GetNodeCount(); ++node) AddNode(*lastNode_, node);
    ChooseNode(*lastNode_, wanted, lastNode_->count() - 1);
}

void SLastDlg::ApplyLayout() {
    // An obstacle hides all fields, shows its message in their place and blocks OK. Without one,
    // the layout and the chosen node decide which rows appear.
    const auto obstacle = WhyNotEnterable();
    const ValueFieldFlags enterable = obstacle ? ValueFieldFlags{} : EnterableFields();
    const bool showsNodes = !obstacle && !conditions_.modelColumn;
    const bool isRange = layout_->nodes == NodeChoice::Range;

    fieldBox_->setTitle(Wording(layout_->name));
    fields_->SetRowVisible(*nameField_, !obstacle);
    fields_->SetLabel(*firstNode_, isRange ? text::LabelFromNode : text::LabelAtNode);
    fields_->SetRowVisible(*firstNode_, showsNodes);
    fields_->SetRowVisible(*lastNode_, showsNodes && isRange);
    // Only the fields that the kind uses are relabelled; the others keep an old label but are
    // hidden below.
    for (const LoadValue& value : layout_->values)
        fields_->SetLabel(*valueFields_[value.field], value.label, value.unit);
    for (std::size_t field = 0; field < kValueFieldCount; ++field)
        fields_->SetRowVisible(*valueFields_[field], enterable[field]);
    fields_->SetRowVisible(*creepField_, showsNodes);

    hint_->setText(obstacle ? Wording(*obstacle) : Wording());
    hint_->setVisible(obstacle.has_value());
    picture_->SetPicture(LoadPicture(layout_->kind, enterable, conditions_.modelColumn));
    signConvention_->setText(obstacle ? Wording() : Wording(layout_->signConvention));
    EnableOk(!obstacle);
}

ValueFieldFlags SLastDlg::EnterableFields() const {
    // Starts with all flags off, so fields that the kind does not use count as not enterable.
    ValueFieldFlags enterable{};
    for (const LoadValue& value : layout_->values) {
        enterable[value.field] = IsEnterable(layout_->kind, value, conditions_, ChosenNode(*firstNode_));
    }
    return enterable;
}

std::optional<TextId> SLastDlg::WhyNotEnterable() const {
    // The kind of an edited load may have been withdrawn since the load was made.
    if (kinds_->selectedItems().isEmpty() && editedLoad_ != nullptr) {
        // Lateral line loads are withdrawn for one reason only, a plane that the calculation does
        // not cover, and so have a message of their own.
        const bool isLineLoad = layout_->kind == LoadKind::LinienLast_X || layout_->kind == LoadKind::LinienLast_Y;
        return isLineLoad ? text::LineLoadOutsidePlane : text::LoadKindWithdrawn;
    }
    // Among the kinds on offer, this concerns imposed deformations: without a suitable support the
    // node list may be empty, and node 0 is never rigid.
    if (EnterableFields() == ValueFieldFlags{}) return text::NoRigidSupport;
    return std::nullopt;
}

bool SLastDlg::OnOK() {
    // All checks come before the first write, so a refused entry leaves an edited load as it was.
    if (WhyNotEnterable() || !CheckName() || !CheckValues()) return false;
    if (!editedLoad_) newLoad_ = CreateLoad(layout_->kind);
    ZPLR_Last& load = editedLoad_ ? *editedLoad_ : *newLoad_;
    load.SetTypeNumber(TypeNumberOf(layout_->kind));
    StoreValues(load);
    StoreNodes(load);
    load.SetNameText(name_);
    load.SetKriechFaktor(creepFactor_);
    return true;
}

bool SLastDlg::CheckName() {
    // An unchanged name is accepted without asking the manager, be it that of the edited load or
    // the one proposed for a new load.
    const std::string fault = name_ == initialName_ ? "" : manager_.FindLoadNameFault(name_);
    return fault.empty() || Refuse(*nameField_, fault);
}

bool SLastDlg::CheckValues() {
    const ValueFieldFlags enterable = EnterableFields();
    for (const LoadValue& value : layout_->values) {
        const float number = ValueToStore(value);
        // One sufficient value is enough. Self-weight is compared with its sign, other kinds by
        // amount, so a force may be negative. An end moment kept by ValueToStore counts even when
        // its field is hidden.
        if ((layout_->kind == LoadKind::Eigengewicht ? number : std::abs(number)) >= kLeastLoadValue) return true;
    }

    // The search always finds a field, because OnOK has already ruled out through WhyNotEnterable
    // that none can be entered.
    const LoadValue& first =
        *std::ranges::find_if(layout_->values, [&](const LoadValue& value) { return enterable[value.field]; });
    const auto isHeld = [&](const LoadValue& value) {
        return conditions_.IsRigid(ChosenNode(*firstNode_), *value.support);
    };
    // If the node is rigid for just one of the two deformations, the message names that one
    // instead of both. Testing first.support beforehand keeps isHeld from reading a support that a
    // value does not have.
    const bool isAlone = first.support && std::ranges::count_if(layout_->values, isHeld) == 1;
    return Refuse(*valueFields_[first.field], isAlone ? first.missingAlone : layout_->missingValue);
}

// A hidden field may hold what was typed for another kind, which never counts. An end moment that the supports no
// longer permit stays as the load has it.
float SLastDlg::ValueToStore(const LoadValue& value) const {
    if (EnterableFields()[value.field]) return values_[value.field];
    return editedLoad_ && layout_->kind == LoadKind::EndeMomente ? editedLoad_->Values()[value.stored] : 0;
}

void SLastDlg::StoreValues(ZPLR_Last& load) const {
    // Hidden values are written as well, mostly as 0, so an edited load keeps no deformation that
    // its new node does not permit.
    for (const LoadValue& value : layout_->values) load.Values()[value.stored] = ValueToStore(value);
}

// The model column's node lists are hidden, and hold just its head and its foot.
void SLastDlg::StoreNodes(ZPLR_Last& load) const {
    load.SetVonKnoten(ChosenNode(*firstNode_));
    // A load at one node stores that node as both first and last.
    load.SetBisKnoten(ChosenNode(load.ActsAtOneNode() ? *firstNode_ : *lastNode_));
}

}  // namespace colapp
