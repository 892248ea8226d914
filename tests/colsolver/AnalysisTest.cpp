// Elastic columns against closed forms.
#include "colsolver/incl/Design.h"
#include "colsolver/incl/PlaneAnalysis.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEI = kGivenStiffness;
constexpr double kBeamTolerance = 1e-4;  // relative

testing::AssertionResult IsClose(double actual, double expected) {
    if (std::abs(actual - expected) <= kBeamTolerance * std::abs(expected) + 1e-9) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

KernelColumn Elastic(float length, int divisions) { return KernelColumn().GivenValues().Segment(length, divisions); }

// 4 m in two segments; its points are at 0, 1, 2, 2, 3 and 4 m from the head.
KernelColumn TwoSegments() { return Elastic(2, 2).Segment(2, 2).Cantilever().Plane('S'); }

double EulerLoad(double effectiveLength) { return kPi * kPi * kEI / (effectiveLength * effectiveLength); }

TEST(KernelAnalysis, PinnedColumnUnderLineLoad) {
    const auto run = Solve(Elastic(6, 6).PinnedEnds().HeadLoad("V ", 0, 8000).HeadLoad("LX", 10, 10));
    EXPECT_NEAR(std::abs(run.resMy[3]), 45.00, 0.01);
    EXPECT_NEAR(std::abs(run.resMy[run.Second(3)]), 83.84, 0.01);
    EXPECT_NEAR(run.resWx[3], 2.637e-3, 1e-6);
    EXPECT_NEAR(run.resWx[run.Second(3)], 4.854e-3, 1e-6);
}

TEST(KernelAnalysis, CantileverMomentGrowsByTanUOverU) {
    for (int divisions : {1, 8}) {
        for (double loadRatio : {0.1, 0.5, 0.9}) {
            const double u = kPi / 2 * std::sqrt(loadRatio);
            const auto axialForce = static_cast<float>(loadRatio * EulerLoad(8));
            const auto run =
                Solve(Elastic(4, divisions).Cantilever().HeadLoad("V ", 0, axialForce).HeadLoad("H ", 10, 0));
            EXPECT_TRUE(IsClose(run.resMy[run.Second(run.Foot())], 40 * std::tan(u) / u));
        }
    }
}

TEST(KernelAnalysis, TensionGivesTheFirstOrderResult) {
    const auto run = Solve(Elastic(4, 2).Cantilever().HeadLoad("V ", 0, -5000).HeadLoad("H ", 10, 0));
    EXPECT_TRUE(IsClose(run.resWx[run.Second(0)], run.resWx[0]));
}

TEST(KernelAnalysis, EachTransverseLoadActsInItsPlane) {
    struct Case {
        const char* code;
        int first, last;
        float value1, value2;
        double footMx, footMy, headWx, headWy;
    };
    const double triangle = 11.0 * 256 / 120 / kEI;  // a line load that falls from 1 at the head to 0 at the foot
    const Case cases[] = {
        {"H ", 1, 1, 10, 20, -80, 40, 10 * 64 / (3 * kEI), 20 * 64 / (3 * kEI)},
        {"H ", 2, 2, 10, 0, 0, 20, 10 * 4 * 10 / (6 * kEI), 0},
        {"H ", 3, 3, 10, 20, 0, 0, 0, 0},
        {"M ", 1, 1, 10, 20, -10, -20, -20 * 8 / kEI, 10 * 8 / kEI},
        {"LX", 1, 2, 6, 0, 0, 32, 6 * triangle, 0},
        {"LY", 1, 2, 6, 0, -32, 0, 0, 6 * triangle},
        {"LX", 2, 1, 6, 6, 0, 0, 0, 0},
        {"DT", 1, 2, 20, 10, 0, 0, -1e-5 * 20 / 0.4 * 8, -1e-5 * 10 / 0.4 * 8},
        {"ZX", 3, 3, 0.01f, 0.002f, 0, 0, 0.01, 0.008},
        {"ZY", 3, 3, 0.01f, 0.002f, 0, 0, -0.008, 0.01},
        {"V1", 1, 2, 0.01f, 0.01f, 0, 0, 0, 0},
        {"??", 1, 1, 10, 10, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << c.first);
        auto column = TwoSegments().Load(c.code, c.first, c.last, c.value1 / 2, c.value2 / 2);
        column.block.loadFactor1[0] = 2;
        const auto run = Solve(column);
        EXPECT_TRUE(IsClose(run.resMx[run.Foot()], c.footMx));
        EXPECT_TRUE(IsClose(run.resMy[run.Foot()], c.footMy));
        EXPECT_TRUE(IsClose(run.resWx[0], c.headWx));
        EXPECT_TRUE(IsClose(run.resWy[0], c.headWy));
    }
}

TEST(KernelAnalysis, EachPlaneHasItsOwnInertiaAndSprings) {
    auto column = Elastic(4, 1).Cantilever().Plane('S').HeadLoad("H ", 10, 10);
    column.block.sectionDim3[0] = 0.004f;
    column.block.nodeSpringRotY[0] = 50000;
    column.block.baseSpring[1] = 6000;  // as stiff as the column in y
    const auto run = Solve(column);
    EXPECT_TRUE(IsClose(run.resWx[0], 640 / (3 * kEI) + 40.0 / 50000 * 4));
    EXPECT_TRUE(IsClose(run.resWy[0], 10.0 / 12000));
    EXPECT_TRUE(IsClose(run.resQx[0], -10));
    EXPECT_TRUE(IsClose(run.resQy[0], -5));
}

TEST(KernelAnalysis, AxialForceGrowsFromTheHeadDown) {
    const auto run = Solve(TwoSegments()
                               .HeadLoad("V ", 0, 100)
                               .Load("V ", 2, 2, 0, 50)
                               .Load("V ", 3, 3, 0, 999)
                               .Load("V ", 1, 1, 25, 0)
                               .Load("LZ", 1, 2, 0, 8));
    const double expected[] = {-100, -105, -112, -162, -167, -174};
    for (int point = 0; point < 6; ++point) {
        EXPECT_TRUE(IsClose(run.resN[point], expected[point]));
        EXPECT_TRUE(IsClose(run.resN[run.Second(point)], expected[point]));
    }
}

TEST(KernelAnalysis, AnAxisOffsetActsOnceAtItsStep) {
    auto column = Elastic(1, 1).Segment(1, 1).Segment(1, 1).Cantilever().Plane('S').HeadLoad("V ", 0, 1000);
    column.block.segmentOffsetX[0] = column.block.segmentOffsetX[1] = 0.1f;
    column.block.segmentOffsetY[1] = 0.05f;
    const auto run = Solve(column);
    const double my[] = {0, 0, -100, -100, -100, -100};
    const double mx[] = {0, 0, 0, 0, 50, 50};
    for (int point = 0; point < 6; ++point) {
        EXPECT_TRUE(IsClose(run.resMy[point], my[point]));
        EXPECT_TRUE(IsClose(run.resMx[point], mx[point]));
    }
}

TEST(KernelAnalysis, InclinationAndBowActInTheSecondOrder) {
    const double u = 4 * std::sqrt(2000 / kEI);
    const auto leaning = Solve(Elastic(4, 4).Cantilever().HeadLoad("V ", 0, 2000).HeadLoad("V1", 0.005f, 0));
    EXPECT_TRUE(IsClose(leaning.resWvx[0], 0.02));
    EXPECT_TRUE(IsClose(leaning.resMy[leaning.Second(4)], 2000 * 0.02 * std::tan(u) / u));

    const auto bowed = Solve(Elastic(4, 4).PinnedEnds().Plane('Y').HeadLoad("V ", 0, 2000).HeadLoad("V2", 0, 0.01f));
    EXPECT_TRUE(IsClose(bowed.resWvy[1], 0.0075));
    EXPECT_TRUE(IsClose(bowed.resWvy[2], 0.01));
    EXPECT_GT(bowed.resWy[bowed.Second(2)], 0.0104);
    EXPECT_TRUE(IsClose(bowed.resMx[bowed.Second(2)], 2000 * bowed.resWy[bowed.Second(2)]));
}

// A pinned column with a parabolic bow of amplitude e under P: M(L/2) = 8e·EI/L²·(sec(kL/2) − 1), k = √(P/EI). The bow
// comes as the chords of eight sub-segments, which miss a sixty-fourth of its area; the axial force also acts on its
// bulge over them.
TEST(KernelAnalysis, ABowActsWithItsCurvatureBetweenThePoints) {
    constexpr double kLength = 6;
    constexpr double kBow = 0.02;
    const double load = 0.6 * EulerLoad(kLength);
    const auto run = Solve(Elastic(kLength, 8)
                               .PinnedEnds()
                               .Plane('Y')
                               .HeadLoad("V ", 0, static_cast<float>(load))
                               .HeadLoad("V2", 0, kBow));
    const double half = kLength / 2 * std::sqrt(load / kEI);
    EXPECT_TRUE(IsClose(run.resMx[run.Second(4)], 8 * kBow * kEI / (kLength * kLength) * (1 / std::cos(half) - 1)));
}

// The imperfection of a cantilever under a force at its head is a cubic, whose curvature runs linearly along the
// column. Given as the chords between the points and the curvature of the shape along each chord, it acts alike
// however the sub-segments divide the column: eight of 0.5 m, or one of 3 m and eight of 0.125 m. Taken as a constant
// curvature along each chord, or as the kink at a point over the mean length of the sub-segments beside it, the long
// sub-segment's bulge came out short.
TEST(KernelAnalysis, ACubicPreDeformationActsAlikeWhateverTheSubSegments) {
    const auto loaded = [](KernelColumn column) {
        return Solve(column.Cantilever().Plane('X').Imperfection(0.05f).HeadLoad("V ", 0, 2000).HeadLoad("H ", 10, 0));
    };
    const auto even = loaded(Elastic(4, 8));
    const auto uneven = loaded(Elastic(3, 1).Segment(1, 8));
    ASSERT_TRUE(IsClose(even.resWvx[0], 0.05));
    ASSERT_TRUE(IsClose(uneven.resWvx[0], 0.05));
    EXPECT_NEAR(uneven.resMy[uneven.Second(uneven.Foot())], even.resMy[even.Second(even.Foot())], 1e-3);
    EXPECT_NEAR(uneven.resWx[uneven.Second(0)], even.resWx[even.Second(0)], 1e-6);
}

TEST(KernelAnalysis, ImperfectionIsAffineToTheFirstOrderDeflection) {
    const auto run = Solve(Elastic(4, 2).Cantilever().Plane('S').Imperfection(0.05f).HeadLoad("H ", 3e-10f, -4e-10f));
    EXPECT_TRUE(IsClose(run.resWvx[0], 0.03));
    EXPECT_TRUE(IsClose(run.resWvy[0], -0.04));
    EXPECT_TRUE(IsClose(run.resWvx[1], 0.03 * 5 / 16));
}

TEST(KernelAnalysis, CreepAddsPartOfTheSustainedDeflection) {
    auto column = Elastic(4, 8).Cantilever().HeadLoad("V ", 0, 4000, 0.5f).HeadLoad("H ", 20, 0, 0.5f);
    EXPECT_EQ(Solve(column).creepConsidered, 0);

    column.block.creepCoefficient = 2;
    const auto run = Solve(column);
    const double u = 4 * std::sqrt(2000 / kEI);
    const double sustained = 10.0 * 4 / 2000 * (std::tan(u) / u - 1);
    EXPECT_EQ(run.creepConsidered, 1);
    EXPECT_TRUE(IsClose(run.resWkx[0], 1.6 / 3.2 * sustained));
    EXPECT_TRUE(IsClose(run.resMy[run.Second(8)], 80 + 4000 * run.resWx[run.Second(0)]));

    column.block.creepCoefficient = 0;
    EXPECT_GT(run.resWx[run.Second(0)], Solve(column).resWx[run.Second(0)] + run.resWkx[0]);
}

// An inclination or a bow is the column's shape, whole under the sustained loads as in the second order: with next to
// no creep the column carries what it carries without, whatever the creep factor of the shape.
TEST(KernelAnalysis, ACreepRunKeepsAllOfAnInclinationOrABow) {
    for (const char* code : {"V1", "V2"}) {
        SCOPED_TRACE(code);
        auto column = Elastic(4, 8).Cantilever().HeadLoad("V ", 0, 2000, 0.5f).HeadLoad(code, 0.005f, 0, 0.5f);
        const auto without = Solve(column);
        column.block.creepCoefficient = 0.01f;
        const auto run = Solve(column);
        ASSERT_EQ(run.creepConsidered, 1);
        const int foot = run.Second(8);
        const double moment = std::abs(run.resMy[foot]);
        EXPECT_GT(moment, std::abs(without.resMy[foot]));
        EXPECT_LT(moment, 1.005 * std::abs(without.resMy[foot]));
        for (int point = 0; point <= 8; ++point) EXPECT_TRUE(IsClose(run.resWvx[point], without.resWvx[point]));

        // Nothing else creeps: the shape's own creep factor starts no creep run.
        auto onlyTheShape = Elastic(4, 8).Cantilever().HeadLoad("V ", 0, 2000).HeadLoad(code, 0.005f, 0, 0.7f);
        const auto shapeWithout = Solve(onlyTheShape);
        onlyTheShape.block.creepCoefficient = 2;
        const auto shapeRun = Solve(onlyTheShape);
        EXPECT_EQ(shapeRun.creepConsidered, 0);
        EXPECT_EQ(shapeRun.resMy[foot], shapeWithout.resMy[foot]);
    }
}

TEST(KernelAnalysis, CreepOfAReinforcedColumnUsesItsStartRatio) {
    auto column = KernelColumn().Rectangle(0.4f, 0.4f).Segment(4, 1).Cantilever().HeadLoad("H ", 1, 0, 1);
    column.block.creepCoefficient = 2;
    column.block.startReinfRatio[0] = 3;
    const double stiffness = (0.6 + 0.2 * 3) * 32e6 * std::pow(0.4, 4) / 12;
    EXPECT_TRUE(IsClose(Solve(column).resWkx[0], 0.5 * 64 / (3 * stiffness)));
}

TEST(KernelStability, ColumnsBuckleAtTheirEulerLoad) {
    for (int divisions : {1, 2, 5}) {
        const std::pair<KernelColumn, double> cases[] = {
            {Elastic(6, divisions).Cantilever(), 12},
            {Elastic(6, divisions).PinnedEnds(), 6},
            {Elastic(6, divisions).PinnedEnds().Cantilever(), 0.699 * 6},
            {Elastic(6, divisions).FixedEnds(), 3},
            {Elastic(3, divisions).Segment(3, divisions).FixedEnds(), 3},
        };
        for (const auto& [column, effectiveLength] : cases) {
            const auto errorAt = [&, &c = column, length = effectiveLength](double loadRatio) {
                return ErrorOf(KernelColumn(c).HeadLoad("V ", 0, static_cast<float>(loadRatio * EulerLoad(length))));
            };
            SCOPED_TRACE(testing::Message() << divisions << " divisions, " << effectiveLength << " m");
            EXPECT_EQ(errorAt(0.99), KernelError::None);
            for (double loadRatio : {1.01, 2.5, 4.3, 9.5, 30.0}) EXPECT_EQ(errorAt(loadRatio), KernelError::UnstableX);
        }
    }
}

TEST(KernelStability, TheErrorNamesThePlane) {
    auto column =
        Elastic(4, 2).Cantilever().HeadLoad("V ", 0, static_cast<float>(1.5 * EulerLoad(8))).HeadLoad("H ", 10, 10);
    EXPECT_EQ(ErrorOf(column.Plane('X')), KernelError::UnstableAtStartX);
    EXPECT_EQ(ErrorOf(column.Plane('S')), KernelError::UnstableAtStartY);
    column.block.sectionDim3[0] *= 2;
    EXPECT_EQ(ErrorOf(column.Plane('S')), KernelError::UnstableAtStartX);
    EXPECT_EQ(ErrorOf(column.Plane('Y')), KernelError::None);
}

TEST(KernelStability, AMechanismIsRefusedWhateverTheRoundOff) {
    // The lengths are summed in float on purpose: their round-off is what the test is about.
    for (float length = 1; length < 9; length += 0.37f) {  // NOLINT(clang-analyzer-security.FloatLoopCounter)
        const auto loose = [&] { return Elastic(length, 3).Segment(2, 2).HeadLoad("H ", 1, 1); };
        EXPECT_EQ(ErrorOf(loose()), KernelError::UnstableX);
        EXPECT_EQ(ErrorOf(loose().Support(3, kRigidSupport, 0)), KernelError::UnstableX);
        EXPECT_EQ(ErrorOf(loose().Support(3, 0, kRigidSupport).Support(1, 0, 500).Plane('Y')), KernelError::UnstableY);
        EXPECT_EQ(ErrorOf(loose().Support(3, 100, 0).Support(1, 0, 500)), KernelError::None);
    }
}

TEST(KernelStability, AnUnstableCreepRunIsReported) {
    auto column = Elastic(4, 2)
                      .Cantilever()
                      .HeadLoad("V ", 0, static_cast<float>(0.6 * EulerLoad(8)), 2)
                      .HeadLoad("H ", 10, 0, 1);
    column.block.creepCoefficient = 2;
    EXPECT_EQ(ErrorOf(column), KernelError::UnstableX);
}

// A pinned column of 6 m under the compression P and moments of opposite sign at its ends has
// M(x) = [M1·sin(k(L − x)) + M2·sin(kx)]/sin(kL), k = √(P/EI). With M2 = −M1/2 and kL = 2.3 the moment rises from
// the head and turns 0.57 m below it, within the first of eight fields: 153.7 kNm between 150 at the head and 153.3
// at the next point. The foot's moment acts at the head of a stub of 1 mm, as the analysis takes none at the last node.
// A field whose flexibility runs linearly along it transfers as its two halves do, each with a constant flexibility:
// with no tilt those halves carry every load of the field as the field itself, and under a moment without axial force
// the field's ends turn and move as the linear course of the flexibility has them.
TEST(KernelAnalysis, ATiltedFieldTransfersAsItsHalves) {
    const Field field{.length = 1.7,
                      .axialForce = -2500,
                      .stiffness = kEI,
                      .imposedCurvature = 2e-3,
                      .inclination = 4e-3,
                      .preCurvature = -1.5e-3,
                      .preCurvatureRise = 2.4e-3,
                      .lineLoadAtStart = 3,
                      .lineLoadAtEnd = 11};
    const Transfer whole = abma4(field);
    Field barely = field;
    barely.flexibilityTilt = 1e-300;
    const Transfer halves = abma4(barely);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column <= kLoadColumn; ++column) {
            EXPECT_NEAR(halves[row][column], whole[row][column], 1e-12 * (1 + std::abs(whole[row][column])))
                << row << ", " << column;
        }
    }

    // The moment at the start is carried along unchanged; per unit of it the linear course 1 + t·(x/l − 1/2) of
    // the flexibility turns the end by ∫ f dx = l/EI and moves it by ∫ f·(l − x) dx = (1/2 − t/12)·l²/EI.
    constexpr double kTilt = 1.2;
    const Field bent{.length = 2, .stiffness = kEI, .flexibilityTilt = kTilt};
    const Transfer tilted = abma4(bent);
    EXPECT_NEAR(tilted[1][3], -bent.length / kEI, 1e-12 * bent.length / kEI);
    const double movement = (0.5 - kTilt / 12) * bent.length * bent.length / kEI;
    EXPECT_NEAR(tilted[0][3], -movement, 1e-12 * movement);
}

