/*
 * Checks the single formulas of the slender column calculation against values worked out by hand
 * or by a plain numerical sum. Most tests run a table of rows through one function, with a row for
 * each branch and for the edges between them. Results that come back through pointers mostly start
 * from a value that the function must overwrite, so that a missing write shows. Compression is
 * negative throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "slenderlib/slenderlib.h"

namespace {

constexpr double kExact = 1e-12;

// A section of 40 × 40 with d = 0.35; fcd 20, Ecd 20,000, fyd 400, Es 200,000.
struct Point {
    double e0 = 0.1;
    double N = -1;
    double lambda = 50;
    int pass = 0;
    int curvatureAlways = 0;
    int sectionType = slenderlib::kRectangle;

    // The length is fixed at 6, so 6 / lambda hands over the radius of gyration that gives the
    // wanted slenderness, 0.12 for 50.
    double E2(DesignStatusRecord* status) const {
        return ModKon(e0, 0.01, N, 6, 0.4, 0.05, 0.16, 6 / lambda, 0.002, 20, 20000, 400, 200000, 0.85, pass, 0.002,
                      curvatureAlways, sectionType, status);
    }
};

TEST(ModKon, FollowsSlendernessAxialForceAndEccentricity) {
    // A tenth of the squared length times the curvature 2 · 0.002 / (0.9 · d), where 0.002 = 400 /
    // 200,000 is the yield strain; about 0.0457.
    const double cracked = 0.1 * 36 * 2 * 0.002 / (0.9 * 0.35);
    // The elastic curvature N · (e0 + 0.01) / (E · I) with N = 1 and E · I = 20,000 · 0.002 = 40,
    // again times 36 / 10.
    const auto uncracked = [](double e0) { return (e0 + 0.01) * 36 / 400; };
    // The circle that fits the same section: radius 0.4/2, the yield strain in thousandths, and
    // the stress 0.85 · 20 = 17.
    const double circleBalance = ci_n_bal(2, 0.2, 0.05, 17);
    // Slenderness brings the value in from 0 at 15 through half at 25 to the whole at 35. The
    // axial force reduces it in pass 1 but not in pass 0, where even N = -100 changes nothing. At
    // e0 = 0.038 the result is the mean of the uncracked value at 0.036 and the cracked one.
    const std::pair<Point, double> rows[] = {
        {{}, cracked},
        {{.lambda = 15}, 0},
        {{.lambda = 25}, cracked / 2},
        {{.lambda = 35}, cracked},
        {{.N = 0}, cracked},
        {{.N = 0.1}, 0},
        {{.N = -100}, cracked},
        {{.N = -1, .pass = 1}, cracked},
        {{.N = -2.4, .pass = 1}, cracked / 2},  // halfway from 1.28 to 3.52 MN
        {{.N = -2.4, .pass = 1, .sectionType = 2}, cracked * 1.12 / (3.52 - circleBalance)},
        {{.e0 = -0.02}, uncracked(0.02)},
        {{.e0 = 0.038}, (uncracked(0.036) + cracked) / 2},
        {{.e0 = 0, .curvatureAlways = 1}, cracked},
    };
    for (const auto& row : rows) {
        DesignStatusRecord status{1, 1, 1};
        EXPECT_NEAR(row.first.E2(&status), row.second, kExact) << &row - rows;
        EXPECT_EQ(std::tuple(status.moduleCode, status.errorNumber, status.flag), std::tuple(40, 0, 0));
    }

    DesignStatusRecord status;
    // 3.53 exceeds the 3.52 MN at which the reduction reaches zero, so error 3 comes with the
    // fixed result 1.0.
    EXPECT_EQ((Point{.N = -3.53, .pass = 1}.E2(&status)), 1.0);
    EXPECT_EQ(std::tuple(status.moduleCode, status.errorNumber, status.flag), std::tuple(40, 3, 1));
}

TEST(BalancedForce, IsTheStressBlockOnHalfTheCircle) {
    // The strain at the edge is 0.2/0.15 of the yield strain: 1.6 for the first value, still on
    // the parabola, and 2.9 for the second, past the 2 where the stress stays constant. So both
    // branches are summed.
    for (const double yieldStrain : {1.2, 2.174}) {
        constexpr int kStrips = 20000;
        double force = 0;
        for (int i = 0; i < kStrips; ++i) {
            // The middle of a strip, measured from the diameter. The strain grows from zero there
            // to the yield strain at the bars, 0.2 - 0.05 = 0.15 away.
            const double u = 0.2 * (i + 0.5) / kStrips;
            const double relative = std::min(yieldStrain * u / 0.15 / 2, 1.0);
            force += 16 * relative * (2 - relative) * 2 * std::sqrt(0.04 - u * u) * 0.2 / kStrips;
        }
        EXPECT_NEAR(ci_n_bal(yieldStrain, 0.2, 0.05, 16), force, 1e-6);
    }
}

TEST(Creep, GrowsTowardsTheEulerLoadAndStopsAtTheCap) {
    // The Euler load π² · E · I / l² in kN, about 5,922; the factor 1000 within the first number
    // turns MN into kN.
    constexpr double kEuler = 9869.604401 * 30000 * 0.002 / 100;
    const struct {
        double N, cap;
        int climate, userCreep;
        double userValue, phi, ec;
        int status;
    } rows[] = {
        {-kEuler / 5, 1, 1, 1, 2, 2, (std::exp(0.4) - 1) * 0.05, 0},
        {-kEuler / 5, 1, 1, 0, 9, 2.5, (std::exp(0.5) - 1) * 0.05, 0},
        {-kEuler / 5, 1, 2, 0, 9, 1.7, (std::exp(0.34) - 1) * 0.05, 0},
        {-kEuler / 5, 1, 1, 1, 0, 0, 0, 0},
        {-kEuler / 5, 0.01, 1, 1, 2, 2, 0.01, 2},
        {-kEuler / 1.04, 0.3, 1, 1, 2, 2, 0.3, 2},
        {-kEuler / 1.06, 0.3, 1, 1, 1e6, 1e6, 0.3, 2},
        {-kEuler, 0.3, 1, 1, 2, 2, 0.3, 1},
        {10, 0.3, 1, 1, 2, 2, 0, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        double phi = -1, ec = -1;
        int status = -1;
        // The moment is 0.03 · N, so the eccentricity is 0.03 + 0.02 = 0.05 in each row. At a
        // fifth of the Euler load the exponent is 0.8 · 2 · 0.2 / (1 - 0.2) = 0.4. Close to the
        // Euler load, or with a creep value of 1e6, the exponential grows huge or overflows, and
        // the cap must still come back with status 2.
        creep(30000, 0.002, 10, row.N, 0.03 * row.N, 0.3, 0.3, 1, 0.02, row.cap, row.climate, row.userCreep,
              row.userValue, &phi, &ec, &status);
        EXPECT_NEAR(phi, row.phi, kExact);
        EXPECT_NEAR(ec, row.ec, kExact);
        EXPECT_EQ(status, row.status);
    }
}

TEST(MinimumMoment, AppliesToBracedColumnsUpToTheCriticalSlenderness) {
    const struct {
        int nonSway, enable;
        double lambda;
        float M, expected;
    } rows[] = {{1, 1, 40, 0, 20}, {1, 1, 50, -0.f, 20}, {1, 1, 40, -5, -20}, {1, 1, 40, -25, -25},
                {1, 1, 51, 5, 5},  {0, 1, 40, 5, 5},     {1, 0, 40, 5, 5}};
    for (const auto& row : rows) {
        float M = row.M;
        int applied = -1;
        // The least moment is 1000 · 0.4 / 20 = 20 and takes the sign of M, with zero of either
        // sign counted as positive. The critical slenderness of 50 itself still belongs to the
        // range.
        h_20(row.nonSway, row.enable, -1000, 0.4, 50, row.lambda, &M, &applied);
        EXPECT_FLOAT_EQ(M, row.expected);
        EXPECT_EQ(applied, row.expected != row.M);
    }
}

TEST(ReducedWidth, ShrinksOnlyARectangleBeyondAFifthOfItsDepth) {
    // 100/1000 is just a fifth of 0.5, so the width stays whole. The additional 0.02 does not
    // count towards this limit, though it does enter the reduced width below: e = 0.23 + 0.02 =
    // 0.25.
    EXPECT_EQ(h_s(1, -1000, 100, 0.5, 0.02), 0.5);
    EXPECT_NEAR(h_s(1, -1000, -230, 0.5, -0.02), 0.25 + 0.25 / 3, kExact);
    EXPECT_EQ(h_s(2, -1000, 230, 0.5, 0.02), 0.5);
    // Without an axial force the eccentricity has no bound, and half the depth is left.
    EXPECT_EQ(h_s(1, 0, 230, 0.5, 0.02), 0.25);
}

TEST(TotalMoment, GrowsInTheDirectionOfTheMoment) {
    // Both eccentricities count by their size, 0.01 + 0.02 = 0.03, so their signs cannot cancel. A
    // moment of zero counts as positive.
    EXPECT_NEAR(Calculation_M_tot(-1000, 0, 0.01, -0.02), 30, kExact);
    EXPECT_NEAR(Calculation_M_tot(-1000, -5, 0.01, 0.02), -35, kExact);
}

TEST(EndZones, DependOnTheEndType) {
    const struct {
        double l, beta;
        int endType;
        double kA, kB;
        int code;
        double la, lb;
    } rows[] = {{10, 2, 1, 0, 0, 0, 0, 0},   {10, 1.9, 1, 0, 0, 1, 0, 0},   {10, 0.5, 2, 0, 0, 0, 2.5, 2.5},
                {10, 0.4, 2, 0, 0, 2, 0, 0}, {10, 0.7, 3, 0, 0, 0, 0, 3},   {10, 1.1, 3, 0, 0, 3, 0, 0},
                {10, 1.1, 4, 0, 0, 4, 0, 0}, {10, 0.8, 4, 0, 0, 0, 1, 1},   {10, 1.2, 5, 1, 1, 0, 0, 0},
                {10, 0.6, 5, 1, 3, 0, 1, 3}, {10, 0.6, 5, 0, 0, 0, 2, 2},   {10, 0.6, 5, -1, 3, 5, 0, 0},
                {10, 1, 7, 0, 0, 6, 0, 0},   {-10, 0.6, 2, 0, 0, 9, -2, -2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        double la = -1, lb = -1;
        // The zones share l · (1 - beta). For type 5, 10 · 0.4 = 4 is split as kA to kB, so 1 and
        // 3 give 1 and 3, and two zeros give equal halves. A refused row gives zeros, but code 9
        // for a negative length still comes with computed zones.
        EXPECT_EQ(Calculation_la_lb(row.l, row.beta, row.endType, row.kA, row.kB, &la, &lb), row.code);
        EXPECT_NEAR(la, row.la, kExact);
        EXPECT_NEAR(lb, row.lb, kExact);
    }
}

TEST(CriticalSlenderness, FollowsTheEndEccentricitiesOrSaysWhyNot) {
    // The value is 25 · (2 - e1/e2) with the smaller eccentricity over the larger, whichever end
    // it is at: 25 · (2 - 0.5) = 37.5. Opposite signs make the ratio negative and raise it to
    // 62.5.
    EXPECT_DOUBLE_EQ(lambda_crit(1, 0, 10, -100, 20, -100), 37.5);
    EXPECT_DOUBLE_EQ(lambda_crit(1, 0, 20, -100, 10, -100), 37.5);
    EXPECT_DOUBLE_EQ(lambda_crit(1, 0, -10, -100, 20, -100), 62.5);
    EXPECT_EQ(lambda_crit(1, 0, 0, -100, 0, -100), 50);
    // This call also meets the conditions for -2 and -3, so it fixes the order in which the
    // reasons are examined.
    EXPECT_EQ(lambda_crit(0, 1, 10, 0, 20, -100), -1);
    EXPECT_EQ(lambda_crit(1, 1, 10, 0, 20, -100), -2);
    EXPECT_EQ(lambda_crit(1, 0, 10, 0, 20, -100), -3);
    EXPECT_EQ(lambda_crit(1, 0, 10, -0.001, 20, -0.001), -4);
}

// A case leaves the buckling check only where no point is compressed; a point in tension keeps the compressed rest of
// the column in it, bent in both directions.
TEST(CaseFlags, TellCompressionAndBentDirections) {
    const ModelPointForces forces[] = {
        {-100, 0, 0},  {-100, 5, 0},    {-100, 0, 0},     // My only
        {-100, 0, 0},  {-100, 0, 0},    {-100, 0, 5},     // Mx only
        {-100, 0, 0},  {-100, 0, 0},    {1, 0, 0},        // one point in tension
        {1, 0, 0},     {-1e-6f, 0, 0},  {-100, 0, 0},     // a trace of compression
        {0, 7, 7},     {-50, 0, 0},     {-100, 0, 0},     // the unloaded head is not examined
        {13.5f, 0, 2}, {-170, 0, 0},    {-364.5f, 0, 0},  // an upward force at the head over a line load
        {1, 0, 0},     {0, 0, 0},       {5, 3, 0},        // no compression anywhere
        {1e-6f, 0, 0}, {-5e-11f, 0, 0}, {0, 0, 0},        // nor here: what lies above -1e-10 kN counts as none
    };
    constexpr int kCases = 8;
    std::vector<int> notCompressed(kCases, -1), hasMx(kCases, -1), hasMy(kCases, -1);
    // The points lie case after case, three to each, so the array must hold 8 · 3 entries.
    test_okolo(forces, kCases, 3, notCompressed.data(), hasMx.data(), hasMy.data());
    EXPECT_EQ(notCompressed, (std::vector{0, 0, 0, 0, 0, 0, 1, 1}));
    // The fifth case stays 0 in both directions although its head has two moments, because a point
    // without axial force is passed over.
    EXPECT_EQ(hasMx, (std::vector{0, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(hasMy, (std::vector{1, 0, 1, 1, 0, 1, 1, 1}));
}

}  // namespace
