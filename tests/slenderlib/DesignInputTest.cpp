/*
 * Checks how forces, eccentricities and a section become the input sets for dimensioning, and how
 * the bars are laid out. The fixture's Prepare hangs a bar array on each of the two sets and calls
 * inputs_for_dimensioning, whose return value is the index of the last set written: 1 for two
 * sets, 0 for one, -1 for none. The later tests call the parts directly: sectors, which decides
 * whether the directions may be separated, and the two bar layouts.
 */
#include <gtest/gtest.h>

#include <array>

#include "slenderlib/slenderlib.h"

namespace {

// Sizes go in as floats, which near 0.6 are off by up to about 3e-8; the tolerance lies well above
// that.
constexpr double kLengthTolerance = 1e-6;

class DesignInput : public testing::Test {
protected:
    // The forces in first decide how many sets there are, while the sets carry those in design.
    // The two differ in value, so a check can tell which one has arrived.
    int Prepare(int flagA, int flagB, int sectionType, float b, float h, const ModelPointForces& first) {
        const ModelSectionRecord section{2, 2, b, h, 0.05f, 0.05f};
        const ModelPointForces design{.N = -1001, .My = 11, .Mx = 22};
        const ModelEccentricities eccentricities{{0.1f, 0.01f, 0.3f, 0.4f}, {0.5f, 0.02f, 0.7f, 0.8f}};
        withMx.bars = bars[0].data();
        withMy.bars = bars[1].data();
        return inputs_for_dimensioning(flagA, flagB, sectionType, b, h, &first, &design, &eccentricities, &section,
                                       &pair);
    }

