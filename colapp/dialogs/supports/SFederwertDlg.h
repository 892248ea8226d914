#pragma once

#include "appframe/ui/dialogs/ZDlgBase.h"

namespace colapp {

// Asks for the stiffness of a spring, against translation [kN/m] or rotation [kNm/rad].
class SFederwertDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    SFederwertDlg(bool translation, float value, QWidget* parent);

    float GetValue() const { return value_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;

private:
    float value_;
    const char* unit_;
    appframe::NumberField* field_;
};

}  // namespace colapp
