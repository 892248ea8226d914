// What a calculation leaves in the document, on each way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "colapp/calculation/Calculation.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "resources/colinput/Calculation.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;
using testing::HasSubstr;

namespace {

using enum LoadKind;

// Runs each TEST_P once per calculation method. GoogleTest builds a new fixture for every test, so
// no document carries over from one to the next.
class EitherMethod : public testing::TestWithParam<CalculationMethod> {
protected:
    // A cantilever with `loadCount` loads in its permanent action.
    ColumnBuilder Column(int loadCount = 2) {
        ColumnBuilder column = GetParam() == CalculationMethod::ModelColumn
                                   ? ColumnBuilder::ModelColumn(document, 3, EndConditionType::KonFrei)
                                   : ColumnBuilder::General(document, SupportScheme::FreeFixed).Segment(3, 3);
        // The vertical load must stay second, because CalculateAndChangeLoad changes the load at
        // index 1. These two loads are always there, which is why the loop below starts at 2.
        column.Permanent().Load(Eigengewicht, {25}).Load(VertikalLast, {1200});
        for (int i = 2; i < loadCount; ++i) column.Load(HorizontalLast, {0.5f, 0});
        // A compressed column without any imperfection would end with a finding.
        document.GetBerechnungsOption().imperfection = 0.01f;
        // The builder comes back unfinished so that a test can add further actions; the caller has
        // to end the chain with Finish.
        return column;
    }

    // Leaves results that a change of the input has made stale.
    void CalculateAndChangeLoad(float V) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Calculate(document), RunEnd::Succeeded) << document.GetCalcMessage();
        ColumnLoads(document.GetLoadManager())[1]->Values()[0] = V;
        document.InvalidateResults();
        // Changing the input may mark the document as modified; clearing the flag here lets a
        // later check see whether the calculation itself set it.
        document.SetModifiedFlag(false);
    }

    // States what every way out except success must leave behind: the results of the first run,
    // not current, and an untouched modified flag.
    void ExpectOldResultsAndLoadNodes() {
        const ExtremeValues& N =
            document.IsModelColumn() ? document.GetModelErgebnisse()->maxN_I : document.GetErgebnisse()->maxN_I;
        // 1200 is the vertical load before the change, so a value from the changed load of 1300 or
        // 90000 would stand out.
        EXPECT_NEAR(N.front().value, -1200, 0.01);
        EXPECT_FALSE(document.HasCurrentResults());
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(ColumnLoads(document.GetLoadManager()).front()->GetBisKnoten(), 2);
    }

    ZPLRDoc document;
};

INSTANTIATE_TEST_SUITE_P(Calculate, EitherMethod,
                         testing::Values(CalculationMethod::General, CalculationMethod::ModelColumn));

TEST_P(EitherMethod, SuccessMakesTheResultsCurrentAndReportsEveryVariant) {
    Column().Variable().Load(HorizontalLast, {10, 0}).Alternative("quer").Load(HorizontalLast, {0, 10}).Finish();
    // Indices count from zero and the names from one: dropping 0 and 3 leaves combinations 2 and
    // 3, of which combination 2 has two variants.
    document.GetCombination().SetSelected(0, false);
    document.GetCombination().SetSelected(3, false);
    // A leftover message that a run without findings must clear.
    document.SetCalcMessage("alt");

    std::vector<std::string> texts;
    // The comma operator stores the text and then yields true, which lets the run continue; false
    // would cancel it.
    const auto record = [&](const std::string& text) { return texts.push_back(text), true; };
    ASSERT_EQ(Calculate(document, record), RunEnd::Succeeded) << document.GetCalcMessage();
    EXPECT_TRUE(document.HasCurrentResults() && document.IsCalculated() && document.IsModified());
    EXPECT_TRUE(document.GetCombination().IsGenerated());
    EXPECT_EQ(document.GetCalcMessage(), "");
    // Only the first three texts are compared. Had there been fewer, resize would add empty ones
    // and the comparison would fail.
    texts.resize(3);
    EXPECT_THAT(texts,
                testing::ElementsAre("Kombination 2\nVariante 1\n", "Kombination 2\nVariante 2\n", "Kombination 3\n"));
}

