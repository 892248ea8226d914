// The first-order design of single sections, read at the head of a stub.
#include <algorithm>

#include "tests/colsolver/FibreColumn.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

using testsupport::AnglePolygon;
using testsupport::RectanglePolygon;
using testsupport::TeePolygon;

constexpr double kFyd = 500e3 / 1.15;
constexpr double kFcd = 0.85 * 30e3 / 1.5;
constexpr double kCircleArea = std::numbers::pi * 0.04;  // of radius 0.2

class KernelDesign : public testing::Test {
protected:
    static KernelColumn Polygon(const CatalogPolygon& polygon) {
        WriteCatalog(CatalogBytes({polygon}));
        return KernelColumn().Polygon();
    }

    static KernelColumn WithRule(KernelColumn column, int rule) {
        column.block.minReinfRule[0] = static_cast<std::int16_t>(rule);
        return column;
    }

    static double RatioOf(const KernelColumn& section, float n, float mx, float my) {
        return Solve(Stub(section, n, mx, my)).resReinfRatio[0];
    }

    TemporaryWorkingFolder folder_;
};

TEST_F(KernelDesign, MatchesReferenceDesigns) {
    EXPECT_NEAR(RatioOf(KernelColumn().Rectangle(0.3f, 0.5f), -800, 180, 90), 1.52, 0.05);
    EXPECT_NEAR(RatioOf(KernelColumn().Circle(0.3f, 0.15f), -2000, 400, 0), 1.227, 0.022);
    EXPECT_NEAR(RatioOf(KernelColumn().Circle(0.3f, 0.15f), -2000, -240, 320), 1.227, 0.022);
    EXPECT_NEAR(RatioOf(Polygon(TeePolygon()), -600, -350, 0), 0.803, 0.011);
    EXPECT_NEAR(RatioOf(Polygon(TeePolygon()), -600, 350, 0), 0.599, 0.011);
}

// The expected ratios come from a separate model with fibres of 1 cm².
TEST_F(KernelDesign, UnsymmetricSectionsMatchAFibreModel) {
    const CatalogPolygon angle = AnglePolygon(0.6f, 0.25f);
    const CatalogPolygon unequalBars{RectanglePolygon(0.5f, 0.3f).corners,
                                     {{0.05f, 0.05f, 3}, {0.45f, 0.05f, 1}, {0.45f, 0.25f, 1}, {0.05f, 0.25f, 2}}};
    struct Case {
        CatalogPolygon polygon;
        float n = 0, mx = 0, my = 0;
        double ratio = 0;
    };
    const Case cases[] = {{TeePolygon(), -1500, 150, 200, 0.050}, {TeePolygon(), 500, -60, 90, 0.771},
                          {angle, -2000, -220, 130, 0.354},       {angle, -5000, 60, -90, 2.768},
                          {unequalBars, -900, 70, -150, 0.635},   {unequalBars, 0, -60, -40, 0.746}};
    for (const Case& c : cases) EXPECT_NEAR(RatioOf(Polygon(c.polygon), c.n, c.mx, c.my), c.ratio, 0.005) << &c - cases;
}

TEST_F(KernelDesign, ARingThatYieldsAllRoundInCompressionIsDesigned) {
    auto mildSteel = KernelColumn().Circle(0.2f);
    mildSteel.block.fyk = 220;
    EXPECT_NEAR(RatioOf(mildSteel, -3000, 0, 30), 4.559, 0.01);  // from a fibre model
}

TEST_F(KernelDesign, ARectangleEnteredAsAPolygonNeedsTheSameSteel) {
    auto clockwise = RectanglePolygon(0.3f, 0.5f);
    std::ranges::reverse(clockwise.corners);
    const std::array<float, 3> loads[] = {{-800, 180, 90}, {-800, -180, 90}, {0, -120, -40}, {400, 60, 0}};
    for (const auto& [n, mx, my] : loads) {
        const double expected = RatioOf(KernelColumn().Rectangle(0.3f, 0.5f), n, mx, my);
        EXPECT_NEAR(RatioOf(Polygon(RectanglePolygon(0.3f, 0.5f)), n, mx, my), expected, 0.02 * expected);
        EXPECT_NEAR(RatioOf(Polygon(clockwise), n, mx, my), expected, 0.02 * expected);
    }
}

