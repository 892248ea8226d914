#pragma once

#include "appframe/ui/dialogs/DataExchange.h"
#include "appframe/ui/dialogs/FieldGrid.h"
#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

// The wording of a rule in the dialogs, and the sentence that explains it.
std::string RuleText(MinReinfRule rule);
std::string RuleHint(MinReinfRule rule);

// The rows for the minimum-reinforcement rule and the two ratios, appended to a grid that owns their controls.
class LimitFields {
public:
    LimitFields(appframe::FieldGrid& grid, bool offerWallRule);

    QComboBox& RuleBox() { return *rule_; }
    std::optional<MinReinfRule> ChosenRule() const;

    // A rule that is not on offer leaves the box empty, rather than turning into another one unnoticed.
    void ShowRule(MinReinfRule rule);
    void ExchangeRatios(appframe::DataExchange& exchange, ReinforcementLimits& limits);
    // False, after a message, when the ratios contradict each other.
    bool Validate(const ReinforcementLimits& limits);
    // False, with the focus on the box, while no rule is chosen.
    bool StoreRule(ReinforcementLimits& limits);

private:
    QComboBox* rule_;
    appframe::NumberField* minRatio_;
    appframe::NumberField* maxRatio_;
};

}  // namespace colapp
