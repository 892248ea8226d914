/*
 * Checks the model column method, mostly by full calculations against hand values, for moments,
 * eccentricities, steel areas, notes and messages. The fixture's Column fills the shared document
 * and opens the permanent action, the test adds loads and calls Finish, and Results calculates and
 * counts the iteration passes reported on the way. Options and end conditions are changed between
 * Finish and Results, since a change made later has no effect until the next calculation. Tests
 * that build a second column reuse the same document, so values needed for a comparison are copied
 * first. One test leaves the document out and feeds the axial force functions from a kernel block.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "colapp/calculation/Calculation.h"
#include "colapp/calculation/FailureMessages.h"
#include "colapp/calculation/modelcolumn/FirstOrderForces.h"
#include "colapp/model/results/Finding.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "tests/support/column/ColumnBuilder.h"

using namespace colapp;
using namespace testsupport;

namespace {

using enum LoadKind;
using enum ZPLR_ModelErgebnisse::Location;

constexpr auto kCantilever = EndConditionType::KonFrei;
constexpr auto kPinned = EndConditionType::AufAuf;
// Relative, half a percent, because the hand values are rounded to a few digits.
constexpr double kHandTolerance = 0.005;

// The size of a value whose sign depends on the axes, against a hand calculation.
testing::AssertionResult HasSize(double actual, double expected) {
    // For 354.53 this allows 1.77 either way. The expected size must not be negative, as the
    // tolerance would then be negative and nothing could pass; zero demands an exact zero.
    const double tolerance = kHandTolerance * expected;
    if (std::abs(std::abs(actual) - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "|" << actual << "| is not " << expected << " within " << tolerance;
}

class ModelColumnMethod : public testing::Test {
protected:
    // The permanent action is already open on return, so loads that follow directly belong to it
    // and get 1.35 or 1.00. A second call within a test describes a new column in the same
    // document.
    ColumnBuilder Column(double length, EndConditionType ends, const ZPLRQuerschnitt& section = ZPLRRechteck()) {
        return ColumnBuilder::ModelColumn(document, length, ends, section).Permanent();
    }

    // Calculates on each call. The passes are counted from the progress texts, and a text repeated
    // directly after itself counts once. The count starts at zero again, so it belongs to the
    // latest calculation.
    const ZPLR_ModelErgebnisse& Results() {
        passes = 0;
        std::string previous;
        const RunEnd end = Calculate(document, [&](const std::string& text) {
            if (text.starts_with(appframe::LoadText(text::RunIterationPass)) && text != previous) ++passes;
            previous = text;
            // Returning true lets the calculation go on; false would cancel it.
            return true;
        });
        EXPECT_EQ(end, RunEnd::Succeeded) << document.GetCalcMessage();
        return *document.GetModelErgebnisse();
    }

    ZPLRDoc document;
    int passes = 0;
};

TEST_F(ModelColumnMethod, CantileverConvergesOnTheHandCalculation) {
    Column(5, kCantilever).Load(VertikalLast, {1500}).Load(HorizontalLast, {10, 0}).Finish();
    const auto& results = Results();
    // Twelve divisions give 13 points, so index 6 is mid-height in the tests that keep this
    // division.
    ASSERT_EQ(results.GetPointCount(), 13);
    EXPECT_TRUE(results.bucklingCheck && results.multiRun);
    // The buckling length is 2.126 * 5 = 10.63 m and the radius of gyration 0.4 / sqrt(12) =
    // 0.1155 m, which gives 92.06.
    EXPECT_TRUE(HasSize(document.GetModelGeometrie()->endsXZ->slenderness, 92.06));

    const ZPLR_ModelBewehrungII& foot = results.bucklingDesign[kFoot];
    EXPECT_TRUE(HasSize(foot.z, 5));
    EXPECT_FLOAT_EQ(foot.Nsd, -2025);
    // Eccentricities are in millimetres: 1.35 * 10 * 5 = 67.5 over 2025 gives 33.33. The three
    // parts add up to 175.08, and 2.025 * 175.08 is the moment of 354.53.
    EXPECT_TRUE(HasSize(foot.aboutY.e0, 33.33));
    EXPECT_TRUE(HasSize(foot.aboutY.ea, 19.26));
    EXPECT_TRUE(HasSize(foot.aboutY.e2, 122.49));
    EXPECT_TRUE(HasSize(foot.aboutY.Msd, 354.53));
    // Areas are stored in square metres; the factor 1e4 turns them into the square centimetres of
    // the hand calculation.
    EXPECT_TRUE(HasSize(foot.As * 1e4, 46.71));
    EXPECT_EQ(foot.note, ReinforcementNote::None);
    EXPECT_EQ(foot.aboutX, DesignMoment{});
    EXPECT_TRUE(foot.aboutY.smallE0);
    EXPECT_EQ(foot.aboutY.creepNote, CreepNote::Negligible);
    EXPECT_EQ(foot.lambdaMax, 25);
    EXPECT_EQ(foot.lambdaCritY.status, SlendernessStatus::Sway);
    EXPECT_EQ(results.bucklingDesign[kExtreme].As, foot.As);

    // The envelopes are those of the last pass. Without a first-order moment the column may go either way.
    EXPECT_TRUE(HasSize(std::max(results.maxMy_II.back().value, -results.minMy_II.back().value), 354.53));
    // The horizontal load bends the column about y to one side, so both extremes at the foot have
    // the same sign. About x there is no such load, and the envelope is symmetric.
    EXPECT_GT(results.minMy_II.back().value * results.maxMy_II.back().value, 0);
    EXPECT_TRUE(HasSize(results.maxMx_II.back().value, 2.025 * (19.26 + 122.49)));
    EXPECT_EQ(results.minMx_II.back().value, -results.maxMx_II.back().value);
    EXPECT_EQ(results.minE2Y.back().value, -results.maxE2Y.back().value);
    // At the free head the horizontal load has no lever arm yet, so My is symmetric here too.
    EXPECT_EQ(results.minMy_II.front().value, -results.maxMy_II.front().value);
}

TEST_F(ModelColumnMethod, CreepAddsItsEccentricity) {
    Column(5, kCantilever).Load(VertikalLast, {1500}).Load(HorizontalLast, {10, 0}).Finish();
    document.GetBerechnungsOption().creepValue = 2;
    // A copy, because the calculation further down may replace the results it comes from.
    const DesignMoment moment = Results().bucklingDesign[kFoot].aboutY;
    EXPECT_TRUE(HasSize(moment.ec, 67.15));
    EXPECT_EQ(moment.creepNote, CreepNote::None);
    EXPECT_TRUE(HasSize(moment.Msd, 2.025 * std::abs(moment.e0 + moment.ea + moment.e2 + moment.ec)));

    document.GetBerechnungsOption().creepValue = 6;
    const DesignMoment capped = Results().bucklingDesign[kFoot].aboutY;
    // With the creep value 6 the creep eccentricity would exceed e2, so it is set to e2 itself.
    // The comparison is therefore exact and the note says that the limit was applied.
    EXPECT_EQ(capped.ec, capped.e2);
    EXPECT_EQ(capped.creepNote, CreepNote::LimitedToE2);
}

TEST_F(ModelColumnMethod, BelowTheCriticalSlendernessTheEndsGetTheMinimumMoment) {
    Column(5, kPinned).Load(VertikalLast, {2500}).Finish();
    const auto& results = Results();
    // The buckling length is the full 5 m: 5 / 0.1155 = 43.30, below the critical value of 50 that
    // holds without end moments.
    EXPECT_TRUE(HasSize(document.GetModelGeometrie()->endsYZ->slenderness, 43.30));
    for (const auto location : {kHead, kFoot}) {
        const ZPLR_ModelBewehrungII& end = results.bucklingDesign[location];
        // The axial force of 1.35 * 2500 = 3375 at an eccentricity of 20 mm gives 67.50. One of
        // the two moments is zero, so the sum of the sizes finds the other, whichever it is.
        EXPECT_TRUE(HasSize(std::abs(end.aboutX.Msd) + std::abs(end.aboutY.Msd), 67.50));
        // Each direction is checked on its own; the governing check carries one of the two minimum moments.
        EXPECT_EQ(end.aboutX.minimumMoment, end.aboutX.Msd != 0);
        EXPECT_EQ(end.aboutY.minimumMoment, end.aboutY.Msd != 0);
        EXPECT_NE(end.aboutX.minimumMoment, end.aboutY.minimumMoment);
        EXPECT_EQ(end.lambdaCritX, CriticalSlenderness{50});
        EXPECT_TRUE(HasSize(end.As * 1e4, 25.61));
    }
    EXPECT_FALSE(results.bucklingDesign[kExtreme].aboutY.minimumMoment);
    EXPECT_EQ(results.eoXMinimumMoment, (MinimumMomentFlags{true, true, true, true}));
    EXPECT_TRUE(HasSize(results.minEoY.front().value, 20));
    // Mid-height gets neither a minimum moment nor an additional one, so the second-order envelope
    // stays at zero there.
    EXPECT_EQ(results.maxMy_II[6].value, 0);
}

TEST_F(ModelColumnMethod, EndMomentsGiveTheEquivalentEccentricityInTheirOwnDirection) {
    for (const bool aboutY : {true, false}) {
        // The first two values act about x at head and foot, the last two about y.
        const std::vector<float> moments =
            aboutY ? std::vector<float>{0, 0, 100, 50} : std::vector<float>{100, 50, 0, 0};
        Column(7, kPinned).Load(VertikalLast, {1500}).Load(EndeMomente, moments).Finish();
        const auto& results = Results();
        const ZPLR_ModelBewehrungII& design = results.bucklingDesign[kExtreme];
        const DesignMoment& moment = aboutY ? design.aboutY : design.aboutX;
        // Derived from the ratio of the end moments: 25 * (2 - 50 / 100) = 37.5. Without end
        // moments the other tests expect 25 * 2 = 50.
        EXPECT_TRUE(HasSize((aboutY ? design.lambdaCritY : design.lambdaCritX).value, 37.5));
        // The ends have 100 / 1500 = 66.67 mm and 33.33 mm; weighted with 0.6 and 0.4 they give 40
        // + 13.33 = 53.33.
        EXPECT_TRUE(HasSize(moment.e0, 53.33));
        EXPECT_TRUE(HasSize(moment.ea, 12.68));
        EXPECT_TRUE(HasSize(moment.e2, 47.73));
        EXPECT_TRUE(HasSize(moment.Msd, 230.33));
        EXPECT_TRUE(HasSize(design.As * 1e4, 25.11));

        const ZPLR_RegularDesignValue& regular = results.regularDesign[kExtreme];
        // The regular design uses the plain first-order moment, which is largest at the head with
        // 1.35 * 100 = 135. At mid-height it has fallen to the mean of both ends, 75.
        EXPECT_EQ(regular.z, 0);
        EXPECT_FLOAT_EQ(aboutY ? regular.Msd_y : regular.Msd_x, -135);
        EXPECT_EQ(aboutY ? regular.Msd_x : regular.Msd_y, 0);
        EXPECT_FLOAT_EQ((aboutY ? results.minMy_I : results.minMx_I)[6].value, -1.35f * 75);
    }
}

// Nothing is the same in the two planes, so no value can be taken from the wrong one unnoticed. The axial force is
// below the balanced one, so K2 = 1; the areas are those of a strip calculation.
TEST_F(ModelColumnMethod, EachPlaneHasItsOwnEndsDepthEdgeDistanceAndLongTermMoment) {
    ZPLRRechteck section = Rectangle(0.3f, 0.5f);
    section.edgeX = 0.04f;
    section.edgeY = 0.07f;
    section.barsY = 3;
    Column(6, kPinned, section)
        .Load(VertikalLast, {800})
        .Load(EndeMomente, {0, 0, 40, 20})
        .Load(HorizontalLast, {0, 8})
        .Finish();
    ZPLR_ModelGeometrie& geometry = *document.GetModelGeometrie();
    // Replaces the ends of one plane after the column is built: the XZ plane stays pinned with a
    // buckling length of 6 m, the YZ plane becomes a cantilever with 2.126 * 6 = 12.76 m.
    geometry.endsYZ = CreateEndCondition(kCantilever);
    document.GetBerechnungsOption().creepValue = 1.5f;
    const auto& results = Results();
    EXPECT_TRUE(HasSize(geometry.endsXZ->slenderness, 69.28));
    EXPECT_TRUE(HasSize(geometry.endsYZ->slenderness, 88.38));

    const ZPLR_ModelBewehrungII& design = results.bucklingDesign[kExtreme];
    EXPECT_TRUE(HasSize(design.z, 5.5));
    EXPECT_TRUE(HasSize(design.lambdaCritY.value, 37.5));
    EXPECT_EQ(design.lambdaCritX.status, SlendernessStatus::Sway);
    // The rows refer to the design and to the envelopes, so no further calculation may run while
    // they are in use.
    const struct {
        const DesignMoment& moment;
        const ExtremeValues& e2Envelope;
        double e0, ea, e2, ec, Msd;
    } planes[] = {{design.aboutY, results.maxE2X, 40, 10.87, 66.89, 6.03, 133.69},
                  {design.aboutX, results.maxE2Y, 55, 23.11, 182.81, 23.19, 306.83}};
    for (const auto& plane : planes) {
        EXPECT_TRUE(HasSize(plane.moment.e0, plane.e0));
        EXPECT_TRUE(HasSize(plane.moment.ea, plane.ea));
        EXPECT_TRUE(HasSize(plane.moment.e2, plane.e2));
        // Point 11 lies at 11 * 0.5 = 5.5 m, the place of the extreme design.
        EXPECT_TRUE(HasSize(plane.e2Envelope[11].value, plane.e2));
        EXPECT_TRUE(HasSize(plane.moment.ec, plane.ec));
        EXPECT_TRUE(HasSize(plane.moment.Msd, plane.Msd));
    }
    EXPECT_TRUE(HasSize(design.As * 1e4, 54.06));
    EXPECT_TRUE(HasSize(results.bucklingDesign[kFoot].As * 1e4, 36.71));
}

// The model column takes its loads in both planes whatever the options say, so a file that names one plane
// must not leave the other out of the analysis.
TEST_F(ModelColumnMethod, BothPlanesAreAnalysedWhateverThePlaneOfTheOptions) {
    Column(5, kCantilever).Load(VertikalLast, {1500}).Load(HorizontalLast, {0, 10}).Finish();
    const double skew = Results().bucklingDesign[kFoot].As;
    for (const BendingPlane plane : {BendingPlane::XZ, BendingPlane::YZ}) {
        document.GetBerechnungsOption().plane = plane;
        // The option must not touch the analysis at all, so the areas have to agree to rounding
        // and not just within the hand tolerance.
        EXPECT_DOUBLE_EQ(Results().bucklingDesign[kFoot].As, skew) << static_cast<int>(plane);
    }
}

TEST_F(ModelColumnMethod, NeedsNoBucklingCheckWhenStockyHeldOrInTension) {
    Column(2.5, kPinned).Load(VertikalLast, {2500}).Finish();
    EXPECT_FALSE(Results().bucklingCheck);
    EXPECT_EQ(passes, 0);
    // The concrete carries 0.85 * 20000 * 0.16 = 2720 of the 3375, and the steel takes the rest at
    // 40 per square centimetre.
    EXPECT_TRUE(HasSize(document.GetModelErgebnisse()->regularDesign[kFoot].As * 1e4, (3375 - 2720) / 40.0));

    Column(5, kCantilever).Load(VertikalLast, {1500}).Finish();
    // Holding one plane takes away its additional moment alone; the other plane is still checked.
    // Once both are held, no buckling check remains.
    document.GetModelGeometrie()->lateralXZ = false;
    EXPECT_EQ(Results().maxMy_II.back().value, 0);
    EXPECT_GT(document.GetModelErgebnisse()->maxMx_II.back().value, 100);
    document.GetModelGeometrie()->lateralYZ = false;
    EXPECT_FALSE(Results().bucklingCheck);

    Column(5, kCantilever).Load(VertikalLast, {-500}).Finish();
    EXPECT_FALSE(Results().bucklingCheck);
}

// As it was found: an upward force at the head of a 30/30 cantilever of 7 m over a line load of 40 kN/m, 364.5 kN at
// the foot and about 38 % of its Euler load. The head in tension took the whole case out of the buckling check, and
// the run ended "fehlerfrei" with a first-order design.
TEST_F(ModelColumnMethod, AHeadInTensionKeepsTheCompressedColumnInTheBucklingCheck) {
    Column(7, kCantilever, Rectangle(0.3f, 0.3f))
        .Load(VertikalLast, {-10})
        .Load(LinienLast_Z, {40, 40})
        .Load(HorizontalLast, {2, 0})
        .Finish();
    const auto& results = Results();
    // Tension is positive: the pull of 10 gives 1.35 * 10 = 13.5 at the head. Down to the foot the
    // line load adds 40 * 7 = 280, so 1.35 * (280 - 10) = 364.5 of compression is left there.
    EXPECT_NEAR(results.maxN_I.front().value, 13.5, 1e-3);
    EXPECT_NEAR(results.minN_I.back().value, -364.5, 1e-3);
    ASSERT_TRUE(results.bucklingCheck);
    EXPECT_TRUE(results.ShowsBucklingCheck(kFoot));
    // The head carries no compression and keeps its first-order moment.
    EXPECT_EQ(results.bucklingDesign[kHead].lambdaMax, -2);
    EXPECT_TRUE(HasSize(document.GetModelGeometrie()->endsXZ->slenderness, 171.84));
    const std::vector<Finding> findings = ReadFindings(document.GetCalcMessage());
    ASSERT_FALSE(findings.empty());
    // The calculation itself succeeds although the limit is exceeded; the failure is reported
    // through the findings, whose overall kind must show it.
    EXPECT_EQ(OverallKind(findings), FindingKind::NotMet);
    EXPECT_THAT(findings.front().text, testing::HasSubstr("Lambda = 171.84 in der XZ-Ebene erreicht oder "
                                                          "überschreitet den Höchstwert 140"));
}

// A slenderness that prints as 140.00 fails, though it lies a little below 140.
TEST_F(ModelColumnMethod, ASlendernessPrintedAsTheMaximumFails) {
    const ZPLRRechteck section = Rectangle(0.3f, 0.3f);
    Column(5, kCantilever, section).Load(VertikalLast, {200}).Load(HorizontalLast, {1, 1}).Finish();
    const double radius = std::sqrt(section.GetIy() / section.GetArea());
    for (ZPLR_ModelLagerung* ends :
         {document.GetModelGeometrie()->endsXZ.get(), document.GetModelGeometrie()->endsYZ.get()}) {
        // Turns the formula round: beta is chosen so that beta * 5 / radius gives 139.9952. The
        // section is square, so one radius serves both planes.
        ends->beta = 139.9952 * radius / 5;
        // Marks beta as given, so that the calculation keeps it instead of the value for a
        // cantilever.
        ends->betaByUser = true;
    }
    const auto& results = Results();
    ASSERT_TRUE(results.bucklingCheck);
    const double lambda = document.GetModelGeometrie()->endsXZ->slenderness;
    // From 139.995 upwards two decimals print 140.00. The assertion makes sure that the value
    // really lies in this narrow gap below the limit.
    ASSERT_TRUE(lambda < 140 && lambda > 139.995) << lambda;
    EXPECT_TRUE(document.GetModelGeometrie()->endsXZ->IsTooSlender());
    EXPECT_THAT(document.GetCalcMessage(), testing::HasSubstr("Lambda = 140.00 in der XZ-Ebene"));
    EXPECT_THAT(document.GetCalcMessage(), testing::HasSubstr("Lambda = 140.00 in der YZ-Ebene"));

    document.GetModelGeometrie()->endsXZ->slenderness = 139.9949;  // prints 139.99
    EXPECT_FALSE(document.GetModelGeometrie()->endsXZ->IsTooSlender());
}

TEST_F(ModelColumnMethod, ForcesFollowTheLoadsAcrossTheKernelsSegments) {
    Column(5, kCantilever)
        .Load(Eigengewicht, {25})
        .Load(LinienLast_Z, {10, 30})
        .Load(LinienLast_Y, {2, 2})
        .Load(VertikalLast, {100})
        .Finish();
    document.GetBerechnungsOption().divisionCount = 20;
    const auto& results = Results();
    ASSERT_EQ(results.GetPointCount(), 21);
    for (int i = 0; i <= 20; ++i) {
        // Twenty divisions of 5 m are 0.25 m each.
        const double z = 0.25 * i;
        EXPECT_NEAR(results.pointZ[i], z, 1e-5);
        // The self-weight is 25 * 0.16 = 4 per metre, and the line load grows from 10 by 4 per
        // metre, so its sum is 10z + 2z². At the foot this makes 100 + 20 + 50 + 50 = 220. The
        // maximum belongs to the factor 1.00.
        EXPECT_NEAR(results.maxN_I[i].value, -(100 + 4 * z + 10 * z + 2 * z * z), 1e-3);
        // One line load of 2 gives z² about x. The two extremes have the factors 1.35 and 1.00, so
        // their sum is 2.35 z², whatever the sign of the axis.
        EXPECT_NEAR(std::abs(results.minMx_I[i].value + results.maxMx_I[i].value), 2.35 * z * z, 0.01);
    }
    // The finer division exists for the calculation alone; the load in the document must still end
    // at node 2.
    EXPECT_EQ(ColumnLoads(document.GetLoadManager()).front()->GetBisKnoten(), 2);
}

// Only the first letter of a code marks a vertical load; a head force that rounds to nothing is left out.
TEST(ModelColumnForces, AxialForcesAddTheLoadsAboveEachPoint) {
    const auto block = std::make_unique<ColumnKernelBlock>();
    const struct {
        char code[3];
        float value1, value2, factor;
    } records[] = {{"V ", 0, 100, 1.35f}, {"V2", 25, 3e-6f, 1}, {"LZ", 10, 30, 1.5f}, {"LX", 5, 5, 1}};
    for (const auto& record : records) {
        const int i = block->loadCount++;
        // Copies the two letters without the terminating null.
        std::copy_n(record.code, 2, block->loadCode[i]);
        block->loadValue1[i] = record.value1;
        block->loadValue2[i] = record.value2;
        block->loadFactor1[i] = record.factor;
    }
    const VerticalLoads loads = SumVerticalLoads(*block, 0.16);
    EXPECT_NEAR(loads.atHead, 135, 1e-4);
    // The 25 of the second record is multiplied by the area, 0.16 * 25 = 4, and the line load by
    // its factor, 1.5 * 10 = 15 at the head and 1.5 * 30 = 45 at the foot. The lateral record adds
    // nothing.
    EXPECT_NEAR(loads.lineLoadAtHead, 0.16 * 25 + 15, 1e-5);
    EXPECT_NEAR(loads.lineLoadAtFoot, 0.16 * 25 + 45, 1e-5);

    std::vector<ModelPointForces> forces(3);
    FillAxialForces(loads, 5, forces);
    EXPECT_NEAR(forces[0].N, -135, 1e-3);
    // The load per metre runs from 19 at the head to 49 at the foot and is 34 halfway down. Each
    // force is the head force plus the trapezoid above the point, with compression negative.
    EXPECT_NEAR(forces[1].N, -135 - 2.5 * (19 + 34) / 2, 1e-3);
    EXPECT_NEAR(forces[2].N, -135 - 5 * (19 + 49) / 2.0, 1e-3);
}

TEST_F(ModelColumnMethod, ALateralLineLoadRulesOutTheCriticalSlendernessOfItsDirection) {
    Column(5, kPinned).Load(VertikalLast, {2000}).Load(LinienLast_X, {8, 8}).Finish();
    const ZPLR_ModelBewehrungII design = Results().bucklingDesign[kExtreme];
    EXPECT_EQ(design.lambdaCritY.status, SlendernessStatus::LaterallyLoaded);
    EXPECT_EQ(design.lambdaCritX, CriticalSlenderness{50});
    EXPECT_TRUE(HasSize(design.z, 2.5));
    // The lateral load gives 8 * 5² / 8 = 25 at mid-height. The factor 1.35 is in both moment and
    // axial force and cancels out.
    EXPECT_TRUE(HasSize(design.aboutY.e0, 1000 * 25.0 / 2000));
}

TEST_F(ModelColumnMethod, TheMinorDirectionIsDesignedOnTheReducedWidth) {
    Column(9, kPinned, Rectangle(0.25f, 0.8f)).Load(VertikalLast, {1000}).Load(EndeMomente, {300, 300, 0, 0}).Finish();
    const ZPLR_ModelBewehrungII design = Results().bucklingDesign[kExtreme];
    // The 4.5 is half the buckling length of 9 m, which makes about 0.0163 m.
    const double ea = 0.005 * std::sqrt(0.525) * 4.5;
    // Half the depth of 0.8 plus h² / (12e), with e made up of 300 / 1000 = 0.3 m and the
    // additional part. This leaves about 0.569 m of the 0.8 m.
    const double width = 0.4 + 0.64 / (12 * (0.3 + ea));
    EXPECT_EQ(design.aboutX.Msd, 0);
    EXPECT_FLOAT_EQ(design.b, 0.25f);
    EXPECT_TRUE(HasSize(design.h, width));

    // The same forces on a stocky column of that width need the same steel.
    Column(1, kPinned, Rectangle(design.b, design.h))
        .Load(VertikalLast, {1000})
        .Load(EndeMomente, {0, 0, design.aboutY.Msd / 1.35f, 0})
        .Finish();
    EXPECT_NEAR(Results().regularDesign[kExtreme].As, design.As, 1e-5 * design.As);
}

TEST_F(ModelColumnMethod, ACircleIsDesignedForTheResultantWithItsOwnAlpha) {
    Column(1, kPinned, Circle(0.4f)).Load(VertikalLast, {2000}).Finish();
    // The circle's concrete counts with 16000, where the rectangles have 17000; 0.125664 is its
    // area in square metres.
    EXPECT_TRUE(HasSize(Results().regularDesign[kExtreme].As * 1e4, (2700 - 16000 * 0.125664) / 40));

    Column(3, kCantilever, Circle(0.4f)).Load(VertikalLast, {800}).Load(HorizontalLast, {9, 12}).Finish();
    const ZPLR_ModelBewehrungII design = Results().bucklingDesign[kFoot];
    // A circle has no width and depth to report, and -1 stands for that in both fields.
    EXPECT_EQ(std::pair(design.b, design.h), std::pair(-1.f, -1.f));
    // The head loads 9 and 12 over 3 m give 27 and 36, which over 800 are 33.75 mm and 45 mm.
    EXPECT_TRUE(HasSize(design.aboutY.e0, 33.75));
    EXPECT_TRUE(HasSize(design.aboutX.e0, 45));

    // The comparison column gets both moments as one. Its load is multiplied by 1.35 again in the
    // calculation, so the factor is divided out here.
    const float resultant = std::hypot(design.aboutX.Msd, design.aboutY.Msd) / 1.35f;
    Column(1, kPinned, Circle(0.4f)).Load(VertikalLast, {800}).Load(EndeMomente, {resultant, 0, 0, 0}).Finish();
    EXPECT_NEAR(Results().regularDesign[kExtreme].As, design.As, 1e-5 * design.As);
}

// The long-term forces enter every combination, so the run that gives them ends the calculation when it fails.
TEST_F(ModelColumnMethod, AFailedRunOfThePermanentLoadsEndsTheCalculation) {
    // The load is still finite as a float, so it is accepted as input and the failure arises in
    // the calculation.
    Column(5, kCantilever).Load(VertikalLast, {3e38}).Finish();
    std::vector<std::string> reports;
    const RunEnd end = Calculate(document, [&](const std::string& text) {
        reports.push_back(text);
        return true;
    });
    EXPECT_EQ(end, RunEnd::Failed);
    EXPECT_EQ(document.GetCalcMessage(), KernelErrorMessage(colsolver::KernelError::NotFinite, {}));
    // No combination is calculated on long-term forces that are not there.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ModelColumnMethod, TheAccidentalSituationHasItsOwnFactorsAndNamesItsVariant) {
    Column(2.5, kPinned)
        .Load(VertikalLast, {2500})
        .Accidental()
        .Load(VertikalLast, {500})
        .Alternative("Explosion")
        .Load(VertikalLast, {1700})
        .Finish();
    const auto& results = Results();
    const ZPLR_RegularDesignValue& design = results.regularDesign[kExtreme];
    // Combination 3 follows the two of the permanent load. All its factors are 1.00, and the
    // second variant governs: 2500 + 1700 = 4200.
    EXPECT_EQ(std::tuple(design.combination, design.variant, design.Nsd), std::tuple(3, 2, -4200));
    // In this situation the concrete strength is divided by 1.3 and not by 1.5, so the concrete
    // carries about 3138 and the steel the other 1062.
    EXPECT_TRUE(HasSize(design.As * 1e4, (4200 - 0.85 * 30000 / 1.3 * 0.16) / 40));
    EXPECT_EQ(results.minN_I[3], (ZPLR_ExtremeValue{-4200, 3, 2}));
    // The least compression comes from a combination without the accidental action, and variant 0
    // stands for that.
    EXPECT_EQ(results.maxN_I[3].variant, 0);
}

TEST_F(ModelColumnMethod, CasesInTensionLeaveTheBucklingCheckAndTheOthersKeepTheirNumbers) {
    Column(5, kCantilever)
        .Load(VertikalLast, {-2000})
        .Load(HorizontalLast, {10, 0})
        .Accidental()
        .Load(VertikalLast, {1000})
        .Alternative("Einsturz")
        .Load(VertikalLast, {3000})
        .Finish();
    const auto& results = Results();
    // The regular design covers all cases, and here the upward force with 1.35 governs it.
    EXPECT_FLOAT_EQ(results.regularDesign[kFoot].Nsd, -1.35f * -2000);
    // The first variant is still in tension, 1000 - 2000; the second leaves 1000 of compression.
    // It is alone in the second-order envelope, so it is even the maximum, and it keeps the
    // numbers 3 and 2.
    EXPECT_EQ(results.maxN_II[0], (ZPLR_ExtremeValue{-1000, 3, 2}));

    const ZPLR_ModelBewehrungII& design = results.bucklingDesign[kFoot];
    EXPECT_EQ(std::tuple(design.combination, design.variant), std::tuple(3, 2));
    EXPECT_TRUE(HasSize(design.aboutY.e2, 100 * 10.63 * 10.63 * 2 * 0.0025 / (0.9 * 0.35)));  // γs = 1, K2 = 1
    // The relative axial force is 1000 / (0.16 * 30000 / 1.3) = 1.3 / 4.8 = 0.27, which gives
    // 28.8. The column of the first test has a higher one and stays at the lower bound of 25.
    EXPECT_TRUE(HasSize(design.lambdaMax, 15 / std::sqrt(1.3 / 4.8)));
}

TEST_F(ModelColumnMethod, NotesTellWhichLimitOfTheSteelWasMet) {
    // The section has 1600 square centimetres, so 0.2 % are 3.2 and 0.3 % are 4.8. At 1500 the
    // code asks for 0.15 * 2025 / 43.478 = 6.99, so the same 4.8 is then too little. In the last
    // row the maximum is 16, yet the required 33.25 is reported uncut.
    const struct {
        ReinforcementLimits limits;
        float V{};
        double As{};
        ReinforcementNote note{};
    } rows[] = {
        {{MinReinfRule::UserRatio, 0.2f, 8}, 500, 3.2, ReinforcementNote::MinimumBelowCode},
        {{MinReinfRule::UserRatio, 0.3f, 8}, 500, 4.8, ReinforcementNote::MinimumUsed},
        {{MinReinfRule::UserRatio, 0.3f, 8}, 1500, 4.8, ReinforcementNote::MinimumBelowCode},
        {{MinReinfRule::CompressionMember}, 1500, 0.15 * 2025 / 43.478, ReinforcementNote::MinimumUsed},
        {{MinReinfRule::Wall, 0, 8}, 500, 6.4, ReinforcementNote::MinimumUsed},
        {{MinReinfRule::UserRatio, 0, 1}, 3000, (4050 - 2720) / 40.0, ReinforcementNote::MaximumExceeded},
    };
    for (const auto& row : rows) {
        // Puts the index of the row into the failure message.
        SCOPED_TRACE(&row - rows);
        ZPLRRechteck section;
        section.limits = row.limits;
        Column(2.5, kPinned, section).Load(VertikalLast, {row.V}).Finish();
        const ZPLR_RegularDesignValue design = Results().regularDesign[kExtreme];
        EXPECT_TRUE(HasSize(design.As * 1e4, row.As));
        EXPECT_EQ(design.note, row.note);
        EXPECT_FLOAT_EQ(design.Nsd, -1.35f * row.V);
    }
}

TEST_F(ModelColumnMethod, WithoutConvergenceTheFirstPassStands) {
    // Here less steel lowers the curvature almost as fast as less curvature lowers the steel.
    Column(1.5, kCantilever, Circle(0.2f)).Load(VertikalLast, {280}).Finish();
    const ZPLR_ModelBewehrungII design = Results().bucklingDesign[kExtreme];
    // The iteration gives up after 30 passes, and the calculation still succeeds.
    EXPECT_EQ(passes, 30);
    // The first pass takes the full curvature: the yield strain 500 / 1.15 / 200000 = 0.00217,
    // twice, over 0.9 times the depth of 0.2 - 0.05 = 0.15 m. This gives about 32.7 mm; a result
    // from a later pass would be smaller.
    const double fullCurvature = 2 * (500 / 1.15 / 200000) / (0.9 * 0.15);
    EXPECT_TRUE(HasSize(design.aboutX.e2 + design.aboutY.e2, 100 * std::pow(2.126 * 1.5, 2) * fullCurvature));
}

// Cancel is seen between the passes. One pressed during the last of them must not let the first pass stand.
TEST_F(ModelColumnMethod, ACancelDuringTheLastPassStoresNothing) {
    Column(1.5, kCantilever, Circle(0.2f)).Load(VertikalLast, {280}).Finish();
    int calls = 0;
    int callsUpToPass30 = 0;
    const auto count = [&](const std::string& text) {
        // Remembers the first report of pass 30 only. The count is raised after this test, so the
        // present call is added with + 1.
        if (text == appframe::LoadText(text::RunIterationPass) + " 30" && callsUpToPass30 == 0) {
            callsUpToPass30 = calls + 1;
        }
        ++calls;
        return true;
    };
    ASSERT_EQ(Calculate(document, count), RunEnd::Succeeded);
    ASSERT_GT(callsUpToPass30, 0);
    // The results of the complete run; the cancelled one must leave this very object in place.
    const ZPLR_ModelErgebnisse* stored = document.GetModelErgebnisse();

    // Both callbacks use the same counter, so it has to start from zero for the second run.
    calls = 0;
    // If pass 30 is reported in call 40, calls 1 to 40 return true and call 41 returns false,
    // which falls into the pass that has just begun.
    const auto cancelDuringPass30 = [&](const std::string&) { return ++calls <= callsUpToPass30; };
    EXPECT_EQ(Calculate(document, cancelDuringPass30), RunEnd::Cancelled);
    // After the refusal there is no further report, so the count ends one above the limit.
    EXPECT_EQ(calls, callsUpToPass30 + 1);
    EXPECT_EQ(document.GetModelErgebnisse(), stored);
    EXPECT_FALSE(document.GetCombination().IsGenerated());
}

}  // namespace
