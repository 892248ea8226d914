// Section values, section forces and stiffness, on the inner routines.
#include <algorithm>
#include <functional>

#include "colsolver/incl/AxisSearch.h"
#include "colsolver/incl/Design.h"
#include "colsolver/incl/Stiffness.h"
#include "tests/colsolver/FibreColumn.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

Section SectionOf(const CatalogPolygon& polygon) {
    PolygonRecord record;
    for (const auto& [x, y] : polygon.corners) record.outline.Add({x, y});
    record.outline.Add(record.outline[0]);
    for (const auto& bar : polygon.bars) record.bars.Add({{bar.x, bar.y}, bar.share});
    return PolygonSection(record).value();
}

// Legs of 0.6 × 0.2, with the centroid at 0.22 from the outer faces.
Section Angle() { return SectionOf(testsupport::AnglePolygon(0.6f, 0.2f)); }

SectionLaws Laws(int law, float fck = 30) {
    ColumnKernelBlock block = KernelColumn().block;
    block.concreteLaw = static_cast<std::int16_t>(law);
    block.fck = fck;
    return StiffnessLaws(block, 0.01);
}

// The parabola, and the non-linear law with k above, at and below 2.
std::vector<SectionLaws> EveryLaw() {
    SectionLaws atTwo = Laws(1);
    atTwo.concrete.modulus *= 2 / atTwo.concrete.Plasticity();
    return {Laws(0), Laws(1), atTwo, Laws(1, 60)};
}

using StrainField = std::function<double(Point)>;

void AddFibre(Forces& sum, Point at, double force) {
    sum.n += force;
    sum.mx += force * at.y;
    sum.my -= force * at.x;
}

Forces FibreSumOfAngle(const SectionLaws& laws, double steelArea, const StrainField& strain) {
    constexpr int kFibres = 300;
    constexpr double kSide = 0.6 / kFibres;
    Forces sum;
    for (int i = 0; i < kFibres; ++i) {
        for (int j = 0; j < (i < kFibres / 3 ? kFibres : kFibres / 3); ++j) {
            const Point at{(i + 0.5) * kSide - 0.22, (j + 0.5) * kSide - 0.22};
            AddFibre(sum, at, laws.concrete.Stress(strain(at)) * kSide * kSide);
        }
    }
    const Section angle = Angle();
    for (const Bar& bar : angle.bars)
        AddFibre(sum, bar.position, laws.steel.Stress(strain(bar.position)) * steelArea / 5);
    return sum;
}

Resultant FibreSum(const Circle& circle, const SectionLaws& laws, double steelArea, CircleStrain strain) {
    constexpr int kFibres = 4000;
    const auto chord = [](double radius, double y) { return 2 * std::sqrt(std::max(radius * radius - y * y, 0.0)); };
    Forces sum;
    for (int i = 0; i < kFibres; ++i) {
        const double y = circle.radius * (2 * (i + 0.5) / kFibres - 1);
        const double area = (chord(circle.radius, y) - chord(circle.innerRadius, y)) * 2 * circle.radius / kFibres;
        AddFibre(sum, {0, y}, laws.concrete.Stress(strain.At(y)) * area);
        const double bar = circle.ringRadius * std::cos(kPi * (i + 0.5) / kFibres);
        AddFibre(sum, {0, bar}, laws.steel.Stress(strain.At(bar)) * steelArea / kFibres);
    }
    return {sum.n, -sum.mx};
}

constexpr double kForceTolerance = 0.2;    // [kN], of some thousands
constexpr double kMomentTolerance = 0.05;  // [kNm], of some hundreds

TEST(KernelSection, ValuesOfAnAngle) {
    const Section angle = Angle();
    EXPECT_NEAR(angle.area, 0.2, 1e-7);
    EXPECT_NEAR(angle.ix, 0.2 * 0.216 / 3 + 0.4 * 0.008 / 3 - 0.2 * 0.22 * 0.22, 1e-8);
    EXPECT_NEAR(angle.iy, angle.ix, 1e-12);
    EXPECT_NEAR(angle.ixy, 0.12 * -0.12 * 0.08 + 0.08 * 0.18 * -0.12, 1e-8);
    EXPECT_NEAR(angle.outline[0].x, -0.22, 1e-7);
}

// Only a damaged or hand-made catalogue runs clockwise; taken as it stands, its area and second moments would be
// negative.
TEST(KernelSection, AClockwiseOutlineHasTheValuesOfTheCounterclockwiseOne) {
    auto clockwise = testsupport::AnglePolygon(0.6f, 0.2f);
    std::ranges::reverse(clockwise.corners);
    const Section reversed = SectionOf(clockwise);
    const Section angle = Angle();
    EXPECT_NEAR(reversed.area, angle.area, 1e-9);
    EXPECT_NEAR(reversed.ix, angle.ix, 1e-10);
    EXPECT_NEAR(reversed.iy, angle.iy, 1e-10);
    EXPECT_NEAR(reversed.ixy, angle.ixy, 1e-10);
}

TEST(KernelSection, ConcreteLawsPeakAtTheDesignStrength) {
    EXPECT_NEAR(Laws(0).concrete.Stress(-0.001), -15000, 1e-6);
    EXPECT_NEAR(Laws(1).concrete.Stress(-0.0022), -20000, 1e-6);
    const double k = 1.1 * 9500 * std::cbrt(38) * 0.0022 / 30;
    EXPECT_NEAR(Laws(1).concrete.Stress(-0.0011), -20000 * (k / 2 - 0.25) / (k / 2), 1e-6);
}

