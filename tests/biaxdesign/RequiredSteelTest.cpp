/*
 * Tests the required steel area in several independent ways: against tabulated values, by
 * recovering a known area from the forces of a chosen strain plane, and against closed formulas.
 * Random loads then test convergence and growth with the moment, and a last case tests how the
 * area is divided among the bars. The sections at the top are shared constants, so a test that
 * needs other bars changes a copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/biaxdesign/DesignCase.h"

namespace {

// Relative, for comparison with values from fibres. The tighter tolerance below serves where both
// sides should agree up to float rounding.
constexpr double kFibreTolerance = 0.003;
constexpr double kFloatTolerance = 1e-6;

const DesignCase kSquare = DesignCase::Rectangle(0.4f, 0.4f);
const DesignCase kOblong = DesignCase::Rectangle(0.3f, 0.5f);
const DesignCase kCircle = DesignCase::Circle(0.4f, 0.15f);

TEST(RequiredSteel, AgreesWithFibreCalculationsForEverySignOfTheMoments) {
    // The purely axial rows can be followed by hand. At -9000 kN the concrete of the square
    // carries 17000 * 0.16 = 2720 kN, and the steel, at the strain 0.002, has 40 kN/cm²: 6280 / 40
    // = 157 cm². At 500 kN the steel yields: 500 / 43.4783 = 11.5 cm².
    const struct {
        const DesignCase& section;
        ModelPointForces load{};
        double As = 0;
    } rows[] = {
        {kSquare, {-3500, 0, 0}, 19.50},     {kSquare, {500, 0, 0}, 11.50},
        {kSquare, {-1000, 0, 0}, 0},         {kSquare, {0, 0, 0}, 0},
        {kSquare, {0, 100, 0}, 14.19},       {kSquare, {-1000, 150, 0}, 3.92},
        {kSquare, {-1000, 150, 150}, 21.20}, {kSquare, {-1000, 100, 200}, 21.99},
        {kSquare, {-9000, 0, 0}, 157.00},    {kOblong, {-1000, 200, 0}, 25.40},
        {kOblong, {-1000, 0, 200}, 5.84},    {kOblong, {-1000, 100, 200}, 21.71},
        {kCircle, {-1000, 90, 120}, 20.77},
    };
    for (const auto& [section, load, As] : rows) {
        SCOPED_TRACE(testing::Message() << load.N << ", " << load.My << ", " << load.Mx);
        const auto result = section.Design(load);
        EXPECT_EQ(result.status.moduleCode, 30);
        EXPECT_EQ(result.status.errorNumber, 0);
        // Where the table says 0 the tolerance is 0 as well, so the result must be exactly 0.
        EXPECT_NEAR(result.As, As, kFibreTolerance * As);
        // 128 cm² is 8 % of the 40 cm by 40 cm square. The other sections have lower limits, but
        // their rows stay far below those. An area above the maximum is still reported with error
        // number 0.
        EXPECT_EQ(result.outcome, As > 128 ? DesignOutcome::AboveMaximum : DesignOutcome::Ordinary);
        // The three other quadrants. These sections are symmetric about both axes, so the sign of
        // a moment must not change the area.
        for (const auto& [signY, signX] : {std::pair{1.f, -1.f}, {-1.f, 1.f}, {-1.f, -1.f}}) {
            EXPECT_NEAR(section.Design({load.N, signY * load.My, signX * load.Mx}).As, result.As, kFloatTolerance * As);
        }
    }
}

// The forces of a strain plane, summed over small fibres.
ModelPointForces FibreForces(const DesignCase& section, double As, const auto& strainAt) {
    constexpr int kFibres = 600;
    double N = 0, My = 0, Mx = 0;
    const auto add = [&](double force, double x, double y) { N += force, My += force * x, Mx += force * y; };
    const auto addSteel = [&](double area, double x, double y) {
        add(area * std::clamp(2e8 * strainAt(x, y), -434783.0, 434783.0), x, y);
    };

    const double b = section.dimensions.front();
    // A circle has one dimension, so front and back are both its diameter; the grid then covers
    // the enclosing square, and the loop skips what lies outside the circle.
    const double h = section.dimensions.back();
    for (int i = 0; i < kFibres * kFibres; ++i) {
        const int column = i % kFibres, row = i / kFibres;
        const double x = b * ((column + 0.5) / kFibres - 0.5);
        const double y = h * ((row + 0.5) / kFibres - 0.5);
        if (section.kind == OutlineKind::Circle && x * x + y * y > b * b / 4) continue;
        // The parabola written from its vertex: at the strain -0.001 the rest is 0.5 and the
        // stress 1 - 0.25 = 0.75 of the full one.
        const double rest = 1 - std::clamp(-strainAt(x, y) / 0.002, 0.0, 1.0);
        add(section.input.concreteStress * (1 - rest * rest) * b * h / (kFibres * kFibres), x, y);
    }

    double totalWeight = 0;
    for (const BarRecord& bar : section.bars) totalWeight += bar.weight;
    for (const BarRecord& bar : section.bars) {
        const double area = As * 1e-4 * bar.weight / totalWeight;
        if (bar.kind == BarKind::Single) addSteel(area, bar.x, bar.y);
        for (int i = 0; bar.kind == BarKind::Ring && i < kFibres; ++i) {
            const double angle = 2 * std::numbers::pi * i / kFibres;
            addSteel(area / kFibres, bar.x * std::cos(angle), bar.x * std::sin(angle));
        }
    }
    return {static_cast<float>(N), static_cast<float>(My), static_cast<float>(Mx)};
}

TEST(RequiredSteel, RecoversTheAreaFromTheForcesOfEachKindOfUltimatePlane) {
    // Weights of 1, 2, 0.5 and 1 add up to 4.5, so the second bar gets 13.3 of the 30 cm². This
    // section has no symmetry that could hide an exchange of axes or bars.
    DesignCase uneven = kOblong;
    uneven.bars = {DesignCase::Bar(-0.1f, -0.2f), DesignCase::Bar(0.1f, 0.2f, 2), DesignCase::Bar(-0.1f, 0.2f, 0.5f),
                   DesignCase::Bar(0.1f, -0.2f)};
    constexpr double kAs = 30;
    const double c = std::cos(0.9);
    const double s = std::sin(0.9);
    for (const DesignCase& section : {kOblong, kCircle, uneven}) {
        const bool round = section.kind == OutlineKind::Circle;
        // The extent of the section along the direction (c, s). For the rectangle it is 0.578 m,
        // and the farthest bar lies 0.508 m from the most compressed corner.
        const double depth = round ? 0.4 : 0.3 * c + 0.5 * s;
        const double barDepth = depth / 2 + (round ? 0.15 : 0.1 * c + 0.2 * s);
        const struct {
            // The strain at the most compressed edge, and a second strain with the depth at which
            // it holds. The planes go from tension throughout, over the steel limit and the
            // crushing limit, to compression throughout, which is fixed by -0.002 at 3/7 of the
            // depth.
            double edgeStrain, strain, atDepth;
        } planes[] = {{0.0005, 0.01, barDepth},
                      {-0.0015, 0.01, barDepth},
                      {-0.0035, 0.004, barDepth},
                      {-0.0035, 0.0005, barDepth},
                      {-0.0028, -0.002, depth * 3 / 7}};
        for (const auto& plane : planes) {
            const auto strainAt = [&](double x, double y) {
                // Beyond the second depth the factor exceeds 1 and lerp extends the line, as the
                // last plane needs for the rest of the section.
                return std::lerp(plane.edgeStrain, plane.strain, (depth / 2 + c * x + s * y) / plane.atDepth);
            };
            EXPECT_NEAR(section.Design(FibreForces(section, kAs, strainAt)).As, kAs, 1e-3 * kAs) << plane.edgeStrain;
        }
    }
}

TEST(RequiredSteel, IsExactWhereAClosedFormExists) {
    // Both layers yield, so their forces cancel; the stress block has the fullness 17/21 and its centre at 99/238.
    const double x = 1000 / (17.0 / 21 * 17000 * 0.4);
    // Numbers: x = 0.182 m, and the concrete's 1000 kN act 0.124 m from the centre, giving 124.4
    // kNm. The other 125.6 kNm fall to the steel at 0.15 m, which takes 19.25 cm².
    const double As = (250 - 1000 * (0.2 - 99.0 / 238 * x)) / (434783 * 0.15) * 1e4;
    EXPECT_NEAR(kSquare.Design({-1000, 250, 0}).As, As, kFloatTolerance * As);

    // Tension between the bars: the lever rule on the more loaded layer is an upper bound, the centric area a lower.
    const double inTension = kSquare.Design({500, 15, 0}).As;
    EXPECT_GT(inTension, 11.5);
    // 600 kN at 43.4783 kN/cm² make 13.8 cm². The area may reach this bound, hence the room for
    // rounding.
    EXPECT_LE(inTension, (500 + 15 / 0.15) / 43.4783 * (1 + kFloatTolerance));
}

TEST(RequiredSteel, ConvergesAndGrowsWithTheMomentOverTheWholeLoadRange) {
    DesignCase inOneLine = kOblong;
    inOneLine.bars = {DesignCase::Bar(0, -0.2f), DesignCase::Bar(0, -0.2f), DesignCase::Bar(0, 0.2f),
                      DesignCase::Bar(0, 0.2f)};
    // A fixed seed repeats the same loads on each run, so a load named in a failure can be met
    // again.
    std::mt19937 random(7);
    const auto draw = [&](double largest) {
        // Maps the 32-bit number to the range from -1 to just below 1. The scales then mix in tiny
        // values and exact zeros, where directions and divisions are delicate.
        const double fraction = random() / 4294967296.0 * 2 - 1;
        const double scales[] = {1, 1, 1, 0.3, 0.1, 1e-3, 1e-6, 1e-12, 0};
        return static_cast<float>(largest * fraction * scales[random() % std::size(scales)]);
    };
    for (const DesignCase& section : {kSquare, kOblong, kCircle, inOneLine, DesignCase::Rectangle(2.5f, 0.15f)}) {
        for (int i = 0; i < 1000; ++i) {
            const ModelPointForces load{draw(12000), draw(1500), draw(1500)};
            SCOPED_TRACE(testing::Message() << load.N << ", " << load.My << ", " << load.Mx);
            const auto result = section.Design(load);
            // Both moments grow by 1 %, and My also changes its sign, which makes no difference to
            // these symmetric sections.
            const auto larger = section.Design({load.N, -1.01f * load.My, 1.01f * load.Mx});
            ASSERT_NE(result.status.errorNumber, biaxdesign::kNoConvergence);
            ASSERT_NE(larger.status.errorNumber, biaxdesign::kNoConvergence);
            // The larger load may be more than any area can carry. If it is not, the smaller one
            // must have a result too.
            if (larger.status.errorNumber == biaxdesign::kOverloaded) continue;
            ASSERT_EQ(result.status.errorNumber, 0);
            // The small constant covers areas of 0, for which the relative tolerance vanishes.
            ASSERT_GE(larger.As, result.As * (1 - kFloatTolerance) - 1e-9);
            // Bars in one line have no lever across it, so there the area may grow without bound.
            if (section.bars[0].x == 0) continue;
            ASSERT_LE(larger.As, result.As * 1.05 + 2);
        }
    }
}

TEST(RequiredSteel, IsSharedByWeightAndGivenPerMetreOfARing) {
    DesignCase mixed = kCircle;
    mixed.bars = {{.kind = BarKind::Ring, .x = 0.15f, .weight = 3}, DesignCase::Bar(0, 0)};
    // 434.783 kN of centric tension at the yield stress need 0.001 m². The weights 3 and 1 split
    // it into 7.5 and 2.5 cm², and the ring's part is spread over its circumference of 0.3 pi
    // metres.
    const auto areas = mixed.Design({434.783f, 0, 0}).barAreas;
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_NEAR(areas[0], 7.5e-4 / (0.3 * std::numbers::pi), 1e-9);
    EXPECT_NEAR(areas[1], 2.5e-4, 1e-9);
}

}  // namespace