// Each pass allows one more progress call than the last, until a run gets through. With allowed =
// 2 the first two calls return true and the third false, so steps must be 3: after a refusal the
// calculation may not ask again. The results stay marked as stale, unlike after a failure.
TEST_P(EitherMethod, CancelAtAnyStepChangesNoResult) {
    Column().Finish();
    CalculateAndChangeLoad(1300);
    int steps = 0;
    for (int allowed = 0;; ++allowed) {
        steps = 0;
        if (Calculate(document, [&](const std::string&) { return steps++ < allowed; }) != RunEnd::Cancelled) break;
        ExpectOldResultsAndLoadNodes();
        EXPECT_EQ(steps, allowed + 1);
        EXPECT_TRUE(document.IsResultStale());
        EXPECT_FALSE(document.GetCombination().IsGenerated());
    }
    EXPECT_TRUE(document.HasCurrentResults());
    // Here steps holds the number of calls of the complete run. The lower bound makes sure that
    // the loop has cancelled at several different places.
    EXPECT_GE(steps, document.IsModelColumn() ? 6 : 3);
}

// The stale and the valid mark both go, although the old result values stay in the document.
TEST_P(EitherMethod, FailureClearsBothWordsAndKeepsTheOldResults) {
    Column().Finish();
    CalculateAndChangeLoad(90000);
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    ExpectOldResultsAndLoadNodes();
    EXPECT_FALSE(document.IsResultStale() || document.IsResultValid() || document.GetCombination().IsGenerated());
    EXPECT_THAT(document.GetCalcMessage(), HasSubstr("ergrößern Sie d"));
}

TEST_P(EitherMethod, WithoutASelectedCombinationNothingChanges) {
    Column().Finish();
    CalculateAndChangeLoad(1300);
    // A permanent action alone gives two combinations, so this deselects them all.
    for (int index : {0, 1}) document.GetCombination().SetSelected(index, false);
    EXPECT_EQ(Calculate(document), RunEnd::NothingSelected);
    ExpectOldResultsAndLoadNodes();
    EXPECT_TRUE(document.IsResultStale() && document.GetCombination().IsGenerated());
}

TEST_P(EitherMethod, TheLoadTableTakesEightyRecordsWithThePerturbations) {
    // The general method adds two perturbation loads of its own, 78 + 2 = 80; the model column
    // adds none.
    const int mostLoads = GetParam() == CalculationMethod::General ? 78 : 80;
    Column(mostLoads).Finish();
    EXPECT_EQ(Calculate(document), RunEnd::Succeeded) << document.GetCalcMessage();

    // The accidental load is one too many, but it acts only in combination 3. The earlier
    // combinations still fit, so the message has to name that one.
    Column(mostLoads).Accidental().Load(VertikalLast, {1}).Finish();
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    EXPECT_THAT(document.GetCalcMessage(), AllOf(HasSubstr("mehr als 80"), testing::EndsWith("Kombination 3")));

    Column(81).Finish();
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    EXPECT_THAT(document.GetCalcMessage(), HasSubstr("mehr als 80"));
}

TEST_P(EitherMethod, TheFirstMissingStepIsNamed) {
    document.InitNewDocument(GetParam());
    for (int step = 0; step < kInputStepCount; ++step) {
        // The model column has no step for supports, so the search must pass over it without it
        // ever being marked as done.
        if (document.IsModelColumn() && static_cast<InputStep>(step) == InputStep::Supports) continue;
        EXPECT_EQ(LoadText(FindMissingStep(document).value()), LoadText(TextId(11420 + step)));
        document.SetStepDone(static_cast<InputStep>(step));
    }
    EXPECT_FALSE(FindMissingStep(document));
}

TEST(Calculate, RefusesFaultyInputBeforeAnyRun) {
    ZPLRDoc document;
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(3, 3)
        .Permanent()
        .Load(VertikalLast, {1}, 5)
        .Finish();
    // The callback would cancel at the first progress call, so InputRefused instead of Cancelled
    // proves that no run had started.
    EXPECT_EQ(Calculate(document, [](const std::string&) { return false; }), RunEnd::InputRefused);
    EXPECT_TRUE(document.GetCombination().IsGenerated());
}