// A pre-deformation whose curvature rises along a field acts as it does when the field is cut into many short pieces,
// each with the chord of its part of the bulge and that part's mean curvature: at the ends of a cantilever, and in the
// slope of the moment at the field's ends, on which the design finds a peak of the moment between two points.
TEST(KernelAnalysis, APreDeformationWhoseCurvatureRisesActsAsItsPieces) {
    constexpr double kFieldLength = 1.7;
    constexpr int kMembers = kMaxSegments - 1;  // and a stub at the clamped foot
    constexpr int kPieces = kMembers * kMaxDivisions;
    const Field field{.length = kFieldLength,
                      .axialForce = -2500,
                      .stiffness = kEI,
                      .inclination = 4e-3,
                      .preCurvature = -1.5e-3,
                      .preCurvatureRise = 2.4e-3};
    // The bulge: nothing at both ends, its curvature preCurvature + preCurvatureRise·(x/l − 1/2).
    const double startCurvature = field.preCurvature - field.preCurvatureRise / 2;
    const double startSlope = -startCurvature * kFieldLength / 2 - field.preCurvatureRise * kFieldLength / 6;
    const auto bulge = [&](double x) {
        return startCurvature * x * x / 2 + field.preCurvatureRise * x * x * x / (6 * kFieldLength) + startSlope * x;
    };
    // A cantilever under a force across its free head, clamped at the foot of the stub.
    const auto solved = [&](int members, int fieldsEach, const auto& fieldAt) {
        PlaneSystem system;
        system.nodes.Add({.translation = {.load = 10}});
        for (int i = 0; i < members; ++i) system.nodes.Add({});
        system.nodes.Add({.translation = {.support = kRigidSupport}, .rotation = {.support = kRigidSupport}});
        for (int i = 0; i < members; ++i) {
            Member& member = system.members.Add();
            for (int j = 0; j < fieldsEach; ++j) member.fields.Add(fieldAt(i * fieldsEach + j));
        }
        system.members.Add().fields.Add({.length = 1e-3, .axialForce = field.axialForce, .stiffness = kEI});
        const auto solution = schnlo(system);
        EXPECT_TRUE(solution);
        return solution.value_or(PlaneSolution{});
    };
    const PlaneSolution whole = solved(1, 1, [&](int) { return field; });
    constexpr double kStep = kFieldLength / kPieces;
    const PlaneSolution pieces = solved(kMembers, kMaxDivisions, [&](int i) {
        const double start = i * kStep;
        Field piece = field;
        piece.length = kStep;
        piece.inclination = field.inclination - (bulge(start + kStep) - bulge(start)) / kStep;
        piece.preCurvature = field.preCurvature + field.preCurvatureRise * ((start + kStep / 2) / kFieldLength - 0.5);
        piece.preCurvatureRise = 0;
        return piece;
    });
    ASSERT_EQ(whole.fields.size(), 2);
    ASSERT_EQ(pieces.fields.size(), kPieces + 1);
    // The head moves and the foot bends by the deflection along the whole field: without the rise of the curvature
    // the head's movement differs by 1.5·10⁻⁴ of it.
    const PointResult& wholeFoot = whole.points[1];
    const PointResult& piecesFoot = pieces.points[kPieces + kMembers - 1];
    EXPECT_NEAR(pieces.points[0].deflection, whole.points[0].deflection, 1e-6 * std::abs(whole.points[0].deflection));
    EXPECT_NEAR(piecesFoot.moment, wholeFoot.moment, 1e-6 * std::abs(wholeFoot.moment));
    // The slope of the moment per metre at the start and the end of the field. The pieces' own bulges, each of one
    // curvature, put it N·preCurvatureRise·step²/(12·l) = 7·10⁻⁵ off; one curvature along the whole field, 0.85.
    constexpr double kSlopeTolerance = 2e-4;
    EXPECT_NEAR(pieces.fields[0].startSlope / kStep, whole.fields[0].startSlope / kFieldLength, kSlopeTolerance);
    EXPECT_NEAR(pieces.fields[kPieces - 1].endSlope / kStep, whole.fields[0].endSlope / kFieldLength, kSlopeTolerance);
}

