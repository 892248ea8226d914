/*
 * Checks how the results of kernel runs are gathered into envelopes and how these are stored and
 * read. TwoPointRun supplies a block with recognisable numbers, FirstRun starts the results from
 * it, and Merge adds further runs, each with its combination and variant. SecondPoint pulls the 36
 * minimum and maximum arrays out as pairs, which serves both the kernel cases and the file cases.
 * The remaining cases cover noise removal and the refusal of damaged files, for which
 * StoredResults builds the image by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/colapp/model/results/DamagedResults.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using Extreme = ZPLR_ExtremeValue;

// Two points, the second in segment 2 on a section of 0.25 m². Each table counts on from its own hundred, so that the
// second point has ..1 in the first order and ..3 in the second.
ColumnKernelBlock TwoPointRun() {
    // With two points the first-order values stand at 0 and 1 and the second-order values at 2 and
    // 3. The force N therefore has 101 and 103 for the second point, and Mx has 201 and 203. The
    // order of the tables in the list fixes their hundreds, on which the expectations below rely.
    ColumnKernelBlock block{};
    float hundred = 0;
    for (float* table :
         {block.resN, block.resMx, block.resMy, block.resQx, block.resQy, block.resWx, block.resWy, block.resWvx,
          block.resWvy, block.resWkx, block.resWky, block.resEpsS, block.resEpsC, block.resAxisAngle}) {
        hundred += 100;
        for (int index = 0; index < 4; ++index) table[index] = hundred + static_cast<float>(index);
    }
    block.pointSegment[0] = block.pointSub[0] = 1;
    block.pointSegment[1] = 2;
    block.pointSub[1] = 3;
    block.pointAtBottom[1] = 1;
    // The section numbers count from 1 and are crossed on purpose: segment 2 has section 1 and so
    // the area 0.25. Confusing segment and section would pick 0.5 and double the steel area.
    block.segmentSection[0] = 2;
    block.segmentSection[1] = 1;
    block.sectionArea[0] = 0.25f;
    block.sectionArea[1] = 0.5f;
    block.resReinfRatio[1] = 1;
    block.resReinfRatio[3] = 2;
    block.pointReinfCode[1] = 1;
    block.creepConsidered = 1;
    return block;
}

// The results must be sized for the two points of the block. The run is entered as combination 1,
// variant 0, which is what the extremes carry until a later run beats them.
ZPLR_Ergebnisse FirstRun(const ColumnKernelBlock& block) {
    ZPLR_Ergebnisse results(2);
    results.InitFromKernel(block, 1, 0);
    return results;
}

// Upper and lower envelope are updated by separate calls, and a run has to go through both to
// count fully.
void Merge(ZPLR_Ergebnisse& results, const ColumnKernelBlock& block, int combination, int variant) {
    results.UpdateMaxima(block, combination, variant);
    results.UpdateMinima(block, combination, variant);
}

// The second point's value in each pair of arrays, in stored order.
std::vector<std::pair<float, float>> SecondPoint(const ZPLR_Ergebnisse& r) {
    // The list must alternate minimum and maximum, since the loop below takes two neighbours as
    // one pair; 36 arrays give 18 pairs.
    const ExtremeValues arrays[] = {
        r.minN_I,   r.maxN_I,   r.minMx_I, r.maxMx_I,  r.minMy_I,  r.maxMy_I,  r.minQx_I,  r.maxQx_I,  r.minQy_I,
        r.maxQy_I,  r.minN_II,  r.maxN_II, r.minMx_II, r.maxMx_II, r.minMy_II, r.maxMy_II, r.minQx_II, r.maxQx_II,
        r.minQy_II, r.maxQy_II, r.minWx_I, r.maxWx_I,  r.minWy_I,  r.maxWy_I,  r.minWx_II, r.maxWx_II, r.minWy_II,
        r.maxWy_II, r.minWvx,   r.maxWvx,  r.minWvy,   r.maxWvy,   r.minWkx,   r.maxWkx,   r.minWky,   r.maxWky};
    std::vector<std::pair<float, float>> pairs;
    for (std::size_t index = 0; index < std::size(arrays); index += 2) {
        pairs.emplace_back(arrays[index].at(1).value, arrays[index + 1].at(1).value);
    }
    return pairs;
}

TEST(GeneralResults, TheFirstRunGivesEveryQuantityFromItsTableAndOrder) {
    const ZPLR_Ergebnisse results = FirstRun(TwoPointRun());
    std::vector<std::pair<float, float>> expected;
    // After a single run minimum and maximum are equal. Forces come unchanged from ..1 and ..3,
    // while deformations are multiplied by 1000. The pre-deformations exist once per point, so
    // they come from ..1 alone.
    for (float force : {101, 201, 301, 401, 501, 103, 203, 303, 403, 503}) expected.emplace_back(force, force);
    for (float metres : {601, 701, 603, 703, 801, 901, 1001, 1101}) expected.emplace_back(metres * 1000, metres * 1000);
    EXPECT_EQ(SecondPoint(results), expected);

    EXPECT_FALSE(results.multiRun);
    // The second point lies at the bottom, which is stored as a negative sub-segment: 3 becomes
    // -3.
    EXPECT_EQ(results.pointSubSegment, (std::vector<std::int16_t>{1, -3}));
    // The steel area is the ratio in percent times the section: 1 % of 0.25 m² is 25 cm², and 2 %
    // in the second order is 50 cm². The strains and the axis angle have one entry per point,
    // hence 1201, 1301 and 1401.
    EXPECT_EQ(results.reinfI[1], (ZPLR_BewehrungI{25, 1, 1, 0}));
    EXPECT_EQ(results.reinfII[1], (ZPLR_BewehrungII{{50, 0, 1, 0}, 1201, 1301, 1401}));
}

TEST(GeneralResults, LaterRunsWidenTheEnvelopeAndLoseTies) {
    ZPLR_Ergebnisse results = FirstRun(TwoPointRun());
    // This run raises My to 999 and the second-order steel ratio to 3 %, but equals the first run
    // elsewhere, so N must keep combination 1.
    ColumnKernelBlock larger = TwoPointRun();
    larger.resMy[1] = 999;
    larger.resReinfRatio[3] = 3;
    larger.resEpsS[1] = 7;
    larger.pointReinfCode[1] = 0;
    Merge(results, larger, 4, 2);
    ColumnKernelBlock smaller = TwoPointRun();
    smaller.resMy[1] = -5;
    smaller.resReinfRatio[1] = 0.5f;
    Merge(results, smaller, 6, 0);

    EXPECT_TRUE(results.multiRun);
    EXPECT_EQ(results.maxMy_I[1], (Extreme{999, 4, 2}));
    EXPECT_EQ(results.minMy_I[1], (Extreme{-5, 6, 0}));
    EXPECT_EQ(results.minN_I[1], (Extreme{101, 1, 0}));
    EXPECT_EQ(results.maxN_I[1], (Extreme{101, 1, 0}));
    // The larger run has the same first-order ratio but reinforcement code 0, so the tie leaves
    // the earlier code 1 in place, and the smaller run's 0.5 % cannot displace it either. In the
    // second order 3 % of 0.25 m² gives 75 cm², and the steel strain 7 comes along from that same
    // run.
    EXPECT_EQ(results.reinfI[1], (ZPLR_BewehrungI{25, 1, 1, 0}));
    EXPECT_EQ(results.reinfII[1], (ZPLR_BewehrungII{{75, 0, 4, 2}, 7, 1301, 1401}));
}

// The kernel writes the creep tables only in a run with creep, so a run without must not take what an earlier run left.
TEST(GeneralResults, ARunWithoutCreepHasTheImperfectionAsItsPreDeformation) {
    ZPLR_Ergebnisse results = FirstRun(TwoPointRun());
    ColumnKernelBlock withoutCreep = TwoPointRun();
    // The creep tables still hold 1001 and 1101 from the helper, as if left over. Because the flag
    // is off, the values 2000 and -2 of the imperfection tables must be taken instead, which
    // widens x upwards and y downwards. Using the leftovers would only tie with the first run.
    withoutCreep.creepConsidered = 0;
    withoutCreep.resWvx[1] = 2000;
    withoutCreep.resWvy[1] = -2;
    Merge(results, withoutCreep, 3, 0);
    EXPECT_EQ(results.maxWkx[1], (Extreme{2000 * 1000, 3, 0}));
    EXPECT_EQ(results.minWkx[1], (Extreme{1001 * 1000, 1, 0}));
    EXPECT_EQ(results.minWky[1], (Extreme{-2 * 1000, 3, 0}));
    EXPECT_EQ(results.maxWky[1], (Extreme{1101 * 1000, 1, 0}));
}

TEST(GeneralResults, APointThatWasNotDesignedNeedsNoSteel) {
    ColumnKernelBlock block = TwoPointRun();
    // The marker stands in place of a ratio. Taken as a number it would be multiplied by the
    // section area, so it has to be caught and turned into 0 in both orders.
    block.resReinfRatio[1] = block.resReinfRatio[3] = colsolver::kNotDesigned;
    const ZPLR_Ergebnisse results = FirstRun(block);
    EXPECT_EQ(results.reinfI[1].area, 0);
    EXPECT_EQ(results.reinfII[1].area, 0);
}

// The limit acts on the magnitude and differs by quantity. A moment of 0.0098 vanishes, while a
// deformation of 0.0098 and a shear force of -0.0099 stay; a deformation of -0.00098 is dropped.
TEST(GeneralResults, EachUnitHasItsOwnLimitOfNoise) {
    ZPLR_Ergebnisse results(1);
    results.maxMx_I[0].value = results.maxWx_I[0].value = results.reinfI[0].area = 0.0098f;
    results.minQy_II[0].value = -0.0099f;
    results.minWky[0].value = -0.00098f;
    results.reinfII[0] = {{0.0098f}, 0.00098f, -0.000098f, 0.0098f};
    results.ClearSmallValues();

    EXPECT_EQ(results.maxMx_I[0].value, 0);
    EXPECT_EQ(results.maxWx_I[0].value, 0.0098f);
    EXPECT_EQ(results.minQy_II[0].value, -0.0099f);
    EXPECT_EQ(results.minWky[0].value, 0);
    EXPECT_EQ(results.reinfI[0].area, 0);
    EXPECT_EQ(results.reinfII[0], (ZPLR_BewehrungII{{0}, 0.00098f, 0, 0}));
}

// Two points; the 36 arrays hold their own number.
Bytes StoredResults(std::uint8_t major, float firstOrderArea = 12) {
    // From major version 20 on a zero word follows each steel record, in the second order before
    // the strains. The first of the leading words is the number of points, and the last two are
    // the sub-segments.
    HandBuilt bytes;
    const auto padding = [&] {
        if (major >= 20) bytes.Words({0});
    };
    bytes.Version(major, 0).Words({2, 1, 1, 2, 1, -3});
    for (int array = 0; array < 36; ++array) {
        // The first point has -1 everywhere and the second the number of its array, so a mix-up of
        // points or of arrays gives a wrong number.
        bytes.Floats({-1}).Words({1, 0}).Floats({static_cast<float>(array)}).Words({5, 2});
    }
    for (int point = 0; point < 2; ++point) {
        bytes.Floats({firstOrderArea}).Words({1, 3, 4});
        padding();
    }
    for (int point = 0; point < 2; ++point) {
        bytes.Floats({14}).Words({0, 5, 6});
        padding();
        bytes.Floats({2.5f, -3.5f, 90});
    }
    return bytes.Data();
}

ZPLR_Ergebnisse ReadResults(const Bytes& bytes) { return ReadStored<ZPLR_Ergebnisse>(bytes, RegisterResultClasses); }

TEST(GeneralResults, AreReadWithAndWithoutPaddingAndStoredWithIt) {
    std::vector<std::pair<float, float>> expected;
    // Even arrays hold minima and odd ones maxima, which gives the pairs (0, 1), (2, 3) and so on
    // up to (34, 35).
    for (int array = 0; array < 36; array += 2) expected.emplace_back(array, array + 1);
    for (std::uint8_t major : {19, 20}) {
        const ZPLR_Ergebnisse results = ReadResults(StoredResults(major));
        EXPECT_EQ(SecondPoint(results), expected);
        EXPECT_EQ(results.maxWky[1], (Extreme{35, 5, 2}));
        EXPECT_EQ(results.reinfI[1], (ZPLR_BewehrungI{12, 1, 3, 4}));
        EXPECT_EQ(results.reinfII[1], (ZPLR_BewehrungII{{14, 0, 5, 6}, 2.5f, -3.5f, 90}));
        // Both versions are written back in the current format, so the file of version 19 gains
        // the padding.
        EXPECT_EQ(StoredBytesOf(results), StoredResults(20));
    }
    // An old file may hold minus infinity as the area of a point that was not designed; it is read
    // as 0 and not refused.
    EXPECT_EQ(ReadResults(StoredResults(19, -std::numeric_limits<float>::infinity())).reinfI[0].area, 0);
    EXPECT_EQ(StoredBytesOf(ZPLR_Ergebnisse()), HandBuilt().Version(20, 0).Words({0, 0}).Data());
}

// A flipped bit can turn any stored value into one that is no number, which the printout would show as "inf" or "nan".
TEST(GeneralResults, AStoredValueThatIsNoNumberIsDamageNamedWithItsPoint) {
    // The messages count the points from 1, so index 1 is reported as point 2. An area of plus
    // infinity is damage, unlike the minus infinity accepted below.
    const Damage<ZPLR_Ergebnisse> damages[] = {
        {[](ZPLR_Ergebnisse& r) { r.maxN_I[1].value = kNaN; }, "Das gespeicherte Ergebnis max. N_I am Ergebnispunkt 2"},
        {[](ZPLR_Ergebnisse& r) { r.minWky[0].value = -kInfinity; }, "Ergebnis min. Wky am Ergebnispunkt 1 ist keine"},
        {[](ZPLR_Ergebnisse& r) { r.reinfI[1].area = kNaN; }, "Ergebnis As_I am Ergebnispunkt 2"},
        {[](ZPLR_Ergebnisse& r) { r.reinfII[0].area = kInfinity; }, "Ergebnis As_II am Ergebnispunkt 1"},
        {[](ZPLR_Ergebnisse& r) { r.reinfII[1].epsC = -kInfinity; }, "Ergebnis EpsB am Ergebnispunkt 2"},
        {[](ZPLR_Ergebnisse& r) { r.reinfII[1].axisAngle = kNaN; }, "Ergebnis Phi am Ergebnispunkt 2"},
    };
    // The type is named explicitly because it cannot be deduced from an array passed where a span
    // is expected.
    ExpectEachRefused<ZPLR_Ergebnisse>(ReadResults(StoredResults(20)), damages);
    // Only the area of a point that was not designed may be minus infinity, in the current format as in the old.
    ZPLR_Ergebnisse undesigned = ReadResults(StoredResults(20));
    undesigned.reinfII[1].area = -kInfinity;
    EXPECT_EQ(ReadResults(StoredBytesOf(undesigned)).reinfII[1].area, 0);
}

// 135 points are still read and 136 are refused. A negative count is refused as well, before it
// could serve as a size.
TEST(GeneralResults, MorePointsThanAColumnHasAreDamage) {
    EXPECT_NO_THROW(ReadResults(StoredBytesOf(ZPLR_Ergebnisse(135))));
    EXPECT_THROW(ReadResults(StoredBytesOf(ZPLR_Ergebnisse(136))), DamagedFile);
    EXPECT_THROW(ReadResults(HandBuilt().Version(20, 0).Words({-1, 0}).Data()), DamagedFile);
}

}  // namespace
}  // namespace colapp
