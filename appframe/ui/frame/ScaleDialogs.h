#pragma once

#include "appframe/ui/dialogs/ZDlgBase.h"

namespace appframe {

// Asks for the s of a drawing scale 1 : s, which must be above 0.
class ZScaleSettings : public ZDlgBase {
    Q_OBJECT

public:
    // From the look view the scale may be meant for its one section; from the printed document there is no such choice.
    enum class Mode { OneOrAllSections = 0, AllSections = 1 };

    ZScaleSettings(Mode mode, double scale, QWidget* parent);

    double GetScale() const { return scale_; }
    bool IsForAllSections() const { return forAllSections_; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    double scale_;
    bool forAllSections_;
    NumberField* scaleField_;
    QCheckBox* allSectionsBox_;
};

// Asks for the value scale of a result diagram, which must be above 0.
class ZScaleFactorSettings : public ZDlgBase {
    Q_OBJECT

public:
    ZScaleFactorSettings(double factor, QWidget* parent);

    double GetFactor() const { return factor_; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    double factor_;
    NumberField* factorField_;
};

}  // namespace appframe