TEST(KernelSection, ConcreteTangentsAreTheSlopesOfTheLaws) {
    for (const SectionLaws& laws : EveryLaw()) {
        const Concrete& concrete = laws.concrete;
        SCOPED_TRACE(testing::Message() << "k " << concrete.Plasticity());
        for (double strain : {-0.0001, -0.0008, -0.0015, -0.00199}) {
            const double slope = (concrete.Stress(strain + 1e-8) - concrete.Stress(strain - 1e-8)) / 2e-8;
            EXPECT_NEAR(concrete.Tangent(strain) / slope, 1, 1e-5);
        }
        EXPECT_EQ(concrete.Tangent(-0.0023), 0);
    }
    EXPECT_NEAR(Laws(0).concrete.Tangent(0), 2e7, 1e-6);
    EXPECT_NEAR(Laws(0).concrete.Tangent(-0.001), 1e7, 1e-6);
}

TEST(KernelSection, PolygonStrainsGiveBackTheLoadInAFibreModel) {
    const Forces loads[] = {{-1500, 120, -60}, {-3000, 20, 0}, {0, -90, -40}, {400, 30, 90}, {-500, -100, 0}};
    for (const SectionLaws& laws : EveryLaw()) {
        for (const Forces& load : loads) {
            SCOPED_TRACE(testing::Message() << "k " << laws.concrete.Plasticity() << ", N " << load.n);
            const PolygonStrains found = denwpo(Angle(), laws, 40e-4, load);
            ASSERT_EQ(found.outcome, StrainOutcome::Found);
            ASSERT_LT(found.edgeStrain, 0);
            const AxisFrame frame(Angle(), found.axisAngle);
            const double curvature = (found.steelStrain - found.edgeStrain) / found.effectiveDepth;
            const Forces sum = FibreSumOfAngle(
                laws, 40e-4, [&](Point at) { return found.edgeStrain + curvature * (frame.V(at) - frame.edge); });
            EXPECT_NEAR(sum.n, load.n, kForceTolerance);
            EXPECT_NEAR(sum.mx, load.mx, 0.004 * load.Moment());
            EXPECT_NEAR(sum.my, load.my, 0.004 * load.Moment());
        }
    }
}

TEST(KernelSection, UltimatePlanesTurnAboutTheirPivots) {
    const Section section = RectangleSection(0.3, 0.5, {0.2, 0.4, 2, 2});
    const SectionLaws laws = DesignLaws(KernelColumn().block, 0.01);
    const auto stateAt = [&](double depth) { return innsch(section, laws, 0, AxisFrame(section, 0), {depth}).value(); };
    EXPECT_NEAR(stateAt(0.1).steelStrain, 0.01, 1e-9);
    EXPECT_NEAR(stateAt(0.5).edgeStrain, -0.0035, 1e-9);
    // The stress block fills 17/21 of the compressed zone and acts at 99/238 of its depth.
    const double force = 17.0 / 21 * 17000 * 0.3 * 0.225;
    EXPECT_NEAR(stateAt(0.5).forces.n, -force, 1e-3);
    EXPECT_NEAR(stateAt(0.5).forces.mx, force * (0.25 - 99.0 / 238 * 0.225), 1e-3);
    EXPECT_NEAR(stateAt(2).edgeStrain * (1 - 3.0 / 7 * 0.5 / 0.9), -0.002, 1e-9);
}

TEST(KernelSection, CircleForcesMatchAFibreModel) {
    const Circle annulus{0.3, 0.15, 0.25};
    // Edge and far steel: a shallow zone, a cut hole, a compressed hole, all compressed, nearly and quite uniform.
    const std::pair<double, double> planes[] = {{-1, 10},    {-2.2, 1.5},  {-2.2, 0.2}, {-2.2, -1},
                                                {-1, -0.99}, {-1.5, -1.5}, {0.5, 5}};
    for (const SectionLaws& laws : EveryLaw()) {
        for (const auto& [edge, steel] : planes) {
            SCOPED_TRACE(testing::Message() << "k " << laws.concrete.Plasticity() << ", " << edge << ", " << steel);
            const auto strain = CircleStrain::Through(annulus, edge * kPerMille, steel * kPerMille);
            const Resultant expected = FibreSum(annulus, laws, 30e-4, strain);
            const Resultant actual = betsta(annulus, laws, strain).With(30e-4);
            EXPECT_NEAR(actual.n, expected.n, kForceTolerance);
            EXPECT_NEAR(actual.m, expected.m, kMomentTolerance);
        }
    }
}

TEST(KernelSection, LeverArmOfAnElasticRingInPureBending) {
    // Two half rings whose forces act at π·r/4 from the centre.
    const Circle circle{0.3, 0, 0.25};
    const Steel steel = Laws(0).steel;
    const CircleStrain strain{0, 0.004};
    const Resultant load{0, 30e-4 * stahl(0.25, steel, strain).m};
    EXPECT_NEAR(kreisz(circle, steel, 30e-4, strain, load).value(), kPi * 0.25 / 2, 1e-9);
    EXPECT_FALSE(kreisz(circle, steel, 30e-4, {-0.002, 0.001}, load));
}

TEST(KernelSection, ElasticStressesOfAnAngleFollowItsProductMoment) {
    // The stress field 1000·y has Mx = 1000·Ix and My = -1000·Ixy.
    const Section angle = Angle();
    const ElasticStresses stresses =
        spanni({angle.area, angle.ix, angle.iy, angle.ixy}, angle.outline, {0, 1000 * angle.ix, -1000 * angle.ixy});
    EXPECT_NEAR(stresses.largest, 380, 1e-3);
    EXPECT_NEAR(stresses.smallest, -220, 1e-3);
    EXPECT_NEAR(stresses.direction, 0, 1e-6);
}

SectionStiffness StiffnessOfRectangle(double mx, PerPlane<bool> doubled = {}) {
    const Section section = RectangleSection(0.4, 0.6, {0.3, 0.5, 3, 4});
    return steirp({section, Laws(0), 2900, {-1000, mx, 0}, 1, false, doubled});
}

constexpr double kStiffnessTolerance = 0.03;  // relative

