/*
 * Builds and checks the boxes for creep and combinations that the options dialogs have in common.
 * A derived constructor calls AddCreepBox and AddCombinationBox in the order in which the boxes
 * are to appear. Both calls are required before DoDataExchange runs, because it dereferences the
 * controls they create. The exchange fills the dialog's own copy of the options, which OnOK then
 * checks; the climate takes a detour through humidClimate_ and reaches the options in OnOK.
 */
#include "colapp/dialogs/options/OptionsDialog.h"

#include "appframe/core/Format.h"
#include "colapp/model/options/OptionLimits.h"
#include "colapp/model/sections/SectionLimits.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {

using namespace appframe;

OptionsDialog::OptionsDialog(const Wording& caption, const ZPLR_BerechnungsOption& options, QWidget* parent)
    : ZDlgBase(caption, parent), options_(options), humidClimate_(options.humidClimate) {
    // The window takes the size its layout asks for and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OptionsDialog::AddCreepBox() {
    creepModes_ = new RadioGroup("Kriechzahl");
    Body().addWidget(creepModes_);

    creepModes_->Add(CreepMode::FromTable, "creepFromTable", "nach EC2, &Tabelle 3.3 (28 Tage)",
                     text::HelpCreepFromTable);
    climates_ = new RadioGroup("Umgebung");
    climates_->Add(false, "dry", "t&rocken", text::HelpDryClimate);
    climates_->Add(true, "humid", "&feucht", text::HelpHumidClimate);
    creepModes_->AddDetail(climates_);

    creepModes_->Add(CreepMode::ByUser, "creepByUser", "&eigener Wert", text::HelpCreepByUser);
    FieldGrid* ownValue = creepModes_->AddDetailFields();
    creepValue_ = ownValue->AddNumber("creepValue", "End&kriechzahl φ", "", text::HelpCreepValue);

    // Keeps just the detail of the chosen mode open for input: the climate for the table, the
    // number for the user's own value.
    const auto enableDetails = [this, ownValue] {
        const bool fromTable = creepModes_->Value<CreepMode>() == CreepMode::FromTable;
        climates_->setEnabled(fromTable);
        ownValue->SetRowEnabled(*creepValue_, !fromTable);
    };
    connect(creepModes_, &RadioGroup::Changed, this, enableDetails);
    // Changed reports later choices, so the first state has to be set by a direct call.
    enableDetails();
}

void OptionsDialog::AddCombinationBox() {
    combinationRules_ = new RadioGroup("Kombinationen für den Grenzzustand der Tragfähigkeit");
    combinationRules_->Add(CombinationRule::Exact, "exact", "&genaue", text::HelpExactCombinations);
    combinationRules_->Add(CombinationRule::Simplified, "simplified", "&vereinfachte",
                           text::HelpSimplifiedCombinations);
    Body().addWidget(combinationRules_);
}

void OptionsDialog::DoDataExchange(DataExchange& exchange) {
    exchange.Choice(*combinationRules_, options_.combinationMode);
    exchange.Choice(*creepModes_, options_.creepMode);
    // Goes to the member and not to the options, so that a climate picked before switching to the
    // own value can still be dropped.
    exchange.Choice(*climates_, humidClimate_);
    exchange.Number(*creepValue_, options_.creepValue).AtLeast(0, text::OptionMustNotBeNegative);
}

bool OptionsDialog::OnOK() {
    if (!IsCreepCoefficient(options_.creepValue)) {
        return Refuse(*creepValue_, Format(text::CreepValueTooLarge, LimitText(kCreepPole)));
    }
    // With an own creep value the options keep their former climate. If they hold humid and the
    // user picks dry, then switches to the own value, humid stays stored.
    if (options_.creepMode == CreepMode::FromTable) options_.humidClimate = humidClimate_;
    return true;
}

}  // namespace colapp
