#pragma once

#include <QListWidget>
#include <memory>

#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/dialogs/loads/LoadLayouts.h"

namespace colapp {

class SLoadManagerDlg;

// Defines a new load or changes one. All kinds share the fields "valueA" to "valueD", so what was typed stays in them
// when another kind is chosen.
class SLastDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    // For a new load of this name.
    SLastDlg(bool permanentAction, std::string name, SLoadManagerDlg& manager);
    // For a load that keeps its kind; only the OK that closes the dialog writes it.
    SLastDlg(bool permanentAction, ZPLR_Last& load, SLoadManagerDlg& manager);

    // The new load, after OK.
    std::unique_ptr<ZPLR_Last> TakeLoad() { return std::move(newLoad_); }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void BuildKindList(QBoxLayout& row, bool permanentAction);
    void BuildFields(QBoxLayout& row);
    void BuildPicture(QBoxLayout& row);

    void OnSelchangeKind();
    void OnSelchangeFirstNode();
    void FillFirstNodes();
    void FillLastNodes(int wanted);
    void ApplyLayout();
    ValueFieldFlags EnterableFields() const;
    std::optional<appframe::TextId> WhyNotEnterable() const;

    bool CheckName();
    bool CheckValues();
    float ValueToStore(const LoadValue& value) const;
    void StoreValues(ZPLR_Last& load) const;
    void StoreNodes(ZPLR_Last& load) const;

    const SLoadManagerDlg& manager_;
    const LoadConditions& conditions_;
    ZPLR_Last* editedLoad_ = nullptr;
    std::unique_ptr<ZPLR_Last> newLoad_;
    const LoadLayout* layout_ = nullptr;  // of the chosen kind
    std::string initialName_;
    std::string name_;
    std::array<float, kValueFieldCount> values_{};
    float creepFactor_ = 0.7f;

    QListWidget* kinds_ = nullptr;
    QGroupBox* fieldBox_ = nullptr;
    appframe::FieldGrid* fields_ = nullptr;
    appframe::TextField* nameField_ = nullptr;
    QComboBox* firstNode_ = nullptr;
    QComboBox* lastNode_ = nullptr;
    std::array<appframe::NumberField*, kValueFieldCount> valueFields_{};
    appframe::NumberField* creepField_ = nullptr;
    QLabel* hint_ = nullptr;
    appframe::ZBitmap* picture_ = nullptr;
    QLabel* signConvention_ = nullptr;
};

}  // namespace colapp