// Where little steel is needed, a moment that the design leaves short by half a per cent is a tenth of that steel, and
// under a large axial force even a moment of a few millimetres' eccentricity needs steel. The resistance of the
// designed steel comes from the fibre model of tests/colsolver/FibreColumn.h.
TEST_F(KernelDesign, TheDesignedSteelCarriesTheWholeMoment) {
    const std::vector<std::array<double, 3>> cornerBars{
        {-0.15, -0.15, 1}, {0.15, -0.15, 1}, {0.15, 0.15, 1}, {-0.15, 0.15, 1}};
    const auto square = fibremodel::Section::Rectangle(0.4, 0.4, cornerBars, 80);
    const auto circle = fibremodel::Section::Circle(0.25, 0, 0.2, 80, 48);
    const auto annulus = fibremodel::Section::Circle(0.25, 0.15, 0.2, 80, 48);
    // Of the fibre model against the kernel's own section forces: of a rectangle, and of a ring, whose bars and strips
    // also miss some hundredths of a kNm.
    constexpr double kRectangleAccuracy = 5e-4;
    constexpr double kRingAccuracy = 2e-3;
    constexpr double kRingMomentResolution = 0.01;  // [kNm]
    struct Case {
        char shape;
        float n, m;
    };
    const Case cases[] = {{'R', -1632, 134.55f}, {'R', -1360, 140.3f}, {'R', -1904, 120}, {'R', -500, 120},
                          {'R', -2992, 10},      {'K', -3338, 5},      {'A', -2136, 1}};
    for (const auto& [shape, n, m] : cases) {
        KernelColumn section;
        if (shape == 'R') section.Rectangle(0.4f, 0.4f, 2, 2);
        if (shape != 'R') section.Circle(0.25f, shape == 'A' ? 0.15f : 0);
        const double ratio = RatioOf(section, n, 0, m);
        const fibremodel::SectionLaws laws(shape == 'R'   ? square
                                           : shape == 'K' ? circle
                                                          : annulus,
                                           fibremodel::Materials{}, ratio);
        // Nothing where the steel cannot even carry the axial force.
        const double resistance = fibremodel::MomentResistance(laws, n, 1).value_or(0);
        const double shortfall =
            shape == 'R' ? kRectangleAccuracy * m : std::max(kRingAccuracy * m, kRingMomentResolution);
        EXPECT_GE(resistance, m - shortfall) << shape << " " << n << " kN, " << ratio << " %";
    }
}

// A pinned beam of 6 m under 10 kN/m has its points at 0, 2, 4 and 6 m, where the moment is 40 kNm, and its largest
// moment of 45 kNm between them.
TEST_F(KernelDesign, ASegmentIsDesignedForTheMomentBetweenItsPoints) {
    const auto section = [] { return KernelColumn().Rectangle(0.4f, 0.4f, 2, 2); };
    const auto run = Solve(section().Segment(6, 3).PinnedEnds().HeadLoad("LX", 10, 10));
    ASSERT_NEAR(std::abs(run.resMy[1]), 40, 1e-3);
    const double peak = RatioOf(section(), 0, 0, 45);
    for (int point : {1, 2}) EXPECT_NEAR(run.resReinfRatio[point], peak, 1e-3 * peak) << point;
}

TEST_F(KernelDesign, CentricForcesNeedTheCentricArea) {
    const std::pair<KernelColumn, double> sections[] = {{KernelColumn().Rectangle(0.4f, 0.4f), 0.16},
                                                        {Polygon(TeePolygon()), 0.26},
                                                        {KernelColumn().Circle(0.2f), kCircleArea}};
    for (const auto& [section, area] : sections) {
        EXPECT_NEAR(RatioOf(section, 500, 0, 0), 500 / kFyd / area * 100, 1e-4);
        EXPECT_NEAR(RatioOf(section, -area * kFcd - 800, 0, 0), 800 / 400e3 / area * 100, 1e-4);
        EXPECT_EQ(RatioOf(section, -500, 0, 0), 0);
    }
}

