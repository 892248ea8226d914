/*
 * Lets the user define or change one material by editing a clone, which goes into the database
 * only after the checks in OnOK pass. The constructor makes one number field for each material
 * value, so fields_ and values_ run in parallel and are matched by index. DoDataExchange ties the
 * fields to name_, values_ and the clone's ductility. OnOK reads those members and not the fields,
 * so the exchange has to come first.
 */
#include "appframe/ui/dialogs/materials/OwnMaterialDialog.h"

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"

namespace appframe {
namespace {

constexpr std::size_t kLongestName = 20;

// Trimmed removes the blank that the pattern leaves when a value has no unit: 0 and 1 without a
// unit give "0 und 1 " before it.
std::string RangeOf(const MaterialValue& value) {
    const std::string range = Format("%g und %g %s", value.minimum, value.maximum, value.unit);
    return Format("%s: Der Wert muss zwischen %s liegen.", value.label, Trimmed(range));
}

}  // namespace

const char* DuctilityName(Ductility ductility) { return ductility == Ductility::High ? "hoch" : "normal"; }

// Only a change sets replacedName_; with a template it stays empty, the name field starts blank
// and nothing is deleted later. name_ is initialised from replacedName_, which therefore has to
// stay declared before it.
OwnMaterialDialog::OwnMaterialDialog(ZMaterialDataBase& database, const ZMatBase& material, Purpose purpose,
                                     QWidget* parent)
    : ZDlgBase(material.GetType() == MaterialType::Concrete ? "Eigener Beton" : "Eigener Betonstahl", parent),
      database_(database),
      material_(material.Clone()),
      replacedName_(purpose == Purpose::Change ? material.getName() : ""),
      name_(replacedName_),
      values_(material.GetValues()) {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    nameField_ = grid->AddText("name", "&Name", "Unter diesem Namen steht das Material in der Liste und im Ausdruck.");
    for (const MaterialValue& value : values_) {
        fields_.push_back(grid->AddNumber(Wording(std::string(value.key)), std::string(value.label),
                                          std::string(value.unit), RangeOf(value)));
    }
    if (material.GetType() == MaterialType::ConcreteSteel) {
        ductility_ = grid->AddChoice("ductility", "&Duktilität", "Die Duktilitätsklasse nach EC2, 3.2.4.2.");
        for (Ductility ductility : {Ductility::Normal, Ductility::High}) {
            ductility_->addItem(DuctilityName(ductility), static_cast<int>(ductility));
        }
    }
}

void OwnMaterialDialog::DoDataExchange(DataExchange& exchange) {
    exchange.Text(*nameField_, name_);
    for (std::size_t row = 0; row < values_.size(); ++row) {
        MaterialValue& value = values_[row];
        exchange.Number(*fields_[row], value.value).Within(value.minimum, value.maximum, RangeOf(value));
    }
    // Ductility is not one of values_, so it goes straight into the clone. The cast holds because
    // the constructor creates this field for a concrete steel only.
    if (ductility_) exchange.Choice(*ductility_, static_cast<ZMatConcreteSteel&>(*material_).ductility);
}

bool OwnMaterialDialog::OnOK() {
    name_ = std::string(Trimmed(name_));
    // A material that keeps its name skips the length and duplicate checks; otherwise Find would
    // come upon the very entry being changed. For a new material replacedName_ is empty, so a name
    // that isn't empty counts as renamed.
    const bool renamed = name_ != replacedName_;
    if (name_.empty()) return Refuse(*nameField_, "Bitte geben Sie dem Material einen Namen.");
    if (renamed && CharacterCount(name_) > kLongestName) {
        return Refuse(*nameField_, Format("Der Name darf höchstens %d Zeichen haben.", kLongestName));
    }
    if (renamed && database_.Find(material_->GetType(), name_)) {
        return Refuse(*nameField_, "Es gibt bereits ein Material dieses Namens.");
    }

    material_->setName(name_);
    for (const MaterialValue& value : values_) material_->SetValue(value.key, value.value);
    // Saved before the old entry is deleted, so a failed save leaves that entry as it was.
    if (const std::string failure = database_.SaveUserMaterial(*material_); !failure.empty()) {
        Opra_Error(failure);
        return false;
    }
    if (renamed && !replacedName_.empty()) {
        // The material is saved; at worst it stays under its old name as well.
        const std::string failure = database_.DeleteUserMaterial(material_->GetType(), replacedName_);
        if (!failure.empty()) Opra_MessageBox(failure, windowTitle(), MessageStyle::Warning);
    }
    return true;
}

}  // namespace appframe
