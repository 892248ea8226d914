// What the kernel reads, writes and refuses.
#include <cstring>
#include <functional>
#include <limits>

#include "colsolver/incl/arbr18.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

// Runs the column kernel on small, deliberately built inputs and checks the block it hands back:
// result order, untouched entries, error codes and finite results. Most block tests start from the
// same mixed column and change one thing, so a difference in the outcome can be traced to that
// change. The catalog tests first write a polygon file into a temporary working folder, which has
// to outlive the runs that look for it there. Solved runs are inspected through their result
// tables, refused ones through their error code.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A rectangle above an annulus above a section given by its values.
KernelColumn MixedColumn() {
    // Three segments of 1 m with divisions 2, 1 and 1. Each yields its divisions plus one point,
    // so 3 + 2 + 2 = 7 points per order. Tests below rely on these numbers for their indices and
    // moments.
    auto column = KernelColumn().Rectangle(0.4f, 0.4f).Segment(1, 2).Circle(0.3f, 0.1f).Segment(1, 1);
    column.GivenValues().Segment(1, 1).Cantilever().Plane('S').Imperfection(0.01f);
    column.block.creepCoefficient = 2;
    // The horizontal load acts in both planes, 90 in x and 60 in y, so a plane left out of the
    // analysis would show up as non-zero results.
    return column.HeadLoad("V ", 0, 800, 0.7f).HeadLoad("H ", 90, 60, 0.7f);
}

TEST(KernelBlock, DescribesEveryPointInBothOrders) {
    const auto run = Solve(MixedColumn());
    ASSERT_EQ(run.resultCount, 14);
    // Segment, sub-segment and whether the point is at the bottom. A sub-segment reports its top,
    // and the last one of a segment also its bottom. A joint between segments therefore appears
    // twice, once for each adjoining section.
    const std::array<int, 3> places[] = {{1, 1, 0}, {1, 2, 0}, {1, 2, 1}, {2, 1, 0}, {2, 1, 1}, {3, 1, 0}, {3, 1, 1}};
    // The first-order results fill entries 0 to 6 and the second-order ones 7 to 13, hence the
    // modulo for the place and the comparison for the code.
    for (int p = 0; p < 14; ++p) {
        EXPECT_EQ((std::array<int, 3>{run.pointSegment[p], run.pointSub[p], run.pointAtBottom[p]}), places[p % 7]);
        EXPECT_EQ(std::string_view(run.pointCode[p], 2), p < 7 ? "I " : "II");
        // Remainders 5 and 6 belong to the third segment, whose section is given by values and
        // gets no reinforcement design.
        EXPECT_EQ(run.resReinfRatio[p] == kNotDesigned, p % 7 >= 5);
    }
    EXPECT_FLOAT_EQ(run.sectionArea[0], 0.16f);
    // π · (0.3² − 0.1²) = 0.08 π: the hole is deducted.
    EXPECT_FLOAT_EQ(run.sectionArea[1], std::numbers::pi * 0.08);
}

TEST(KernelBlock, TheModelColumnMethodEndsAfterTheFirstOrderForces) {
    auto column = MixedColumn();
    column.block.methodFlag = 1;
    column.block.errorCode = 7;
    // A marker in the first entry behind the seven results. It must survive, which shows that the
    // second-order half is not written at all.
    column.block.resMy[7] = 123;
    const auto run = Solve(column);
    EXPECT_EQ(run.resultCount, 7);
    // The horizontal 90 acts over the full height of 3 m: 90 · 3 = 270. The 0.7 given with the
    // load does not enter here.
    EXPECT_NEAR(run.resMy[6], 270, 1e-3);
    EXPECT_EQ(run.resMy[7], 123);
    EXPECT_EQ(run.resReinfRatio[0], kNotDesigned);
}

