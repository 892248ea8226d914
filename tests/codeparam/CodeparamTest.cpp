/*
 * Pins the code parameters that the column design reads: partial factors, combination factors,
 * limits, creep coefficients and the equivalent moment. The getters with several results write
 * through pointers, so the tests hand in variables and compare them afterwards. Tabulated
 * constants must match exactly, while interpolated or combined values may differ by rounding.
 */
#include "codeparam/codeparam.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr double kRoundOff = 1e-12;

std::array<double, 3> Psi(int category) {
    double psi0 = 0, psi1 = 0, psi2 = 0;
    GetKombbeiwerteQ(category, &psi0, &psi1, &psi2);
    return {psi0, psi1, psi2};
}

TEST(Codeparam, PartialFactorsAreThoseOfTheGermanApplicationRules) {
    // No factor is negative, so a -1 that survives the call shows a result that was not written.
    double g1 = -1, g2 = -1, gA = -1;
    GetGammaEinwG(&g1, &g2);
    GetGammaEinwG_A(&gA);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{g1, g2, gA}), (std::array{1.0, 1.35, 1.0}));

    // The combinations pick a leading action by a factor that differs from the favourable one.
    double q1 = -1, q2 = -1, q3 = -1, q4 = -1;
    GetGammaEinwQ(&q1, &q2, &q3, &q4);
    EXPECT_EQ((std::array{q1, q2, q3, q4}), (std::array{0.0, 1.5, 0.0, 1.5}));

    double v1 = -1, v2 = -1;
    GetGammaEinwQ_V(&v1, &v2);
    EXPECT_EQ((std::array{v1, v2}), (std::array{1.5, 1.35}));
}

TEST(Codeparam, LimitsOfTheColumn) {
    EXPECT_DOUBLE_EQ(Ni_min_with_2_ord(), 1.0 / 200);
    EXPECT_DOUBLE_EQ(Ni_min_without_2_ord(), 1.0 / 400);
    EXPECT_DOUBLE_EQ(Stuetz_min(), 0.003);
    EXPECT_DOUBLE_EQ(Lambda_maximum(), 140);
}

TEST(Codeparam, CategoriesCountFromOneAndUnknownOnesAreOtherActions) {
    EXPECT_EQ(Psi(1), (std::array{0.7, 0.5, 0.3}));
    EXPECT_EQ(Psi(2), (std::array{0.8, 0.8, 0.5}));
    EXPECT_EQ(Psi(3), (std::array{0.8, 0.8, 0.8}));
    EXPECT_EQ(Psi(4), (std::array{0.6, 0.5, 0.0}));
    EXPECT_EQ(Psi(5), (std::array{0.7, 0.2, 0.0}));
    for (const int category : {6, 7, 0, -1}) EXPECT_EQ(Psi(category), (std::array{0.8, 0.7, 0.5})) << category;
}

// With 3.0 at size 50 and 2.5 at 150, the midpoint 100 gives 2.75; with 2.0 at 600, the midpoint
// 375 gives 2.25. The sizes 10 and 2000 lie outside and take the end values.
TEST(Codeparam, CreepIsLinearBetweenTheTabulatedSizesAndConstantOutside) {
    const struct {
        double h0, dry, humid;
    } cases[] = {{10, 3.0, 1.9}, {100, 2.75, 1.8}, {150, 2.5, 1.7}, {375, 2.25, 1.6}, {2000, 2.0, 1.5}};
    for (const auto& [h0, dry, humid] : cases) {
        EXPECT_NEAR(GetEndkriechzahl(h0, 28, 1), dry, kRoundOff) << h0;
        EXPECT_NEAR(GetEndkriechzahl(h0, 28, 0), humid, kRoundOff) << h0;
    }
}

// With e0 the end eccentricity of larger magnitude, ee = 0.6 · e0 + 0.4 · e1, but at least 0.4 ·
// e0 in magnitude, and the moment is ee times N. For 100 and -90 the sum gives 60 - 36 = 24, so 40
// governs; for 90 and -100 the sign follows the larger end.
TEST(Codeparam, EquivalentMomentWeighsTheLargerEndEccentricity) {
    const struct {
        double M0, M1, expected;
    } cases[] = {{100, 50, 80}, {50, 100, 80}, {-100, -50, -80}, {100, -25, 50}, {100, -90, 40}, {90, -100, -40}};
    for (const auto& [M0, M1, expected] : cases) {
        EXPECT_NEAR(Calculation_M_1(1, -1000, 0, M0, -1000, M1, -1000), expected, kRoundOff) << M0 << " " << M1;
    }
    // The eccentricities 0.2 and 0.1 count, not the moments.
    EXPECT_NEAR(Calculation_M_1(1, -1000, 0, 100, -500, 150, -1500), 160, kRoundOff);
    // An end with N = -0.005 is compressed: e0 = -0.1, e1 = 0, ee = -0.06.
    EXPECT_NEAR(Calculation_M_1(1, -1000, 0, 0.0005, -0.005, 0, -1000), 60, 1e-9);
}

// In order: lateral load, a first end with too little compression (-0.004, where -0.005 still
// counts), a second end in tension, and a moment equal to that of either end. Without the last
// rule both end moments would become 80.
TEST(Codeparam, TheMomentStaysUnderLateralLoadWithoutCompressionAndAtTheEnds) {
    EXPECT_EQ(Calculation_M_1(75, -1000, 1, 100, -1000, 50, -1000), 75);
    EXPECT_EQ(Calculation_M_1(75, -1000, 0, 100, -0.004, 50, -1000), 75);
    EXPECT_EQ(Calculation_M_1(75, -1000, 0, 100, -1000, 50, 10), 75);
    EXPECT_EQ(Calculation_M_1(100, -1000, 0, 100, -1000, 50, -1000), 100);
    EXPECT_EQ(Calculation_M_1(50, -1000, 0, 100, -1000, 50, -1000), 50);
}

}  // namespace