// The hand figures of the 40/60 below come from 3000 strips under the parabola of fc = 20 N/mm² with E0 = 20,000 N/mm²,
// its uncracked concrete linear in tension with E0 and without a limit, the bars elastic and not displacing concrete.
// Under 1000 kN its uncracked plane reaches the cracking strain fctm/E0 = 0.145 ‰ at its tension edge under 174.3 kNm.

// The shortening η = -ε/2 ‰ at which concrete under the parabola of fc = 20 N/mm² and elastic bars of 200,000 N/mm²
// carry a compression: fc·Ac·(2η - η²) + Es·As·0.002·η = -N.
double ParabolaShortening(double compression, double concreteArea, double steelArea) {
    const double a = 20000 * concreteArea;
    const double b = 2 * a + 2e8 * steelArea * 0.002;
    return (b - std::sqrt(b * b - 4 * a * compression)) / (2 * a);
}

// With no moment about y, the X plane has no secant. It bends with the slope of the moment by the curvature at the
// uniform shortening that carries the 1000 kN: the parabola's tangent E0·(1 - η) times the concrete's 0.0032 m⁴, and
// the eight bars of 2.4 cm² at x = ±0.15 with their own modulus, 66,293 kNm². The transformed section's 71,776 kNm²,
// which it took before, is the concrete's initial modulus, 8 % stiffer under this compression and more under higher
// ones.
double UnbentStiffness() {
    const double tangent = 2e7 * (1 - ParabolaShortening(1000, 0.24, 10 * 2.4e-4));
    return tangent * 0.0032 + 2e8 * 8 * 2.4e-4 * Square(0.15);
}

// The strain planes of the kernel find their moments to some tenths of a per cent, and their strains so to 0.002 ‰.
constexpr double kPlaneTolerance = 0.005;  // relative
constexpr double kPlaneStrainTolerance = 2e-6;

TEST(KernelStiffness, CrackedRectangleWithTensionStiffening) {
    // By hand, under 200 kNm: the plane without the concrete's tension has 0.357 ‰ in the deepest bar and -0.723 ‰ at
    // the edge, κII = 1.964·10⁻³/m; the uncracked plane has κI = 1.357·10⁻³/m (0.196 ‰ at its tension edge, beyond
    // the cracking strain). Between the cracks f = 174.3/200 = 0.871, ζ = 1 - f² = 0.241 and
    // κ = ζ·κII + (1 - ζ)·κI = 1.503·10⁻³/m: 200 kNm over it give 133,100 kNm².
    const SectionStiffness result = StiffnessOfRectangle(200);
    EXPECT_EQ(result.status, StiffnessStatus::Found);
    EXPECT_NEAR(result.steelStrain / 0.357e-3, 1, kStiffnessTolerance);
    EXPECT_NEAR(result.concreteStrain / -0.723e-3, 1, kStiffnessTolerance);
    EXPECT_NEAR(result.stiffness.y / 133100, 1, kStiffnessTolerance);
    EXPECT_NEAR(result.stiffness.x, UnbentStiffness(), 1);
    EXPECT_NEAR(result.curvatureOffset.y, 0, 1e-12);

    // The offset of a doubled plane makes up for the curvature that the doubling takes away.
    const SectionStiffness doubled = StiffnessOfRectangle(200, {false, true});
    EXPECT_EQ(doubled.stiffness.x, result.stiffness.x);
    EXPECT_EQ(doubled.stiffness.y, 2 * result.stiffness.y);
    EXPECT_NEAR(doubled.curvatureOffset.y, -100 / result.stiffness.y, 1e-12);
}

// Below the cracking moment of 174.3 kNm the section bends with its uncracked plane, its tension edge elongated or not,
// and reports that plane's strains, the steel's being that of its tension edge. Under 150 kNm the elastic stresses of
// the section with its bars counted as concrete stay below fctm while its compressed corner lies beyond 0.4·fc, where
// the rectangle used to take the plane without the concrete's tension, 130,900 kNm².
TEST(KernelStiffness, UncrackedRectangle) {
    const struct {
        double moment;
        double stiffness, tensionEdge, compressedEdge;  // by hand: the moment over κI, and the plane's edge strains
    } cases[] = {
        {20, 149040, -0.1582e-3, -0.2387e-3},
        {150, 148340, 0.0975e-3, -0.5092e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moment << " kNm");
        const SectionStiffness result = StiffnessOfRectangle(c.moment);
        EXPECT_EQ(result.status, StiffnessStatus::Found);
        EXPECT_NEAR(result.stiffness.y / c.stiffness, 1, kPlaneTolerance);
        EXPECT_NEAR(result.stiffness.x, UnbentStiffness(), 1);
        EXPECT_NEAR(result.steelStrain, c.tensionEdge, kPlaneStrainTolerance);
        EXPECT_NEAR(result.concreteStrain, c.compressedEdge, kPlaneStrainTolerance);
        EXPECT_EQ(result.curvatureOffset.x, 0);
        EXPECT_EQ(result.curvatureOffset.y, 0);
    }
}

TEST(KernelStiffness, StronglyCompressedSectionsAreNotLinear) {
    // Wholly compressed, far from cracking: the uncracked plane, whose secant under a small moment is the tangent of
    // the parabola at the centroid's shortening, with the bars at their own modulus.
    const Section rectangle = RectangleSection(0.4, 0.6, {0.3, 0.5, 3, 4});
    const double bars = 2.4e-4 * (6 * Square(0.25) + 4 * Square(0.25 / 3));
    for (double compression : {1800.0, 3000.0}) {
        const SectionStiffness result = steirp({rectangle, Laws(0), 2900, {-compression, 40, 0}, 1});
        const double eta = ParabolaShortening(compression, 0.24, 24e-4);
        EXPECT_NEAR(result.stiffness.y / (2e7 * (1 - eta) * 0.0072 + 2e8 * bars), 1, 0.01) << compression;
    }
    const Section circle = CircleSection({0.2, 0, 0.15});
    const double area = kPi * Square(0.2);
    const double ring = 0.02 * area * Square(0.15) / 2;
    for (double compression : {1200.0, 1700.0}) {
        const SectionStiffness result = steikr({circle, Laws(0), 2900, {-compression, 10, 0}, 2});
        const double eta = ParabolaShortening(compression, area, 0.02 * area);
        EXPECT_NEAR(result.stiffness.y / (2e7 * (1 - eta) * kPi * std::pow(0.2, 4) / 4 + 2e8 * ring), 1, 0.01)
            << compression;
    }
}

