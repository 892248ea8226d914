/*
 * Checks a column's geometry, supports and end conditions by filling a ColumnKernelBlock and
 * comparing its arrays with values worked out by hand. The Segments fixture supplies a column of
 * several segments, ModelColumn one with a single section whose end conditions differ by plane.
 * Some cases fill the same block repeatedly, so a fill has to overwrite what the previous one
 * left. In the block's spring entries 0 means free, -1 rigid and a positive number a stiffness.
 * The last part stores objects as bytes and reads them back to see which values the readers
 * refuse.
 */
#include <gmock/gmock.h>

#include "colapp/model/sections/SimpleSections.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/colapp/model/DocumentFixtures.h"

namespace colapp {
namespace {

using namespace fixtures;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double kTolerance = 1e-9;

// Copies the used head of a block array, so that the matchers do not see the unused tail. Pointers
// do not convert to the numbers held there, so the braces pick the iterator constructor and not a
// list of two elements.
template <class Value>
std::vector<Value> First(const Value* table, int count) {
    return {table, table + count};
}

// The rectangle and the general section share the name "a", so a segment has to find its section
// by type as well as by name. From the head down the segments are 1, 3 and 2 m long and have 5, 4
// and 3 divisions.
class Segments : public testing::Test {
protected:
    Segments() {
        const auto& rectangle = AddSection(sections, SectionType::Rechteck, "a");
        AddSection(sections, SectionType::Kreis, "spare");
        const auto& general = AddSection(sections, SectionType::Allgemein, "a");
        geometry.segments = {SegmentOf(general, 1, 5), SegmentOf(rectangle, 3, 4), SegmentOf(general, 2, 3)};
        // Use is marked before numbering. The rectangle then gets 1 and the general section 2, so
        // the unused circle added between them takes neither number.
        geometry.MarkSectionsInUse(sections);
        sections.Renumber();
    }

