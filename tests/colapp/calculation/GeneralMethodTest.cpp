/*
 * Calculates small columns by the general method and compares the results with hand values, with
 * each other or with expected messages. Most tests describe a column through the builder, close it
 * with Finish, set options if needed and then run Calculate, which leaves its results or its
 * message in the document. The envelopes are indexed by point from head to foot and carry the
 * combination and variant behind each extreme, which the helpers turn back into factors and action
 * names. The last two tests work on a kernel block directly: one watches GeneralRun between its
 * runs, the other reads the small loads made by PerturbationLoads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/calculation/Calculation.h"
#include "colapp/calculation/GeneralRun.h"
#include "colapp/model/results/Finding.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;

namespace {

using enum LoadKind;

// Absolute, in the unit of the value compared, so it is equally strict for an axial force of 810
// and a moment of 27.
constexpr double kForceTolerance = 0.01;

class GeneralMethod : public testing::Test {
protected:
    // Calculates anew on each call, so loads and options must be complete before it. The results
    // belong to the document; the reference is good while the document holds them.
    const ZPLR_Ergebnisse& Results() {
        EXPECT_EQ(Calculate(document), RunEnd::Succeeded) << document.GetCalcMessage();
        return *document.GetErgebnisse();
    }

    // Of the extreme that is larger in size.
    static ZPLR_ExtremeValue Largest(const ExtremeValues& minima, const ExtremeValues& maxima, std::size_t point) {
        // With -30 and 20 the test is 30 > 20 and the minimum is returned, sign and combination
        // included. On a tie the maximum wins, so a symmetric envelope gives its positive side.
        return -minima[point].value > maxima[point].value ? minima[point] : maxima[point];
    }

    // The factors of the combination's actions, by name.
    std::string Terms(int combinationNumber) const {
        std::string terms;
        // Combination numbers in the results start at 1, the index of ExpandCase at 0. Each term
        // ends in a blank, which the expected texts must repeat.
        for (const auto& term : document.GetCombination().ExpandCase(combinationNumber - 1).terms) {
            terms += Format("%.2f %s ", term.factor, term.action->GetName());
        }
        return terms;
    }

    // Declared before the document, so it is constructed first and destroyed after it.
    TemporaryWorkingFolder folder;
    ZPLRDoc document;
};

TEST_F(GeneralMethod, EnvelopesNameTheRunsThatGaveThem) {
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(1.5f, 3, Rectangle(0.4f, 0.4f))
        .Segment(1.5f, 3, Circle(0.55f))
        .Segment(1, 2, TeeSection())
        .Permanent("G")
        .Load(VertikalLast, {400})
        .Load(VertikalLast, {200}, 3)
        .Variable("W")
        .Load(HorizontalLast, {0, 10})
        .Alternative("W quer")
        .Load(HorizontalLast, {20, 0})
        .Accidental("A")
        .Load(HorizontalLast, {0, 150}, 3)
        .Finish();
    const ZPLR_Ergebnisse& results = Results();
    // A segment has one point more than it has divisions, and a joint counts once for each of its
    // two segments: 4 + 4 + 3 = 11. Points 0 to 3 lie in the first segment, 4 to 7 in the second,
    // 8 to 10 in the third.
    ASSERT_EQ(results.GetPointCount(), 11);
    EXPECT_TRUE(results.multiRun);
    constexpr std::size_t kAbovePolygon = 7;
    constexpr std::size_t kFoot = 10;
    EXPECT_EQ(results.pointSegment[kAbovePolygon], 2);

    // Above the joint only the head load counts, 1.35 * 400 = 540. The 200 enter with the third
    // segment, so the foot has 1.35 * 600 = 810, and 600 with the favourable factor 1.00.
    EXPECT_NEAR(results.minN_I[kAbovePolygon].value, -540, kForceTolerance);
    EXPECT_NEAR(results.minN_I[kFoot].value, -810, kForceTolerance);
    EXPECT_EQ(Terms(results.minN_I[kFoot].combination), "1.35 G ");
    EXPECT_NEAR(results.maxN_I[kFoot].value, -600, kForceTolerance);

    const ZPLR_ExtremeValue wind = Largest(results.minMy_II, results.maxMy_II, kFoot);
    // The column is 1.5 + 1.5 + 1 = 4 m high, so the crosswind of 20 at the head gives 120 at the
    // foot. Second order must add more than 1 to that.
    EXPECT_NEAR(std::abs(Largest(results.minMy_I, results.maxMy_I, kFoot).value), 1.5 * 20 * 4, kForceTolerance);
    EXPECT_GT(std::abs(wind.value), 121);
    EXPECT_EQ(wind.variant, 2);
    EXPECT_TRUE(Terms(wind.combination).ends_with("1.50 W "));

    const ZPLR_ExtremeValue impact = Largest(results.minMx_I, results.maxMx_I, kFoot);
    // The impact acts 1 m above the foot and gives 150 about x, more than the 1.5 * 10 * 4 = 60 of
    // the wind alone. Wind joins it with a factor below 1, in the variant that pushes the same
    // way.
    EXPECT_TRUE(Terms(impact.combination).starts_with("1.00 A 1.00 G 0."));
    EXPECT_EQ(impact.variant, 1);
    EXPECT_GT(results.reinfII[kFoot].area, 0);
}

// A cantilever's foot is in tension on the side from which the head is pushed away.
TEST_F(GeneralMethod, APolygonHasTheSameAxesAsTheLoads) {
    ZPLRPolygon section;
    section.bars.front().share = 9;  // in the corner of least x and y
    // Each call has a document of its own, so no steel or result passes from one push to the next.
    const auto steelFor = [&](const std::vector<float>& push) {
        ZPLRDoc column;
        ColumnBuilder::General(column, SupportScheme::FreeFixed)
            .Segment(2, 2, section)
            .Permanent()
            .Load(VertikalLast, {50})
            .Load(HorizontalLast, push)
            .Finish();
        EXPECT_EQ(Calculate(column), RunEnd::Succeeded) << column.GetCalcMessage();
        // Without results the value is NaN, and as comparisons with NaN are false, the
        // expectations below fail instead of reading a null pointer.
        return column.GetErgebnisse() ? column.GetErgebnisse()->reinfI.back().area : NAN;
    };
    // A push towards +x puts the side of least x in tension, where the heavy bar lies, so little
    // steel is enough. The opposite push needs more than twice as much; with an axis mirrored the
    // relation would turn round.
    EXPECT_LT(2 * steelFor({25, 0}), steelFor({-25, 0}));
    EXPECT_LT(2 * steelFor({0, 25}), steelFor({0, -25}));
}

TEST_F(GeneralMethod, ACentricColumnBendsUnderItsImperfection) {
    ZPLRRechteck section;
    section.limits.minRatio = 1;
    ColumnBuilder::General(document, SupportScheme::PinnedPinned)
        .Segment(6, 6, section)
        .Permanent()
        .Load(VertikalLast, {1000})
        .Finish();
    // Options are read when the calculation starts, so this may follow Finish but must precede
    // Results.
    document.GetBerechnungsOption().imperfection = 0.02f;
    const ZPLR_Ergebnisse& results = Results();
    // Point 3 of 6 divisions is mid-height. The imperfection does not enter the first-order
    // moments, so this is exactly zero.
    EXPECT_EQ(Largest(results.minMy_I, results.maxMy_I, 3).value, 0);

    // The bow lies in the diagonal; the axial force, a small part of the critical one, enlarges it a little.
    const float My = Largest(results.minMy_II, results.maxMy_II, 3).value;
    const float Mx = Largest(results.minMx_II, results.maxMx_II, 3).value;
    EXPECT_NEAR(std::abs(Mx), std::abs(My), kForceTolerance);
    // The axial force is 1.35 * 1000 = 1350 and the ordinate 0.02 m, so the bow alone gives 27.
    // The resultant of both planes must exceed that, by less than 30 %.
    EXPECT_GT(std::hypot(Mx, My), 1350 * 0.02);
    EXPECT_LT(std::hypot(Mx, My), 1350 * 0.02 * 1.3);
}

TEST_F(GeneralMethod, ALoadAcrossAnUnsymmetricPolygonAlsoBendsTheOtherPlane) {
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(4, 5, TeeSection())
        .Permanent()
        .Load(VertikalLast, {600})
        .Load(HorizontalLast, {35, 0})
        .Finish();
    const ZPLR_Ergebnisse& results = Results();
    ASSERT_EQ(results.GetPointCount(), 6);
    // The foot's moment across is the axial force times the head's deflection across, of the same combination: each
    // combination has steel of its own, and the lighter one may deflect further.
    const ZPLR_ExtremeValue footMoment = Largest(results.minMx_II, results.maxMx_II, 5);
    ASSERT_EQ(Terms(footMoment.combination), "1.35 Ständige Last ");
    // The head's deflection may be the lower or the upper extreme, depending on its sign. The one
    // that comes from the foot moment's combination is taken, and the assertion below makes sure
    // that there is one.
    const ZPLR_ExtremeValue& head =
        results.minWy_II[0].combination == footMoment.combination ? results.minWy_II[0] : results.maxWy_II[0];
    ASSERT_EQ(head.combination, footMoment.combination);
    // Deflections are in millimetres; in metres, times the 1.35 * 600 = 810 of axial force, they
    // give the moment.
    const float sidewaysAtHead = head.value / 1000;
    EXPECT_GT(std::abs(sidewaysAtHead), 0.001);
    EXPECT_NEAR(std::abs(footMoment.value), std::abs(810 * sidewaysAtHead), 0.1);
}

// A new position has no imperfection, and the user may give it as a load instead. A compressed column that has
// neither, as a pinned 5 m column under axial load alone, is designed for its axial force alone, which the engineer
// must be told.
TEST_F(GeneralMethod, ACompressedColumnWithoutAnyImperfectionIsToBeChecked) {
    const struct {
        const char* name;
        float imperfection;
        LoadKind kind;
        std::vector<float> values;
        bool finding;
    } rows[] = {
        {"nothing", 0, VertikalLast, {1500}, true},
        {"an ordinate", 0.02f, VertikalLast, {1500}, false},
        {"an inclination", 0, Schiefstellung, {0.005f, 0}, false},
        {"a bow", 0, Vorverformung, {0.01f, 0}, false},
        {"no compression", 0, VertikalLast, {-1500}, false},
    };
    for (const auto& row : rows) {
        ZPLRDoc column;
        ColumnBuilder builder = ColumnBuilder::General(column, SupportScheme::PinnedPinned).Segment(5, 4);
        // A row that tests another kind of load still needs compression, so it gets 1500 here and
        // its own load below.
        builder.Permanent().Load(VertikalLast, {row.kind == VertikalLast ? row.values[0] : 1500});
        if (row.kind != VertikalLast) builder.Load(row.kind, row.values);
        builder.Finish();
        column.GetBerechnungsOption().imperfection = row.imperfection;
        ASSERT_EQ(Calculate(column), RunEnd::Succeeded) << row.name << ": " << column.GetCalcMessage();
        const std::vector<Finding> findings = ReadFindings(column.GetCalcMessage());
        if (!row.finding) {
            EXPECT_TRUE(findings.empty()) << row.name << ": " << column.GetCalcMessage();
            continue;
        }
        ASSERT_EQ(findings.size(), 1U) << row.name;
        EXPECT_EQ(findings[0].kind, FindingKind::ToBeChecked);
        // The permanent load gives two combinations, with 1.35 and with 1.00. Both are compressed,
        // and one finding names both.
        EXPECT_EQ(findings[0].text, Format(text::FindingNoImperfection, "Kombination 1 und Kombination 2"));
    }
}

TEST_F(GeneralMethod, AnOverloadedSectionNamesItsCombination) {
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(1, 2)
        .Permanent()
        .Load(VertikalLast, {1000})
        .Load(HorizontalLast, {10, 0})
        .Accidental()
        .Load(VertikalLast, {100})
        .Alternative("Einsturz")
        .Load(VertikalLast, {9000})
        .Finish();
    // The permanent load fills combinations 1 and 2, so the accidental one is number 3. Its second
    // variant puts 9000 on top of the 1000 and overloads the section.
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    // The whole column is overloaded, so the kernel marks the head first, in the first order.
    EXPECT_EQ(document.GetCalcMessage(), LoadText(text::KernelMaximumExceeded) +
                                             ",     Kombination 3, Variante 2. Betroffen ist der Abschnitt 1, "
                                             "Unterabschnitt 1/oben, nach Theorie I. Ordnung.");
}

TEST_F(GeneralMethod, EachRunStartsFromTheSteelOfTheRunBefore) {
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(3, 3)
        .Permanent()
        .Load(VertikalLast, {500})
        .Load(HorizontalLast, {50, 0})
        .Finish();
    const auto block = std::make_unique<ColumnKernelBlock>();
    // GeneralRun works on a block that is already filled, so options, geometry, sections and
    // supports are written here before it starts.
    document.GetBerechnungsOption().FillKernelBlock(*block, 50);
    ASSERT_EQ(document.GetGeometrie()->FillKernelBlock(*block, document.GetCrossSections()), FillOutcome::Filled);
    ASSERT_EQ(document.GetCrossSections().FillKernelBlock(*block), FillOutcome::Filled);
    ASSERT_EQ(document.GetAuflagers()->FillKernelBlock(*block), FillOutcome::Filled);

    std::vector<std::pair<float, float>> startAndLastResultAtFoot;
    GeneralRun(document.GetCombination(), *block, document.GetBerechnungsOption()).Run([&](const std::string&) {
        // Both values are copied during the call because the block is used again by the next run.
        // The foot has index 3 among the start ratios but index 7 among the results.
        startAndLastResultAtFoot.emplace_back(block->startReinfRatio[3], block->resReinfRatio[7]);
        return true;
    });
    ASSERT_EQ(startAndLastResultAtFoot.size(), 3u);
    // The first run starts without steel. At the second report the start value is already set,
    // while the result still is that of the run before, so the two must be equal.
    EXPECT_EQ(startAndLastResultAtFoot[0].first, 0);
    EXPECT_GT(startAndLastResultAtFoot[1].first, 0.5);
    EXPECT_EQ(startAndLastResultAtFoot[1].first, startAndLastResultAtFoot[1].second);
}

// Calls PerturbationLoads on a block with nothing but its segment count and springs set. An
// elastic spring divides the column just as a rigid support does.
TEST(PerturbationLoads, AlternateBetweenTheLateralSupports) {
    const auto block = std::make_unique<ColumnKernelBlock>();
    block->segmentCount = 4;
    block->nodeSpringX[1] = 5000;
    block->nodeSpringX[3] = colsolver::kRigidSupport;
    block->nodeSpringY[2] = colsolver::kRigidSupport;

    std::string records;
    for (const KernelLoadRecord& r : PerturbationLoads(*block)) {
        records +=
            Format("%s %d-%d %g %g %g %g; ", r.code, r.posA, r.posB, r.value1, r.value2, r.factor, r.creepFactor);
    }
    // A support at index i ends a range at position i + 1: in x, indices 1 and 3 give 1-2 and 3-4,
    // with the sign turned from one to the next. In y the support at index 2 gives 1-3, and
    // segment 4 below it gets no load.
    EXPECT_EQ(records, "LX 1-2 1e-10 1e-10 1 0; LX 3-4 -1e-10 -1e-10 1 0; LY 1-3 1e-10 1e-10 1 0; ");
}

}  // namespace
