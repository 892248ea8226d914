#pragma once

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"

namespace colapp {

// Chooses concrete and steel in a copy of the options; with `lawEnabled` (the general method) the concrete's law too.
class SMaterialDlg : public appframe::ZDlgBase {
    Q_OBJECT

public:
    SMaterialDlg(ZPLR_BerechnungsOption options, bool lawEnabled, QWidget* parent = nullptr);

    const ZPLR_BerechnungsOption& GetOptions() const { return options_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    void OnInitDialog() override { ShowMaterials(); }

private:
    void OnConcrete();
    void OnSteel();
    void ShowMaterials();

    ZPLR_BerechnungsOption options_;
    bool lawEnabled_;
    QLabel* concreteName_;
    QLabel* steelName_;
    appframe::RadioGroup* laws_;
};

}  // namespace colapp
