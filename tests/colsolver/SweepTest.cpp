// Seeded ordinary columns of every shape: a success must be in equilibrium and its steel must carry its forces.
#include <algorithm>
#include <map>
#include <random>
#include <span>
#include <vector>

#include "colsolver/incl/DesignSearch.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

class RandomColumns {
public:
    explicit RandomColumns(unsigned seed = 20) : generator_(seed) {}

    KernelColumn Next(int shape) {
        KernelColumn column;
        ChooseMaterials(column.block);
        const float size = Between(0.3f, 0.7f);
        AddSection(column, shape, size);
        column.block.minReinfRule[0] = static_cast<std::int16_t>(Pick(3));

        const bool cantilever = Pick(2) != 0;
        const float length = size * Between(5, 25) / (cantilever ? 2 : 1);
        const int segments = 1 + Pick(3);
        for (int i = 0; i < segments; ++i) column.Segment(length / segments, 2 + Pick(5));
        cantilever ? column.Cantilever() : column.PinnedEnds();

        const double strength = qwerte(column.block, 0)->area * column.block.fck * 1000 / 1.5;
        const auto moment = static_cast<float>(Between(0, 0.16f) * strength * size);
        const float angle = Between(-3.14f, 3.14f);
        column.HeadLoad("V ", 0, static_cast<float>(Between(-0.05f, 0.8f) * strength), 0.7f);
        column.HeadLoad("M ", Between(-0.3f, 0.3f) * moment, Between(-0.3f, 0.3f) * moment, 0.7f);
        const float lineLoad = moment * (cantilever ? 2 : 8) / (length * length);
        column.Load("LX", 1, segments, lineLoad * std::cos(angle), lineLoad * std::cos(angle), 0.3f);
        column.Load("LY", 1, segments, lineLoad * std::sin(angle), lineLoad * std::sin(angle), 0.3f);
        return column.Plane("XYS"[Pick(3)]).Imperfection(length / (cantilever ? 200 : 400));
    }

private:
    // The standard fixes the generator's numbers, but not those of its distributions.
    int Pick(int count) { return static_cast<int>(generator_() % count); }
    float Between(float least, float most) { return least + (most - least) * Pick(100000) / 100000; }

    void ChooseMaterials(ColumnKernelBlock& block) {
        block.fck = 20 + 5 * Pick(7);
        block.Ecm = 9500 * std::cbrt(block.fck + 8);
        block.fctm = Pick(4) != 0 ? static_cast<float>(0.3 * std::pow(block.fck, 2.0 / 3)) : 0;
        block.fyk = Pick(4) != 0 ? 500 : 420;
        block.concreteLaw = static_cast<std::int16_t>(Pick(2));
        block.epsSteelSecondOrder = Pick(4) != 0 ? 10 : -10;
        block.creepCoefficient = Pick(2) * 2.0f;
    }

    void AddSection(KernelColumn& column, int shape, float size) {
        if (shape == 0) {
            const float depth = size * Between(1, 1.6f);
            const int barsX = 2 + Pick(4);
            column.Rectangle(size, depth, barsX, 2 + Pick(4));
        } else if (shape == 3) {
            const CatalogPolygon polygons[] = {testsupport::TeePolygon(),
                                               testsupport::AnglePolygon(1.5f * size, 0.6f * size),
                                               testsupport::RectanglePolygon(size, 1.3f * size)};
            WriteCatalog(CatalogBytes({polygons[Pick(3)]}));
            column.Polygon();
        } else {
            column.Circle(0.6f * size, shape == 2 ? 0.3f * size : 0);
        }
    }

    std::mt19937 generator_;
};

// Both systems are statically determinate: the second order adds the axial force times the deflection.
void ExpectEquilibrium(const KernelRun& run) {
    const double compression = std::max(-run.resN[0], 0.0f);
    const bool cantilever = run.baseSpring[0] == kFreeSupport;
    for (int point = 0; point < run.Points(); ++point) {
        const int p = run.Second(point);
        const double leverX = (cantilever ? run.resWx[run.Second(0)] : 0) - run.resWx[p];
        const double leverY = (cantilever ? run.resWy[run.Second(0)] : 0) - run.resWy[p];
        EXPECT_NEAR(run.resMy[p], run.resMy[point] + compression * leverX, 0.01);
        EXPECT_NEAR(run.resMx[p], run.resMx[point] - compression * leverY, 0.01);
    }
}