    SCrossSections sections;
    ZPLR_Geometrie geometry;
    ColumnKernelBlock block{};
};

// An offset is the start of the next segment minus the start of the first one, not of the
// neighbour. For the middle segment that is 1.25 - 1 = 0.25 in x, although its own x equals the
// next one's, and 2.5 - 2 = 0.5 in y. The last segment has no next one and gets 0.
TEST_F(Segments, OffsetsAreThoseOfTheNodeBelowFromTheHead) {
    const float starts[][2] = {{1, 2}, {1.25f, 2}, {1.25f, 2.5f}};
    for (int k = 0; k < 3; ++k) {
        geometry.segments[k].startX = starts[k][0];
        geometry.segments[k].startY = starts[k][1];
    }
    ASSERT_EQ(geometry.FillKernelBlock(block, sections), FillOutcome::Filled);
    EXPECT_THAT(First(block.segmentLength, block.segmentCount), ElementsAre(1, 3, 2));
    EXPECT_THAT(First(block.segmentDivisions, 3), ElementsAre(5, 4, 3));
    EXPECT_THAT(First(block.segmentSection, 3), ElementsAre(2, 1, 2));
    EXPECT_THAT(First(block.segmentOffsetX, 3), ElementsAre(0.25f, 0.25f, 0));
    EXPECT_THAT(First(block.segmentOffsetY, 3), ElementsAre(0, 0.5f, 0));
}

// Groups are numbered from 1 down the column. A plain segment takes one new group, a stepped one a
// group for each division, and one that is the same as above takes the last group of its
// predecessor. In "-s-" the stepped segment has 4 divisions and spans 2 to 5, so the next starts
// at 6. In "aaa" the top segment has nothing above it and opens group 1 itself.
TEST_F(Segments, FlagsFormTheReinforcementGroups) {
    // For each segment: s stepped, a same as above.
    const struct {
        std::string flags;
        std::int16_t first[3], last[3];
    } cases[] = {{"---", {1, 2, 3}, {1, 2, 3}},
                 {"-s-", {1, 2, 6}, {1, 5, 6}},
                 {"-sa", {1, 2, 5}, {1, 5, 5}},
                 {"sa-", {1, 5, 6}, {5, 5, 6}},
                 {"aaa", {1, 1, 1}, {1, 1, 1}}};
    for (const auto& [flags, first, last] : cases) {
        for (int k = 0; k < 3; ++k) {
            geometry.segments[k].stepped = flags[k] == 's';
            geometry.segments[k].sameAsAbove = flags[k] == 'a';
        }
        ASSERT_EQ(geometry.FillKernelBlock(block, sections), FillOutcome::Filled);
        EXPECT_THAT(First(block.segmentFirstGroup, 3), ElementsAreArray(first)) << flags;
        EXPECT_THAT(First(block.segmentLastGroup, 3), ElementsAreArray(last)) << flags;
    }
}

// The general section has size 500 over 1 + 2 m, the rectangle 200 over 3 m.
TEST_F(Segments, NotionalSizeIsWeightedByLength) {
    EXPECT_NEAR(geometry.GetMeanNotionalSize(sections), (3 * 500 + 3 * 200) / 6.0, 1e-3);
    EXPECT_EQ(geometry.GetTotalLength(), 6);
    EXPECT_EQ(geometry.GetShortestLength(), 1);
    // A segment whose section cannot be found drops out of both the sum and the weight, so the
    // divisor falls from 6 to 5. With no segments at all the result is 0 instead of a division by
    // zero.
    geometry.segments[0].sectionName = "gone";
    EXPECT_NEAR(geometry.GetMeanNotionalSize(sections), (2 * 500 + 3 * 200) / 5.0, 1e-3);
    EXPECT_EQ(ZPLR_Geometrie().GetMeanNotionalSize(sections), 0);
}

// The limits belong together: 15 segments have 16 nodes.
TEST_F(Segments, WhatTheKernelCannotTakeIsRefused) {
    geometry.segments.resize(15, geometry.segments[0]);
    EXPECT_EQ(geometry.FillKernelBlock(block, sections), FillOutcome::Filled);
    EXPECT_EQ(ZPLR_Auflagers(16).FillKernelBlock(block), FillOutcome::Filled);
    geometry.segments[4].sectionName = "gone";
    EXPECT_EQ(geometry.FillKernelBlock(block, sections), FillOutcome::MissingSection);
    // Segment 4 still names a lost section, yet the result is TooManySegments: the count is judged
    // before the sections are looked up.
    geometry.segments.push_back(geometry.segments[0]);
    EXPECT_EQ(geometry.FillKernelBlock(block, sections), FillOutcome::TooManySegments);
    EXPECT_EQ(ZPLR_Auflagers(17).FillKernelBlock(block), FillOutcome::TooManySegments);
}

// Each node's x, y, rotation about x and rotation about y as - free, s spring or R rigid.
std::string Picture(const ZPLR_Auflagers& supports) {
    std::string picture;
    for (const Auflager& node : supports.nodes) {
        if (!picture.empty()) picture += ' ';
        // The kind indexes the literal, so the enumerators must be numbered 0 free, 1 spring, 2
        // rigid. A fourth kind would pick up the terminating null character.
        for (const Restraint& restraint : node.restraints) picture += "-sR"[static_cast<int>(restraint.kind)];
    }
    return picture;
}

// Nodes start as springs, so that a restraint the scheme failed to set would show up as an s in
// the picture.
TEST(Supports, SchemesSetHeadInnerNodesAndFoot) {
    const std::pair<SupportScheme, const char*> cases[] = {
        {SupportScheme::FreeFixed, "---- ---- RRRR"},    {SupportScheme::FixedFixed, "RRRR ---- RRRR"},
        {SupportScheme::PinnedPinned, "RR-- ---- RR--"}, {SupportScheme::PinnedFixed, "RR-- ---- RRRR"},
        {SupportScheme::FixedPinned, "RRRR ---- RR--"},  {SupportScheme::AllPinned, "RR-- RR-- RR--"}};
    for (const auto& [scheme, picture] : cases) {
        ZPLR_Auflagers supports;
        supports.nodes.assign(3, Auflager({RestraintKind::Spring, 70}));
        supports.ApplyScheme(scheme);
        EXPECT_EQ(Picture(supports), picture);
        // A scheme changes the kind only; the stiffness entered earlier survives behind a rigid or
        // free restraint.
        EXPECT_EQ(supports.nodes[2].restraints[Auflager::kX].value, 70);
    }
}

// With applyX off, the scheme leaves x and the rotation about y alone, which are the first and
// last letters of a node. The two middle letters get FixedFixed. The added foot shows - in the
// outer places because a new node starts free there, and the former foot is now an inner node and
// loses its springs in the y plane.
TEST(Supports, OnlyANewNodeCountReappliesTheSchemeToThePlanesThatApply) {
    ZPLR_Auflagers supports;
    supports.nodes.assign(2, Auflager({RestraintKind::Spring, 70}));
    supports.scheme = SupportScheme::FixedFixed;
    supports.applyX = false;
    supports.SetNodeCount(2);
    EXPECT_EQ(Picture(supports), "ssss ssss");
    supports.SetNodeCount(3);
    EXPECT_EQ(Picture(supports), "sRRs s--s -RR-");
}

// The head node goes to baseSpring, in the order x, y, rotation about x, rotation about y. The
// node arrays therefore begin with the second node: supports.nodes[2] lands at index 1.
TEST(Supports, ReachTheKernelAndTheGrid) {
    ZPLR_Auflagers supports(4);
    const auto spring = [](float value) { return Restraint{RestraintKind::Spring, value}; };
    // The last restraint is free but carries a 4, which must reach the kernel as 0: the kind
    // decides, not the value.
    supports.nodes[0] = Auflager(spring(1), spring(2), spring(3), {RestraintKind::Free, 4});
    supports.nodes[2] = Auflager(spring(5000), spring(6), spring(7), spring(1234567));
    ColumnKernelBlock block{};
    ASSERT_EQ(supports.FillKernelBlock(block), FillOutcome::Filled);
    EXPECT_THAT(block.baseSpring, ElementsAre(1, 2, 3, 0));
    EXPECT_THAT(First(block.nodeSpringX, 3), ElementsAre(0, 5000, -1));
    EXPECT_THAT(First(block.nodeSpringY, 3), ElementsAre(0, 6, -1));
    EXPECT_THAT(First(block.nodeSpringRotX, 3), ElementsAre(0, 7, -1));
    EXPECT_THAT(First(block.nodeSpringRotY, 3), ElementsAre(0, 1234567, -1));

    EXPECT_EQ(supports.nodes[2].FormatCondition(Auflager::kX, "frei", "starr"), "5000");
    // Stiffnesses are shown with six significant digits, hence the exponent here.
    EXPECT_EQ(supports.nodes[2].FormatCondition(Auflager::kRotY, "frei", "starr"), "1.23457e+06");
    EXPECT_EQ(supports.nodes[3].FormatCondition(Auflager::kX, "frei", "starr"), "starr");
}

// The springs are listed as head displacement, head rotation, foot displacement, foot rotation. A
// k value of 0 comes with a raised value of 0.4; for the other k values the raised one stays 0.
TEST(EndConditions, FixedArrangementsHaveTheirConstants) {
    const struct {
        EndConditionType type{};
        double beta{};
        bool nonSway{};
        EndSprings springs;
        double kA{}, kB{};
    } cases[] = {{EndConditionType::KonFrei, 2.126, false, {0, 0, -1, -1}, 0, 1e10},
                 {EndConditionType::KonKon, 0.661, true, {-1, -1, -1, -1}, 0, 0},
                 {EndConditionType::KonAuf, 0.802, true, {-1, 0, -1, -1}, 0, 1e10},
                 {EndConditionType::AufAuf, 1.0, true, {-1, 0, -1, 0}, 1e10, 1e10}};
    for (const auto& expected : cases) {
        const auto ends = CreateEndCondition(expected.type);
        SCOPED_TRACE(ends->ClassName());
        EXPECT_NEAR(ends->beta, expected.beta, kTolerance);
        EXPECT_EQ(ends->nonSway, expected.nonSway);
        EXPECT_EQ(ends->GetKernelConditions(), expected.springs);
        EXPECT_EQ(std::pair(ends->GetKA(), ends->GetKB()), std::pair(expected.kA, expected.kB));
        EXPECT_EQ(ends->kARaised, expected.kA == 0 ? 0.4 : 0);
        EXPECT_EQ(ends->kBRaised, expected.kB == 0 ? 0.4 : 0);
    }
}

TEST(EndConditions, NomogramGivesTheFactorsOfTheStandard) {
    ZPLR_ModelLagerungEC2 ends;
    EXPECT_NEAR(ends.InterpolateBeta(1, 1, true), 0.776, kTolerance);
    EXPECT_NEAR(ends.InterpolateBeta(1, 1, false), 1.321, kTolerance);
    EXPECT_NEAR(ends.InterpolateBeta(0, 0, false), 1.133, kTolerance);
    // With both k values at least 1e10 and sway possible, the factor is exactly 1e10 and not a
    // value read between the curves.
    EXPECT_EQ(ends.InterpolateBeta(1e10, 1e12, false), 1e10);
    EXPECT_NEAR(ends.ComputeBeta(5, 32000, 0.002), 1.0, kTolerance);  // no members
}

TEST(EndConditions, AdjoiningMembersGiveKValuesAndSprings) {
    ZPLR_ModelLagerungEC2 ends;
    const auto member = [](double length, double farEnd) { return AdjoiningMember{true, 3e7, 0.0054, length, farEnd}; };
    ends.members[ends.kColumnAbove] = member(3, 1.0);  // E·I/L = 54,000
    ends.members[ends.kHeadBeam1] = member(6, 1.0);    // 27,000
    ends.members[ends.kHeadBeam2] = member(6, 0.0);
    // Too short to count: its 162,000 / 0.0005 would swamp the other foot beam and press kB to
    // almost 0, but kB below comes from that beam alone.
    ends.members[ends.kFootBeam1] = member(0.0005, 1.0);
    ends.members[ends.kFootBeam2] = member(6, 0.5);

    // Compute takes beta as it stands, giving 0.9 · 4 = 3.6 m, and does not work it out from the
    // members. The modulus 30000 is a thousandth of the unit used for the members, so the column's
    // own stiffness is 3e7 · 0.0036 / 4.
    ends.beta = 0.9;
    ends.Compute(4, 30000, 0.0036);  // 27,000
    EXPECT_NEAR(ends.GetKA(), (54000 + 27000) / 27000.0, kTolerance);
    EXPECT_NEAR(ends.GetKB(), 27000 / 13500.0, kTolerance);
    EXPECT_NEAR(ends.effectiveLength, 3.6, kTolerance);
    EXPECT_EQ(ends.GetKernelConditions(), (EndSprings{-1, 0, -1, 0}));
    ends.restraintInKernel = true;
    // Rotational springs take 4·E·I/L for a far end of 1.0 and 3·E·I/L for 0.5: 4 · 54,000 and 4 ·
    // 27,000 at the head, 3 · 27,000 at the foot. Until restraintInKernel is set, the ends stay
    // hinged in the kernel.
    EXPECT_EQ(ends.GetKernelConditions(), (EndSprings{-1, 216000 + 108000, -1, 81000}));
}

class ModelColumn : public testing::Test {
protected:
    // The column only borrows the section, which must outlive it. Ecm is an input that the fill
    // reads from the block for the k values, so it has to be there beforehand.
    ModelColumn() {
        rectangle.h = 0.6f;
        column.section = &rectangle;
        block.Ecm = 30000;
    }