// With the concrete's tension a section bends as a fibre model of the same laws does: uncracked under the concrete law
// in compression and linear tension, and between the cracks κ = ζ·κII + (1 − ζ)·κI. Stepped finely through cracking up
// to near its capacity, under little and under much compression, a rectangle keeps within 1 % of the fibre model, and
// its curvature does not fall as the moment rises beyond what the strain-plane search leaves, which finds the moments
// to 0.2 %; a circle, whose planes are found closely, keeps within 0.5 % and does not fall at all. Under an elastic
// check of cracking, the strain plane without tension beyond 0.4·fc and the mean steel strain in a crack, the
// rectangle lay up to 39 % off and its curvature fell by up to 10 % from one step to the next, the circle 31 % and 1.2
// %.
TEST(KernelStiffness, SectionsBendThroughCrackingAsAFibreModelDoes) {
    struct Case {
        const char* name;
        Section section;
        fibremodel::Section fibreSection;
        double ratio;
        double agreement;
        double searchNoise;
        // Compressions and nine tenths of the moments that the kernel's section carries under them.
        std::vector<std::pair<double, double>> loads;
    };
    const Case cases[] = {
        {"40/60",
         RectangleSection(0.4, 0.6, {0.3, 0.5, 3, 4}),
         fibremodel::Section::FortyBySixty(320),
         1,
         0.01,
         0.006,
         {{300, 295}, {1000, 385}, {1800, 415}, {3000, 375}}},
        {"D 50",
         CircleSection({0.25, 0, 0.2}),
         fibremodel::Section::Circle(0.25, 0, 0.2, 400, 48),
         2,
         0.005,
         0,
         {{300, 270}, {1500, 270}, {3000, 225}}},
    };
    constexpr double kStep = 0.25;  // [kNm]
    for (const Case& c : cases) {
        const fibremodel::SectionLaws fibreLaws(c.fibreSection, fibremodel::Materials{}, c.ratio);
        for (const auto& [compression, largest] : c.loads) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << compression << " kN");
            fibremodel::FibreSection fibre(fibreLaws);
            fibre.StartLoadStep(-compression);
            double deviation = 0;
            double fall = 0;
            double last = 0;
            for (double moment = kStep; moment <= largest; moment += kStep) {
                const SectionStiffness result =
                    StiffnessOf({c.section, Laws(0), 2900, {-compression, moment, 0}, c.ratio});
                ASSERT_EQ(result.status, StiffnessStatus::Found) << moment << " kNm";
                const double curvature = moment / result.stiffness.y;
                const auto expected = fibre.At(-compression, moment, 0);
                ASSERT_TRUE(expected) << moment << " kNm";
                deviation = std::max(deviation, std::abs(curvature / expected->k - 1));
                if (last > 0) fall = std::max(fall, 1 - curvature / last);
                last = curvature;
            }
            EXPECT_LT(deviation, c.agreement);
            EXPECT_LE(fall, c.searchNoise);
        }
    }
}

// By hand: under 1000 kN the plane without tension with -2.2 ‰ at the edge carries 456.8 kNm, with 2.984 ‰ in the
// deepest bar, κII = 9.426·10⁻³/m; the uncracked plane under that moment has κI = 3.297·10⁻³/m. With f = 174.3/456.8 =
// 0.382, ζ = 0.854 and κ = 8.534·10⁻³/m, the capacity bends with 456.8/κ = 53,500 kNm².
constexpr double kCapacity = 456.8;  // [kNm]

TEST(KernelStiffness, RectangleBeyondItsCapacity) {
    const SectionStiffness result = StiffnessOfRectangle(2000);
    EXPECT_EQ(result.status, StiffnessStatus::AtCapacity);
    EXPECT_NEAR(result.concreteStrain, -2.2e-3, 1e-9);
    EXPECT_NEAR(result.steelStrain / 2.984e-3, 1, kStiffnessTolerance);
    EXPECT_NEAR(result.stiffness.y / 53500, 1, kStiffnessTolerance);
}

// Up to the allowance above its capacity a rectangle still counts as found, and bends with the capacity's secant: the
// capacity's strain plane fixes its curvature, which then grows with the moment, and so does the uncracked plane under
// the capacity, between which two it bends. Taken with the whole moment, the secant stiffened as the moment rose, and a
// braced 30/50 found an equilibrium that its own law does not have.
TEST(KernelStiffness, ARectangleJustAboveItsCapacityBendsWithTheCapacitysSecant) {
    const SectionStiffness atCapacity = StiffnessOfRectangle(1.005 * kCapacity);
    const SectionStiffness above = StiffnessOfRectangle(1.02 * kCapacity);
    EXPECT_EQ(atCapacity.status, StiffnessStatus::Found);
    EXPECT_EQ(above.status, StiffnessStatus::Found);
    EXPECT_NEAR(above.concreteStrain, -2.2e-3, 1e-9);
    EXPECT_NEAR(above.stiffness.y / atCapacity.stiffness.y, 1, 1e-6);
}

