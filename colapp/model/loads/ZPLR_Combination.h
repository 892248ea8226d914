// The load combinations of the ultimate limit state after Eurocode 2.
//
// A combination is one row of the user's selection. It is addressed by its index from 0; messages and results number
// it from 1. A variant of it is one choice among each load case and its alternatives, also addressed from 0.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Archive.h"
#include "appframe/loads/ZLoadManager.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"

struct ColumnKernelBlock;

namespace colapp {

// The results hold the numbers of combinations and variants in two signed bytes.
inline constexpr int kMaxCombinations = 32767;
inline constexpr int kMaxVariants = 32767;

// An action whose factor in a table is no larger than this takes no part.
inline constexpr float kNegligibleFactor = 0.005f;

// One factor for each action of a kind, in the order of that kind's list.
using FactorTable = std::vector<float>;

// The combinations that share their permanent factors and their accidental action. An index of -1 stands for none.
struct ZPLR_CombinationCase {
    struct Pair {
        int variableTable = -1;
        int leadingAction = -1;  // among the variable actions

        bool operator==(const Pair&) const = default;
    };

    int permanentTable = -1;
    std::vector<Pair> pairs;  // one for each combination; none without variable actions
    int accidentalAction = -1;

    // The number of combinations of this case.
    int GetVariantCount() const { return pairs.empty() ? 1 : static_cast<int>(pairs.size()); }
};

// An action with the factor of all its loads in one combination.
struct ZPLR_CombinationTerm {
    const appframe::ZActionBase* action = nullptr;
    float factor = 0;
    int variantStride = 1;  // the number of variants that the terms before this one span

    // For each load case of the action, itself or the alternative that stands in for it in the variant.
    std::vector<const appframe::ZLoadCaseEntry*> GetLoadCases(int variant) const;
};

struct ExpandedCombination {
    std::vector<ZPLR_CombinationTerm> terms;  // accidental, permanent, variable, transfer
    bool fundamental = true;                  // false for the accidental design situation
    int variantCount = 1;
};

// The values of an end-moment load times its factor [kNm]; _o at the head, _u at the foot.
struct EndMoments {
    float Mx_o = 0;
    float Mx_u = 0;
    float My_o = 0;
    float My_u = 0;
};

enum class BuildOutcome { Built, NoAction, TooManyCombinations, TooManyVariants };

// Why the combinations were refused, as a message to the user; empty for Built and NoAction.
std::string RefusalMessage(BuildOutcome outcome);

// Refers to the actions of the load manager last collected: call ForgetActions before that manager is replaced or
// loses an action.
class ZPLR_Combination : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLR_Combination";
    using ActionList = std::vector<const appframe::ZActionBase*>;

    CombinationRule GetMode() const { return mode_; }
    // To be followed by BuildCombinations.
    void SetMode(CombinationRule mode) { mode_ = mode; }

    // Whether the combinations and the selection belong to the present loads.
    bool IsGenerated() const { return generated_; }
    void ClearGenerated() { generated_ = false; }

    // SetMode, CollectActions and BuildCombinations in one, with every combination selected.
    [[nodiscard]] BuildOutcome Generate(const appframe::ZLoadManager& manager, CombinationRule mode);

    // Discards the combinations and lists the actions that carry loads.
    void CollectActions(const appframe::ZLoadManager& manager, bool clearGenerated);
    // With selectAll a new selection is made and the combinations count as generated. Without it the selection is
    // kept, and one of another length clears the generated state. A refusal drops the selection and clears that state.
    BuildOutcome BuildCombinations(bool selectAll);
    // Discards the actions and the combinations and clears the generated state; the selection stays.
    void ForgetActions();

    // The number of combinations.
    int GetCaseCount() const;

    bool HasSelection() const { return selection_.has_value(); }
    // False also for an index that the selection does not reach.
    bool IsSelected(int combination) const;
    void SetSelected(int combination, bool selected);
    // The selection as a whole, to be put back when the user cancels.
    using Selection = std::optional<std::vector<bool>>;
    const Selection& GetSelection() const { return selection_; }
    void SetSelection(Selection selection);

    const ActionList& GetActions(appframe::ActionKind kind) const;
    const std::vector<FactorTable>& GetPermanentTables() const { return permanentTables_; }
    // Those of the rule that was built; the accidental combinations use them too.
    const std::vector<FactorTable>& GetVariableTables() const { return variableTables_; }

    // The case that a combination belongs to, and its pair: (-1, -1) without variable actions.
    struct Location {
        const ZPLR_CombinationCase& combinationCase;
        ZPLR_CombinationCase::Pair pair;
    };
    // Both throw std::out_of_range for an index outside 0 to GetCaseCount() - 1.
    Location FindCase(int combination) const;
    ExpandedCombination ExpandCase(int combination) const;

    // Each replaces the block's load table, and returns false when the loads do not fit into it. End moments are
    // appended to the list, or passed over when there is none.
    [[nodiscard]] static bool FillKernelLoads(ColumnKernelBlock& block, int variant,
                                              std::span<const ZPLR_CombinationTerm> terms,
                                              std::vector<EndMoments>* endMoments = nullptr);
    // The permanent load cases, without their alternatives, times 1.35: the basic run of the model-column method.
    [[nodiscard]] bool FillKernelPermanentLoads(ColumnKernelBlock& block,
                                                std::vector<EndMoments>* endMoments = nullptr) const;

    std::string_view ClassName() const override { return kClassName; }
    // The mode, the selection and the generated state. The combinations are built anew after reading.
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    void DiscardCases();
    BuildOutcome CheckSize() const;
    void BuildCases();
    std::vector<ZPLR_CombinationTerm> FundamentalTerms(const Location& location) const;
    std::vector<ZPLR_CombinationTerm> AccidentalTerms(const Location& location) const;

    CombinationRule mode_ = CombinationRule::Exact;
    Selection selection_;
    bool generated_ = false;

    ActionList permanent_;
    ActionList variable_;
    ActionList accidental_;
    ActionList transfer_;
    std::vector<FactorTable> permanentTables_;
    std::vector<FactorTable> variableTables_;
    std::vector<ZPLR_CombinationCase> cases_;
};

// The combinations and their stored selection.
void RegisterCombinationClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