    ZPLRRechteck rectangle;
    ZPLR_ModelGeometrie column;
    ColumnKernelBlock block{};
};

// The 5 m column in 20 divisions of 0.25 m gives segments of 8, 8 and 4. The sole section is
// number 1 in the block whatever its own number, here 4.
TEST_F(ModelColumn, DivisionsArePackedEightToASegment) {
    rectangle.SetNummer(4);
    ASSERT_EQ(column.FillKernelBlock(block, 20), FillOutcome::Filled);
    EXPECT_THAT(First(block.segmentLength, block.segmentCount), ElementsAre(2, 2, 1));
    EXPECT_THAT(First(block.segmentDivisions, 3), ElementsAre(8, 8, 4));
    EXPECT_THAT(First(block.segmentSection, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(First(block.segmentLastGroup, 3), ElementsAre(1, 1, 1));
    EXPECT_EQ(std::string(block.sectionKind, block.sectionCount), "R");
    EXPECT_NEAR(column.endsXZ->effectiveLength, 10.63, kTolerance);
    EXPECT_NEAR(column.endsYZ->effectiveLength, 10.63, kTolerance);

    // The upper bound follows from 15 segments of 8 divisions, so 120 is the last count accepted.
    for (const auto& [divisions, segments] : {std::pair{8, 1}, {9, 2}, {120, 15}}) {
        ASSERT_EQ(column.FillKernelBlock(block, divisions), FillOutcome::Filled);
        EXPECT_EQ(block.segmentCount, segments);
    }
    EXPECT_EQ(column.FillKernelBlock(block, 121), FillOutcome::BadDivisionCount);
    column.section = nullptr;
    EXPECT_EQ(column.FillKernelBlock(block, 12), FillOutcome::MissingSection);
}

// The xz ends keep the default free head and clamped foot and supply x and the rotation about y.
// The yz ends supply y and the rotation about x: 4 · 27,000 at the head and 3 · 27,000 at the
// foot. Twelve divisions make two segments, so the foot is at index 1.
TEST_F(ModelColumn, EachPlaneGetsItsOwnSupportsAndSecondMoment) {
    auto elastic = std::make_unique<ZPLR_ModelLagerungEC2>();
    elastic->restraintInKernel = true;
    elastic->members[elastic->kHeadBeam1] = {true, 3e7, 0.0054, 6, 1.0};
    elastic->members[elastic->kFootBeam1] = {true, 3e7, 0.0054, 6, 0.5};
    column.endsYZ = std::move(elastic);
    ASSERT_EQ(column.FillKernelBlock(block, 12), FillOutcome::Filled);

    EXPECT_THAT(block.baseSpring, ElementsAre(0, -1, 108000, 0));
    EXPECT_THAT(First(block.nodeSpringX, 2), ElementsAre(0, -1));
    EXPECT_THAT(First(block.nodeSpringY, 2), ElementsAre(0, -1));
    EXPECT_THAT(First(block.nodeSpringRotX, 2), ElementsAre(0, 81000));
    EXPECT_THAT(First(block.nodeSpringRotY, 2), ElementsAre(0, -1));
    EXPECT_NEAR(column.endsYZ->GetKA(), 3e7 * 0.0072 / 5 / 27000, 1e-6);  // Ix = 0.4 · 0.6³ / 12
}

// The numbers follow 1/200 · 2/√height · √(0.5 · (1 + 1/members)). Height 10 with 20 members would
// give 0.0023 and is lifted to 1/400; 0.3 members count as 1, leaving 0.8/200 = 0.004; height 1
// with 8 members gives 2 · 0.75/200 = 0.0075. The second-order value is at least 1/200. A height
// of 0 yields 1.
TEST_F(ModelColumn, InclinationFollowsHeightAndMembersDownToItsMinimum) {
    const struct {
        double height, members, inclination, secondOrderInclination;
    } cases[] = {{10, 20, 1.0 / 400, 1.0 / 200}, {6.25, 0.3, 0.004, 1.0 / 200}, {1, 8, 0.0075, 0.0075}, {0, 1, 1, 1}};
    // Sets the planes apart: the effective length is 2 · 5 = 10 m here and 2.126 · 5 = 10.63 m in
    // xz.
    column.endsYZ->beta = 2;
    for (const auto& expected : cases) {
        column.structureHeight = expected.height;
        column.verticalMembers = expected.members;
        ASSERT_EQ(column.FillKernelBlock(block, 12), FillOutcome::Filled);
        EXPECT_NEAR(column.eaXZ, expected.inclination * 10.63 / 2, kTolerance);
        EXPECT_NEAR(column.eaYZ, expected.inclination * 10 / 2, kTolerance);
        EXPECT_NEAR(column.eaSecondOrderXZ, expected.secondOrderInclination * 10.63 / 2, kTolerance);
        EXPECT_NEAR(column.eaSecondOrderYZ, expected.secondOrderInclination * 10 / 2, kTolerance);
    }
}

// The copy must clone both ends: recomputing its betas may not reach the column it came from. The
// mark betaByUser is copied too and shields the 3 in xz, while yz returns to 2.126.
TEST_F(ModelColumn, ACopyHasItsOwnEndsAndKeepsTheUsersBeta) {
    column.endsXZ->beta = column.endsYZ->beta = 3;
    column.endsXZ->betaByUser = true;
    ZPLR_ModelGeometrie copy(column);
    copy.RecomputeBetas(30000);
    EXPECT_EQ(copy.endsXZ->beta, 3);
    EXPECT_NEAR(copy.endsYZ->beta, 2.126, kTolerance);
    EXPECT_EQ(column.endsYZ->beta, 3);
}

// Stores an object, reads it back and returns the reader's message, or an empty string if the
// values were accepted. Any exception other than DamagedFile passes through and fails the test.
template <class Stored>
std::string RefusalOf(const Stored& stored) {
    Stored read;
    try {
        ReadInto(read, BytesOf(stored));
    } catch (const appframe::DamagedFile& damage) {
        return damage.what();
    }
    return {};
}

// As far as the pages take them. A segment of 1e30 m made the printed drawings specks.
TEST(SystemFiles, ReadersRefuseValuesThatNoPageAccepts) {
    using testing::HasSubstr;
    Stab segment;
    segment.startX = -1000;
    segment.length = 1000;
    EXPECT_EQ(RefusalOf(segment), "");
    segment.length = 1e30f;
    EXPECT_THAT(RefusalOf(segment),
                HasSubstr("Ein Stützenabschnitt hat eine Länge oder eine Koordinate von 1e+30 m; ihr Betrag darf "
                          "höchstens 1000 m sein."));
    // Resets the length, so that the coordinate alone causes the refusal.
    segment = {};
    segment.startY = 1000.1f;
    EXPECT_THAT(RefusalOf(segment), HasSubstr("Koordinate von 1000.1 m"));

    // 1e10f is exact as a float, so this hits the limit itself, which is still allowed. The value
    // of a rigid restraint is not checked, since only a spring uses it.
    EXPECT_EQ(RefusalOf(Auflager({RestraintKind::Spring, 1e10f})), "");
    EXPECT_EQ(RefusalOf(Auflager({RestraintKind::Rigid, 1e30f})), "");
    EXPECT_THAT(RefusalOf(Auflager({RestraintKind::Spring, 1e30f})),
                HasSubstr("Eine Federsteifigkeit von 1e+30 ist größer als 10¹⁰."));

    ZPLRRechteck rectangle;
    ZPLR_ModelGeometrie column;
    column.section = &rectangle;
    column.structureHeight = column.columnLength = 1000;
    EXPECT_EQ(RefusalOf(column), "");
    column.columnLength = 1e30;
    EXPECT_THAT(RefusalOf(column), HasSubstr("Die Modellstütze hat eine Länge von 1e+30 m"));
}

}  // namespace
}  // namespace colapp