TEST_F(KernelDesign, FindsSolutionsThatTheSecantsMiss) {
    // Barely eccentric, so a little more than the centric 3.11 %.
    EXPECT_NEAR(RatioOf(KernelColumn().Rectangle(0.4f, 0.6f), -7070, -49, 0), 3.25, 0.13);

    // One layer of bars: 100 kNm on a lever arm of 0.93·d.
    const CatalogPolygon beam{RectanglePolygon(0.3f, 0.5f).corners, {{0.05f, 0.45f}, {0.25f, 0.45f}}};
    EXPECT_NEAR(RatioOf(Polygon(beam), 0, 100, 0), 100 / (0.94 * 0.45 * kFyd) / 0.15 * 100, 0.01);

    // Mirrored about the diagonal, an angle needs the same steel.
    for (float n : {-5000.0f, -1000.0f, 600.0f}) {
        const double ratio = RatioOf(Polygon(AnglePolygon(0.6f, 0.25f)), n, 40, 10);
        EXPECT_NEAR(RatioOf(Polygon(AnglePolygon(0.6f, 0.25f)), n, -10, -40), ratio, 0.02);
    }
}

TEST_F(KernelDesign, BarsTakeTheirSharesOfTheSteel) {
    CatalogPolygon beam{RectanglePolygon(0.3f, 0.5f).corners, {{0.15f, 0.45f, 3}, {0.15f, 0.05f, 0}}};
    const double alone = RatioOf(Polygon(beam), 0, 60, 0);
    beam.bars[1].share = 1;
    EXPECT_NEAR(RatioOf(Polygon(beam), 0, 60, 0), alone * 4 / 3, 0.02 * alone);
}

