/*
 * Shows the materials of one type beside the values of the selected one, and returns a clone of
 * the selection after OK. Row n of list_ stands for listed_[n], and Chosen() relies on that.
 * FillList rebuilds both together, so it has to run after each change to the database. ShowChosen
 * then brings readouts and buttons into line with the row. The dialog holds only references and
 * plain pointers to the current material and the database, so both must outlive it.
 */
#include "appframe/ui/dialogs/materials/ZMatDlg.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/Fields.h"

namespace appframe {
namespace {

constexpr int kReadoutCharacters = 9;
constexpr int kReadoutDigits = 6;

const char* Caption(MaterialType type) { return type == MaterialType::Concrete ? "Beton wählen" : "Betonstahl wählen"; }

// The cast is unchecked, so callers have to make sure of the type first.
Ductility DuctilityOf(const ZMatBase& steel) { return static_cast<const ZMatConcreteSteel&>(steel).ductility; }

// Of two materials of one type.
bool HaveSameValues(const ZMatBase& a, const ZMatBase& b) {
    // Values are compared pairwise in order and without tolerance: 30 and 30.0001 count as
    // different. Ductility is not among them and needs its own comparison, reached only for steels
    // because DuctilityOf casts.
    return std::ranges::equal(a.GetValues(), b.GetValues(), {}, &MaterialValue::value, &MaterialValue::value) &&
           (a.GetType() != MaterialType::ConcreteSteel || DuctilityOf(a) == DuctilityOf(b));
}

}  // namespace

// A failed Init only brings a warning; the dialog opens all the same, as FillList can still offer
// the current material. The result is cloned because the chosen material may belong to the
// database, which ends with this function.
std::unique_ptr<ZMatBase> ZMatDlg::Create(const ZMatBase& current, QWidget* parent) {
    ZMaterialDataBase database;
    if (const std::string failure = database.Init(ZMaterialDataBase::DefaultFile()); !failure.empty()) {
        Opra_MessageBox(failure, Caption(current.GetType()), MessageStyle::Warning);
    }
    ZMatDlg dialog(current, database, parent);
    return dialog.DoModal() ? dialog.Chosen().Clone() : nullptr;
}

ZMatDlg::ZMatDlg(const ZMatBase& current, ZMaterialDataBase& database, QWidget* parent)
    : ZDlgBase(Caption(current.GetType()), parent), current_(current), database_(database) {
    auto* row = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    Body().addLayout(row);
    row->addLayout(column, 1);
    BuildList(*column);
    BuildValues(*row);
    // Comes last, because it ends in ShowChosen, which uses the readouts and buttons built above.
    FillList(DatabaseTwinOfCurrent());
}

void ZMatDlg::BuildList(QBoxLayout& column) {
    list_ = new QListWidget;
    list_->setObjectName("materials");
    list_->setWhatsThis("Die genormten Materialien und danach Ihre eigenen.");
    column.addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, &ZMatDlg::ShowChosen);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* define = new ZBitmapButton("new", SymbolArtwork(ButtonSymbol::Add),
                                     "Legt ein eigenes Material an, ausgehend von den Werten des gewählten.", "&Neu…");
    change_ = new ZBitmapButton("change", SymbolArtwork(ButtonSymbol::Edit), "Ändert das gewählte eigene Material.",
                                "&Bearbeiten…");
    delete_ = new ZBitmapButton(
        "delete", SymbolArtwork(ButtonSymbol::Delete),
        "Löscht das gewählte eigene Material. Dokumente, die es verwenden, behalten seine Werte.", "&Löschen");
    auto* buttons = new QHBoxLayout;
    column.addLayout(buttons);
    buttons->addWidget(define);
    buttons->addWidget(change_);
    buttons->addWidget(delete_);
    connect(define, &QAbstractButton::clicked, this,
            [this] { DefineMaterial(OwnMaterialDialog::Purpose::NewFromTemplate); });
    connect(change_, &QAbstractButton::clicked, this, [this] { DefineMaterial(OwnMaterialDialog::Purpose::Change); });
    connect(delete_, &QAbstractButton::clicked, this, &ZMatDlg::DeleteMaterial);
}

