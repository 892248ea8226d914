// The dialogs of the sections that a few values describe. Each edits a copy, which is valid once it has ended with OK.
#pragma once

#include "appframe/ui/dialogs/ZDlgBase.h"
#include "colapp/dialogs/sections/LimitFields.h"
#include "colapp/dialogs/sections/SectionNames.h"
#include "colapp/model/sections/SimpleSections.h"

namespace colapp {

// The name, the box of dimensions with its sketch, and the reinforcement limits of a kind that has them.
class SQuerschnittDlg : public appframe::ZDlgBase {
public:
    // The names that the section may not take.
    void SetNameList(NameList names) { forbiddenNames_ = std::move(names); }

    const ZPLRQuerschnitt& GetQuerschnitt() const { return *section_; }

protected:
    SQuerschnittDlg(const ZPLRQuerschnitt& section, QWidget* parent);

    template <class Kind>
    Kind& Section() {
        return static_cast<Kind&>(*section_);
    }
    appframe::FieldGrid& Dimensions() { return *dimensions_; }
    // `limits` are those of Section().
    void AddLimits(ReinforcementLimits& limits, bool offerWallRule);

    virtual void ExchangeDimensions(appframe::DataExchange& exchange) = 0;
    // False, after a message, when the dimensions contradict each other.
    virtual bool ValidateDimensions() { return true; }

private:
    void DoDataExchange(appframe::DataExchange& exchange) final;
    bool OnOK() final;
    void AddRuleHint();
    bool Validate();
    bool StoreSection();

    std::unique_ptr<ZPLRQuerschnitt> section_;
    NameList forbiddenNames_;
    appframe::TextField* name_;
    appframe::FieldGrid* dimensions_;
    ReinforcementLimits* limits_ = nullptr;
    std::optional<LimitFields> limitFields_;  // together with limits_
};

class SRechteckDlg : public SQuerschnittDlg {
public:
    SRechteckDlg(const ZPLRRechteck& section, bool offerWallRule, QWidget* parent = nullptr);

private:
    void ExchangeDimensions(appframe::DataExchange& exchange) override;
    bool ValidateDimensions() override;

    appframe::NumberField* width_;
    appframe::NumberField* height_;
    appframe::NumberField* edgeX_;
    appframe::NumberField* edgeY_;
    appframe::NumberField* barsX_;
    appframe::NumberField* barsY_;
};

class SKreisDlg : public SQuerschnittDlg {
public:
    explicit SKreisDlg(const ZPLRKreis& section, QWidget* parent = nullptr);

private:
    void ExchangeDimensions(appframe::DataExchange& exchange) override;
    bool ValidateDimensions() override;

    appframe::NumberField* diameter_;
    appframe::NumberField* cover_;
};

class SKreisringDlg : public SQuerschnittDlg {
public:
    explicit SKreisringDlg(const ZPLRKreisring& section, QWidget* parent = nullptr);

private:
    void ExchangeDimensions(appframe::DataExchange& exchange) override;
    bool ValidateDimensions() override;

    appframe::NumberField* diameter_;
    appframe::NumberField* innerDiameter_;
    appframe::NumberField* cover_;
};

class SAllgemeinDlg : public SQuerschnittDlg {
public:
    explicit SAllgemeinDlg(const ZPLRAllgemein& section, QWidget* parent = nullptr);

private:
    void ExchangeDimensions(appframe::DataExchange& exchange) override;

    appframe::NumberField* area_;
    appframe::NumberField* inertiaX_;
    appframe::NumberField* inertiaY_;
    appframe::NumberField* width_;
    appframe::NumberField* height_;
};

}  // namespace colapp
