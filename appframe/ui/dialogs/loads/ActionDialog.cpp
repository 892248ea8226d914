/*
 * Edits one action: its name, its kind and the coefficients that go with that kind. The
 * constructor copies the action's values into members and builds a radio group with detail fields
 * for two of the kinds. OnInitDialog() fills those fields and connects the signals that keep them
 * in step with the chosen kind and category. DoDataExchange() links controls and members, and
 * OnOK() copies the members to the action once the name has been accepted.
 */
#include "appframe/ui/dialogs/loads/ActionDialog.h"

#include "appframe/core/Format.h"

namespace appframe {
namespace {

// Serves as the limit and as the number in its message, so the two cannot differ.
constexpr double kLargestFactor = 100;

// Ties a member of PsiValues to the texts of its field. The pointer to member lets one loop handle
// all three coefficients.
struct PsiRow {
    double PsiValues::*value;
    const char* name;
    const char* label;
    const char* help;
};

// The row number is also the index into psiFields_, so the two arrays must keep the same length.
constexpr std::array<PsiRow, 3> kPsiRows = {{
    {&PsiValues::psi0, "psi0", "Kombinationswert ψ0",
     "Mindert die Einwirkung ab, wo sie in der Grundkombination nicht die Leiteinwirkung ist."},
    {&PsiValues::psi1, "psi1", "Häufiger Wert ψ1", "Gilt für die Leiteinwirkung einer außergewöhnlichen Kombination."},
    {&PsiValues::psi2, "psi2", "Quasi-ständiger Wert ψ2",
     "Gilt für die übrigen veränderlichen Einwirkungen einer außergewöhnlichen Kombination."},
}};

}  // namespace

const char* ActionKindName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Permanent: return "ständig";
        case ActionKind::Variable: return "veränderlich";
        case ActionKind::Accidental: return "außergewöhnlich";
        case ActionKind::Transfer: return "Lastübernahme";
    }
    // Reached only by a value that no case names.
    return "";
}

// Keeps a reference to the action until OK, so the action must outlive the dialog.
ActionDialog::ActionDialog(ZActionBase& action, NameCheck check, QWidget* parent)
    : NameDialog("Einwirkung", action.GetName(), std::move(check), parent),
      action_(action),
      kind_(action.GetKind()),
      category_(action.GetCategory()),
      ownPsi_(action.GetPrivPsi()),
      factor_(action.GetFactor()),
      kinds_(new RadioGroup("Art der Einwirkung")) {
    Body().addWidget(kinds_);
    kinds_->Add(
        ActionKind::Permanent, "permanent", "&Ständig (G)",
        "Eigengewicht und Ausbaulasten. Nur eine ständige Einwirkung kann das Eigengewicht der Stütze enthalten.");
    kinds_->Add(ActionKind::Variable, "variable", "&Veränderlich (Q)",
                "Verkehrslast, Wind, Schnee und andere Lasten, die nur zeitweise wirken.");
    // AddDetailFields() is not told which kind it is for, so this call has to stay directly behind
    // the kind it belongs to.
    AddVariableFields();
    kinds_->Add(ActionKind::Accidental, "accidental", "&Außergewöhnlich (A)",
                "Anprall oder Explosion. Jede solche Einwirkung bildet eigene, außergewöhnliche Kombinationen.");
    AddAccidentalFields();
    kinds_->Add(ActionKind::Transfer, "transfer", "&Lastübernahme (Bemessungswerte)",
                "Lasten, die ihre Teilsicherheitsbeiwerte schon enthalten. Sie gehen mit dem Faktor 1 in die "
                "Kombinationen ein.");
}

