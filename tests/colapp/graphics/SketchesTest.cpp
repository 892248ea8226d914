/*
 * Checks the sketches of a whole column: the system with its supports, the end restraints of the
 * model column, the elevation with offsets and sections, and the caption. Helpers turn the drawn
 * elements back into plain lists, so that an arrangement of supports can be compared node by node
 * with names such as "clamp180" or "pin0". They read the elements of a sketch, so it has to be
 * drawn first, by Drawn or ExpectCleanDrawing. The sketches keep a reference to their column and
 * show its current state at each drawing.
 */
#include "appframe/core/Format.h"
#include "appframe/page/ZGraphicsElementDimension.h"
#include "colapp/graphics/ZPLR_SymbolText.h"
#include "colapp/graphics/elements/Members.h"
#include "colapp/graphics/elements/Supports.h"
#include "colapp/graphics/sketches/ZPLR_SymbolGeometrie.h"
#include "colapp/graphics/sketches/ZPLR_SymbolModelLagerung.h"
#include "colapp/graphics/sketches/ZPLR_SymbolSystem.h"
#include "colapp/model/sections/SimpleSections.h"
#include "tests/colapp/graphics/Drawings.h"

using namespace appframe;
using namespace testsupport;

namespace colapp::test {
namespace {

ZPLR_Geometrie ColumnOf(const std::vector<float>& lengths) {
    ZPLR_Geometrie geometry;
    for (float length : lengths) geometry.segments.emplace_back().length = length;
    return geometry;
}

// Of the XZ view from the head down, then of the YZ view.
std::vector<ZDPOINT> NodesOf(const ZSymbol& symbol) {
    std::vector<ZDPOINT> nodes;
    for (const auto* node : ElementsOf<ZPLR_ElementKnoten>(symbol)) nodes.push_back(node->GetPosition());
    return nodes;
}

std::string NameOf(const ZPLR_ElementLager& support) {
    // Indexed by the value of the kind, so the names have to keep the order of its enumerators.
    const char* const names[] = {"marker", "clamp", "pin", "roller", "slider", "coil", "spring"};
    return Format("%s%g", names[static_cast<int>(support.GetKind())], support.GetAngle());
}

// Kinds and angles, as "roller0 spring90".
std::string SupportsAt(const ZSymbol& symbol, ZDPOINT node) {
    std::string names;
    for (const auto* support : ElementsOf<ZPLR_ElementLager>(symbol)) {
        // Compares without tolerance: a support counts only if it has the very coordinates of the
        // node. Several at one node are joined in drawing order.
        if (support->GetPosition() == node) names += (names.empty() ? "" : " ") + NameOf(*support);
    }
    return names;
}

// The first restraint is the translation and the fourth the rotation of the XZ plane; the YZ plane
// stays free in all cases. The foot keeps at least a roller where head and inner node show
// nothing, since something has to carry the column.
TEST(SystemSketch, ChoosesTheSupportsOfHeadInnerNodeAndFoot) {
    using enum RestraintKind;
    const struct {
        // In the last row a rotation of kind 7 suppresses the spring of the translation as well,
        // which leaves what a free node shows.
        RestraintKind translation, rotation;
        Texts supports;
    } cases[] = {
        {Free, Free, {"", "", "roller0"}},
        {Rigid, Free, {"roller90", "roller90", "pin0"}},
        {Free, Rigid, {"slider180", "slider0", "slider0"}},
        {Rigid, Rigid, {"clamp180", "clamp0", "clamp0"}},
        {Spring, Free, {"spring90", "spring90", "roller0 spring90"}},
        {Free, Spring, {"coil0", "coil0", "roller0 coil0"}},
        {Spring, Spring, {"coil0 spring90", "coil0 spring90", "roller0 coil0 spring90"}},
        {Rigid, Spring, {"roller90 coil0", "roller90 coil0", "pin0 coil0"}},
        {Spring, Rigid, {"slider180 spring90", "slider0 spring90", "slider0 spring90"}},
        {Spring, RestraintKind{7}, {"", "", "roller0"}},
    };
    const ZPLR_Geometrie geometry = ColumnOf({2, 3});
    for (const auto& [translation, rotation, expected] : cases) {
        ZPLR_Auflagers supports;
        supports.nodes.assign(3, Auflager({translation, 1500}, {}, {}, {rotation, 20000}));
        ZPLR_SymbolSystem sketch({-1, -1}, 1, geometry, supports);
        ExpectCleanDrawing(sketch);

        Texts found;
        for (ZDPOINT node : NodesOf(sketch)) found.push_back(SupportsAt(sketch, node));
        EXPECT_EQ(found, (Texts{expected[0], expected[1], expected[2], "", "", "roller0"}));
    }
}

TEST(SystemSketch, LabelsEachPlanesSpringsAndDimensionsTheSegmentsFromTheFoot) {
    const ZPLR_Geometrie geometry = ColumnOf({2, 3.5});
    ZPLR_Auflagers supports(3);
    const auto spring = [](float value) { return Restraint{RestraintKind::Spring, value}; };
    // The first and fourth values appear in the XZ view, the second and third in the YZ view, each
    // time with the later one first: 40000, 1500 and then 300, 2.5.
    supports.nodes[0] = Auflager(spring(1500), spring(2.5), spring(300), spring(40000));
    ZPLR_SymbolSystem sketch({-1, -1}, 1, geometry, supports);

    EXPECT_EQ(TextsOf(Drawn(sketch)),
              (Texts{"5.50", "3.50", "2.00", "XZ - Ebene", "40000", "1500", "YZ - Ebene", "300", "2.5"}));
    const std::vector<ZDPOINT> nodes = NodesOf(sketch);
    ExpectNear(nodes[1] - nodes[0], {0, 2});
    // Each view has three nodes, so index 5 is the foot of the YZ view, 70 mm to the right on
    // paper and 5.5 m below the head.
    ExpectNear(nodes[5] - nodes[0], {70 * kMm, 5.5});
}

TEST(SystemSketch, BearsWithSupportsThatDoNotMatchTheSegments) {
    const ZPLR_Geometrie geometry = ColumnOf({4});
    for (const ZPLR_Auflagers& supports : {ZPLR_Auflagers(), ZPLR_Auflagers(5)}) {
        ZPLR_SymbolSystem sketch({-1, -1}, 1, geometry, supports);
        ExpectCleanDrawing(sketch);
        EXPECT_EQ(NodesOf(sketch).size(), 4u);
        EXPECT_EQ(ElementsOf<ZGraphicsElementDimension>(sketch).size(), 1u);
    }
}

TEST(EndRestraintSketch, ShowsTheFixedArrangementsAndMarksAPlaneThatCannotDeflect) {
    using enum EndConditionType;
    const struct {
        EndConditionType type;
        std::string head, foot;
    } cases[] = {{KonFrei, "", "clamp0"},
                 {KonKon, "clamp180", "clamp0"},
                 {KonAuf, "pin90", "clamp0"},
                 {AufAuf, "pin90", "pin0"}};
    for (const auto& [type, head, foot] : cases) {
        ZPLR_ModelGeometrie column;
        column.endsYZ = CreateEndCondition(type);
        // Without lateral movement the title of the YZ view gets the mark *). The XZ view keeps
        // its default, a free head above a clamped foot.
        column.lateralYZ = false;
        ZPLR_SymbolModelLagerung sketch({-1, -1}, 1, column);

        EXPECT_EQ(TextsOf(Drawn(sketch)), (Texts{"5.00", "XZ - Ebene", "YZ - Ebene *)"}));
        Texts found;
        for (ZDPOINT node : NodesOf(sketch)) found.push_back(SupportsAt(sketch, node));
        EXPECT_EQ(found, (Texts{"", "clamp0", head, foot}));
    }
}

// [element units], of a copy measured at the scale of the drawing.
ZDRECT ExtentOf(const ZGraphicsElement& element) {
    ZGraphics graphics = GraphicsAt(kDefaultScale);
    return element.Clone()->MinMax(graphics);
}

// No text stands beside a support closer than a millimetre.
void ExpectTextsClearOfSupports(const ZSymbol& sketch) {
    constexpr double kGap = kMm * kLengthFactor;
    for (const auto* support : ElementsOf<ZPLR_ElementLager>(sketch)) {
        const ZDRECT reach = ExtentOf(*support);
        for (const auto* text : ElementsOf<ZGraphicsElementTextU>(sketch)) {
            const ZDRECT box = ExtentOf(*text);
            // A text wholly above or below the support cannot stand beside it.
            if (box.y2 <= reach.y1 + kTolerance || reach.y2 <= box.y1 + kTolerance) continue;
            // The larger difference is the gap on the side of the text: a support from 0 to 10 and
            // a text from 12 to 20 give max(-20, 2) = 2. If they overlap, both are negative.
            EXPECT_GE(std::max(reach.x1 - box.x2, box.x1 - reach.x2), kGap - kTolerance) << text->GetText();
        }
    }
}

TEST(EndRestraintSketch, DescribesEachOfTheSixMembersWhereItAdjoins) {
    const struct {
        double farEndFactor;
        Texts farEnds;  // above, head left and right, below, foot left and right
    } cases[] = {
        {0.5, {"roller90", "pin0", "pin0", "pin0", "pin0", "pin0"}},
        {1.0, {"clamp180", "clamp270", "clamp90", "clamp0", "clamp270", "clamp90"}},
        {0.0, {"roller0"}},
    };
    for (const auto& [farEndFactor, farEnds] : cases) {
        auto ends = std::make_unique<ZPLR_ModelLagerungEC2>();
        // The lengths 1 to 6 tell the members apart in the texts, from L=1.00m to L=6.00m.
        for (double length = 1; AdjoiningMember & member : ends->members) {
            member = {.E = 3.05e7, .I = 0.0021, .L = length++, .farEndFactor = farEndFactor};
        }
        ZPLR_ModelGeometrie column;
        column.endsXZ = std::move(ends);
        ZPLR_SymbolModelLagerung sketch({-1, -1}, 1, column);
        ExpectCleanDrawing(sketch);
        ExpectTextsClearOfSupports(sketch);

        Texts found;
        for (const auto* support : ElementsOf<ZPLR_ElementLager>(sketch)) found.push_back(NameOf(*support));
        found.pop_back();  // the foot of the other plane
        EXPECT_EQ(found, farEnds);

        const ZDPOINT head = NodesOf(sketch)[0];
        // Judges a text by its position relative to the head: beyond the column's length it
        // belongs to the member above or below, otherwise the half of the height and the side
        // decide.
        const auto placeOf = [&](const std::string& text) {
            const ZDPOINT at = PositionOf(sketch, text) - head;
            if (at.y < 0 || at.y > column.columnLength) return std::string(at.y < 0 ? "above" : "below");
            return Format("%s %s", at.y < column.columnLength / 2 ? "head" : "foot", at.x < 0 ? "left" : "right");
        };
        Texts places;
        for (int length = 1; length <= 6; ++length) places.push_back(placeOf(Format("L=%d.00m", length)));
        // The members are thus stored as column above, column below, then the beams of the head
        // and of the foot, the right one first each time.
        EXPECT_EQ(places, (Texts{"above", "below", "head right", "head left", "foot right", "foot left"}));
        // An E of 3.05e7 kN/m2 is 30.5 kN/mm2.
        EXPECT_TRUE(Shows(sketch, "I=0.0021m4") && Shows(sketch, "E=30.5kN/mm2"));

        // The same sketch is drawn again with the shorter column. At 1 : 100 it is only 12 mm
        // high, so the texts of the head and foot beams come close to each other.
        column.columnLength = 1.2;
        ExpectCleanDrawing(sketch);
        ExpectTextsClearOfSupports(sketch);
    }
}

// The span does not set the drawn length. The beam reaches 15 mm or to the end of its texts,
// whichever is further, and 12.5 gives a longer text than 2.0.
TEST(EndRestraintSketch, BeamWithNothingAtItsFarEndEndsWithItsTexts) {
    for (double span : {2.0, 12.5}) {
        auto ends = std::make_unique<ZPLR_ModelLagerungEC2>();
        for (AdjoiningMember& member : ends->members) member = {.E = 3.05e7, .I = 0.0021, .L = span, .farEndFactor = 0};
        ZPLR_ModelGeometrie column;
        column.endsXZ = std::move(ends);
        ZPLR_SymbolModelLagerung sketch({-1, -1}, 1, column);
        ExpectCleanDrawing(sketch);

        // The texts of the beam right of the head begin 5 mm from the column, below the beam.
        const ZDPOINT head = NodesOf(sketch)[0];
        double textsEnd = 0;
        for (const auto* text : ElementsOf<ZGraphicsElementTextU>(sketch)) {
            // Converts from element units back to those of the node positions.
            const ZDRECT box = ExtentOf(*text).Placed({}, 1 / kLengthFactor);
            const bool besideHead = box.y1 > head.y - kTolerance && box.y1 < head.y + column.columnLength / 2;
            if (besideHead && std::abs(box.x1 - (head.x + 5 * kMm)) < kTolerance) textsEnd = std::max(textsEnd, box.x2);
        }
        ASSERT_GT(textsEnd, head.x);
        double beamEnd = 0;
        for (const auto* line : ElementsOf<ZGraphicsElementLine>(sketch)) {
            const ZDRECT box = ZDRECT::Around(line->GetPoints());
            if (box.Height() < kTolerance && std::abs(box.y1 - head.y) < kTolerance &&
                std::abs(box.x1 - head.x) < kTolerance)
                beamEnd = box.x2;
        }
        EXPECT_NEAR(beamEnd, std::max(head.x + 15 * kMm, textsEnd), kTolerance) << span;
    }
}

TEST(Elevation, MarksOffsetsAndOutlinesAndNamesTheSectionsThatExist) {
    auto rectangle = std::make_unique<ZPLRRechteck>();
    rectangle->SetName("R1");
    rectangle->b = 0.3f;
    rectangle->UpdateBoundingBox();
    SCrossSections sections;
    ZPLR_Geometrie geometry = ColumnOf({2, 3});
    // The list holds no section of this name, so "gone" must not appear among the texts.
    geometry.segments[0].sectionType = SectionType::Kreis;
    geometry.segments[0].sectionName = "gone";
    geometry.segments[1].SetSection(sections.Add(std::move(rectangle)));
    geometry.segments[1].startX = 0.05f;
    // Half a millimetre is too little for a label, so dx is expected without a dy.
    geometry.segments[1].startY = 0.0005f;
    ZPLR_SymbolGeometrie elevation(geometry, sections, 50);
    ExpectCleanDrawing(elevation, 50);

    EXPECT_EQ(TextsOf(elevation),
              (Texts{"Knoten", "1", "2", "3", "XZ - Ebene", "dx", "5.0", "YZ - Ebene", "Querschnitt", "R1"}));
    EXPECT_NEAR(PositionOf(elevation, "5.0").y, PositionOf(elevation, "2").y, kTolerance);
    EXPECT_NEAR(PositionOf(elevation, "R1").y, PositionOf(elevation, "2").y + 1.5, kTolerance);

    // The faces and the axis of the lower segment in the XZ view, from the upper segment's axis.
    const double upperAxis = ElementsOf<ZGraphicsElementCircle>(elevation).front()->GetCentre().x;
    std::vector<double> uprights;
    for (const auto* line : ElementsOf<ZGraphicsElementLine>(elevation)) {
        const ZDRECT box = ZDRECT::Around(line->GetPoints());
        // More than 2.5 m leaves out the upper segment with its 2 m, and left of "dx" leaves out
        // the YZ view.
        if (box.Height() > 2.5 && box.x1 < PositionOf(elevation, "dx").x) uprights.push_back(box.x1 - upperAxis);
    }
    std::ranges::sort(uprights);
    ASSERT_EQ(uprights.size(), 3u);
    // The axis is shifted by 0.05 and the faces stand 0.15 to either side of it: -0.10, 0.05 and
    // 0.20.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(uprights[i], -0.10 + 0.15 * i, kTolerance);
}

TEST(Elevation, KeepsTheTextsOfShortSegmentsApart) {
    SCrossSections sections;
    const ZPLRQuerschnitt& section = sections.Add(std::make_unique<ZPLRKreis>());
    // A segment of 0.1 m is 1 mm high at 1 : 100, which leaves no room for a line of text.
    ZPLR_Geometrie geometry = ColumnOf({0.1f, 0.1f, 1, 1, 1, 1, 1, 1, 1, 0.1f, 0.1f, 7});
    // The offset grows with every segment, from 0.02 to 0.24 m, so each of them brings a label of
    // its own.
    for (float offset = 0; Stab & segment : geometry.segments) {
        segment.SetSection(section);
        segment.startX = offset += 0.02f;
    }
    ZPLR_SymbolGeometrie elevation(geometry, sections, 100);
    ExpectCleanDrawing(elevation);
}

TEST(Elevation, IsEmptyWithoutSegmentsOrScale) {
    const SCrossSections sections;
    const ZPLR_Geometrie none;
    const ZPLR_Geometrie one = ColumnOf({4});
    ZPLR_SymbolGeometrie withoutSegments(none, sections, 100);
    // A scale of 0 counts as none and must give an empty drawing.
    ZPLR_SymbolGeometrie withoutScale(one, sections, 0);
    EXPECT_TRUE(Drawn(withoutSegments).IsEmpty());
    EXPECT_TRUE(Drawn(withoutScale).IsEmpty());
}

// 0.1 m at 1 : 10 and 2 m at 1 : 200 are both 10 mm on paper, which is 100 in drawn units of a
// tenth of a millimetre.
TEST(Caption, HasTheSamePlaceAndSizeOnPaperAtEveryScale) {
    ZPLR_SymbolText large({0.1, 0.05}, 0, 10, "Alle Angaben in [cm]");
    ZPLR_SymbolText small({2, 1}, 0, 200, "Alle Angaben in [cm]");
    const ZDRECT bounds = Drawn(large, 10).Bounds();
    ExpectNear(ZDPOINT{bounds.x1, bounds.y1}, ZDPOINT{100, 50});
    ExpectNear(Drawn(small, 200).Bounds(), bounds);
}

}  // namespace
}  // namespace colapp::test
