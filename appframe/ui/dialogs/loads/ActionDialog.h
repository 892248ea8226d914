#pragma once

#include <array>

#include "appframe/loads/ZActionBase.h"
#include "appframe/ui/dialogs/loads/NameDialog.h"

namespace appframe {

// "ständig", "veränderlich" and so on.
const char* ActionKindName(ActionKind kind);

// Edits an action's name, kind and coefficients. The action is written only by the OK that closes the dialog.
class ActionDialog : public NameDialog {
    Q_OBJECT

public:
    ActionDialog(ZActionBase& action, NameCheck check, QWidget* parent);

protected:
    void DoDataExchange(DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void AddVariableFields();
    void AddAccidentalFields();
    bool HasOwnPsi() const;
    void ShowCategory();
    void UpdateControls();

    ZActionBase& action_;
    ActionKind kind_;
    int category_;
    PsiValues ownPsi_;
    double factor_;

    RadioGroup* kinds_;
    QWidget* variableControls_ = nullptr;
    QWidget* accidentalControls_ = nullptr;
    QComboBox* categories_ = nullptr;
    std::array<NumberField*, 3> psiFields_{};
    NumberField* factorField_ = nullptr;
};

}  // namespace appframe