TEST_F(KernelDesign, MinimumRulesRaiseTheSteelAndSaySo) {
    const auto rectangle = KernelColumn().Rectangle(0.3f, 0.5f);
    const auto polygon = Polygon(RectanglePolygon(0.3f, 0.5f));
    const auto circle = KernelColumn().Circle(0.2f);
    const auto centricCircle = [](double fraction) {
        return 100 * fraction * 1000 / (kCircleArea * (kFcd + fraction * 400e3));
    };
    struct Case {
        KernelColumn section;
        float n = 0, mx = 0;
        double ratio = 0;
    };
    const Case cases[] = {
        {WithRule(rectangle, 2), -500, 10, 0.3},
        {WithRule(polygon, 3), -500, 0, 0.3},
        {WithRule(rectangle, 2), -2400, 0, 0.15 * 2400 / kFyd / 0.15 * 100},
        // 0.15 % of b·d in the five bars below the neutral axis, or in all eight of a tie.
        {WithRule(rectangle, 1), -300, 75, 0.15 * 0.9 * 8 / 5},
        {WithRule(polygon, 1), -300, 75, 0.15 * 0.9 * 8 / 5},
        {WithRule(rectangle, 1), 10, 0, 0.15 * 0.9},
        {WithRule(polygon, 1), 10, 0, 0.15 * 0.95},
        {WithRule(circle, 1), -1000, 0, centricCircle(0.005)},
        {WithRule(circle, 2), -1000, 0, centricCircle(0.008)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto run = Solve(Stub(c.section, c.n, c.mx, 0));
        EXPECT_NEAR(run.resReinfRatio[0], c.ratio, 1e-4);
        EXPECT_EQ(run.Code(0), PointCode::Minimum);
        EXPECT_GE(run.resReinfRatio[run.Second(0)], run.resReinfRatio[0]);
    }
}

TEST_F(KernelDesign, ACirclesMinimumShrinksWithItsUtilisation) {
    const double ratio = RatioOf(WithRule(KernelColumn().Circle(0.2f), 2), -500, 40, 0);
    ASSERT_LT(ratio, 0.8);
    // Scaled up to its capacity, the load needs exactly the full minimum.
    const auto scale = static_cast<float>(0.8 / ratio);
    EXPECT_NEAR(RatioOf(KernelColumn().Circle(0.2f), -500 * scale, 40 * scale, 0), 0.8, 0.01);
}

TEST_F(KernelDesign, PointCodesTellWhatGoverns) {
    auto section = WithRule(KernelColumn().Rectangle(0.3f, 0.5f), 2);
    section.block.minReinfRatio[0] = 1;
    const auto givenMinimum = Solve(Stub(section, -500, 10, 0));
    EXPECT_EQ(givenMinimum.resReinfRatio[0], 1);
    EXPECT_EQ(givenMinimum.Code(0), PointCode::Required);
    EXPECT_EQ(Solve(Stub(section, 0, 0, 0)).Code(0), PointCode::NoForces);

    section.block.maxReinfRatio[0] = 1.2f;
    const KernelRun overloaded(Stub(section, -800, 180, 90));
    EXPECT_EQ(overloaded.Error(), KernelError::MaximumReinforcementExceeded);
    EXPECT_EQ(overloaded.Code(0), PointCode::MaximumExceeded);
    EXPECT_EQ(overloaded.resReinfRatio[0], 1.2f);
}

TEST_F(KernelDesign, NoSectionIsDesignedBeyondEightPerCent) {
    for (const auto& section :
         {KernelColumn().Rectangle(0.4f, 0.4f), KernelColumn().Circle(0.2f), Polygon(TeePolygon())}) {
        for (const auto& [n, mx] : {std::pair{-14000, 0}, {-14000, 200}, {-500, 3000}, {10000, 0}, {9000, 500}}) {
            EXPECT_EQ(ErrorOf(Stub(section, n, mx, 0)), KernelError::MaximumReinforcementExceeded) << n << ", " << mx;
        }
    }
}

TEST_F(KernelDesign, ABarOutsideItsPolygonIsNoSuccess) {
    auto polygon = RectanglePolygon(0.3f, 0.5f);
    polygon.bars.push_back({0.15f, 0.6f});
    EXPECT_EQ(ErrorOf(Stub(Polygon(polygon), -800, 180, 0)), KernelError::NoConvergence);
}

// The same section cannot be designed for a moment about x, and 700 or 2000 kNm about y need more than its maximum. A
// cantilever of one sub-segment carries 700 kNm about y at both ends and 2000 kNm about x halfway between them, for
// which both points are designed too; or 300 kNm about x at its ends and 2000 kNm about y between them. Of the two
// failures the worse is told, whichever point it belongs to.
TEST_F(KernelDesign, APointThatFailsTwiceTellsTheWorseFailure) {
    auto polygon = RectanglePolygon(0.3f, 0.5f);
    polygon.bars.push_back({0.15f, 0.6f});
    const auto column = [&](float mx, float my) {
        const float load = 8 * 2000;  // per metre, with the head force that brings the moment back to nothing
        const bool endsAboutX = mx > my;
        return Polygon(polygon)
            .Segment(1, 1)
            .Cantilever()
            .Plane('S')
            .HeadLoad("V ", 0, 200)
            .HeadLoad("M ", mx, my)
            .HeadLoad(endsAboutX ? "LX" : "LY", load, load)
            .HeadLoad("H ", endsAboutX ? -load / 2 : 0, endsAboutX ? 0 : -load / 2);
    };
    for (const auto& [mx, my] : {std::pair{0.0f, 700.0f}, {300.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << mx << ", " << my);
        const KernelRun run(column(mx, my));
        EXPECT_EQ(run.Error(), KernelError::NoConvergence);
        for (int point : {0, 1}) EXPECT_EQ(run.Code(point), PointCode::NoSolution) << point;
    }
}

}  // namespace
}  // namespace colsolver
