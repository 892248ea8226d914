/*
 * Builds a small tree of actions, load cases, alternatives and loads, and checks numbering,
 * deletion, copying and storage on it. Whole trees are compared through their stored bytes, which
 * spares a comparison field by field. Reading back needs RegisterClasses, because the stored loads
 * are of a class defined here. The last test puts its bytes together by hand, so that one wrong
 * value at a time can be shown to make a file damaged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "appframe/loads/ZLoadManager.h"
#include "tests/support/StoredBytes.h"

namespace appframe {
namespace {

using testing::ElementsAre;
using testsupport::HandBuilt;
using testsupport::ReadStored;
using testsupport::StoredBytesOf;

// The smallest concrete load, with nothing of its own but the name. Clone has to return this same
// class, or a copied tree would lose the type of its loads.
struct NamedLoad : ZLoadBase {
    static constexpr std::string_view kClassName = "NamedLoad";
    explicit NamedLoad(std::string name = {}) { SetNameText(std::move(name)); }
    std::string_view ClassName() const override { return kClassName; }
    std::unique_ptr<ZLoadBase> Clone() const override { return std::make_unique<NamedLoad>(*this); }
};

void RegisterClasses(ClassRegistry& registry) { registry.Add<NamedLoad>(); }

void AddLoad(ZLoadCaseEntry& entry, std::string name) {
    entry.GetLoadGroup().AddLoad(std::make_unique<NamedLoad>(std::move(name)));
}

// Keeps the manager's order, so that a comparison covers the sequence as well as the names.
std::vector<std::string> LoadNames(const ZLoadManager& manager) {
    std::vector<std::string> names;
    for (const ZLoadBase* load : manager.GetLoads()) names.push_back(load->GetNameText());
    return names;
}

// Load case 1 is permanent, 2 is wind with the alternatives 3 and 4, 5 is an impact.
ZLoadManager SampleTree() {
    ZLoadManager manager;
    ZLoadCaseEntry& dead = manager.AddLoadCase(manager.AddAction(ActionKind::Permanent, "Ständig"), "Decke");
    AddLoad(dead, "g1");
    AddLoad(dead, "g2");

    ZActionBase& wind = manager.AddAction(ActionKind::Variable, "Wind");
    wind.SetCategory(kOwnPsiCategory);
    wind.SetPrivPsi({0.9, 0.4, 0.1});
    ZLoadCaseEntry& left = manager.AddLoadCase(wind, "links");
    AddLoad(left, "w1");
    ZLoadCaseEntry& right = manager.AddAlternative(left, "rechts");
    AddLoad(right, "w2");
    // Asked of an alternative instead of the load case; the new one is still expected beside
    // "rechts" under "links", not below "rechts".
    AddLoad(manager.AddAlternative(right, "quer"), "w3");

    ZActionBase& impact = manager.AddAction(ActionKind::Accidental, "Anprall");
    impact.SetFactor(1.2);
    AddLoad(manager.AddLoadCase(impact, "Lkw"), "a");
    return manager;
}

TEST(LoadManager, AlternativesHangOnTheirLoadCaseAndShareItsNumbering) {
    const ZLoadManager manager = SampleTree();
    const ZLoadCaseEntry& left = *manager.GetActions()[1]->GetLoadCases().at(0);
    ASSERT_EQ(left.GetAlternatives().size(), 2u);
    EXPECT_TRUE(left.GetAlternatives()[1]->IsAlternative());
    EXPECT_EQ(manager.GetLoadGroup(4), &left.GetAlternatives()[1]->GetLoadGroup());
    EXPECT_EQ(manager.GetLoadGroup(6), nullptr);
    EXPECT_THAT(LoadNames(manager), ElementsAre("g1", "g2", "w1", "w2", "w3", "a"));
    EXPECT_TRUE(manager.CheckLoadName("w3"));
    EXPECT_FALSE(manager.CheckLoadName("W3"));
}

TEST(LoadManager, DeletingTakesEverythingBelowAndFreesItsNumbers) {
    ZLoadManager manager = SampleTree();
    ZActionBase& wind = *manager.GetActions()[1];

    // GetEntries lists a load case followed by its alternatives, so index 1 is "rechts", number 3.
    // That number is free again while 4 and 5 stay taken.
    manager.DeleteLoadCase(*wind.GetEntries()[1]);
    EXPECT_THAT(LoadNames(manager), ElementsAre("g1", "g2", "w1", "w3", "a"));
    EXPECT_EQ(manager.NextLoadCaseNumber(), 3);

    // Index 0 is the load case itself, and "quer" goes with it. Now 2, 3 and 4 are free, and the
    // next load case takes the lowest.
    manager.DeleteLoadCase(*wind.GetEntries()[0]);
    EXPECT_FALSE(wind.HasLoads());
    EXPECT_EQ(manager.AddLoadCase(wind, "neu").GetNumber(), 2);

    // The loads are fetched anew for each step because the indices shift: once g1 is gone, index 0
    // is g2, which g3 then replaces.
    manager.GetLoadGroup(1)->DeleteLoad(*manager.GetLoads()[0]);
    manager.GetLoadGroup(1)->ReplaceLoad(*manager.GetLoads()[0], std::make_unique<NamedLoad>("g3"));
    EXPECT_THAT(LoadNames(manager), ElementsAre("g3", "a"));

    manager.DeleteAction(*manager.GetActions()[0]);
    EXPECT_THAT(LoadNames(manager), ElementsAre("a"));
}

TEST(LoadManager, ACopySharesNothing) {
    const ZLoadManager original = SampleTree();
    ZLoadManager copy;
    // Gives the target content of its own, so that an assignment which adds instead of replacing
    // would show up in the bytes.
    copy.AddAction(ActionKind::Transfer, "wird ersetzt");
    copy = original;
    EXPECT_EQ(StoredBytesOf(copy), StoredBytesOf(original));

    EXPECT_EQ(copy.DeleteLoadsIf([](ZLoadBase& load) { return load.GetNameText().starts_with('w'); }), 3);
    for (ZLoadBase* load : copy.GetLoads()) load->SetNameText("anders");
    // After three loads were deleted from the copy and the others renamed, the original must still
    // equal a freshly built tree.
    EXPECT_EQ(StoredBytesOf(original), StoredBytesOf(SampleTree()));
}

TEST(LoadManager, OwnPsiValuesApplyOnlyInTheirCategory) {
    ZActionBase action(ActionKind::Variable, "Q");
    // Set before either category: category 4 hides these values without erasing them, and category
    // 7 brings them back.
    action.SetPrivPsi({0.9, 0.4, 0.1});
    action.SetCategory(4);
    EXPECT_EQ(action.GetPsi(), (PsiValues{0.6, 0.5, 0}));
    action.SetCategory(7);
    EXPECT_EQ(action.GetPsi(), (PsiValues{0.9, 0.4, 0.1}));
}

TEST(LoadManager, ReadsBackWhatItWroteAndRefusesEveryTruncation) {
    Bytes bytes = StoredBytesOf(SampleTree());
    const auto read = ReadStored<ZLoadManager>(bytes, RegisterClasses);
    EXPECT_EQ(StoredBytesOf(read), bytes);
    EXPECT_EQ(read.GetActions()[0]->GetName(), "Ständig");
    EXPECT_EQ(read.GetActions()[1]->GetPsi(), (PsiValues{0.9, 0.4, 0.1}));
    EXPECT_TRUE(read.GetActions()[1]->GetEntries()[2]->IsAlternative());
    EXPECT_EQ(read.GetActions()[2]->GetFactor(), 1.2);

    // Shortens the file byte by byte down to nothing, so that a cut in the middle of a number, a
    // text or a list is covered too.
    while (!bytes.empty()) {
        bytes.pop_back();
        EXPECT_THROW(ReadStored<ZLoadManager>(bytes, RegisterClasses), DamagedFile) << bytes.size();
    }
}

TEST(LoadManager, RefusesAnImpossibleTree) {
    // The defaults describe a sound tree. Each case below changes one field, so its refusal can be
    // put down to that field.
    struct Tree {
        std::int16_t kind = 2;
        std::int16_t category = 1;
        double psi0 = 0.7;
        int secondNumber = 2;
    };
    const auto read = [](const Tree& tree) {
        HandBuilt bytes;
        bytes.Version(1, 0).Words({1, tree.kind}).String("Q").Words({tree.category}).Doubles({tree.psi0, 0.5, 0.3, 1});
        bytes.Words({1}).Long(1).String("Fall").Words({0, 1}).Long(tree.secondNumber).String("Alternative").Words({0});
        return ReadStored<ZLoadManager>(bytes.Data(), RegisterClasses);
    };
    EXPECT_NO_THROW(read({}));
    // NaN gets a case of its own because it compares false with every bound and slips through a
    // check such as "less than 0". A secondNumber of 1 repeats the number of the load case above
    // it.
    for (const Tree& tree :
         {Tree{.kind = 3}, Tree{.category = 0}, Tree{.category = 8}, Tree{.psi0 = -1},
          Tree{.psi0 = std::numeric_limits<double>::quiet_NaN()}, Tree{.secondNumber = 1}, Tree{.secondNumber = 0}}) {
        EXPECT_THROW(read(tree), DamagedFile);
    }
}

}  // namespace
}  // namespace appframe