TEST(Calculate, FailsBeforeAnyRunWhenThePolygonFileCannotBeWritten) {
    const TemporaryWorkingFolder folder;
    // This makes PLRDAT.POL itself a folder, and one that is not empty, so no file of that name
    // can be opened for writing.
    std::filesystem::create_directories(folder / "PLRDAT.POL/in the way");
    ZPLRDoc document;
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(3, 3, TeeSection())
        .Permanent()
        .Load(VertikalLast, {100})
        .Finish();
    EXPECT_EQ(Calculate(document, [](const std::string&) { return false; }), RunEnd::Failed);
    EXPECT_EQ(document.GetCalcMessage(), LoadText(text::KernelCatalogUnusable) + ".");
}

// Four corners on one line: the outline page asks about each middle one, and a file may hold them.
TEST(Calculate, APolygonWithoutAreaIsNamedUnusable) {
    const TemporaryWorkingFolder folder;
    ZPLRPolygon flat;
    // The outline is closed by repeating its first corner, and with every y at 0 it encloses no
    // area.
    flat.points = {{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}, {0, 0}};
    flat.bars = {{0.3f, 0}};
    ZPLRDoc document;
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(3, 3, flat)
        .Permanent()
        .Load(VertikalLast, {100})
        .Finish();
    // The callback lets the run proceed, because here the failure comes from the kernel and not
    // from a check before it.
    EXPECT_EQ(Calculate(document, [](const std::string&) { return true; }), RunEnd::Failed);
    EXPECT_THAT(document.GetCalcMessage(), testing::StartsWith(LoadText(text::KernelPolygonUnusable)));
}

TEST(FailureMessages, KernelCodesHaveTheirTextAndOnlySomeTheirRun) {
    // Codes 1 to 5 give their text alone, 6 to 9 add the run, and from 10 on all share one text
    // with an addition: the code number for 21, an instruction to the user for the others. The run
    // {3, 0} has variant 0, so no variant is named.
    for (int code = 1; code <= 21; ++code) {
        const std::string message = KernelErrorMessage(static_cast<colsolver::KernelError>(code), {3, 0});
        // A catalogue that colapp wrote and the kernel cannot use holds an unusable polygon.
        const std::string text = LoadText(code == 9 ? text::KernelPolygonUnusable : TextId(11402 + std::min(code, 10)));
        // An empty text would make the StartsWith below match any message.
        ASSERT_FALSE(text.empty());
        if (code <= 9) {
            EXPECT_EQ(message, code <= 5 ? text : text + ",     Kombination 3");
        } else {
            EXPECT_THAT(message, AllOf(testing::StartsWith(text + " "), HasSubstr(code == 21 ? "21" : " Sie ")));
        }
    }
}

TEST(FailureMessages, DesignStatusesHaveTheirText) {
    const std::pair<DesignStatusRecord, int> rows[] = {{{30, 1, 1}, 11443},  {{30, 1, 4}, 11446}, {{30, 2, 0}, 11447},
                                                       {{30, 2, 2}, 11448},  {{30, 3, 7}, 11449}, {{30, 9, 0}, 11455},
                                                       {{30, 26, 0}, 11474}, {{40, 3, 1}, 11459}, {{3, 10, 0}, 11442},
                                                       {{6, 19, 5}, 11436},  {{7, -1, 0}, 11437}};
    for (const auto& [status, number] : rows) {
        EXPECT_EQ(DesignStatusMessage(status), LoadText(TextId(number)));
        // Two missing texts would be equal to each other, so equality alone is not enough.
        EXPECT_NE(DesignStatusMessage(status), "");
    }
    // This differs from the listed {40, 3, 1} only in its flag. A status without a text of its own
    // falls back to the general message with its three numbers.
    EXPECT_EQ(DesignStatusMessage({40, 3, 0}),
              LoadText(text::CalculationFailed) + " Die Bemessung meldet Modul 40, Fehler 3, Kennung 0.");
}

}  // namespace
