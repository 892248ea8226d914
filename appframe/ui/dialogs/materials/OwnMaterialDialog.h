#pragma once

#include <memory>
#include <vector>

#include "appframe/materials/ZMaterialDataBase.h"
#include "appframe/ui/dialogs/ZDlgBase.h"

namespace appframe {

// "hoch" or "normal".
const char* DuctilityName(Ductility ductility);

// Defines a material of the user's own. OK checks it and saves it in the database. The fields are named after the
// keys of the material's values.
class OwnMaterialDialog : public ZDlgBase {
    Q_OBJECT

public:
    enum class Purpose { NewFromTemplate, Change };

    OwnMaterialDialog(ZMaterialDataBase& database, const ZMatBase& material, Purpose purpose, QWidget* parent);

    const std::string& GetName() const { return name_; }

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnOK() override;

private:
    ZMaterialDataBase& database_;
    std::unique_ptr<ZMatBase> material_;
    std::string replacedName_;  // empty for a new material
    std::string name_;
    std::vector<MaterialValue> values_;

    TextField* nameField_;
    std::vector<NumberField*> fields_;
    QComboBox* ductility_ = nullptr;  // of a steel
};

}  // namespace appframe
