#pragma once

#include <QListWidget>
#include <memory>
#include <vector>

#include "appframe/materials/ZMaterialDataBase.h"
#include "appframe/ui/dialogs/ZDlgBase.h"
#include "appframe/ui/dialogs/materials/OwnMaterialDialog.h"

namespace appframe {

// Chooses a material from a list named "materials", with its values in view, and looks after the user's own.
class ZMatDlg : public ZDlgBase {
    Q_OBJECT

public:
    // A material of the same type as the current one, or null when the user cancels.
    static std::unique_ptr<ZMatBase> Create(const ZMatBase& current, QWidget* parent);

private:
    ZMatDlg(const ZMatBase& current, ZMaterialDataBase& database, QWidget* parent);

    void BuildList(QBoxLayout& column);
    void BuildValues(QBoxLayout& row);
    void FillList(const ZMatBase* chosen);
    const ZMatBase* DatabaseTwinOfCurrent() const;
    const ZMatBase& Chosen() const { return *listed_.at(list_->currentRow()); }
    void ShowChosen();
    void DefineMaterial(OwnMaterialDialog::Purpose purpose);
    void DeleteMaterial();

    const ZMatBase& current_;
    ZMaterialDataBase& database_;
    std::vector<const ZMatBase*> listed_;

    QListWidget* list_ = nullptr;
    QAbstractButton* change_ = nullptr;
    QAbstractButton* delete_ = nullptr;
    std::vector<QLabel*> readouts_;
    QLabel* ductility_ = nullptr;  // of a steel
};

}  // namespace appframe