// The rows are laid out once, from the current material. ShowChosen fills them by index for
// whichever material is selected, so materials of one type must give the same values in the same
// order.
void ZMatDlg::BuildValues(QBoxLayout& row) {
    FieldGrid* grid = FieldGrid::InBox(row, "Materialkennwerte");
    for (const MaterialValue& value : current_.GetValues()) {
        readouts_.push_back(
            grid->AddReadout(Wording(std::string(value.key)), std::string(value.label), std::string(value.unit)));
        readouts_.back()->setMinimumWidth(fontMetrics().horizontalAdvance('0') * kReadoutCharacters);
    }
    if (current_.GetType() == MaterialType::ConcreteSteel) ductility_ = grid->AddReadout("ductility", "Duktilität");
}

// A document may bring a material that the database lacks, or has with other values. It stays on offer, and is chosen
// when nothing else is, so that OK never exchanges it unnoticed.
void ZMatDlg::FillList(const ZMatBase* chosen) {
    listed_ = database_.GetMaterials(current_.GetType());
    // Without a twin in the database the current material becomes the last row: after 12 database
    // materials it is row 12, counted from 0.
    if (!DatabaseTwinOfCurrent()) listed_.push_back(&current_);

    // While the list is being rebuilt its rows do not match listed_. Clearing it could report row
    // -1, for which at() in Chosen() throws. The signals are therefore held back and ShowChosen is
    // called directly at the end.
    const QSignalBlocker silence(list_);
    list_->clear();
    for (const ZMatBase* material : listed_) {
        const char* origin = material == &current_           ? " (aus dem Dokument)"
                             : material->getUserDefinition() ? " (eigenes)"
                                                             : "";
        list_->addItem(Wording(material->getName() + origin));
    }
    // A null from DatabaseTwinOfCurrent means that current_ was appended above, so the search
    // finds it.
    const auto row = std::ranges::find(listed_, chosen ? chosen : &current_);
    list_->setCurrentRow(static_cast<int>(row - listed_.begin()));
    ShowChosen();
}

// For a material that has not been chosen yet, the default one.
const ZMatBase* ZMatDlg::DatabaseTwinOfCurrent() const {
    if (current_.getName() == kNoMaterialName) {
        return database_.getDefaultMaterial(current_.GetType() == MaterialType::Concrete ? kConcreteGroup
                                                                                         : kConcreteSteelGroup);
    }
    // A namesake with other values is no twin; FillList then lists both, and the suffix tells them
    // apart.
    const ZMatBase* namesake = database_.Find(current_.GetType(), current_.getName());
    return namesake && HaveSameValues(*namesake, current_) ? namesake : nullptr;
}

void ZMatDlg::ShowChosen() {
    const ZMatBase& material = Chosen();
    const std::vector<MaterialValue> values = material.GetValues();
    for (std::size_t row = 0; row < values.size(); ++row)
        readouts_[row]->setText(Wording(PlainNumber(values[row].value, kReadoutDigits)));
    if (ductility_) ductility_->setText(DuctilityName(DuctilityOf(material)));

    // The document's own material stays locked even if it is marked as user-defined. Changing and
    // deleting go by name, and could hit a namesake in the database that has other values.
    const bool own = material.getUserDefinition() && &material != &current_;
    change_->setEnabled(own);
    delete_->setEnabled(own);
}

void ZMatDlg::DefineMaterial(OwnMaterialDialog::Purpose purpose) {
    OwnMaterialDialog dialog(database_, Chosen(), purpose, this);
    // The dialog saved its own clone, so the entry is looked up again by name. If the change gave
    // the twin of current_ other values, the refill also lists current_ itself, as the document's
    // material.
    if (dialog.DoModal()) FillList(database_.Find(current_.GetType(), dialog.GetName()));
}

void ZMatDlg::DeleteMaterial() {
    // A copy, since the entry that it comes from is the one to be deleted.
    const std::string name = Chosen().getName();
    if (!Confirm(Format("Soll das Material „%s“ gelöscht werden?", name), windowTitle())) return;
    if (const std::string failure = database_.DeleteUserMaterial(current_.GetType(), name); !failure.empty()) {
        Opra_MessageBox(failure, windowTitle(), MessageStyle::Stop);
        return;
    }
    // The selection returns to the current material. If its twin was just deleted, current_ is now
    // listed in its place and selected.
    FillList(DatabaseTwinOfCurrent());
}

}  // namespace appframe