void ActionDialog::AddVariableFields() {
    FieldGrid* grid = kinds_->AddDetailFields();
    // Disabling this parent disables every field in the grid at once.
    variableControls_ = grid->parentWidget();
    categories_ = grid->AddChoice("category", "&Kategorie", "Die Kategorie bestimmt die Kombinationsbeiwerte ψ.");
    // The number goes in as item data; HasOwnPsi() and ShowCategory() read it back from there.
    for (const auto& [number, name] : ActionCategories()) categories_->addItem(Wording(std::string(name)), number);
    // A category's coefficients cannot be changed, but are there to be read.
    QPalette legible = palette();
    legible.setBrush(QPalette::Disabled, QPalette::Text, legible.placeholderText());
    for (std::size_t row = 0; row < kPsiRows.size(); ++row) {
        psiFields_[row] = grid->AddNumber(kPsiRows[row].name, kPsiRows[row].label, "", kPsiRows[row].help);
        psiFields_[row]->setPalette(legible);
    }
}

void ActionDialog::AddAccidentalFields() {
    FieldGrid* grid = kinds_->AddDetailFields();
    accidentalControls_ = grid->parentWidget();
    factorField_ = grid->AddNumber("factor", "&Teilsicherheitsbeiwert γA", "",
                                   "Mit diesem Faktor geht die Einwirkung in ihre Kombinationen ein; in der Regel 1.");
}

void ActionDialog::DoDataExchange(DataExchange& exchange) {
    // Kind and category come first because the conditions below depend on them. Fields of another
    // kind are left out, so a factor of 0 does not hinder the OK of a permanent action.
    exchange.Choice(*kinds_, kind_);
    exchange.Choice(*categories_, category_);
    if (kind_ == ActionKind::Variable && HasOwnPsi()) {
        for (std::size_t row = 0; row < kPsiRows.size(); ++row) {
            exchange.Number(*psiFields_[row], ownPsi_.*kPsiRows[row].value)
                .Within(0, 1, "Ein Kombinationsbeiwert ψ muss zwischen 0 und 1 liegen.");
        }
    }
    if (kind_ == ActionKind::Accidental) {
        exchange.Number(*factorField_, factor_)
            .Above(0, "Der Teilsicherheitsbeiwert muss größer als 0 sein.")
            .AtMost(kLargestFactor, Format("Der Teilsicherheitsbeiwert darf höchstens %g sein.", kLargestFactor));
    }
}

void ActionDialog::OnInitDialog() {
    // Set here for every kind, since DoDataExchange() handles this field only for an accidental
    // action.
    factorField_->SetValue(factor_);
    ShowCategory();
    UpdateControls();
    connect(kinds_, &RadioGroup::Changed, this, &ActionDialog::UpdateControls);
    connect(categories_, &QComboBox::currentIndexChanged, this, &ActionDialog::ShowCategory);
}

bool ActionDialog::OnOK() {
    // A refused name ends the method before anything has been written to the action.
    if (!NameDialog::OnOK()) return false;
    action_.SetName(GetName());
    action_.SetKind(kind_);
    // What a refused OK read for another kind or category is not kept.
    if (kind_ == ActionKind::Variable) action_.SetCategory(category_);
    // For a fixed category the fields only display its coefficients, so the action's own ones stay
    // as they were.
    if (kind_ == ActionKind::Variable && HasOwnPsi()) action_.SetPrivPsi(ownPsi_);
    if (kind_ == ActionKind::Accidental) action_.SetFactor(factor_);
    return true;
}

bool ActionDialog::HasOwnPsi() const { return categories_->currentData() == kOwnPsiCategory; }

// Fills the coefficient fields from ownPsi_ or from the fixed category, and opens them for input
// only in the first case.
void ActionDialog::ShowCategory() {
    const PsiValues psi = HasOwnPsi() ? ownPsi_ : PsiOfCategory(categories_->currentData().toInt());
    for (std::size_t row = 0; row < kPsiRows.size(); ++row) {
        psiFields_[row]->SetValue(psi.*kPsiRows[row].value);
        psiFields_[row]->setEnabled(HasOwnPsi());
    }
}

// Switches whole groups only. Qt keeps a field that was itself disabled in that state when its
// parent is enabled, so the choice made by ShowCategory() survives a change of kind.
void ActionDialog::UpdateControls() {
    variableControls_->setEnabled(kinds_->Value<ActionKind>() == ActionKind::Variable);
    accidentalControls_->setEnabled(kinds_->Value<ActionKind>() == ActionKind::Accidental);
}

}  // namespace appframe