// The bisection takes the first area whose moment lies up to 0.1 kNm or this share of the moment above the one it asks
// for.
constexpr double kBisectionShare = 1e-3;

// The least steel for the forces, without a minimum rule, by the bisection, which is sure.
Design LeastSteel(const Section& section, const SectionLaws& laws, const Forces& load) {
    return section.kind == SectionKind::Circle
               ? static_cast<const Design&>(kreisr(section, laws, load, MinimumRule::None))
               : DesignByBisection({section, laws, load, kBisectionShare});
}

void ExpectEnoughSteel(const KernelRun& run) {
    const Section section = *qwerte(run, 0);
    const SectionLaws laws = DesignLaws(run, 0.01);
    // The design carries the whole moment. The bisection is asked for up to 0.1 kNm or a share of the moment less than
    // the design's; the first area that it takes still lies up to some tenths of a per cent above the least, and a
    // ratio within this of it counts as reached.
    constexpr double kBisectionExcess = 0.1;  // [kNm]
    constexpr double kReferenceResolution = 2e-3;
    constexpr double kAreaResolution = 1e-4;  // [%] of the bisection
    for (int p = 0; p < run.resultCount; ++p) {
        Forces load = ForcesAt(run, p);
        if (load.Moment() < 2 * kBisectionExcess) continue;
        const double relief = 1 - std::max(kBisectionExcess / load.Moment(), kBisectionShare);
        load = {load.n, relief * load.mx, relief * load.my};
        const Design needed = LeastSteel(section, laws, load);
        ASSERT_EQ(needed.status, DesignStatus::Designed);
        const double neededRatio = needed.steelArea / section.area * 100;
        EXPECT_GE(run.resReinfRatio[p], (1 - kReferenceResolution) * neededRatio - kAreaResolution) << "point " << p;
    }
}

TEST(KernelSweep, OrdinaryColumnsEndInEquilibriumOrNeedTooMuchSteel) {
    constexpr int kColumns = 600;
    const TemporaryWorkingFolder folder;
    RandomColumns columns;
    std::map<KernelError, int> outcomes;
    for (int i = 0; i < kColumns; ++i) {
        SCOPED_TRACE(i);
        const KernelRun run(columns.Next(i % 4));
        ++outcomes[run.Error()];
        if (run.Error() != KernelError::None) continue;
        ExpectEquilibrium(run);
        ExpectEnoughSteel(run);
    }
    for (const auto& [error, count] : outcomes) RecordProperty("code" + std::to_string(static_cast<int>(error)), count);
    using enum KernelError;
    EXPECT_GT(outcomes[None], 0.85 * kColumns);
    EXPECT_LT(outcomes[NoConvergence] + outcomes[NoConvergenceBestReturned] + outcomes[RaiseExhausted],
              0.02 * kColumns);
    EXPECT_LT(outcomes.rbegin()->first, CatalogUnreadable);
}

// Columns of other seeds whose ratio grew from next to no steel by damped steps too small to count, and ended 1.7 %,
// 15 % and 3.1 % below what their moments ask.
TEST(KernelSweep, RatiosGrownFromNextToNoSteelReachTheirDesign) {
    const TemporaryWorkingFolder folder;
    for (const auto& [seed, index] : {std::pair{1u, 955}, {1u, 1982}, {2u, 314}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", column " << index);
        RandomColumns columns(seed);
        for (int i = 0; i < index; ++i) columns.Next(i % 4);
        const KernelRun run(columns.Next(index % 4));
        ASSERT_EQ(run.Error(), KernelError::None);
        // Still a column with a point of next to no steel, as it was found.
        const std::span ratios(run.resReinfRatio + run.Points(), run.Points());
        ASSERT_TRUE(std::ranges::any_of(ratios, [](float ratio) { return ratio > 0 && ratio <= 0.01f; }));
        ExpectEnoughSteel(run);
    }
}

// The moments (mx, my) along a sub-segment of a success, from its results alone. In each plane the first-order moment
// is the cubic through the end moments and the slopes that the shears give, exact under constant line loads; the
// second order adds to it what it adds at the points, interpolated by the cubic through the four points of the segment
// nearest the sub-segment, or through all of a segment that has fewer.
class MomentAlong {
public:
    MomentAlong(const KernelRun& run, int secondOrderOffset, int firstPoint, int divisions, double subLength)
        : run_(run), offset_(secondOrderOffset), firstPoint_(firstPoint), divisions_(divisions), length_(subLength) {}