TEST(KernelStiffness, CircleStrainsGiveBackTheLoadInAFibreModel) {
    const Section section = CircleSection({0.2, 0, 0.15});
    for (const SectionLaws& laws : EveryLaw()) {
        for (const Forces& load : {Forces{-1500, 60, -80}, {-3000, 15, 0}, {-100, 0, 70}, {500, 10, 0}}) {
            SCOPED_TRACE(testing::Message() << "k " << laws.concrete.Plasticity() << ", N " << load.n);
            const SectionStiffness result = steikr({section, laws, 0, load, 3});
            ASSERT_EQ(result.status, StiffnessStatus::Found);
            const auto strain = CircleStrain::Through(section.circle, result.concreteStrain, result.steelStrain);
            const Resultant sum = FibreSum(section.circle, laws, section.SteelArea(3), strain);
            EXPECT_NEAR(sum.n, load.n, 0.001 * std::abs(load.n));
            EXPECT_NEAR(sum.m, load.Moment(), 0.002 * load.Moment());
            EXPECT_NEAR(result.stiffness[load.mx != 0 ? Plane::Y : Plane::X] * strain.curvature, load.Moment(), 1e-6);
        }
    }
}

TEST(KernelStiffness, CircleFromUncrackedToItsCapacity) {
    const Section section = CircleSection({0.2, 0, 0.15});
    const auto under = [&](double mx, double tensileStrength) {
        return steikr({section, Laws(0), tensileStrength, {-10, mx, 0}, 2});
    };
    // By hand, in 4000 strips and a ring of 2000 bars, under the laws of the 40/60 above: under 10 kN the uncracked
    // plane reaches the cracking strain at its tension edge under 22.67 kNm. Under 20 kNm the circle bends with that
    // plane, 30,480 kNm² (while its ring displaced concrete, 1 % less). Under 30 kNm f = 0.756 and ζ = 0.429, and it
    // bends between the plane without tension, 11,085 kNm², and the uncracked one, 30,340 kNm², with 17,390 kNm².
    EXPECT_NEAR(under(20, 2900).stiffness.y / 30480, 1, kPlaneTolerance);
    EXPECT_NEAR(under(30, 2900).stiffness.y / 17390, 1, kPlaneTolerance);
    EXPECT_NEAR(under(30, 0).stiffness.y / 11085, 1, kPlaneTolerance);

    const SectionStiffness overloaded = under(400, 0);
    EXPECT_EQ(overloaded.status, StiffnessStatus::AtCapacity);
    EXPECT_NEAR(overloaded.concreteStrain, -2.2e-3, 1e-6);
    EXPECT_NEAR(overloaded.stiffness.y / under(4000, 0).stiffness.y, 1, 1e-3);

    // The capacity, summed in fibres over the strains of the overloaded state: a per cent beyond it is too much.
    const auto ultimate = CircleStrain::Through(section.circle, overloaded.concreteStrain, overloaded.steelStrain);
    const Resultant capacity = FibreSum(section.circle, Laws(0), section.SteelArea(2), ultimate);
    EXPECT_NEAR(capacity.n, -10, kForceTolerance);
    EXPECT_EQ(under(1.01 * capacity.m, 0).status, StiffnessStatus::AtCapacity);
    EXPECT_EQ(under(0.99 * capacity.m, 0).status, StiffnessStatus::Found);
}

// Memos must give what the search or integration gives by itself, to the last bit.
void ExpectSameBits(double memo, double own, const char* what) {
    EXPECT_TRUE(SameBits(memo, own)) << what << ": " << memo << " for " << own;
}

TEST(KernelSection, TheCircleMemoGivesTheResultantsOfTheIntegration) {
    const Section solid = CircleSection({0.3, 0, 0.25});
    const Section annulus = CircleSection({0.3, 0.15, 0.25});
    const SectionLaws laws = DesignLaws(KernelColumn().block, 0.01);
    CircleResultantMemo memo(laws);
    const auto expectSame = [&](const Section& section, CircleStrain strain) {
        const CircleResultants own = betsta(section.circle, laws, strain);
        const CircleResultants kept = memo.Of(section.circle, strain);
        ExpectSameBits(kept.concrete.n, own.concrete.n, "concrete n");
        ExpectSameBits(kept.concrete.m, own.concrete.m, "concrete m");
        ExpectSameBits(kept.unitRing.n, own.unitRing.n, "ring n");
        ExpectSameBits(kept.unitRing.m, own.unitRing.m, "ring m");
    };
    // Each plane twice on both circles, and more planes than the memo holds.
    for (int i = 0; i < 400; ++i) {
        const CircleStrain strain = CircleStrain::Through(solid.circle, -3.5e-3 + 1e-6 * i, 0.01 - 3e-5 * i);
        for (int pass = 0; pass < 2; ++pass) {
            expectSame(solid, strain);
            expectSame(annulus, strain);
        }
    }
    expectSame(solid, {-1e-3, 0.0});
    expectSame(solid, {-1e-3, -0.0});

    // Designs that share the memo, one after the other as the points of a column are, against their own.
    for (double moment = 0; moment <= 400; moment += 7) {
        for (const double axialForce : {-2500.0, -300.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "N " << axialForce << ", M " << moment);
            const Forces load{axialForce, 0.6 * moment, -0.8 * moment};
            const CircleDesign own = kreisr(annulus, laws, load, MinimumRule::Column);
            const CircleDesign kept = kreisr(annulus, laws, load, MinimumRule::Column, &memo);
            EXPECT_EQ(kept.status, own.status);
            ExpectSameBits(kept.steelArea, own.steelArea, "steel area");
            ExpectSameBits(kept.leverArm.value_or(-1), own.leverArm.value_or(-1), "lever arm");
        }
    }
}