TEST(KernelBlock, UnusedEntriesAndOldResultsChangeNothing) {
    auto dirty = MixedColumn();
    ColumnKernelBlock& b = dirty.block;
    // The first argument is how many leading entries are in use; everything behind them is
    // overwritten. Taking the tables by reference keeps their array type, so sizeof gives the
    // whole table and not a pointer. A float made of 0xFF bytes is NaN, which would spread through
    // any sum that picked it up.
    const auto spoil = [](int used, auto&... tables) {
        (std::memset(tables + used, 0xFF, sizeof tables - used * sizeof tables[0]), ...);
    };
    b.sectionCount = 4;  // one that no segment uses
    spoil(3, b.sectionKind, b.sectionDim1, b.sectionDim2, b.sectionDim3, b.minReinfRatio, b.maxReinfRatio);
    spoil(3, b.segmentLength, b.segmentDivisions, b.segmentSection, b.nodeSpringX, b.nodeSpringRotX);
    // Two entries are in use here for different reasons: there are two loads, and three segments
    // have two joints between them.
    spoil(2, b.segmentOffsetX, b.loadPosA, b.loadPosB, b.loadCode, b.loadValue1, b.loadFactor1, b.loadFactor2);
    spoil(1, b.barsX, b.barsY);
    // One start ratio for each of the seven points of an order.
    spoil(7, b.startReinfRatio);
    spoil(0, b.sectionKey, b.resN, b.resMx, b.resMy, b.resWx, b.resWvx, b.resWkx, b.resReinfRatio, b.pointReinfCode);

    const auto expected = Solve(MixedColumn());
    const auto run = Solve(dirty);
    for (int p = 0; p < expected.resultCount; ++p) {
        // Compared exactly, not within a tolerance: unused input may not alter even the last bit.
        EXPECT_EQ(run.resMy[p], expected.resMy[p]);
        EXPECT_EQ(run.resWx[p], expected.resWx[p]);
        EXPECT_EQ(run.resReinfRatio[p], expected.resReinfRatio[p]);
    }
    EXPECT_EQ(run.sectionArea[3], 0);
    // The NaN written before the run is still there, so the kernel stops writing at its result
    // count.
    EXPECT_TRUE(std::isnan(run.resN[run.resultCount]));
}

TEST(KernelBlock, APlaneThatIsNotAnalysedStaysAtRest) {
    for (const char plane : {'X', 'Y'}) {
        SCOPED_TRACE(plane);
        const auto run = Solve(MixedColumn().Plane(plane));
        const bool inX = plane == 'X';
        ASSERT_EQ(run.creepConsidered, 1);
        // Guards against an all-zero run passing the loop below: the foot of the analysed plane
        // must carry a moment.
        EXPECT_NE((inX ? run.resMy : run.resMx)[run.resultCount - 1], 0);
        for (int p = 0; p < run.resultCount; ++p) {
            EXPECT_EQ((inX ? run.resMx : run.resMy)[p], 0) << p;
            EXPECT_EQ((inX ? run.resQy : run.resQx)[p], 0) << p;
            EXPECT_EQ((inX ? run.resWy : run.resWx)[p], 0) << p;
        }
        // These tables hold one value per point, not one per point and order, so the loop ends at
        // half the result count.
        for (int m = 0; m < run.Points(); ++m) {
            EXPECT_EQ((inX ? run.resWvy : run.resWvx)[m], 0) << m;
            EXPECT_EQ((inX ? run.resWky : run.resWkx)[m], 0) << m;
        }
    }
}

TEST(KernelBlock, TheLargestColumnFillsTheTables) {
    // Bars run round the edge, so 26 by 26 makes 2 · 26 + 2 · 24 = 100 of them.
    auto column = KernelColumn().Rectangle(0.5f, 0.5f, 26, 26);
    for (int i = 0; i < kMaxSegments; ++i) column.Segment(0.3f, kMaxDivisions);
    for (int l = 0; l < kMaxLoads; ++l) column.Load(l % 2 != 0 ? "V " : "H ", 1, kMaxSegments + 1, 0.1f, 1);
    // Every segment gives its divisions plus one point, in two orders. With 15 segments of 8
    // divisions, for example, that is 15 · 9 · 2 = 270 results.
    EXPECT_EQ(Solve(column.Cantilever()).resultCount, kMaxResults);
}