TEST(KernelAnalysis, TheMomentAlongAFieldPeaksWhereTheClosedFormDoes) {
    constexpr double kLength = 6;
    constexpr int kFields = 8;
    constexpr double kMomentTolerance = 1e-4 * 150;
    const double k = 2.3 / kLength;
    const Field field{.length = kLength / kFields, .axialForce = -k * k * kEI, .stiffness = kEI};
    PlaneSystem system;
    system.nodes.Add({.translation = {.support = kRigidSupport}, .rotation = {.load = 150}});
    system.nodes.Add({.rotation = {.load = 75}});  // turning as the head's, so opposite in the column
    system.nodes.Add({.translation = {.support = kRigidSupport}});
    Member& column = system.members.Add();
    for (int j = 0; j < kFields; ++j) column.fields.Add(field);
    system.members.Add().fields.Add({.length = 1e-3, .axialForce = field.axialForce, .stiffness = kEI});
    const auto solution = schnlo(system);
    ASSERT_TRUE(solution);

    // The closed form through the column's own end moments.
    const double head = solution->points[0].moment;
    const double foot = solution->points[kFields].moment;
    ASSERT_NEAR(foot / head, -0.5, 1e-3);
    const auto exact = [&](double x) {
        return (head * std::sin(k * (kLength - x)) + foot * std::sin(k * x)) / std::sin(k * kLength);
    };
    constexpr int kSamples = 1000;
    for (int j = 0; j < kFields; ++j) {
        SCOPED_TRACE(testing::Message() << "field " << j);
        const MomentCourse& course = solution->fields[j];
        const double start = j * field.length;
        double largest = 0;
        double atEnds = std::max(std::abs(exact(start)), std::abs(exact(start + field.length)));
        for (int i = 0; i <= kSamples; ++i) {
            const double t = static_cast<double>(i) / kSamples;
            const double moment = exact(start + t * field.length);
            EXPECT_NEAR(course.At(t), moment, kMomentTolerance) << t;
            if (std::abs(moment) > std::abs(largest)) largest = moment;
        }
        const auto peak = PeakBetweenEnds({}, course);
        if (std::abs(largest) <= atEnds + kMomentTolerance) {
            EXPECT_FALSE(peak && std::abs(peak->my) > atEnds + kMomentTolerance);
            continue;
        }
        ASSERT_TRUE(peak);
        EXPECT_EQ(j, 0);
        EXPECT_NEAR(peak->my, largest, kMomentTolerance);
        EXPECT_EQ(peak->mx, 0);
        EXPECT_NEAR(largest, 153.7, 0.05);

        // In skew bending the design takes the resultant: with the other plane's moment half as large it peaks at
        // the same section, and with the other plane's moment falling along the field it peaks nearer the head.
        const auto skew =
            PeakBetweenEnds({course.start / 2, course.end / 2, course.startSlope / 2, course.endSlope / 2}, course);
        ASSERT_TRUE(skew);
        EXPECT_NEAR(skew->Moment(), std::sqrt(1.25) * std::abs(largest), std::sqrt(1.25) * kMomentTolerance);
        EXPECT_NEAR(skew->mx, skew->my / 2, kMomentTolerance);
        const MomentCourse falling{20, 10, -10, -10};
        const auto leaning = PeakBetweenEnds(falling, course);
        double resultant = 0;
        for (int i = 0; i <= kSamples; ++i) {
            const double t = static_cast<double>(i) / kSamples;
            resultant = std::max(resultant, std::hypot(falling.At(t), course.At(t)));
        }
        ASSERT_TRUE(leaning);
        EXPECT_NEAR(leaning->Moment(), resultant, kMomentTolerance);
        EXPECT_LT(leaning->my, largest - kMomentTolerance);
    }
}

}  // namespace
}  // namespace colsolver