// The section halfway along a sub-segment counts only where the moment peaks or bulges there, and so that the
// sub-segment's flexibility runs on from the mean of its ends as the peak or the bulge appears, and reaches Simpson's
// rule at 2 %.
TEST(KernelStiffness, ASubSegmentTakesItsMiddleWhereTheMomentPeaksOrBulgesThere) {
    // A moment that runs straight, or within 1 % of the chord, leaves the middle out.
    EXPECT_FALSE(MiddleToFind(100, 95, 90));
    EXPECT_FALSE(MiddleToFind(100, 95.9, 90));
    EXPECT_FALSE(MiddleToFind(100, 90, 90));
    const struct {
        double start, middle, end;
        bool peak, atStart;
        double weight, bulge;
    } middles[] = {
        {100, 101, 90, true, true, 0.5, 1},      // a peak halfway to full, on a full bulge
        {90, 103, 100, true, false, 1, 1},       // a full peak
        {0, 5, 0, true, false, 1, 0},            // a peak between two zeros has no chord to bulge over
        {100, 96.425, 90, false, true, 0, 0.5},  // 1.5 % above the chord
        {100, 100, 90, false, true, 0, 1},       // the moment turns at the start
        {90, 100, 100, false, false, 0, 1},
    };
    for (const auto& m : middles) {
        const auto found = MiddleToFind(m.start, m.middle, m.end);
        ASSERT_TRUE(found) << m.middle;
        EXPECT_EQ(found->peak, m.peak) << m.middle;
        EXPECT_EQ(found->atStart, m.atStart) << m.middle;
        EXPECT_NEAR(found->weight, m.weight, 1e-12) << m.middle;
        EXPECT_NEAR(found->bulge, m.bulge, 1e-9) << m.middle;
    }

    // Flexibilities of the start, the middle and the end.
    EXPECT_DOUBLE_EQ(SubSegmentValue(2, 9, 1, std::nullopt), 1.5);
    // As the peak appears, the middle is as soft as the end that carries more, and the mean stands.
    const MiddleSection appearing{.peak = true, .atStart = true};
    EXPECT_DOUBLE_EQ(SubSegmentValue(2, 2, 1, appearing), 1.5);
    EXPECT_DOUBLE_EQ(SubSegmentValue(1, 2, 2, MiddleSection{.peak = true}), 1.5);
    // At full weight Simpson's rule.
    EXPECT_DOUBLE_EQ(SubSegmentValue(1, 3, 2, MiddleSection{.peak = true, .weight = 1}), 2.5);
    // Halfway between.
    EXPECT_DOUBLE_EQ(SubSegmentValue(2, 3, 1, MiddleSection{.peak = true, .atStart = true, .weight = 0.5}),
                     1.5 + 2.0 / 3.0 * (1 + 0.5 * 0.5));
    // A full bulge is Simpson's rule, with a peak or without; half a bulge goes half the way from the value of the
    // peak.
    EXPECT_DOUBLE_EQ(SubSegmentValue(1, 3, 2, MiddleSection{.bulge = 1}), 2.5);
    EXPECT_DOUBLE_EQ(SubSegmentValue(2, 3, 1, MiddleSection{.peak = true, .atStart = true, .bulge = 1}), 2.5);
    EXPECT_DOUBLE_EQ(SubSegmentValue(1, 3, 2, MiddleSection{.bulge = 0.5}), 2);
    EXPECT_DOUBLE_EQ(SubSegmentValue(2, 3, 1, MiddleSection{.peak = true, .atStart = true, .bulge = 0.5}),
                     1.5 + 2.0 / 3.0 * (0.5 * 1.5 + 0.5 * 1));
    // Across the onset of a bulge and of a peak the flexibility runs on without a jump, and never below the ends'
    // mean, under a flexibility that grows faster than the moment.
    const auto flexibility = [](double moment) { return 1 / (1.2 - moment / 100); };
    for (const double end : {50.0, 80.0, 99.5, 100.0}) {
        double before = 0;
        for (double middle = 40; middle <= 110; middle += 0.0005) {
            const double value = SubSegmentFlexibility(flexibility(100), flexibility(middle), flexibility(end),
                                                       MiddleToFind(100, middle, end));
            EXPECT_GE(value, (flexibility(100) + flexibility(end)) / 2) << end << " " << middle;
            if (before > 0) {
                ASSERT_NEAR(value, before, 1e-3) << end << " " << middle;
            }
            before = value;
        }
    }
    // A middle stiffer than the ends leaves the sub-segment's flexibility at the mean of theirs.
    EXPECT_DOUBLE_EQ(SubSegmentFlexibility(2, 0.5, 1, appearing), 1.5);
    EXPECT_DOUBLE_EQ(SubSegmentFlexibility(2, 0.5, 1, MiddleSection{.peak = true, .atStart = true, .weight = 1}), 1.5);
    EXPECT_DOUBLE_EQ(SubSegmentFlexibility(2, 0.5, 1, MiddleSection{.bulge = 1}), 1.5);
    EXPECT_DOUBLE_EQ(SubSegmentFlexibility(1, 3, 2, MiddleSection{.peak = true, .weight = 1}), 2.5);
}