TEST(KernelBlock, RefusesWhatItCannotCompute) {
    using enum KernelError;
    using Change = std::function<void(ColumnKernelBlock&)>;
    // Each change is applied alone to a fresh mixed column. Its three segments have nodes 1 to 4,
    // so position 5 is refused, while an "LX" load already fails at 4 because it counts segments.
    // A span that ends before it starts, 40 to 39, passes. For section 2, given by values, the
    // ratio fields are read as dimensions, which is why they are held to the same limit of 1000.
    // The None rows pin values that must stay accepted.
    const std::pair<KernelError, Change> cases[] = {
        {InvalidCounts, [](auto& b) { b.sectionCount = 16; }},
        {InvalidCounts, [](auto& b) { b.segmentCount = 0; }},
        {InvalidCounts, [](auto& b) { b.segmentCount = 16; }},
        {InvalidCounts, [](auto& b) { b.loadCount = 81; }},
        {InvalidCounts, [](auto& b) { b.loadCount = -1; }},
        {InvalidSegment, [](auto& b) { b.segmentDivisions[1] = 0; }},
        {InvalidSegment, [](auto& b) { b.segmentDivisions[1] = 9; }},
        {InvalidSegment, [](auto& b) { b.segmentSection[2] = 4; }},
        {InvalidSegment, [](auto& b) { b.segmentLength[0] = kNaN; }},
        {InvalidSegment, [](auto& b) { b.segmentLength[0] = 1000.1f; }},
        {InvalidSection, [](auto& b) { b.barsY[0] = 1; }},
        {InvalidSection, [](auto& b) { b.sectionDim4[0] = 0; }},
        {InvalidSection, [](auto& b) { b.sectionDim3[0] = 0.41f; }},
        {InvalidSection, [](auto& b) { b.sectionDim2[1] = 0.3f; }},
        {InvalidSection, [](auto& b) { b.minReinfRatio[2] = 0; }},
        {TooManyBars, [](auto& b) { b.barsX[0] = 50; }},
        {InvalidMaterial, [](auto& b) { b.fck = 0; }},
        {InvalidMaterial, [](auto& b) { b.Ecm = kInfinity; }},
        {InvalidMaterial, [](auto& b) { b.gammaS = -1; }},
        {InvalidMaterial, [](auto& b) { b.epsCu = 0; }},
        // Positive, but no material: such values kept the iterations going for a second or more before they failed.
        {MaterialOutOfRange, [](auto& b) { b.fck = 6e-39f; }},
        {MaterialOutOfRange, [](auto& b) { b.gammaC = 1e20f; }},
        {MaterialOutOfRange, [](auto& b) { b.gammaCStiff = 0.99f; }},
        {MaterialOutOfRange, [](auto& b) { b.epsCu = 3e38f; }},
        {MaterialOutOfRange, [](auto& b) { b.epsC1 = 0.4f; }},
        {MaterialOutOfRange, [](auto& b) { b.Ecm = 2e5f; }},
        {MaterialOutOfRange, [](auto& b) { b.Es = 2e6f; }},
        {MaterialOutOfRange, [](auto& b) { b.fyk = 2001; }},
        {MaterialOutOfRange, [](auto& b) { b.fctm = 21; }},
        {MaterialOutOfRange, [](auto& b) { b.gammaS = 5.01f; }},
        {MaterialOutOfRange, [](auto& b) { b.epsSteelSecondOrder = -501; }},
        {None, [](auto& b) { b.gammaC = b.gammaCStiff = 1, b.epsCu = 10, b.epsSteelSecondOrder = -500; }},
        {InvalidLoadPosition, [](auto& b) { b.loadPosA[1] = 0; }},
        {InvalidLoadPosition, [](auto& b) { b.loadPosB[1] = 5; }},
        {InvalidLoadPosition, [](auto& b) { std::memcpy(b.loadCode[1], "LX", 2), b.loadPosB[1] = 4; }},
        {NotFinite, [](auto& b) { b.loadValue2[0] = kNaN; }},
        {NotFinite, [](auto& b) { b.loadValue1[1] = 3e38f; }},
        {NotFinite, [](auto& b) { b.imperfection = kNaN; }},
        {NotFinite, [](auto& b) { b.nodeSpringX[0] = kNaN; }},
        {NotFinite, [](auto& b) { b.startReinfRatio[1] = kNaN; }},
        {CreepOutOfRange, [](auto& b) { b.creepCoefficient = 10; }},
        // Finite dimensions whose area or second moment is not.
        {SectionOutOfRange, [](auto& b) { b.sectionDim1[0] = b.sectionDim3[0] = 2e19f; }},
        {SectionOutOfRange, [](auto& b) { b.sectionDim1[1] = b.sectionDim3[1] = 2e19f; }},
        {SectionOutOfRange, [](auto& b) { b.sectionDim1[1] = b.sectionDim3[1] = 5e29f; }},
        {None, [](auto& b) { b.sectionDim1[1] = b.sectionDim3[1] = 500; }},
        // Finite values beyond the longest dimension of a section.
        {SectionOutOfRange, [](auto& b) { b.sectionDim1[0] = b.sectionDim2[0] = 1e9f; }},
        {SectionOutOfRange, [](auto& b) { b.sectionDim2[0] = 1000.1f; }},
        {SectionOutOfRange, [](auto& b) { b.sectionDim1[1] = 1000.1f; }},
        {SectionOutOfRange, [](auto& b) { b.minReinfRatio[2] = 1e9f; }},
        {SectionOutOfRange, [](auto& b) { b.maxReinfRatio[2] = 1000.1f; }},
        {None, [](auto& b) { b.loadCount = 0; }},
        {None, [](auto& b) { b.fctm = 0; }},
        {None, [](auto& b) { b.loadPosA[1] = b.loadPosB[1] = 4; }},
        {None, [](auto& b) { b.loadPosA[1] = 40, b.loadPosB[1] = 39; }},
    };
    for (const auto& testCase : cases) {
        auto column = MixedColumn();
        testCase.second(column.block);
        column.block.creepConsidered = 1;
        const KernelRun run(column);
        // The loop variable has to be a reference: the case number is its address minus the start
        // of the array.
        EXPECT_EQ(run.Error(), testCase.first) << "case " << &testCase - cases;
        // The word belongs to the run, also to one that is refused before it starts.
        const bool refusedBlock = testCase.first >= InvalidCounts || testCase.first == TooManyBars;
        EXPECT_TRUE(!refusedBlock || run.creepConsidered == 0) << "case " << &testCase - cases;
    }
}