    // At t from 0 to 1 along the sub-segment that begins at the segment's point j.
    Forces At(int j, double t) const {
        const int a = firstPoint_ + j;
        const auto firstOrder = [&](const float* moments, double startSlope, double endSlope) {
            return MomentCourse{moments[a], moments[a + 1], startSlope * length_, endSlope * length_}.At(t);
        };
        return {run_.resN[offset_ + a],
                firstOrder(run_.resMx, run_.resQy[a], run_.resQy[a + 1]) + Added(run_.resMx, j + t),
                firstOrder(run_.resMy, -run_.resQx[a], -run_.resQx[a + 1]) + Added(run_.resMy, j + t)};
    }

private:
    // Of the second order, at a position counted in sub-segments from the segment's first point.
    double Added(const float* moments, double position) const {
        if (offset_ == 0) return 0;
        const int count = std::min(divisions_ + 1, 4);
        const int first = std::clamp(static_cast<int>(position) - 1, 0, divisions_ + 1 - count);
        double sum = 0;
        for (int i = first; i < first + count; ++i) {
            double weight = 1;
            for (int k = first; k < first + count; ++k) {
                if (k != i) weight *= (position - k) / (i - k);
            }
            const int point = firstPoint_ + i;
            sum += weight * (moments[offset_ + point] - moments[point]);
        }
        return sum;
    }

    const KernelRun& run_;
    int offset_;
    int firstPoint_;
    int divisions_;
    double length_;
};

// The points of a success beside which the resultant moment peaks between the ends of a sub-segment, above both ends,
// in another direction, so that their own forces need more steel than the peak's; each by a share beyond the
// resolution of the moments along the sub-segment and of the designs.
std::vector<int> PointsThatNeedMoreThanThePeakBeside(const KernelRun& run) {
    constexpr int kSamples = 400;
    constexpr double kLargerPeak = 1e-3;
    constexpr double kMoreSteel = 1e-2;
    const Section section = *qwerte(run, 0);
    const SectionLaws laws = DesignLaws(run, 0.01);
    std::vector<int> points;
    for (int offset : {0, run.Points()}) {
        for (int segment = 0, firstPoint = 0; segment < run.segmentCount; ++segment) {
            const int divisions = run.segmentDivisions[segment];
            const MomentAlong along(run, offset, firstPoint, divisions, run.segmentLength[segment] / divisions);
            for (int j = 0; j < divisions; ++j) {
                Forces peak{};
                for (int i = 1; i < kSamples; ++i) {
                    const Forces sample = along.At(j, static_cast<double>(i) / kSamples);
                    if (sample.Moment() > peak.Moment()) peak = sample;
                }
                const double ends = std::max(along.At(j, 0).Moment(), along.At(j, 1).Moment());
                if (peak.Moment() < (1 + kLargerPeak) * ends) continue;
                const Design forPeak = LeastSteel(section, laws, peak);
                if (forPeak.status != DesignStatus::Designed) continue;
                for (const int point : {firstPoint + j, firstPoint + j + 1}) {
                    const Design forOwn = LeastSteel(section, laws, ForcesAt(run, offset + point));
                    if (forOwn.status == DesignStatus::Designed &&
                        forOwn.steelArea > (1 + kMoreSteel) * forPeak.steelArea) {
                        points.push_back(offset + point);
                    }
                }
            }
            firstPoint += divisions + 1;
        }
    }
    return points;
}

// A column of another seed, a polygon in skew bending, whose point took the design of a larger moment beside it, in
// another direction, and ended 2 % short of its own forces.
TEST(KernelSweep, APointBesideAPeakInAnotherDirectionCarriesItsOwnForces) {
    const TemporaryWorkingFolder folder;
    RandomColumns columns(2);
    for (int i = 0; i < 2107; ++i) columns.Next(i % 4);
    const KernelRun run(columns.Next(2107 % 4));
    ASSERT_EQ(run.Error(), KernelError::None);
    // Still a column with such a point, as it was found: else this test would test nothing.
    ASSERT_FALSE(PointsThatNeedMoreThanThePeakBeside(run).empty())
        << "the column no longer has a point whose own forces need more steel than a larger moment beside it";
    ExpectEnoughSteel(run);
}

}  // namespace
}  // namespace colsolver
