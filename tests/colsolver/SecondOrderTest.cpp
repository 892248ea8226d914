// Reinforced columns through the whole iteration.
#include "colsolver/incl/Stiffness.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

// Five sub-segments give six points, 0 at the head to 5 at the foot; the start-ratio test fills as
// many entries. The horizontal load has to stay the second load, because BothPlanesOfASquareAgree
// swaps the two values at index 1.
KernelColumn SwayingColumn(KernelColumn section) {
    return section.Segment(4, 5).Cantilever().Imperfection(0.02f).HeadLoad("V ", 0, 1000).HeadLoad("H ", 50, 0);
}

KernelColumn Square() { return KernelColumn().Rectangle(0.4f, 0.4f); }

TEST(KernelSecondOrder, CrackedCantileverMatchesItsReference) {
    auto column = KernelColumn().Rectangle(0.4f, 0.4f, 2, 2).Segment(5, 8).Cantilever();
    column.HeadLoad("V ", 0, 600).HeadLoad("H ", 20, 0).HeadLoad("M ", 0, -30);
    column.block.minReinfRatio[0] = 2;
    // Without tensile strength no concrete between cracks stiffens the column.
    column.block.fctm = 0;
    const auto run = Solve(column);
    const double deflection = run.resWx[run.Second(0)];
    EXPECT_NEAR(deflection, 0.043, 0.004);
    // Equilibrium at the foot: 20 kN · 5 m + 30 kNm = 130 kNm of first order, and 600 kN times the
    // head's deflection, some 26 kNm at 0.043 m. The tight tolerance ties the moment to the
    // deflection of the same run.
    EXPECT_NEAR(run.resMy[run.Second(8)], 130 + 600 * deflection, 0.01);
    EXPECT_EQ(run.resMx[run.Second(8)], 0);
    // Axis angles and strains are kept once per point, for the second-order state, so they take
    // the plain point index and not Second().
    EXPECT_NEAR(run.resAxisAngle[8], 90, 0.05);
    EXPECT_GT(run.resEpsS[8], 0);
    EXPECT_LT(run.resEpsC[8], 0);
}

TEST(KernelSecondOrder, ASectionAtItsStiffnessCapacityGetsMoreSteel) {
    for (int law : {0, 1}) {
        for (float steelLimit : {10.0f, -10.0f}) {
            auto column = SwayingColumn(Square());
            column.block.concreteLaw = static_cast<std::int16_t>(law);
            column.block.epsSteelSecondOrder = steelLimit;
            const auto run = Solve(column);
            const int foot = run.Second(run.Foot());
            // The yardstick is the first-order design, index 0, of a short stub under the foot's
            // final forces. The iteration may add steel for stiffness, but by less than a quarter.
            const auto needed = Solve(Stub(Square(), -1000, 0, run.resMy[foot])).resReinfRatio[0];
            EXPECT_GT(run.resReinfRatio[foot], 0.99 * needed);
            EXPECT_LT(run.resReinfRatio[foot], 1.25 * needed);
            // At its stiffness capacity the section's edge strain is -2.2 ‰; the rest is room for
            // rounding.
            EXPECT_GE(run.resEpsC[run.Foot()], -2.2001);
        }
    }
}

TEST(KernelSecondOrder, BothPlanesOfASquareAgree) {
    auto column = SwayingColumn(Square());
    const auto inX = Solve(column);
    // Turns the horizontal load from (50, 0) to (0, 50), so that the column sways along y.
    std::swap(column.block.loadValue1[1], column.block.loadValue2[1]);
    for (char plane : {'Y', 'S'}) {
        const auto inY = Solve(column.Plane(plane));
        const int foot = inX.Second(inX.Foot());
        // A push along +x gives a positive My, one along +y a negative Mx, hence the sign.
        EXPECT_NEAR(-inY.resMx[foot], inX.resMy[foot], 0.01 * inX.resMy[foot]);
        EXPECT_NEAR(inY.resReinfRatio[foot], inX.resReinfRatio[foot], 0.05);
    }
}

TEST(KernelSecondOrder, CompressedCirclesAndTiesAreComputed) {
    for (int law : {0, 1}) {
        // With the non-linear law the two strengths lie on either side of k = 2: 1.1 · 9500 · ∛38
        // · 0.0022 / 30 = 2.58, and with ∛58 and 50 it is 1.78.
        for (float fck : {30.0f, 50.0f}) {
            auto circle = KernelColumn().Circle(0.2f);
            circle.block.concreteLaw = static_cast<std::int16_t>(law);
            circle.block.fck = fck;
            // Stub takes tension as positive, so this is a compression of 1500 kN and the next
            // line a pull of 500 kN.
            EXPECT_LT(Solve(Stub(circle, -1500, 100, 0)).resEpsC[0], -0.5);
            EXPECT_GT(Solve(Stub(circle, 500, 0, 0)).resEpsS[0], 0);
        }
    }
}

