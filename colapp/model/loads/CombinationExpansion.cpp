// ZPLR_Combination: from one combination to its terms, its variants and the kernel's load table.
#include <cmath>
#include <stdexcept>

#include "codeparam/codeparam.h"
#include "colapp/model/loads/LoadKinds.h"
#include "colapp/model/loads/ZPLR_Combination.h"
#include "colsolver/incl/ColumnKernelBlock.h"

using namespace appframe;

namespace colapp {
namespace {

using Terms = std::vector<ZPLR_CombinationTerm>;

constexpr float kBasicRunFactor = 1.35f;

// Goes by the magnitude, so a negative factor takes part too. With the limit at 0.005, a factor of
// 0.01 takes part and one of 0 does not.
bool TakesPart(float factor) { return std::abs(factor) > kNegligibleFactor; }

// Leaves variantStride at 1; ExpandCase sets it once the list is complete. The factor comes in as
// a double, so a product with ψ is rounded to float only here.
void AddTerm(Terms& terms, const ZActionBase* action, double factor) {
    terms.push_back({action, static_cast<float>(factor)});
}

// The load case itself is one option besides its alternatives, so the result is at least 1 and can
// serve as a divisor.
int OptionCount(const ZLoadCaseEntry& loadCase) { return static_cast<int>(loadCase.GetAlternatives().size()) + 1; }

// Appends behind the records that the block already holds. On false, the records and moments added
// before the failing load stay where they are.
bool AppendLoads(ColumnKernelBlock& block, const ZLoadCaseEntry& entry, float factor,
                 std::vector<EndMoments>* endMoments) {
    for (const ZPLR_Last* load : ColumnLoads(entry.GetLoadGroup())) {
        if (!load->FillKernelRecord(block, factor)) return false;
        // End moments write no record of their own, so the list is the only way they reach the
        // caller.
        const auto* moments = dynamic_cast<const ZPLR_EndeMomente*>(load);
        if (moments && endMoments) {
            endMoments->push_back({moments->GetMx_o() * factor, moments->GetMx_u() * factor,
                                   moments->GetMy_o() * factor, moments->GetMy_u() * factor});
        }
    }
    return true;
}

}  // namespace

// The variant is a number with one digit for each load case of the combination, the first counting fastest.
std::vector<const ZLoadCaseEntry*> ZPLR_CombinationTerm::GetLoadCases(int variant) const {
    std::vector<const ZLoadCaseEntry*> entries;
    // Dividing by the stride drops the digits of the terms before this one; what is left over
    // after the loop belongs to the terms behind it. With stride 2, two load cases of 3 and 2
    // options and variant 9, digits is 4: the first load case gets option 4 % 3 = 1, the second 1
    // % 2 = 1.
    int digits = variant / variantStride;
    for (const auto& loadCase : action->GetLoadCases()) {
        const int option = digits % OptionCount(*loadCase);
        digits /= OptionCount(*loadCase);
        entries.push_back(option == 0 ? loadCase.get() : loadCase->GetAlternatives()[option - 1].get());
    }
    return entries;
}

// Walks the cases and takes off the count of each one passed. With cases of 3, 1 and 4
// combinations, index 5 becomes 2, then 1, and ends at pair 1 of the third case. The result refers
// into cases_ and must not be used after that list changes.
ZPLR_Combination::Location ZPLR_Combination::FindCase(int combination) const {
    for (const ZPLR_CombinationCase& candidate : cases_) {
        // A negative index would pass the next test and be used on pairs.
        if (combination < 0) break;
        if (combination < candidate.GetVariantCount()) {
            return {candidate, candidate.pairs.empty() ? ZPLR_CombinationCase::Pair{} : candidate.pairs[combination]};
        }
        combination -= candidate.GetVariantCount();
    }
    throw std::out_of_range("no such combination");
}

ExpandedCombination ZPLR_Combination::ExpandCase(int combination) const {
    const Location location = FindCase(combination);
    ExpandedCombination expanded;
    expanded.fundamental = location.combinationCase.accidentalAction < 0;
    expanded.terms = expanded.fundamental ? FundamentalTerms(location) : AccidentalTerms(location);
    for (const ZActionBase* action : transfer_) AddTerm(expanded.terms, action, 1);

    // The stride of a term is the product of the option counts before it. Terms with 2 and 3
    // options get strides 1 and 2, and variantCount ends at 6. The transfer actions have to be in
    // the list by now, as their alternatives count as well.
    for (ZPLR_CombinationTerm& term : expanded.terms) {
        term.variantStride = expanded.variantCount;
        for (const auto& loadCase : term.action->GetLoadCases()) expanded.variantCount *= OptionCount(*loadCase);
    }
    return expanded;
}

// Σ γG·Gk + γQ·Qk,1 + Σ γQ·ψ0·Qk,i (EC2 2.3.2.2); the simplified rule has its reduction in the factors instead.
Terms ZPLR_Combination::FundamentalTerms(const Location& location) const {
    Terms terms;
    for (int action = 0; action < std::ssize(permanent_); ++action) {
        const float factor = permanentTables_[location.combinationCase.permanentTable][action];
        if (TakesPart(factor)) AddTerm(terms, permanent_[action], factor);
    }
    // A case without pairs has variableTable -1. That index is not used as long as pairs is empty
    // only when variable_ is, because the loop then does not run.
    for (int action = 0; action < std::ssize(variable_); ++action) {
        const float factor = variableTables_[location.pair.variableTable][action];
        // The leading action enters with its full table factor and without the test for a
        // negligible one. Another action with factor 1.5 and ψ0 = 0.7 enters with 1.05 under the
        // exact rule.
        if (action == location.pair.leadingAction) {
            AddTerm(terms, variable_[action], factor);
        } else if (TakesPart(factor)) {
            const double psi0 = mode_ == CombinationRule::Exact ? variable_[action]->GetPsi().psi0 : 1;
            AddTerm(terms, variable_[action], factor * psi0);
        }
    }
    return terms;
}

// Ad + Σ γGA·Gk + ψ1·Qk,1 + Σ ψ2·Qk,i (EC2 2.3.2.2). The tables only say which actions take part.
Terms ZPLR_Combination::AccidentalTerms(const Location& location) const {
    Terms terms;
    const ZActionBase* accident = accidental_[location.combinationCase.accidentalAction];
    AddTerm(terms, accident, accident->GetFactor());

    double gammaGA = 0;
    GetGammaEinwG_A(&gammaGA);
    for (int action = 0; action < std::ssize(permanent_); ++action) {
        const float factor = permanentTables_[location.combinationCase.permanentTable][action];
        // The table's factor decides only whether the action enters; its size is not used. An
        // action with 1.35 in the table gets gammaGA, one with 0 is left out.
        if (TakesPart(factor)) AddTerm(terms, permanent_[action], gammaGA);
    }
    for (int action = 0; action < std::ssize(variable_); ++action) {
        const PsiValues psi = variable_[action]->GetPsi();
        if (action == location.pair.leadingAction) {
            AddTerm(terms, variable_[action], psi.psi1);
        } else if (TakesPart(variableTables_[location.pair.variableTable][action])) {
            AddTerm(terms, variable_[action], psi.psi2);
        }
    }
    return terms;
}

// Each term gets the whole variant number and picks its own digits by its stride, so the terms
// must carry the strides from ExpandCase. The block's table starts afresh, but endMoments is not
// cleared: moments from an earlier call stay in front.
bool ZPLR_Combination::FillKernelLoads(ColumnKernelBlock& block, int variant,
                                       std::span<const ZPLR_CombinationTerm> terms,
                                       std::vector<EndMoments>* endMoments) {
    block.loadCount = 0;
    for (const ZPLR_CombinationTerm& term : terms) {
        for (const ZLoadCaseEntry* entry : term.GetLoadCases(variant)) {
            if (!AppendLoads(block, *entry, term.factor, endMoments)) return false;
        }
    }
    return true;
}

// Takes in each permanent action, whatever the factor tables say. The strides can stay at 1, since
// variant 0 gives option 0 under any stride.
bool ZPLR_Combination::FillKernelPermanentLoads(ColumnKernelBlock& block, std::vector<EndMoments>* endMoments) const {
    Terms terms;
    for (const ZActionBase* action : permanent_) terms.push_back({action, kBasicRunFactor});
    // The first variant has no alternative in it.
    return FillKernelLoads(block, 0, terms, endMoments);
}

}  // namespace colapp
