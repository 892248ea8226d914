#pragma once

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"

namespace colapp {

// What the options dialogs of both methods share: a copy of the options, its creep and its kind of combinations.
class OptionsDialog : public appframe::ZDlgBase {
    Q_OBJECT

public:
    const ZPLR_BerechnungsOption& GetOptions() const { return options_; }

protected:
    OptionsDialog(const appframe::Wording& caption, const ZPLR_BerechnungsOption& options, QWidget* parent);

    // Each adds its box to the body.
    void AddCreepBox();
    void AddCombinationBox();

    ZPLR_BerechnungsOption& Options() { return options_; }

    void DoDataExchange(appframe::DataExchange& exchange) override;
    bool OnOK() override;

private:
    ZPLR_BerechnungsOption options_;
    bool humidClimate_;
    appframe::RadioGroup* creepModes_ = nullptr;
    appframe::RadioGroup* climates_ = nullptr;
    appframe::NumberField* creepValue_ = nullptr;
    appframe::RadioGroup* combinationRules_ = nullptr;
};

}  // namespace colapp
