/*
 * Adds column divisions and a curvature rule to the options edited by OptionsDialog, and checks
 * the divisions before the base class checks its own values.
 */
#pragma once

#include "colapp/dialogs/options/OptionsDialog.h"

namespace colapp {

// The calculation options of the model-column method.
class SModelOptionsDlg : public OptionsDialog {
    Q_OBJECT

public:
    explicit SModelOptionsDlg(const ZPLR_BerechnungsOption& options, QWidget* parent = nullptr);

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    bool OnOK() override;

private:
    appframe::NumberField* divisions_;
    appframe::RadioGroup* curvatureRules_;
};

}  // namespace colapp
