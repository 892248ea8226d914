#pragma once

#include "colapp/dialogs/options/OptionsDialog.h"

namespace colapp {

// The calculation options of the general method.
class SMethodOptionsDlg : public OptionsDialog {
    Q_OBJECT

public:
    // What a change of the options may cost the document.
    struct Loads {
        bool entered = false;            // the loads step is done
        bool holdImperfections = false;  // there is an inclination or a pre-deformation among them
    };

    SMethodOptionsDlg(const ZPLR_BerechnungsOption& options, Loads loads, QWidget* parent = nullptr);

    // After OK: the user entered an imperfection, and agreed to lose the inclinations and pre-deformations.
    bool DeletesImperfectionLoads() const { return deletesImperfectionLoads_; }

protected:
    void DoDataExchange(appframe::DataExchange& exchange) override;
    bool OnOK() override;

private:
    Loads loads_;
    BendingPlane initialPlane_;
    bool deletesImperfectionLoads_ = false;
    appframe::RadioGroup* planes_;
    appframe::NumberField* imperfection_;
};

}  // namespace colapp