// Near a section's capacity its flexibility grows many times faster than its moment, and a bulge of the moment too
// small to find the middle by is a bulge of the flexibility that many times over.
TEST(KernelStiffness, ASubSegmentWhoseFlexibilityGrowsFasterThanItsMomentTakesItsMiddleSooner) {
    // Ends of 100 and 104 kNm differ by 1.96 %, flexibilities of 1 and 1.4 by 16.7 %: 8.5 times that.
    EXPECT_NEAR(Softening(100, 104, 1, 1.4), (0.4 / 2.4) / (4.0 / 204), 1e-12);
    EXPECT_NEAR(Softening(104, 100, 1.4, 1), (0.4 / 2.4) / (4.0 / 204), 1e-12);
    // One that falls towards the larger moment leaves the bulge as it is.
    EXPECT_EQ(Softening(100, 104, 1.4, 1), 1);
    // A flexibility that grows no faster than the moment leaves the bulge as it is; one that grows where the moment
    // hardly moves counts at most kLargestSoftening times.
    EXPECT_EQ(Softening(100, 110, 1, 1.04), 1);
    EXPECT_EQ(Softening(100, 100.11, 1, 2), kLargestSoftening);
    // End moments within kSameMoment: which carries more is the rounding's, either way round.
    EXPECT_EQ(Softening(100, 100.05, 1, 2), 1);
    EXPECT_EQ(Softening(100.05, 100, 1, 2), 1);
    EXPECT_EQ(Softening(100, 100, 1, 1), 1);

    // Beside a peak: the moment beyond the larger end rises no further than kSameMoment there, or peaks halfway
    // along the sub-segment beyond; a moment that keeps rising beyond is no peak.
    const struct {
        double larger, beyondMiddle, beyondEnd;
        bool beside;
    } besides[] = {
        {100, 99, 97, true},          // the moment turns at the end
        {100, 100.02, 100.05, true},  // the same moment beyond, within its rounding
        {100, 101, 100.5, true},      // a peak halfway along the sub-segment beyond
        {100, 101, 102, false},       // still rising
        {100, 100.5, 101, false},
    };
    for (const auto& b : besides) {
        EXPECT_EQ(BesidePeak(b.larger, b.beyondMiddle, b.beyondEnd), b.beside) << b.beyondMiddle << " " << b.beyondEnd;
    }

    // The moment halfway 0.6 % above the chord of 100 and 104: no middle by the moment alone, a full bulge with a
    // flexibility that grows 8.5 times faster, and half a bulge at 2.5 times (1.5 % above the chord).
    const double middle = 102 * 1.006;
    EXPECT_FALSE(MiddleToFind(100, middle, 104));
    const auto full = MiddleToFind(100, middle, 104, Softening(100, 104, 1, 1.4));
    ASSERT_TRUE(full);
    EXPECT_FALSE(full->peak);
    EXPECT_DOUBLE_EQ(full->bulge, 1);
    const auto half = MiddleToFind(100, middle, 104, 2.5);
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->bulge, 0.5, 1e-9);
    // A peak is weighed by the moment, whatever the flexibility does.
    EXPECT_NEAR(MiddleToFind(100, 105.04, 104, 10)->weight, 0.5, 1e-9);
}

// Where a plane's moment keeps its sign, the sections count with their moments, so that the softer section that
// carries more weighs more; never softening less than the rule of the flexibilities alone.
TEST(KernelStiffness, ASubSegmentWeighsItsSectionsByTheirMoments) {
    // Moment and flexibility both 1 + x along the sub-segment, x from 0 to 1: Simpson's rule of the flexibility gives
    // 1.5, and the field then curves as its sections only with ∫M·f dx / ∫M dx = (7/3) / (3/2) = 14/9.
    EXPECT_DOUBLE_EQ(WeightedByMoments(1.5, {1, 1.5, 2}, {1, 1.5, 2}, 1), 14.0 / 9);
    const AlongSubSegment flexibilities{1, 2, 3};
    // (1 + 4·2·2 + 3·3) / (1 + 4·2 + 3) lies 1/6 above Simpson's rule, 2; a share of the middle takes that share of it.
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {1, 2, 3}, 1), 2.5 + 1.0 / 6);
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {1, 2, 3}, 0.5), 2.5 + 0.5 / 6);
    // The share is that of Simpson's rule in the value of the sub-segment.
    EXPECT_DOUBLE_EQ(SimpsonShare({.peak = true, .weight = 0.5, .bulge = 0.5}), 0.75);
    EXPECT_DOUBLE_EQ(SimpsonShare({.bulge = 0.5}), 0.5);
    EXPECT_DOUBLE_EQ(SimpsonShare({.peak = true, .weight = 1}), 1);
    // Equal moments give Simpson's rule; the softer section carrying less does not stiffen the sub-segment; nor does a
    // middle without weight or a sub-segment without moment.
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {5, 5, 5}, 1), 2.5);
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {3, 2, 1}, 1), 2.5);
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {1, 2, 3}, 0), 2.5);
    EXPECT_DOUBLE_EQ(WeightedByMoments(2.5, flexibilities, {0, 0, 0}, 1), 2.5);
}

// Moments of either sign meet the same section only where it is its own mirror image across the axis of bending.
TEST(KernelStiffness, OnlyAMirroredSectionMeetsMomentsOfEitherSignAlike) {
    const Section rectangle = RectangleSection(0.3, 0.5, {0.2, 0.4, 2, 3});
    const Section circle = CircleSection({.radius = 0.25, .ringRadius = 0.2});
    const Section tee = SectionOf(testsupport::TeePolygon());
    const struct {
        const Section& section;
        bool x, y;
    } cases[] = {{rectangle, true, true}, {circle, true, true}, {Angle(), false, false}, {tee, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsMirrored(c.section, Plane::X), c.x);
        EXPECT_EQ(IsMirrored(c.section, Plane::Y), c.y);
    }
    // A bar of another share breaks the mirror.
    PolygonRecord square;
    for (const auto& [x, y] : {std::pair{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}, {-0.2, -0.2}}) {
        square.outline.Add({x, y});
    }
    for (const auto& [x, y, share] :
         {std::tuple{-0.15, -0.15, 0.3}, {0.15, -0.15, 0.2}, {0.15, 0.15, 0.2}, {-0.15, 0.15, 0.3}}) {
        square.bars.Add({{x, y}, share});
    }
    const Section unequal = PolygonSection(square).value();
    EXPECT_FALSE(IsMirrored(unequal, Plane::X));
    EXPECT_TRUE(IsMirrored(unequal, Plane::Y));
    // A notch in each side face, turned half round about the centroid: every corner has its mirror image among the
    // corners, but the slanted edge of each notch has none.
    PolygonRecord notched;
    for (const auto& [x, y] : {std::pair{-2.0, -2.0},
                               {2.0, -2.0},
                               {2.0, 0.0},
                               {1.0, 0.0},
                               {2.0, 2.0},
                               {-2.0, 2.0},
                               {-2.0, 0.0},
                               {-1.0, 0.0}}) {
        notched.outline.Add({x, y});
    }
    notched.outline.Add(notched.outline[0]);
    for (const auto& [x, y] : {std::pair{-1.5, -1.5}, {1.5, -1.5}, {1.5, 1.5}, {-1.5, 1.5}}) {
        notched.bars.Add({{x, y}, 0.25});
    }
    const Section notch = PolygonSection(notched).value();
    EXPECT_FALSE(IsMirrored(notch, Plane::X));
    EXPECT_FALSE(IsMirrored(notch, Plane::Y));
}