TEST(KernelSecondOrder, ACrackedTieStaysStraight) {
    const auto run = Solve(Square().Segment(4, 4).Cantilever().Plane('S').HeadLoad("V ", 0, -900));
    EXPECT_NEAR(run.resWx[run.Second(0)], 0, 1e-9);
    EXPECT_NEAR(run.resWy[run.Second(0)], 0, 1e-9);
}

TEST(KernelSecondOrder, AnAngleCurvesSidewaysWithoutBuckling) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(CatalogBytes({testsupport::AnglePolygon(0.6f, 0.25f)}));
    auto column = KernelColumn().Polygon().Segment(4, 8).Cantilever().Plane('S');
    column.HeadLoad("V ", 0, 1200).HeadLoad("M ", 0, -250);
    // Lets the kernel's curvatures be compared with those of denwpo's strain planes, which leave
    // out the concrete's tension.
    column.block.fctm = 0;
    const auto run = Solve(column);

    // The head deflects by the moment of the sections' curvatures.
    const Section section = *qwerte(run, 0);
    PerPlane<double> deflection;
    for (int point = 0; point <= 8; ++point) {
        const int p = run.Second(point);
        SectionLaws laws = StiffnessLaws(run, 0.01);
        laws.steel.strength = kNoYield;
        // The forces are the run's final ones, so the sum below already holds the moments from the
        // deflection itself.
        const auto strains = denwpo(section, laws, section.SteelArea(run.resReinfRatio[p]), ForcesAt(run, p));
        const double curvature = (strains.steelStrain - strains.edgeStrain) / strains.effectiveDepth;
        // Trapezoidal rule over points 0.5 m apart, times the distance 0.5 · point from the head:
        // point 4 weighs 0.5 · 2 = 1, the foot 0.25 · 4 = 1. The head needs no halving, as its
        // lever arm is zero.
        const double weight = (point == 8 ? 0.25 : 0.5) * 0.5 * point;
        // At an axis angle of 90° the whole curvature goes into x, as in the cantilever bent by My
        // alone.
        deflection.x += weight * curvature * std::sin(strains.axisAngle * kDegree);
        deflection.y -= weight * curvature * std::cos(strains.axisAngle * kDegree);
    }
    EXPECT_GT(deflection.y, 0.2 * deflection.x);
    EXPECT_NEAR(run.resWx[run.Second(0)] / deflection.x, 1, 0.1);
    EXPECT_NEAR(run.resWy[run.Second(0)] / deflection.y, 1, 0.1);
}

// The expected deflections come from a separate fibre model with 24 slices, iterated to its limit.
TEST(KernelSecondOrder, UnsymmetricCantileversMatchAFibreModel) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(CatalogBytes({testsupport::TeePolygon(), testsupport::AnglePolygon(0.6f, 0.25f)}));
    constexpr double kDeflectionTolerance = 0.0003;
    // Polygons count from 1 in the order written: the tee, then the angle. The horizontal load
    // acts along x only, so wy comes from the missing symmetry.
    for (const auto& [number, wx, wy] : {std::tuple{1, 0.01371, 0.00031}, {2, 0.01624, 0.00736}}) {
        auto column = KernelColumn().Polygon(number).Segment(5, 8).Cantilever().Plane('S');
        column.HeadLoad("V ", 0, 1200).HeadLoad("H ", 45, 0);
        column.block.fctm = 0;
        column.block.minReinfRatio[0] = 2;
        const auto run = Solve(column);
        EXPECT_NEAR(run.resWx[run.Second(0)], wx, kDeflectionTolerance) << number;
        EXPECT_NEAR(run.resWy[run.Second(0)], wy, kDeflectionTolerance) << number;
    }
}

TEST(KernelSecondOrder, AGroupIsReinforcedAlike) {
    const auto ratios = [](std::array<int, 4> groups) {
        auto column = Square().Segment(1.5f, 2).Segment(1.5f, 2).Cantilever().HeadLoad("H ", 60, 0);
        for (int i : {0, 1}) {
            const int first = 2 * i;
            column.block.segmentFirstGroup[i] = static_cast<std::int16_t>(groups[first]);
            column.block.segmentLastGroup[i] = static_cast<std::int16_t>(groups[first + 1]);
        }
        const auto run = Solve(column);
        // Two segments of three points each: the first six ratios are of first order, the next six
        // of second order.
        return std::vector(run.resReinfRatio + 6, run.resReinfRatio + 12);
    };
    const auto stepped = ratios({1, 2, 3, 4});
    const auto [a, b, c, d] = std::array{stepped[0], stepped[1], stepped[3], stepped[4]};
    EXPECT_TRUE(a < b && b < c && c < d);
    // A segment's last point repeats the steel of the sub-segment that ends there, hence the pairs
    // b, b and d, d.
    EXPECT_EQ(stepped, (std::vector{a, b, b, c, d, d}));

    const auto continued = ratios({1, 2, 2, 2});
    EXPECT_LT(continued[0], continued[1]);
    // Group 2 now runs from the second sub-segment to the foot, so the foot's need sets the steel
    // of all three; it stays near d.
    EXPECT_EQ(continued[1], continued[5]);
    EXPECT_NEAR(continued[5], d, 0.05 * d);
}

