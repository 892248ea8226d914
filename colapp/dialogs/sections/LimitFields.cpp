/*
 * Handles the choice of the minimum-reinforcement rule and the two ratios that go with it. A table
 * links the rules to their texts and fills the box. The ratios pass through the data exchange,
 * whereas the rule is set by ShowRule and written back by StoreRule, so that a box without a
 * choice can hold up the storing.
 */
#include "colapp/dialogs/sections/LimitFields.h"

#include <algorithm>
#include <array>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Messages.h"
#include "colapp/model/sections/SectionLimits.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

struct RuleTexts {
    MinReinfRule rule;
    TextId name;
    TextId hint;
};

// The order here is the order in the box.
constexpr std::array<RuleTexts, 4> kRules{{
    {MinReinfRule::UserRatio, text::RuleUserRatio, text::HintUserRatio},
    {MinReinfRule::Beam, text::RuleBeam, text::HintBeamRule},
    {MinReinfRule::CompressionMember, text::RuleCompressionMember, text::HintCompressionRule},
    {MinReinfRule::Wall, text::RuleWall, text::HintWallRule},
}};

// `which` selects the name or the hint. A rule that is not in the table yields an empty string.
std::string TextOfRule(MinReinfRule rule, TextId RuleTexts::*which) {
    const auto* const found = std::ranges::find(kRules, rule, &RuleTexts::rule);
    return found == kRules.end() ? std::string() : LoadText((*found).*which);
}

}  // namespace

std::string RuleText(MinReinfRule rule) { return TextOfRule(rule, &RuleTexts::name); }

std::string RuleHint(MinReinfRule rule) { return TextOfRule(rule, &RuleTexts::hint); }

LimitFields::LimitFields(FieldGrid& grid, bool offerWallRule)
    : rule_(grid.AddChoice("rule", "&Mindestbewehrung", text::HelpReinforcementRule)),
      minRatio_(grid.AddNumber("minRatio", "Minimaler Bewehrungsgehalt", "%", text::HelpMinRatio)),
      maxRatio_(grid.AddNumber("maxRatio", "Maximaler Bewehrungsgehalt", "%", text::HelpMaxRatio)) {
    for (const RuleTexts& entry : kRules) {
        if (entry.rule == MinReinfRule::Wall && !offerWallRule) continue;
        // The rule travels as item data, so positions in the box need not match the enum's values,
        // and the wall entry can be left out.
        rule_->addItem(Wording(entry.name), static_cast<int>(entry.rule));
    }
    rule_->setPlaceholderText("bitte wählen");
    // Qt makes the first item of an empty box current, which here is UserRatio, so the ratio's row
    // rightly starts enabled. Another choice disables it, and so does an empty box, because
    // nullopt equals no rule.
    QObject::connect(rule_, &QComboBox::currentIndexChanged, rule_,
                     [this, &grid] { grid.SetRowEnabled(*minRatio_, ChosenRule() == MinReinfRule::UserRatio); });
}

std::optional<MinReinfRule> LimitFields::ChosenRule() const {
    if (rule_->currentIndex() < 0) return std::nullopt;
    return static_cast<MinReinfRule>(rule_->currentData().toInt());
}

// findData returns -1 for a rule that was not added. That index clears the selection and brings up
// the placeholder.
void LimitFields::ShowRule(MinReinfRule rule) { rule_->setCurrentIndex(rule_->findData(static_cast<int>(rule))); }

// A minimum of 0 is allowed, but the maximum must be greater than 0. How the two compare is left
// to Validate.
void LimitFields::ExchangeRatios(DataExchange& exchange, ReinforcementLimits& limits) {
    const std::string tooLarge = Format(text::SectionValueTooLarge, LimitText(kMaxReinforcementRatio), "%");
    exchange.Number(*minRatio_, limits.minRatio)
        .AtLeast(0, text::MustNotBeNegative)
        .AtMost(kMaxReinforcementRatio, tooLarge);
    exchange.Number(*maxRatio_, limits.maxRatio)
        .Above(0, text::MaxRatioNotPositive)
        .AtMost(kMaxReinforcementRatio, tooLarge);
}

bool LimitFields::Validate(const ReinforcementLimits& limits) {
    return AreRatiosInOrder(limits.minRatio, limits.maxRatio) || Refuse(*maxRatio_, text::MaxRatioBelowMin);
}

// Without a choice the limits stay as they were.
bool LimitFields::StoreRule(ReinforcementLimits& limits) {
    const auto rule = ChosenRule();
    if (!rule) {
        rule_->setFocus();
        return false;
    }
    limits.rule = *rule;
    return true;
}

}  // namespace colapp
