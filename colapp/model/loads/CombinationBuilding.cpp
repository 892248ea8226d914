// ZPLR_Combination: from the actions to the factor tables and the cases.
#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "codeparam/codeparam.h"
#include "colapp/model/loads/ZPLR_Combination.h"
#include "resources/colinput/Model.h"

using namespace appframe;

namespace colapp {
namespace {

using Pair = ZPLR_CombinationCase::Pair;

// The factor of an action in the subset, and that of an action outside it.
struct SubsetFactors {
    double member;
    double other;
};

// The factors of the empty subset of actions, of a subset of one, and of a larger one.
struct TableRule {
    double none;
    SubsetFactors single;
    SubsetFactors several;
};

// The number of permanent actions in the subset makes no difference, so both entries are the same.
TableRule PermanentRule() {
    double favourable = 0, unfavourable = 0;
    GetGammaEinwG(&favourable, &unfavourable);
    return {favourable, {unfavourable, favourable}, {unfavourable, favourable}};
}

// The exact rule takes different factors for one variable action and for several. The simplified
// rule replaces those of the members and keeps q3 for the rest.
TableRule VariableRule(CombinationRule mode) {
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    GetGammaEinwQ(&q1, &q2, &q3, &q4);
    if (mode == CombinationRule::Exact) return {q3, {q2, q1}, {q4, q3}};

    double single = 0, several = 0;
    GetGammaEinwQ_V(&single, &several);
    return {q3, {single, q3}, {several, q3}};
}

// One table for each subset of the actions: the smaller subsets first, those of a size in lexicographic order.
std::vector<FactorTable> SubsetTables(std::size_t actionCount, const TableRule& rule) {
    // Without actions there is not even a table for the empty subset. Otherwise that table is at
    // index 0, on which the pairs and cases below rely.
    if (actionCount == 0) return {};
    std::vector<FactorTable> tables{FactorTable(actionCount, static_cast<float>(rule.none))};
    for (std::size_t size = 1; size <= actionCount; ++size) {
        const SubsetFactors factors = size == 1 ? rule.single : rule.several;
        std::vector<char> isMember(actionCount, 0);
        // Starting with the members in front gives the highest arrangement, and prev_permutation
        // steps down until it wraps round. For two out of three actions the order is 110, 101,
        // 011, and three actions give 1 + 3 + 3 + 1 = 8 tables in all.
        std::fill_n(isMember.begin(), size, 1);
        do {
            FactorTable& table = tables.emplace_back();
            for (const char member : isMember)
                table.push_back(static_cast<float>(member != 0 ? factors.member : factors.other));
        } while (std::ranges::prev_permutation(isMember).found);
    }
    return tables;
}

// Each action leads once in every subset that it belongs to.
std::vector<Pair> LeadingPairs(const std::vector<FactorTable>& tables) {
    std::vector<Pair> pairs;
    if (tables.empty()) return pairs;
    const FactorTable& absent = tables.front();
    for (int action = 0; action < std::ssize(absent); ++action) {
        for (int table = 1; table < std::ssize(tables); ++table) {
            // Membership is read back from the factor: one that differs from table 0 marks a
            // member. This needs rules whose outside factor equals that of the empty subset and
            // whose member factors do not. Two actions give the pairs {1, 0}, {3, 0}, {2, 1} and
            // {3, 1}.
            if (tables[table][action] != absent[action]) pairs.push_back({table, action});
        }
    }
    return pairs;
}

// The simplified rule has no leading action.
std::vector<Pair> SubsetPairs(const std::vector<FactorTable>& tables) {
    std::vector<Pair> pairs;
    // Starts at 1 because WithEmptySubset adds table 0 where it is wanted. The action -1 stands
    // for no leading action.
    for (int table = 1; table < std::ssize(tables); ++table) pairs.push_back({table, -1});
    return pairs;
}

// Puts the combination without any variable action in front.
std::vector<Pair> WithEmptySubset(std::vector<Pair> pairs) {
    // No pairs means no variable actions, and then there is no table 0 to refer to.
    if (!pairs.empty()) pairs.insert(pairs.begin(), {0, -1});
    return pairs;
}

// The counts are doubles because they grow beyond every integer type.
double VariantsOf(const ZActionBase& action) {
    double variants = 1;
    for (const auto& loadCase : action.GetLoadCases()) {
        // Each load case counts one choice more than it has alternatives: cases with 3 and 1
        // alternatives give 4 * 2 = 8 variants.
        variants *= static_cast<double>(loadCase->GetAlternatives().size() + 1);
    }
    return variants;
}

// Foretells the size of what BuildCases makes, so the two must change together. One permanent, two
// variable and one accidental action under the exact rule have 2 * 2 = 4 leading pairs, hence 2 *
// (1 + 4) = 10 fundamental combinations and 1 * (1 + 4) = 5 accidental ones, 15 in all.
double CountCombinations(double permanent, double variable, double accidental, CombinationRule mode) {
    const double leadingPairs = variable * std::exp2(variable - 1);
    const double pairs = mode == CombinationRule::Exact ? leadingPairs : std::exp2(variable) - 1;
    const double fundamental = permanent > 0 ? std::exp2(permanent) * (1 + pairs) : pairs;
    return accidental > 0 ? fundamental + accidental * (1 + leadingPairs) : fundamental;
}

}  // namespace

std::string RefusalMessage(BuildOutcome outcome) {
    switch (outcome) {
        case BuildOutcome::TooManyCombinations: return Format(text::TooManyCombinations, kMaxCombinations);
        case BuildOutcome::TooManyVariants: return Format(text::TooManyVariants, kMaxVariants);
        case BuildOutcome::Built:
        case BuildOutcome::NoAction: break;
    }
    return {};
}

BuildOutcome ZPLR_Combination::Generate(const ZLoadManager& manager, CombinationRule mode) {
    SetMode(mode);
    CollectActions(manager, true);
    return BuildCombinations(true);
}

void ZPLR_Combination::CollectActions(const ZLoadManager& manager, bool clearGenerated) {
    const bool wasGenerated = generated_;
    // Also clears generated_, which is why its value was saved first.
    ForgetActions();
    generated_ = wasGenerated && !clearGenerated;

    for (const auto& action : manager.GetActions()) {
        // An action without loads would only double the number of subsets.
        if (!action->HasLoads()) continue;
        switch (action->GetKind()) {
            case ActionKind::Permanent: permanent_.push_back(action.get()); break;
            case ActionKind::Variable: variable_.push_back(action.get()); break;
            case ActionKind::Accidental: accidental_.push_back(action.get()); break;
            case ActionKind::Transfer: transfer_.push_back(action.get()); break;
        }
    }
}

BuildOutcome ZPLR_Combination::BuildCombinations(bool selectAll) {
    DiscardCases();
    // Checked before any table is built, since the number of tables doubles with each action.
    if (const BuildOutcome outcome = CheckSize(); outcome != BuildOutcome::Built) {
        // Having no action leaves the selection alone; exceeding a limit drops it.
        if (outcome != BuildOutcome::NoAction) selection_.reset();
        generated_ = false;
        return outcome;
    }

    permanentTables_ = SubsetTables(permanent_.size(), PermanentRule());
    variableTables_ = SubsetTables(variable_.size(), VariableRule(mode_));
    BuildCases();

    if (selectAll) {
        selection_.emplace(GetCaseCount(), true);
        // Without selectAll an existing selection is kept, and generated_ stays as it was only if
        // the selection's length still fits the number of cases.
        generated_ = true;
    } else if (!selection_ || std::ssize(*selection_) != GetCaseCount()) {
        generated_ = false;
    }
    return BuildOutcome::Built;
}

// The mode and the selection stay, so that BuildCombinations can match the selection against the
// rebuilt cases.
void ZPLR_Combination::ForgetActions() {
    DiscardCases();
    for (ActionList* actions : {&permanent_, &variable_, &accidental_, &transfer_}) actions->clear();
    generated_ = false;
}

// The cases refer to the tables by index, so they go together.
void ZPLR_Combination::DiscardCases() {
    cases_.clear();
    permanentTables_.clear();
    variableTables_.clear();
}

BuildOutcome ZPLR_Combination::CheckSize() const {
    if (permanent_.empty() && variable_.empty() && accidental_.empty() && transfer_.empty()) {
        return BuildOutcome::NoAction;
    }
    const auto count = [](const ActionList& actions) { return static_cast<double>(actions.size()); };
    if (CountCombinations(count(permanent_), count(variable_), count(accidental_), mode_) > kMaxCombinations) {
        return BuildOutcome::TooManyCombinations;
    }

    // The largest combination has one accidental action and every action of the other kinds.
    double variants = 1;
    // Accidental actions exclude one another, so the largest counts instead of the product: 2 and
    // 4 variants beside others of 3 and 5 give 4 * 3 * 5 = 60.
    for (const ZActionBase* action : accidental_) variants = std::max(variants, VariantsOf(*action));
    for (const ActionList* actions : {&permanent_, &variable_, &transfer_}) {
        for (const ZActionBase* action : *actions) variants *= VariantsOf(*action);
    }
    return variants > kMaxVariants ? BuildOutcome::TooManyVariants : BuildOutcome::Built;
}

void ZPLR_Combination::BuildCases() {
    const std::vector<Pair> pairs =
        mode_ == CombinationRule::Exact ? LeadingPairs(variableTables_) : SubsetPairs(variableTables_);
    for (int table = 0; table < std::ssize(permanentTables_); ++table) {
        cases_.push_back({.permanentTable = table, .pairs = WithEmptySubset(pairs)});
    }
    // Without permanent actions the empty subset is left out, as it would be a combination of
    // nothing.
    if (permanent_.empty() && !variable_.empty()) cases_.push_back({.pairs = pairs});

    for (int action = 0; action < std::ssize(accidental_); ++action) {
        // An accidental case takes only the first permanent table and has leading pairs under both
        // rules, just as CountCombinations reckons.
        cases_.push_back({.permanentTable = permanent_.empty() ? -1 : 0,
                          .pairs = WithEmptySubset(LeadingPairs(variableTables_)),
                          .accidentalAction = action});
    }

    // Transfer actions alone make one combination.
    if (cases_.empty()) cases_.emplace_back();
}

}  // namespace colapp
