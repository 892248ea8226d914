/*
 * Shows a single name field and, on OK, lets the caller's check refuse a changed name.
 */
#include "appframe/ui/dialogs/loads/NameDialog.h"

namespace appframe {

NameDialog::NameDialog(const Wording& caption, std::string name, NameCheck check, QWidget* parent)
    : ZDlgBase(caption, parent), initialName_(std::move(name)), check_(std::move(check)) {
    constexpr int kFieldCharacters = 32;
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    field_ = grid->AddText("name", "&Name", "Unter diesem Namen erscheint der Eintrag im Ausdruck.");
    field_->setMinimumWidth(fontMetrics().averageCharWidth() * kFieldCharacters);
    field_->SetValue(initialName_);
}

bool NameDialog::OnOK() {
    // A check for names already taken would find the entry itself, so the unchanged name has to
    // bypass it.
    const std::string fault = GetName() == initialName_ ? "" : check_(GetName());
    return fault.empty() || Refuse(*field_, fault);
}

}  // namespace appframe
