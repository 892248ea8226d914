/*
 * Checks how load actions are combined, how the combinations split into variants and how their
 * loads reach the kernel block. The fixture fills a ZLoadManager, ZPLR_Combination generates
 * numbered cases from it, ExpandCase turns a case into terms with factors, and FillKernelLoads
 * writes one variant of these terms into the block. Generate has to run again after actions or
 * alternatives are added, because cases and variant counts are fixed then. The last tests store a
 * combination and read it back, where the selection only holds if it fits the rebuilt cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "appframe/core/Format.h"
#include "colapp/model/loads/LoadKinds.h"
#include "colapp/model/loads/ZPLR_Combination.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using testing::ElementsAre;
using testing::HasSubstr;
using enum ActionKind;
using enum CombinationRule;

class Combinations : public testing::Test {
protected:
    // Returns the entry it was given, so that a new load case can be loaded and passed on in one
    // expression.
    static ZLoadCaseEntry& WithForce(ZLoadCaseEntry& entry, float force) {
        auto load = std::make_unique<ZPLR_VertikalLast>();
        load->SetV(force);
        entry.GetLoadGroup().AddLoad(std::move(load));
        return entry;
    }

    // Gives the action a loaded load case at once, since an action without loads takes no part in
    // combinations.
    ZActionBase& AddAction(ActionKind kind, std::string name, float force = 1) {
        ZActionBase& action = manager_.AddAction(kind, std::move(name));
        WithForce(manager_.AddLoadCase(action, "Lastfall"), force);
        return action;
    }

    // The forces of the alternatives count on from that of the load case.
    void AddAlternatives(ZLoadCaseEntry& loadCase, int count, float force = 1) {
        // The force is raised before use: with count 2 and force 10 the alternatives carry 11 and
        // 12, next to the 10 of the load case itself.
        for (int index = 0; index < count; ++index)
            WithForce(manager_.AddAlternative(loadCase, "Alternative"), ++force);
    }

    void SetActionCounts(int permanent, int variable, int accidental, int transfer = 0) {
        // The combination must let go of its actions before the manager is replaced, because its
        // terms point to actions that end with the old manager.
        combination_.ForgetActions();
        manager_ = ZLoadManager();
        for (auto [kind, count] :
             {std::pair(Permanent, permanent), {Variable, variable}, {Accidental, accidental}, {Transfer, transfer}}) {
            for (int index = 0; index < count; ++index) AddAction(kind, "Einwirkung");
        }
    }

    // Every combination as an engineer would write it down.
    std::vector<std::string> Generated(CombinationRule rule) {
        // Only EXPECT works here, as ASSERT needs a function returning void. After a failure the
        // loop just runs over whatever cases there are.
        EXPECT_EQ(combination_.Generate(manager_, rule), BuildOutcome::Built);
        std::vector<std::string> sums;
        for (int index = 0; index < combination_.GetCaseCount(); ++index) {
            const ExpandedCombination expanded = combination_.ExpandCase(index);
            std::string sum;
            for (const ZPLR_CombinationTerm& term : expanded.terms) {
                sum += Format("%s%.2f %s", sum.empty() ? "" : " + ", term.factor, term.action->GetName());
            }
            sums.push_back(expanded.fundamental ? sum : "accidental: " + sum);
        }
        return sums;
    }

    std::vector<float> ForcesInBlock() const { return {block_.loadValue2, block_.loadValue2 + block_.loadCount}; }

    static ZPLR_Combination Read(const Bytes& bytes) {
        return ReadStored<ZPLR_Combination>(bytes, RegisterCombinationClasses);
    }

    ZLoadManager manager_;
    ZPLR_Combination combination_;
    ColumnKernelBlock block_{};
};

// Two variable actions give five choices: none, Q, W, and both with either one leading. Two
// factors for G make ten, and the accident adds five, with G at 1.00 only. The leading action gets
// 1.50 and the other 1.50 times its first psi value, so Q becomes 1.50 · 0.7 = 1.05. In an
// accident the leader takes its second value and the other its third. Terms are ordered by kind,
// not by the order of adding.
TEST_F(Combinations, ExactRuleLetsEachVariableActionLeadInTurn) {
    AddAction(Variable, "Q");  // 0.7, 0.5, 0.3
    AddAction(Accidental, "A").SetFactor(1.1);
    AddAction(Permanent, "G");
    ZActionBase& own = AddAction(Variable, "W");
    own.SetCategory(kOwnPsiCategory);
    own.SetPrivPsi({0.6, 0.4, 0.1});

    EXPECT_EQ(Generated(Exact), (std::vector<std::string>{
                                    "1.00 G",
                                    "1.00 G + 1.50 Q",
                                    "1.00 G + 1.50 Q + 0.90 W",
                                    "1.00 G + 1.50 W",
                                    "1.00 G + 1.05 Q + 1.50 W",
                                    "1.35 G",
                                    "1.35 G + 1.50 Q",
                                    "1.35 G + 1.50 Q + 0.90 W",
                                    "1.35 G + 1.50 W",
                                    "1.35 G + 1.05 Q + 1.50 W",
                                    "accidental: 1.10 A + 1.00 G",
                                    "accidental: 1.10 A + 1.00 G + 0.50 Q",
                                    "accidental: 1.10 A + 1.00 G + 0.50 Q + 0.10 W",
                                    "accidental: 1.10 A + 1.00 G + 0.40 W",
                                    "accidental: 1.10 A + 1.00 G + 0.30 Q + 0.40 W",
                                }));
    EXPECT_TRUE(combination_.IsGenerated());
    EXPECT_EQ(combination_.GetSelection(), std::vector<bool>(15, true));
    // Valid indices run from 0 to 14; both neighbours throw.
    EXPECT_THROW(combination_.ExpandCase(15), std::out_of_range);
    EXPECT_THROW(combination_.ExpandCase(-1), std::out_of_range);
}

// One variable action keeps 1.50; several share 1.50 · 0.9 = 1.35, so none leads. The accidental
// cases still let each lead in turn. A factor of 0.00 does not remove a term, and the transfer
// action is in each sum at 1.00. It does not get a case of its own outside the accident when
// variable actions exist.
TEST_F(Combinations, SimplifiedRuleReducesSeveralActionsAlikeButNotInAnAccident) {
    AddAction(Variable, "Q");
    AddAction(Variable, "S").SetCategory(5);
    AddAction(Accidental, "A");
    AddAction(Transfer, "T");
    EXPECT_EQ(Generated(Simplified), (std::vector<std::string>{
                                         "1.50 Q + 1.00 T",
                                         "1.50 S + 1.00 T",
                                         "1.35 Q + 1.35 S + 1.00 T",
                                         "accidental: 1.00 A + 1.00 T",
                                         "accidental: 1.00 A + 0.50 Q + 1.00 T",
                                         "accidental: 1.00 A + 0.50 Q + 0.00 S + 1.00 T",
                                         "accidental: 1.00 A + 0.20 S + 1.00 T",
                                         "accidental: 1.00 A + 0.30 Q + 0.20 S + 1.00 T",
                                     }));
}

// Subsets come by size, then in the order of the actions. The order matters beyond display,
// because the selection is kept by position.
TEST_F(Combinations, PermanentActionsTurnUnfavourableSubsetBySubset) {
    for (const char* name : {"a", "b", "c"}) AddAction(Permanent, name);
    EXPECT_THAT(Generated(Exact),
                ElementsAre("1.00 a + 1.00 b + 1.00 c", "1.35 a + 1.00 b + 1.00 c", "1.00 a + 1.35 b + 1.00 c",
                            "1.00 a + 1.00 b + 1.35 c", "1.35 a + 1.35 b + 1.00 c", "1.35 a + 1.00 b + 1.35 c",
                            "1.00 a + 1.35 b + 1.35 c", "1.35 a + 1.35 b + 1.35 c"));
}

TEST_F(Combinations, OnlyActionsWithLoadsTakePart) {
    ZActionBase& action = manager_.AddAction(Variable, "Q");
    ZLoadCaseEntry& empty = manager_.AddLoadCase(action, "leer");
    EXPECT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::NoAction);
    EXPECT_EQ(combination_.GetCaseCount(), 0);
    EXPECT_FALSE(combination_.IsGenerated());

    // The load case itself stays empty; a loaded alternative is enough to let the action take
    // part.
    AddAlternatives(empty, 1);
    EXPECT_THAT(Generated(Exact), ElementsAre("1.50 Q"));
}

// With p permanent and v variable actions the exact rule gives 2^p · (v · 2^(v-1) + 1) cases, the
// simplified one 2^p · 2^v, less the empty sum if there is nothing permanent. So 12 variable
// actions give 12 · 2048 = 24576. An accident adds v · 2^(v-1) + 1 under either rule: 4095 + 24577
// = 28672. The pair 40 and 70 lies far beyond 64 bits, so its count must not wrap round into the
// valid range.
TEST_F(Combinations, AreCountedAndRefusedBeyond32767) {
    // Doubles as the expected case count, since a refused generation leaves no cases behind.
    constexpr int kRefused = 0;
    const struct {
        int permanent, variable, accidental, transfer;
        CombinationRule rule;
        int count;
    } cases[] = {
        {1, 2, 0, 0, Exact, 10},          {1, 2, 0, 0, Simplified, 8},
        {1, 2, 1, 0, Exact, 15},          {1, 0, 1, 0, Exact, 3},
        {0, 0, 2, 0, Exact, 2},           {0, 0, 0, 2, Exact, 1},
        {14, 0, 0, 0, Exact, 16384},      {15, 0, 0, 0, Exact, kRefused},
        {0, 15, 0, 0, Simplified, 32767}, {0, 12, 0, 0, Exact, 24576},
        {0, 12, 1, 0, Exact, kRefused},   {0, 15, 1, 0, Simplified, kRefused},
        {0, 12, 1, 0, Simplified, 28672}, {1, 14, 0, 0, Simplified, kRefused},
        {40, 70, 0, 0, Exact, kRefused},
    };
    for (const auto& [permanent, variable, accidental, transfer, rule, count] : cases) {
        SCOPED_TRACE(Format("%d G, %d Q, %d A", permanent, variable, accidental));
        SetActionCounts(permanent, variable, accidental, transfer);
        EXPECT_EQ(combination_.Generate(manager_, rule),
                  count == kRefused ? BuildOutcome::TooManyCombinations : BuildOutcome::Built);
        EXPECT_EQ(combination_.GetCaseCount(), count);
        EXPECT_EQ(combination_.IsGenerated(), count != kRefused);
        EXPECT_EQ(combination_.HasSelection(), count != kRefused);
    }
    EXPECT_THAT(RefusalMessage(BuildOutcome::TooManyCombinations), HasSubstr("32767 Kombinationen"));
}

TEST_F(Combinations, VariantsAreRefusedBeyond32767) {
    // 7 · 31 · 151 = 32767; two accidents never meet.
    AddAlternatives(*AddAction(Permanent, "G").GetEntries()[0], 6);
    // A load case with 30 alternatives offers 31 options, itself included.
    AddAlternatives(*AddAction(Variable, "Q").GetEntries()[0], 30);
    AddAlternatives(*AddAction(Accidental, "A1").GetEntries()[0], 1);
    ZLoadCaseEntry& accident = *AddAction(Accidental, "A2").GetEntries()[0];
    AddAlternatives(accident, 150);
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);
    // The last case contains the second accident together with G and Q and so has the most
    // variants.
    EXPECT_EQ(combination_.ExpandCase(combination_.GetCaseCount() - 1).variantCount, 32767);

    // Now 7 · 31 · 152 = 32984. The refusal also discards the cases generated before.
    AddAlternatives(accident, 1);
    EXPECT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::TooManyVariants);
    EXPECT_EQ(combination_.GetCaseCount(), 0);
    EXPECT_THAT(RefusalMessage(BuildOutcome::TooManyVariants), HasSubstr("32767 Varianten"));
}

// The variant number is read like a number with mixed bases, the first load case being the lowest
// digit. The bases are 3, 1, 2 and, with T2, 2. Variant 7 leaves 7 mod 3 = 1, the force 11; then 2
// mod 2 = 0, the force 20; then 1, the force 31. A load case without alternatives has one option
// and stays in each variant.
TEST_F(Combinations, VariantsTakeOneOptionOfEachLoadCaseTheFirstChangingFastest) {
    ZActionBase& first = AddAction(Transfer, "T1", 10);
    AddAlternatives(*first.GetEntries()[0], 2, 10);
    WithForce(manager_.AddLoadCase(first, "immer"), 5);
    AddAlternatives(WithForce(manager_.AddLoadCase(first, "zweiter"), 20), 1, 20);
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);
    EXPECT_EQ(combination_.ExpandCase(0).variantCount, 6);

    AddAlternatives(*AddAction(Transfer, "T2", 30).GetEntries()[0], 1, 30);
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);
    const ExpandedCombination expanded = combination_.ExpandCase(0);
    ASSERT_EQ(expanded.variantCount, 12);
    int variant = 0;
    for (float third : {30, 31}) {
        for (float second : {20, 21}) {
            for (float fastest : {10, 11, 12}) {
                ASSERT_TRUE(combination_.FillKernelLoads(block_, variant++, expanded.terms));
                EXPECT_THAT(ForcesInBlock(), ElementsAre(fastest, 5, second, third));
            }
        }
    }
}

// Forces enter the block unfactored with their factor beside them, whereas the end moments in the
// list are already multiplied: 10 · 1.35 = 13.5.
TEST_F(Combinations, LoadsAndEndMomentsCarryTheFactorOfTheirTerm) {
    ZLoadCaseEntry& dead = *AddAction(Permanent, "G", 100).GetEntries()[0];
    AddAlternatives(dead, 1, 100);
    auto moments = std::make_unique<ZPLR_EndeMomente>();
    moments->SetMx_o(10);
    moments->SetMx_u(20);
    moments->SetMy_o(30);
    moments->SetMy_u(40);
    dead.GetLoadGroup().AddLoad(std::move(moments));
    AddAction(Variable, "Q", 50);
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);

    // Case 1 is 1.00 G + 1.50 Q, and variant 0 takes the load case itself, not its alternative of
    // 101.
    ASSERT_TRUE(combination_.FillKernelLoads(block_, 0, combination_.ExpandCase(1).terms));
    EXPECT_THAT(ForcesInBlock(), ElementsAre(100, 50));
    EXPECT_THAT(std::span(block_.loadFactor1, 2), ElementsAre(1.0f, 1.5f));

    std::vector<EndMoments> list;
    // Needs no case or variant: it takes the permanent actions alone, at 1.35 and with their first
    // option.
    ASSERT_TRUE(combination_.FillKernelPermanentLoads(block_, &list));
    EXPECT_THAT(ForcesInBlock(), ElementsAre(100));
    EXPECT_EQ(block_.loadFactor1[0], 1.35f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_THAT((std::array{list[0].Mx_o, list[0].Mx_u, list[0].My_o, list[0].My_u}),
                testing::Pointwise(testing::FloatEq(), {13.5f, 27.f, 40.5f, 54.f}));
}

TEST_F(Combinations, EightyRecordsFitIntoTheKernelAndNoMore) {
    ZLoadCaseEntry& loadCase = *AddAction(Permanent, "G").GetEntries()[0];
    // Starts at 1 because AddAction has already put one load in.
    for (int count = 1; count < 80; ++count) WithForce(loadCase, 1);
    // End moments use up no record, so the count stays at 80.
    loadCase.GetLoadGroup().AddLoad(std::make_unique<ZPLR_EndeMomente>());
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);
    const auto terms = combination_.ExpandCase(0).terms;
    EXPECT_TRUE(combination_.FillKernelLoads(block_, 0, terms));
    EXPECT_EQ(block_.loadCount, 80);

    // The terms from before are still usable, as the loads are looked up in the action at each
    // fill. The refused fills leave the count at 80.
    WithForce(loadCase, 1);
    EXPECT_FALSE(combination_.FillKernelLoads(block_, 0, terms));
    EXPECT_FALSE(combination_.FillKernelPermanentLoads(block_));
    EXPECT_EQ(block_.loadCount, 80);
}

// The words are the rule, with 0 for Simplified, then the length of the selection, its flags and
// the generated mark. Version 20 wraps the selection in a class record, version 12 writes it
// directly. Either way, saving produces the newer form.
TEST_F(Combinations, StoresItsRuleAndSelectionInBothFormats) {
    const Bytes current = HandBuilt().Version(20, 0).Words({0}).NewClass("CWordArray").Words({3, 1, 0, 1, 1}).Data();
    const Bytes old = HandBuilt().Version(12, 0).Words({0, 3, 1, 0, 1, 1}).Data();
    for (const Bytes& bytes : {current, old}) {
        const ZPLR_Combination read = Read(bytes);
        EXPECT_EQ(read.GetMode(), Simplified);
        EXPECT_EQ(read.GetSelection(), (std::vector{true, false, true}));
        EXPECT_TRUE(read.IsGenerated());
        EXPECT_EQ(StoredBytesOf(read), current);
    }

    // Without a selection nothing is generated, whatever the file says.
    for (std::uint8_t major : {12, 20}) {
        // The middle 0 means no selection in both versions. The final 1 claims a generated state,
        // which is dropped on reading, so a 0 is written back.
        const ZPLR_Combination read = Read(HandBuilt().Version(major, 0).Words({1, 0, 1}).Data());
        EXPECT_EQ(StoredBytesOf(read), HandBuilt().Version(20, 0).Words({1, 0, 0}).Data());
    }
}

// One permanent and one variable action give 2 · 2 = 4 cases, hence four stored flags.
TEST_F(Combinations, AStoredSelectionCountsOnlyWhileItFits) {
    SetActionCounts(1, 1, 0);
    ASSERT_EQ(combination_.Generate(manager_, Exact), BuildOutcome::Built);
    combination_.SetSelected(2, false);
    const Bytes bytes = StoredBytesOf(combination_);
    // Repeats the steps after opening a file: read, collect the actions, then rebuild the cases.
    // The false arguments keep the stored selection from being replaced by a new one.
    const auto reopen = [&](int permanent, int variable) {
        SetActionCounts(permanent, variable, 0);
        combination_ = Read(bytes);
        combination_.CollectActions(manager_, false);
        combination_.BuildCombinations(false);
    };

    reopen(1, 1);
    EXPECT_TRUE(combination_.IsGenerated());
    EXPECT_EQ(combination_.GetSelection(), (std::vector{true, true, false, true}));

    // Ten cases no longer match four flags. Asking for index 9, past the stored flags, answers
    // false and does not throw.
    reopen(1, 2);
    EXPECT_FALSE(combination_.IsGenerated());
    EXPECT_FALSE(combination_.IsSelected(9));

    reopen(0, 0);
    EXPECT_FALSE(combination_.IsGenerated());

    // 2^30 cases are over the limit, and here the selection itself is given up as well.
    reopen(30, 0);
    EXPECT_FALSE(combination_.IsGenerated());
    EXPECT_FALSE(combination_.HasSelection());
}

}  // namespace
}  // namespace colapp
