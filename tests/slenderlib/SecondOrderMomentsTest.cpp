/*
 * Checks how MomentenII_Ordnung turns the first-order moments at the head, middle and foot of a
 * column into design moments. A test changes a few fixture fields, calls Run and compares moments,
 * eccentricities and creep status with values computed beside it. Google Test builds a new fixture
 * for each test, but within one test the changes last from Run to Run. Compression is negative, so
 * an eccentricity has the opposite sign to its moment.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "slenderlib/slenderlib.h"

namespace {

constexpr double kMomentTolerance = 1e-3;
constexpr double kLengthTolerance = 1e-6;
// Marks results that the call has not written; 777 is exact in float, so EXPECT_EQ can compare it.
constexpr float kUntouched = 777;

// With l0 = 8 m and the least inclination 1/200; fyd 400 and d = 0.35 m.
constexpr double kEa = 0.02;
constexpr double kE2 = 0.1 * 64 * 2 * 0.002 / (0.9 * 0.35);

// One case of three points on a section of 40 × 40.
class SecondOrderMoments : public testing::Test {
protected:
    void Run() {
        // Without the refill a second Run in a test would still show the moments of the first.
        out.fill({kUntouched, kUntouched, kUntouched});
        const std::array<double, 3> permanentM{};
        double phi = 0;
        MomentenII_Ordnung(1, 3, forces.data(), direction, 0, 0, 0, 0, 0, 8, 8, nonSway, &skip, lambda, curvatureAlways,
                           &lambdaCrit, &laterallyLoaded, 0.16, 0.4, 0.05, 0.4, 1, 0, kInertia, 20, 20000, 400, 200000,
                           0.85, pass, &status, nullptr, structureHeight, memberCount, 1.5, permanentN.data(),
                           permanentM.data(), 1, 1, creepValue, secondOrder, creepStatus.data(), &phi,
                           eccentricities.data(), &minFirst, &minLast, out.data());
    }

    void ExpectMy(double head, double middle, double foot) {
        EXPECT_NEAR(out[0].My, head, kMomentTolerance);
        EXPECT_NEAR(out[1].My, middle, kMomentTolerance);
        EXPECT_NEAR(out[2].My, foot, kMomentTolerance);
    }

    static constexpr double kInertia = 0.0256 / 12;
    std::array<ModelPointForces, 3> forces{{{-1000, 100, 0}, {-1000, 75, 0}, {-1000, 50, 0}}};
    int direction = 1, nonSway = 0, skip = 0, laterallyLoaded = 0, pass = 0, secondOrder = 1, curvatureAlways = 1;
    double lambda = 69.3, lambdaCrit = -1, structureHeight = 4, memberCount = 1, creepValue = 0;
    std::array<double, 3> permanentN{-1000, -1000, -1000};

    DesignStatusRecord status;
    std::array<ModelPointForces, 3> out;
    std::array<ModelEccentricities, 3> eccentricities;
    std::array<int, 3> creepStatus{};
    int minFirst = -1, minLast = -1;
};

TEST_F(SecondOrderMoments, SwayColumnGetsImperfectionAndCurvatureEverywhere) {
    Run();
    const double added = 1000 * (kEa + kE2);
    ExpectMy(100 + added, 75 + added, 50 + added);
    EXPECT_EQ(out[0].Mx, kUntouched);
    EXPECT_NEAR(eccentricities[0].direction1.e0, -0.1, kLengthTolerance);
    EXPECT_NEAR(eccentricities[0].direction1.e2, -kE2, kLengthTolerance);
    EXPECT_EQ(creepStatus, (std::array{4, 4, 4}));

    // The same amount now goes to Mx, which starts from 0, and My stays unwritten.
    direction = 2;
    Run();
    EXPECT_NEAR(out[0].Mx, added, kMomentTolerance);
    EXPECT_EQ(out[0].My, kUntouched);
}

TEST_F(SecondOrderMoments, InclinationFollowsHeightAndMemberCount) {
    // The rows fit 1 / (100 · √height), but at least 0.005: 0.01 at height 1, the limit at 100.
    // Eight members reduce it by √((1 + 1/8) / 2) = 0.75, 0.3 members do not raise it, and height
    // 0 gives 1.
    const double rows[][3] = {{1, 0.3, 0.01}, {100, 1, 0.005}, {4, 8, 0.005 * 0.75}, {0, 1, 1}};
    for (const auto& [height, members, inclination] : rows) {
        structureHeight = height;
        memberCount = members;
        Run();
        EXPECT_NEAR(eccentricities[0].direction1.ea, -inclination * 4, kLengthTolerance);
    }
}

TEST_F(SecondOrderMoments, BracedColumnUsesTheEquivalentMomentUnlessLoadedLaterally) {
    nonSway = 1;
    lambdaCrit = 37.5;
    Run();
    // The ends gain only 1000 · 0.02 = 20. The middle starts from 0.6 · 100 + 0.4 · 50 = 80, not
    // from its own 75.
    ExpectMy(120, 80 + 1000 * (kEa + kE2), 70);

    laterallyLoaded = 1;
    Run();
    ExpectMy(120, 75 + 1000 * (kEa + kE2), 70);
}

TEST_F(SecondOrderMoments, BelowTheCriticalSlendernessOnlyTheMinimumEndMomentsApply) {
    forces = {{{-1000, -5, 0}, {-1000, 12, 0}, {-1000, 30, 0}}};
    nonSway = 1;
    lambda = 45;
    lambdaCrit = 54;
    Run();
    // The least end moment, 1000 · 0.02 = 20, takes the sign of the given one, so −5 becomes −20.
    // The foot already has 30, and the middle keeps its 12.
    ExpectMy(-20, 12, 30);
    EXPECT_EQ(std::pair(minFirst, minLast), std::pair(1, 0));
    EXPECT_NEAR(eccentricities[0].direction1.e0, 0.02, kLengthTolerance);
    EXPECT_EQ(eccentricities[1].direction1.ea, 0);
}

TEST_F(SecondOrderMoments, CreepCountsEverywhereOnceItExceedsATenthAnywhere) {
    const double eulerLoad = 9869.604401 * 30000 * kInertia / 64;
    const double ec = (std::exp(0.8 * 3 / (eulerLoad / 1000 - 1)) - 1) * kEa;
    // Creep adds about 6.2, more than a tenth of the moment at the foot (5) but not at the middle
    // (7.5) or the head (10).
    ASSERT_TRUE(1000 * ec > 5 && 1000 * ec < 7.5);
    creepValue = 3;
    Run();
    EXPECT_NEAR(out[0].My, 100 + 1000 * (kEa + kE2 + ec), kMomentTolerance);
    EXPECT_EQ(creepStatus, (std::array{0, 0, 0}));

    // Now the smallest tenth is 7.5, so creep counts nowhere.
    forces[2].My = 75;
    Run();
    EXPECT_EQ(eccentricities[0].direction1.ec, 0);
    EXPECT_EQ(creepStatus, (std::array{4, 4, 4}));
}

// Where the long-term force is no compression, ec cannot be found; that stays the reason given there ("k)"), also
// when creep adds too little elsewhere to count ("m)").
TEST_F(SecondOrderMoments, ALongTermTensionKeepsItsOwnCreepStatus) {
    creepValue = 3;
    permanentN[0] = 5;
    forces[2].My = 75;
    Run();
    EXPECT_EQ(creepStatus, (std::array{3, 4, 4}));
    EXPECT_EQ(eccentricities[0].direction1.ec, 0);
    EXPECT_EQ(eccentricities[1].direction1.ec, 0);
}

TEST_F(SecondOrderMoments, BracedColumnHasNoCreepAtItsEnds) {
    const double eulerLoad = 9869.604401 * 30000 * kInertia / 64;
    const double ec = (std::exp(0.8 * 4 / (eulerLoad / 1000 - 1)) - 1) * kEa;
    // About 8.7, so at the head creep stays below a tenth of the moment, 10.
    ASSERT_TRUE(1000 * ec > 7.5 && 1000 * ec < 10);
    nonSway = 1;
    creepValue = 4;
    Run();
    // The ends are capped at their e2 of 0; the middle takes the equivalent 0.6 · 100 + 0.4 · 50.
    EXPECT_EQ(creepStatus, (std::array{2, 0, 2}));
    EXPECT_EQ(eccentricities[0].direction1.ec, 0);
    EXPECT_NEAR(eccentricities[1].direction1.ec, -ec, kLengthTolerance);
    EXPECT_EQ(eccentricities[2].direction1.e2, 0);
    ExpectMy(120, 80 + 1000 * (kEa + kE2 + ec), 70);
}

TEST_F(SecondOrderMoments, UncrackedPointCountsOnlyTheWidthThatTheOtherMomentLeaves) {
    forces.fill({-1000, 10, 180});
    curvatureAlways = 0;
    Run();
    // The other moment has the eccentricity 0.18 + 0.02 = 0.2, which leaves 0.267 of the 0.4 m.
    // The expected e2 is then 0.1 · 64 times the elastic curvature 0.03 / (20000 · I), about
    // 0.00675 m.
    const double width = 0.2 + 0.16 / (12 * 0.2);
    EXPECT_NEAR(eccentricities[1].direction1.e2, -0.03 * 64 / (200000 * width * 0.064 / 12), kLengthTolerance);
}

TEST_F(SecondOrderMoments, LeavesFirstOrderMomentsWhereNothingIsSlender) {
    forces = {{{50, 100, 0}, {0, 75, 0}, {-100, 50, 0}}};  // λ must reach 15/√ν = 85 at the foot
    Run();
    ExpectMy(100, 75, 50);
    // With N = 0 there is no force to divide the moment by.
    EXPECT_EQ(eccentricities[1].direction1.e0, kNoEccentricity);

    forces.fill({-1000, 60, 0});
    skip = 1;
    Run();
    ExpectMy(0, 0, 0);
    EXPECT_EQ(out[1].N, 0);
    EXPECT_NEAR(eccentricities[1].direction1.e0, -0.06, kLengthTolerance);

    // skip is still 1, but without second order the first-order moments come through.
    secondOrder = 0;
    Run();
    ExpectMy(60, 60, 60);
}

TEST_F(SecondOrderMoments, StopsAtAnAxialForceBeyondTheResistance) {
    forces[1].N = -2800;
    pass = 1;
    Run();
    EXPECT_EQ(status.errorNumber, slenderlib::kAxialResistanceExceeded);
    // The middle point stops the calculation before the foot is written.
    EXPECT_EQ(out[2].My, kUntouched);
}

}  // namespace