    std::array<std::array<BarRecord, 4>, 2> bars;
    DesignInputPair pair;
    DesignInputSet& withMx = pair.sets[0];
    DesignInputSet& withMy = pair.sets[1];
};

TEST_F(DesignInput, CountsTheSetsByKindFlagsAndEccentricities) {
    const ModelPointForces skew{-1000, 100, 100};
    EXPECT_EQ(Prepare(0, 0, 4, 0.4f, 0.4f, skew), 1);
    EXPECT_EQ(Prepare(1, 0, 4, 0.4f, 0.4f, skew), -1);
    // The sides are equal, so the moments alone set the ratio: 100/19 = 5.3 lies beyond the limit
    // of 5 and gives two sets, 100/21 = 4.8 gives one. With 0.3 by 0.6 and Mx = 39 it is (0.1/0.3)
    // / (0.039/0.6) = 5.1, two sets again.
    EXPECT_EQ(Prepare(1, 1, 1, 0.4f, 0.4f, {-1000, 100, 19}), 1);
    EXPECT_EQ(Prepare(1, 1, 1, 0.4f, 0.4f, {-1000, 100, 21}), 0);
    EXPECT_EQ(Prepare(1, 1, 1, 0.3f, 0.6f, {-1000, 100, 39}), 1);
    EXPECT_EQ(Prepare(0, 1, 1, 0.4f, 0.4f, {-0.00005f, 100, 0}), 0);
    EXPECT_EQ(Prepare(0, 1, 2, 0.4f, 0.4f, skew), 1);
    EXPECT_EQ(Prepare(1, 1, 2, 0.4f, 0.4f, skew), 0);

    EXPECT_EQ(std::tuple(withMx.N, withMx.Mx, withMx.My), std::tuple(-1001, 22, 11));
    EXPECT_EQ(withMx.eccentricities.direction1.e2, 0.3f);
    EXPECT_EQ(withMx.eccentricities.direction2.e2, 0.7f);
    EXPECT_EQ(bars[0][0].kind, BarKind::Ring);
    EXPECT_NEAR(bars[0][0].x, 0.15, kLengthTolerance);
    EXPECT_EQ(sectors(0, 1, 0, 0.4f, 0.4f), 0);
}

TEST_F(DesignInput, SeparatesTheDirectionsAndNarrowsTheMinorOne) {
    ASSERT_EQ(Prepare(1, 0, 1, 0.3f, 0.6f, {.N = -1000, .Mx = 280}), 1);
    // Each set keeps the moment of its own direction and has the other one set to zero, and the
    // same goes for the additional eccentricity ea.
    EXPECT_EQ(std::tuple(withMx.Mx, withMx.My, withMy.Mx, withMy.My), std::tuple(22, 0, 0, 11));
    EXPECT_EQ(withMx.eccentricities.direction1.ea + withMy.eccentricities.direction2.ea, 0);
    EXPECT_NEAR(withMx.sizeY, 0.6, kLengthTolerance);
    EXPECT_NEAR(withMy.sizeY, 0.4, kLengthTolerance);  // 0.3 + 0.36 / (12 · 0.30)
    // The bars follow the narrowed section: 0.6/2 - 0.05 = 0.25 in the first set, but 0.4/2 - 0.05
    // = 0.15 in the second.
    EXPECT_NEAR(bars[0][3].y, 0.25, kLengthTolerance);
    EXPECT_NEAR(bars[1][3].y, 0.15, kLengthTolerance);

    // A square is narrowed along x.
    ASSERT_EQ(Prepare(0, 1, 1, 0.6f, 0.6f, {.N = -1000, .My = 290}), 1);
    // Here e = 0.29 + 0.01 = 0.30, with the ea of the first direction, so the width is again 0.3 +
    // 0.36 / (12 · 0.30) = 0.4.
    EXPECT_NEAR(withMx.sizeX, 0.4, kLengthTolerance);
    EXPECT_NEAR(withMy.sizeX, 0.6, kLengthTolerance);
    EXPECT_NEAR(bars[0][3].x, 0.15, kLengthTolerance);
    EXPECT_NEAR(bars[1][3].x, 0.25, kLengthTolerance);
}

TEST_F(DesignInput, WritesOnlyTheSetsThatItReturns) {
    // Marks both sets, so that an untouched one still shows 777. The assignment also resets the
    // bar pointers, which Prepare sets anew before its call.
    for (DesignInputSet& set : pair.sets) set = {.N = 777, .reserved1 = 5, .reserved2 = 6};
    const ModelPointForces skew{-1000, 100, 100};
    ASSERT_EQ(Prepare(1, 1, 3, 0.4f, 0.4f, skew), -1);
    EXPECT_EQ(std::tuple(withMx.N, withMy.N), std::tuple(777, 777));

    ASSERT_EQ(Prepare(1, 1, 2, 0.4f, 0.4f, skew), 0);
    EXPECT_EQ(std::tuple(withMx.N, withMy.N), std::tuple(-1001, 777));
    // The reserved fields keep their marks even in a set that is written, unlike those of a bar
    // record, which are set to zero.
    EXPECT_EQ(std::tuple(withMx.reserved1, withMx.reserved2), std::tuple(5, 6));
    EXPECT_EQ(withMx.eccentricities.direction1.ec, 0.4f);
    EXPECT_EQ(withMx.eccentricities.direction2.ec, 0.8f);
}

TEST(SeparateDirections, TakeTheLeastForceAndEccentricityAsDoubles) {
    // 0.0001 as a float lies just below 0.0001.
    EXPECT_EQ(sectors(0.0001f, 0, 50, 0.4f, 0.4f), 0);
    // With N = -1 the eccentricities equal the moments. Both lie just under 0.0001 and count as
    // none, so the directions separate; at 0.00011 both count, their ratio is 1, and they do not.
    EXPECT_EQ(sectors(-1, 0.0001f, 0.0001f, 0.4f, 0.4f), 1);
    EXPECT_EQ(sectors(-1, 0.00011f, 0.00011f, 0.4f, 0.4f), 0);
    // The relative eccentricities ey/sizeY = 0.1/0.4 and ex/sizeX = 0.03/0.6 are 5 apart.
    EXPECT_EQ(sectors(-1000, 100, 29, 0.6f, 0.4f), 1);
    EXPECT_EQ(sectors(-1000, 100, 31, 0.6f, 0.4f), 0);
    EXPECT_EQ(sectors(-1000, 13, 100, 0.6f, 0.4f), 1);
    EXPECT_EQ(sectors(-1000, 14, 100, 0.6f, 0.4f), 0);
}

TEST(BarLayout, WritesWholeRecords) {
    const ModelSectionRecord section{2, 2, 0.3f, 0.5f, 0.04f, 0.06f};
    BarRecord bars[5];
    // Fills each field with a foreign value, so that one left unwritten shows. The fifth record
    // lies behind the four bars and must stay as it is.
    for (BarRecord& bar : bars) bar = {BarKind::Ring, 9, 9, 9, 9, 9, 9};
    GetBewehrDef_t(&section, bars);
    const float expected[4][2] = {{-0.11f, -0.19f}, {-0.11f, 0.19f}, {0.11f, -0.19f}, {0.11f, 0.19f}};
    for (int i = 0; i < 4; ++i) {
        const BarRecord& bar = bars[i];
        EXPECT_EQ(bar.kind, BarKind::Single) << i;
        EXPECT_NEAR(bar.x, expected[i][0], kLengthTolerance) << i;
        EXPECT_NEAR(bar.y, expected[i][1], kLengthTolerance) << i;
        EXPECT_EQ(std::tuple(bar.reserved1, bar.reserved2, bar.weight, bar.reserved3), std::tuple(0, 0, 1, 0)) << i;
    }
    EXPECT_EQ(bars[4].x, 9);

    const ModelSectionRecord circle{.h = 0.5f, .ay = 0.06f};
    // The rectangle's second bar stands here by now, so the mark is set again to show that a
    // circle writes a single record, with the ring's radius 0.5/2 - 0.06 = 0.19 in x.
    bars[1] = {BarKind::Single, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(GetBewehrDefCir_t(&circle, bars), 0);
    EXPECT_EQ(bars[0].kind, BarKind::Ring);
    EXPECT_NEAR(bars[0].x, 0.19, kLengthTolerance);
    EXPECT_EQ(std::tuple(bars[0].y, bars[0].reserved1, bars[0].reserved2, bars[0].weight, bars[0].reserved3),
              std::tuple(0, 0, 0, 1, 0));
    EXPECT_EQ(bars[1].x, 9);
}

TEST(BarLayout, ListsPairsAlongXThenAlongY) {
    // Three bars along x and four along y make 2 · 3 + 2 · (4 - 2) = 10, as the corners count
    // once. The outer bars lie at 0.25 - 0.05 = 0.2 and 0.34 - 0.04 = 0.3.
    const ModelSectionRecord section{3, 4, 0.5f, 0.68f, 0.05f, 0.04f};
    const double expected[10][2] = {{-0.2, -0.3}, {-0.2, 0.3},  {0, -0.3},   {0, 0.3},    {0.2, -0.3},
                                    {0.2, 0.3},   {-0.2, -0.1}, {0.2, -0.1}, {-0.2, 0.1}, {0.2, 0.1}};
    BarRecord bars[10];
    GetBewehrDef_t(&section, bars);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(bars[i].x, expected[i][0], kLengthTolerance) << i;
        EXPECT_NEAR(bars[i].y, expected[i][1], kLengthTolerance) << i;
    }
}

}  // namespace