TEST(KernelBlock, TheLongestDimensionIsInRange) {
    auto column = MixedColumn();
    column.block.sectionDim1[0] = column.block.sectionDim2[0] = 1000;
    column.block.maxReinfRatio[2] = 1000;
    // Only the range check is tested, so any other outcome of so extreme a column is accepted.
    EXPECT_NE(KernelRun(column).Error(), KernelError::SectionOutOfRange);
}

TEST(KernelCatalog, FindsARecordByItsKey) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(CatalogBytes({testsupport::RectanglePolygon(1, 1), testsupport::TeePolygon()}));
    // Keys count from 1. The tee's 0.26 m² cannot be confused with the 1 m² of the first record.
    EXPECT_FLOAT_EQ(Solve(Stub(KernelColumn().Polygon(2), -100, 0, 0)).sectionArea[0], 0.26f);
    EXPECT_EQ(ErrorOf(Stub(KernelColumn().Polygon(3), -100, 0, 0)), KernelError::CatalogUnreadable);
}

TEST(KernelCatalog, RefusesAMissingOrDamagedFile) {
    const TemporaryWorkingFolder folder;
    const auto column = Stub(KernelColumn().Polygon(), -600, 100, 0);
    // The folder is still empty, so this is the case without a file.
    EXPECT_EQ(ErrorOf(column), KernelError::CatalogUnreadable);

    const CatalogPolygon square = testsupport::RectanglePolygon(0.4f, 0.4f);
    const std::string sound = CatalogBytes({square});
    // Writes as many bytes as the value's type has, so the counts must be passed as 16-bit
    // integers and the coordinates as floats.
    const auto patched = [&](int offset, auto value) {
        std::string bytes = sound;
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    // Byte offsets in a file with one record. After 8 bytes come 51 x and 51 y of corners (408
    // bytes), then 100 x and 100 y of bars (800 bytes), so the shares start at 8 + 408 + 800 =
    // 1216. Counts of 52 points and 101 bars are therefore just too large.
    constexpr int kPointCount = 4, kBarCount = 6, kSecondCorner = 12, kFirstShare = 1216;
    // The cut file is one byte short of its 1616. The last two entries are well-formed but
    // useless: three corners on the line y = 3x enclose no area, and bars whose shares are all
    // zero leave nothing to distribute the steel by.
    const std::string damaged[] = {
        "",
        sound.substr(0, 2 + 1613),
        patched(0, std::int16_t{-1}),
        patched(kPointCount, std::int16_t{3}),
        patched(kPointCount, std::int16_t{4}),  // the closing point left out: the outline was taken as a triangle
        patched(kPointCount, std::int16_t{52}),
        patched(kBarCount, std::int16_t{0}),
        patched(kBarCount, std::int16_t{101}),
        patched(kSecondCorner, kNaN),
        patched(kFirstShare, -1.0f),
        CatalogBytes({{{{0, 0}, {0.1f, 0.3f}, {0.3f, 0.9f}}, square.bars}}),
        CatalogBytes({{square.corners, {{0.1f, 0.1f, 0}, {0.3f, 0.3f, 0}}}}),
    };
    for (const std::string& bytes : damaged) {
        WriteCatalog(bytes);
        EXPECT_EQ(ErrorOf(column), KernelError::CatalogUnreadable) << "case " << &bytes - damaged;
    }
    // The undamaged bytes come last to show that the refusals were due to the damage and not to
    // the column.
    WriteCatalog(sound);
    EXPECT_EQ(ErrorOf(column), KernelError::None);
}

// The floats of coordinates far from the origin are too coarse for the outline: a square of 0.4 m at 10⁵ m had an
// area of 0.1625 m².
TEST(KernelCatalog, RefusesAPolygonBeyondTheLongestDimensionFromItsOrigin) {
    const TemporaryWorkingFolder folder;
    const auto column = Stub(KernelColumn().Polygon(), -600, 100, 0);
    // Moves bars and corners together, so the bars stay inside the outline and only the distance
    // from the origin changes.
    const auto squareAt = [](float x) {
        CatalogPolygon square = testsupport::RectanglePolygon(0.4f, 0.4f);
        for (auto& corner : square.corners) corner[0] += x;
        for (auto& bar : square.bars) bar.x += x;
        return square;
    };
    WriteCatalog(CatalogBytes({squareAt(1e5f)}));
    EXPECT_EQ(ErrorOf(column), KernelError::SectionOutOfRange);
    // The far edge lies at 999.6 + 0.4 = 1000 m, just within the limit.
    WriteCatalog(CatalogBytes({squareAt(999.6f)}));
    EXPECT_EQ(ErrorOf(column), KernelError::None);
}

TEST(KernelBlock, AResultThatIsNotFiniteIsNoSuccess) {
    const auto run = Solve(MixedColumn());
    EXPECT_TRUE(AreResultsFinite(run));
    using Table = std::function<float&(ColumnKernelBlock&)>;
    // Mostly first or last entries in use: 13 is the last of 14 results, 6 the last of 7 points
    // and 2 the last of three sections. A loop that stops one short would be noticed.
    const Table tables[] = {
        [](auto& b) -> float& { return b.resN[13]; }, [](auto& b) -> float& { return b.resReinfRatio[0]; },
        [](auto& b) -> float& { return b.resEpsC[6]; }, [](auto& b) -> float& { return b.resWkx[0]; },
        [](auto& b) -> float& { return b.sectionArea[2]; }};
    for (const Table& entry : tables) {
        for (const float value : {kNaN, kInfinity, -kInfinity}) {
            // A new copy each time, so exactly one entry is spoilt when the check runs.
            ColumnKernelBlock spoilt = run;
            entry(spoilt) = value;
            EXPECT_FALSE(AreResultsFinite(spoilt)) << &entry - tables << " " << value;
        }
    }
    ColumnKernelBlock beyond = run;
    // One entry past each table's used part, 14 by result and 7 by point. Leftovers there must not
    // turn a good run into a failure.
    beyond.resN[run.resultCount] = kInfinity;
    beyond.resEpsS[run.Points()] = kNaN;
    EXPECT_TRUE(AreResultsFinite(beyond));
}

}  // namespace
}  // namespace colsolver
