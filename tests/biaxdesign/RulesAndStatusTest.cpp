/*
 * Runs the biaxial section design on small rectangles and a circle and compares steel area,
 * outcome, governing point and status with expected values. A DesignCase starts as a section with
 * its bars; a test changes its members first and then calls Design for one load or DesignAll for
 * several. Loads are N, Mx, My in kN and kNm with compression negative, lengths are in metres and
 * steel areas in cm². Point numbers in the results count from one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "tests/biaxdesign/DesignCase.h"

namespace {

using enum DesignOutcome;
using enum MinReinforcementMode;

// Areas are the ratio times 30 · 50 = 1500 cm², so 0.008 gives 12. In the third row the load needs
// 25.40 against a maximum of 0.01 · 1500 = 15; the result keeps 25.40 and only the outcome
// changes. The compression member gets at least 0.003 · 1500 = 4.5, even in tension. The beam rule
// counts the bars in tension, so with half of them in tension the total doubles, and without
// tension there is no minimum.
TEST(SteelLimits, EachRuleRaisesTheAreaAndNoneClampsIt) {
    const struct {
        MinReinforcementMode mode{};
        float minRatio = 0, maxRatio = 0;
        ModelPointForces load{};
        double As = 0;
        DesignOutcome outcome{};
    } rows[] = {
        {GivenRatios, 0.008f, 0.08f, {-1000, 0, 0}, 12, MinimumGoverns},
        {GivenRatios, 0.008f, 0.08f, {-1000, 200, 0}, 25.40, Ordinary},
        {GivenRatios, 0.008f, 0.01f, {-1000, 200, 0}, 25.40, AboveMaximum},
        {GivenRatios, 0.01f, 0.01f, {-1000, 0, 0}, 15, MinimumGoverns},
        {GivenRatios, 0.02f, 0.01f, {-1000, 0, 0}, 30, AboveMaximum},
        {CompressionMember, 0, 0, {-1000, 0, 0}, 4.5, MinimumGoverns},
        {CompressionMember, 0, 0, {-2000, 0, 0}, 6.9, MinimumGoverns},
        {CompressionMember, 0, 0, {100, 0, 0}, 4.5, MinimumGoverns},
        {CompressionMember, 0, 0, {-7550, 0, 0}, 125, AboveMaximum},
        {Beam, 0, 0, {-300, 0, 72}, 2 * 0.0015 * 30 * 45, MinimumGoverns},  // two of four bars are in tension
        {Beam, 0, 0, {20, 0, 0}, 0.0015 * 30 * 45, MinimumGoverns},
        {Beam, 0, 0, {-1000, 0, 20}, 0, Ordinary},
        {Beam, 0, 0, {-2590, 0, 0}, 1, Ordinary},
    };
    for (const auto& row : rows) {
        // The difference is the row's index, which holds only because row is a reference into the
        // array and not a copy.
        SCOPED_TRACE(&row - rows);
        DesignCase section = DesignCase::Rectangle(0.3f, 0.5f);
        section.input.mode = row.mode;
        section.input.minRatio = row.minRatio;
        section.input.maxRatio = row.maxRatio;
        const auto result = section.Design(row.load);
        // The tolerance is relative, so a row that expects 0 accepts nothing but exactly 0.
        EXPECT_NEAR(result.As, row.As, 0.003 * row.As);
        EXPECT_EQ(result.outcome, row.outcome);
    }
}

TEST(SteelLimits, BeamRuleOfACircleCountsTheArcInTension) {
    DesignCase circle = DesignCase::Circle(0.4f, 0.15f);
    circle.input.mode = Beam;
    // The mean width of the circle is its area over its diameter, π · 20² / 40 = π · 10 cm, and
    // the depth to the outermost steel is 20 + 15 = 35 cm.
    const double wholeRing = 0.0015 * (std::numbers::pi * 10) * 35;
    EXPECT_NEAR(circle.Design({10, 0, 0}).As, wholeRing, 1e-4);

    // With the neutral axis through the centre, half of the ring is in tension and its forces cancel. The concrete
    // (edge 3.5 ‰) then carries 765.6 kN at 78.6 kNm, by a strip calculation.
    EXPECT_NEAR(circle.Design({-765.6f, 79.5f, 0}).As, 2 * wholeRing, 0.01 * wholeRing);
}

TEST(GoverningPoint, IsTheLargestAreaThenTheMostUtilisedThenTheFirst) {
    DesignCase square = DesignCase::Rectangle(0.4f, 0.4f);
    EXPECT_EQ(square.DesignAll({{-3500, 0, 0}, {-1000, 100, 200}, {-1000, 150, 150}}).governingPoint, 2);
    EXPECT_EQ(square.DesignAll({{0, 0, 0}, {-500, 0, 0}, {-900, 0, 0}, {-700, 0, 0}}).governingPoint, 3);
    EXPECT_EQ(square.DesignAll({{-900, 0, 0}, {-200, 33, 0}, {-200, 10, 0}}).governingPoint, 2);
    // Turning the section by 90° maps the last two loads onto each other, so they tie and the
    // earlier one wins.
    EXPECT_EQ(square.DesignAll({{-100, 0, 0}, {-1000, -200, 50}, {-1000, 50, 200}}).governingPoint, 2);
    EXPECT_EQ(square.DesignAll({{0, 0, 0}, {0, 0, 0}}).governingPoint, 1);

    // On 1600 cm² this ratio asks for 32 cm². Where that minimum levels the areas, the utilisation
    // has to pick the point.
    square.input.minRatio = 0.02f;
    EXPECT_EQ(square.DesignAll({{-1000, 50, 0}, {0, 150, 0}, {300, 0, 0}}).governingPoint, 2);
}

TEST(DesignStatus, NamesTheFaultAndLeavesNoAreas) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    using Points = std::vector<ModelPointForces>;
    const struct {
        // Puts one fault into an otherwise sound case. For error 1 the flag tells the group: 1
        // outline, 2 bars, 3 materials and rules, 4 loads. Error 2 stands for finite loads that
        // have no solution.
        std::function<void(DesignCase&, Points&)> damage;
        int error, flag;
    } rows[] = {
        {[](DesignCase& c, Points&) { c.kind = OutlineKind::None; }, 1, 1},
        {[](DesignCase& c, Points&) { c.dimensions = {0.4f}; }, 1, 1},
        {[](DesignCase& c, Points&) { c.dimensions[1] = 0; }, 1, 1},
        {[](DesignCase& c, Points&) { c.bars.clear(); }, 1, 2},
        {[](DesignCase& c, Points&) { c.bars[3].y = 0.21f; }, 1, 2},
        {[](DesignCase& c, Points&) { c.bars[0].x = kNaN; }, 1, 2},
        {[](DesignCase& c, Points&) { c.bars = {DesignCase::Bar(0, 0, 0)}; }, 1, 2},
        {[](DesignCase& c, Points&) {
             c.bars = {{BarKind::Ring, 0}};
         },
         1, 2},
        {[](DesignCase& c, Points&) { c.input.concreteStress = 17000; }, 1, 3},
        {[](DesignCase& c, Points&) { c.input.fyd = std::numeric_limits<float>::infinity(); }, 1, 3},
        {[](DesignCase& c, Points&) { c.input.mode = static_cast<MinReinforcementMode>(3); }, 1, 3},
        {[](DesignCase&, Points& points) { points.clear(); }, 1, 4},
        {[](DesignCase&, Points& points) { points[1].Mx = kNaN; }, 1, 4},
        {[](DesignCase&, Points& points) { points[1].N = -70000; }, 2, 0},
        {[](DesignCase&, Points& points) { points[1].My = 3e38f; }, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        DesignCase section = DesignCase::Rectangle(0.4f, 0.4f);
        Points points{{-1000, 150, 0}, {-1000, 0, 0}};
        row.damage(section, points);
        const auto result = section.DesignAll(points);
        EXPECT_EQ(result.status.moduleCode, 30);
        EXPECT_EQ(result.status.errorNumber, row.error);
        EXPECT_EQ(result.status.flag, row.flag);
        // Unsolvable loads sit in points[1], which is point 2; a fault in the input leaves the
        // number at 1, even when the faulty value is in points[1].
        EXPECT_EQ(result.governingPoint, row.error == 2 ? 2 : 1);
        EXPECT_TRUE(result.barAreas.empty());
    }
}

}  // namespace