// A sub-segment takes the steel of its start point at both ends, so a point between two sub-segments is evaluated with
// the steel above it and then with its own, and the strains of the latter are kept. The first point of a segment has
// the forces of the last point of the segment above, at the same node, and its own steel.
TEST(KernelSecondOrder, EveryPointKeepsTheStrainsOfItsOwnSteel) {
    auto column = Square().Segment(2, 4).Segment(2, 4).Cantilever().Imperfection(0.02f);
    const auto run = Solve(column.HeadLoad("V ", 0, 1000).HeadLoad("H ", 50, 0));
    const SectionLaws laws = StiffnessLaws(run, std::abs(run.epsSteelSecondOrder) * kPerMille);
    const Section section = qwerte(run, 0).value();
    const int nodeBetween = 5;
    // With equal steel above and below the node, strains kept from the wrong evaluation would go
    // unnoticed.
    ASSERT_NE(run.resReinfRatio[run.Second(nodeBetween)], run.resReinfRatio[run.Second(nodeBetween - 2)]);
    for (const int point : {0, 2, nodeBetween, nodeBetween + 2}) {
        SCOPED_TRACE(testing::Message() << "point " << point);
        const int p = run.Second(point);
        ASSERT_EQ(run.Code(p), PointCode::Required);
        const SectionStiffness own =
            StiffnessOf(PointStiffnessTask(run, section, laws, ForcesAt(run, p), run.resReinfRatio[p]));
        // Exact equality holds only if the strain is turned into per mille in double and then
        // rounded to float, as here.
        EXPECT_EQ(run.resEpsS[point], static_cast<float>(own.steelStrain / kPerMille));
        EXPECT_EQ(run.resEpsC[point], static_cast<float>(own.concreteStrain / kPerMille));
        EXPECT_EQ(run.resAxisAngle[point], static_cast<float>(own.axisAngle));
    }
}

TEST(KernelSecondOrder, TheStartRatioIsKeptAndStiffensTheColumn) {
    auto column = SwayingColumn(Square());
    const auto alone = Solve(column);
    std::fill_n(column.block.startReinfRatio, 6, 5.0f);
    const auto run = Solve(column);
    EXPECT_EQ(run.resReinfRatio[run.Second(0)], 5);
    // The foot's first-order design does not depend on the start ratio.
    EXPECT_EQ(run.resReinfRatio[run.Foot()], alone.resReinfRatio[run.Foot()]);
    EXPECT_LT(run.resWx[run.Second(0)], 0.9 * alone.resWx[run.Second(0)]);

    // A start ratio beyond the section's maximum starts the iteration at the maximum.
    std::fill_n(column.block.startReinfRatio, 6, 12.0f);
    const auto beyond = Solve(column);
    for (int point = 0; point < beyond.Points(); ++point) EXPECT_EQ(beyond.resReinfRatio[beyond.Second(point)], 8);
}

// The Euler load is π² · EI / (2 · 8 m)² with EI = 2·10⁷ · 0.4⁴ / 12 = 42,667 kNm².
TEST(KernelSecondOrder, AColumnThatWouldBuckleGetsSteelUntilItStands) {
    // Stable with Ecm, but not with the 20,000 N/mm² of the stiffness law: the Euler load of plain concrete is 1645 kN.
    auto column =
        Square().Segment(8, 4).Cantilever().Imperfection(0.04f).HeadLoad("V ", 0, 1800).HeadLoad("H ", 0.01f, 0);
    const auto run = Solve(column);
    // First order asks for no steel, so what the next line finds is owed to stability.
    EXPECT_EQ(run.resReinfRatio[run.Foot()], 0);
    EXPECT_GT(run.resReinfRatio[run.Second(run.Foot())], 0.8);
    // Beyond the Euler load a linear solution flips to the other side: 1 / (1 - 1800 / 1645) is
    // about -10.6.
    EXPECT_GT(run.resWx[run.Second(0)], 0);

    // Less than the 0.8 found necessary above, so the run has to end with an error; which one is
    // left open.
    column.block.maxReinfRatio[0] = 0.3f;
    EXPECT_NE(ErrorOf(column), KernelError::None);
}

}  // namespace
}  // namespace colsolver