// Under a high axial force the bars of a tee or an angle, which lie off its centroid, bend it by themselves: it stays
// straight only under some tens of kNm. A secant taken from no moment grows without bound next to that moment and
// vanishes next to none, and the mean of two such ends took a long tee in double curvature far too stiff. Taken from
// the straight state, the secant and the offset hardly move with the moment, also close to that state.
TEST(KernelStiffness, AnUnsymmetricSectionBendsFromTheStateInWhichItStaysStraight) {
    const Section tee = SectionOf(testsupport::TeePolygon());
    const Section angle = Angle();
    // The angle's legs meet moments of either sign with sections of their own; its spread is that of its cracking.
    const struct {
        const char* name;
        const Section& section;
        Plane plane;
        double axialForce;
        std::optional<double> spread;
    } cases[] = {{"tee", tee, Plane::Y, -3978, 1.5},
                 {"angle, Y plane", angle, Plane::Y, -2500, {}},
                 {"angle, X plane", angle, Plane::X, -2500, {}}};
    std::vector<double> moments;
    for (int step = -8; step <= 8; ++step) {
        if (step != 0) moments.push_back(10.0 * step);
    }
    for (int step = 0; step <= 3000; ++step) {
        moments.push_back(25 + 0.005 * step);
        moments.push_back(-25 - 0.005 * step);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double least = 1e300, most = 0, leastOffset = 1e300, mostOffset = -1e300;
        for (double moment : moments) {
            const Forces load{c.axialForce, c.plane == Plane::Y ? moment : 0, c.plane == Plane::X ? moment : 0};
            const SectionStiffness result = steirp({c.section, Laws(1), 0, load, 1.29});
            ASSERT_EQ(result.status, StiffnessStatus::Found) << moment;
            least = std::min(least, result.stiffness[c.plane]);
            most = std::max(most, result.stiffness[c.plane]);
            leastOffset = std::min(leastOffset, result.curvatureOffset[c.plane]);
            mostOffset = std::max(mostOffset, result.curvatureOffset[c.plane]);
        }
        EXPECT_GT(leastOffset * mostOffset, 0);
        if (c.spread) {
            EXPECT_LT(most / least, *c.spread);
            EXPECT_LT(mostOffset / leastOffset, *c.spread);
        }
    }
}

TEST(KernelStiffness, ACapacityTakenOverGivesTheStrainsOfItsOwnSearch) {
    const Section rectangle = RectangleSection(0.4, 0.4, {0.3, 0.3, 3, 3});
    for (const Section& section : {rectangle, Angle()}) {
        const SectionLaws laws = Laws(0);
        CapacityMemo memo;
        // As along a column: the same axial force and direction under moments that grow by powers of two, which keep
        // the direction to the last bit; one so far beyond the capacity that a trial counts as one without moment; the
        // same again; then another direction, another steel and another axial force.
        struct Step {
            double steelArea;
            Forces load;
        };
        std::vector<Step> steps;
        for (const double moment : {20.0, 40.0, 80.0, 160.0, 320.0, 20.0 * 65536, 160.0, 160.0, 80.0}) {
            steps.push_back({40e-4, {-1000, 0.6 * moment, -0.8 * moment}});
        }
        for (const double moment : {40.0, 80.0, 20.0 * 65536, 80.0}) steps.push_back({40e-4, {-1000, 0, moment}});
        steps.push_back({20e-4, {-1000, 0, 80}});
        steps.push_back({20e-4, {-400, 0, 80}});
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "N " << step.load.n << ", M " << step.load.Moment());
            const PolygonStrains own = denwpo(section, laws, step.steelArea, step.load);
            const PolygonStrains kept = denwpo(section, laws, step.steelArea, step.load, &memo);
            EXPECT_EQ(kept.outcome, own.outcome);
            ExpectSameBits(kept.carriedFraction, own.carriedFraction, "carried fraction");
            ExpectSameBits(kept.steelStrain, own.steelStrain, "steel strain");
            ExpectSameBits(kept.edgeStrain, own.edgeStrain, "edge strain");
            ExpectSameBits(kept.axisAngle, own.axisAngle, "axis angle");
            ExpectSameBits(kept.effectiveDepth, own.effectiveDepth, "effective depth");
        }
    }
}

TEST(KernelSection, DirectionsInDegrees) {
    EXPECT_EQ(fnatan(0, 0), 0);
    EXPECT_EQ(fnatan(1, 0), 90);
    EXPECT_NEAR(fnatan(-1, -1), -135, 1e-12);
    EXPECT_NEAR(fnatan(1, -1), 135, 1e-12);
    EXPECT_EQ(fnatan(0, -1), 180);
    EXPECT_NEAR(fnatan(-1e-3, -1), -179.9427042, 1e-7);
    // A component below 1e-8 counts as none.
    EXPECT_EQ(fnatan(2, 1e-9), 90);
    EXPECT_EQ(fnatan(-2, -1e-9), -90);
    EXPECT_EQ(fnatan(0, -1e-9), 0);
}

}  // namespace
}  // namespace colsolver
