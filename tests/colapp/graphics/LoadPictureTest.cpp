/*
 * Checks how the loads of a group are drawn along a column, as a whole picture and as the row of a
 * single load. The picture tests fill a group with LoadOf, draw it and compare texts, node
 * positions and marks. The row tests wrap one load in a Row, whose constructor draws at once and
 * keeps the elements and the lower edge for the expectations. The column lies along the x axis of
 * the drawing, and y grows downwards.
 */
#include <cmath>

#include "colapp/graphics/Drafter.h"
#include "colapp/graphics/elements/LoadElements.h"
#include "colapp/graphics/elements/Members.h"
#include "colapp/graphics/sketches/LoadRows.h"
#include "colapp/graphics/sketches/ZPLR_SymbolBelastung.h"
#include "tests/colapp/graphics/Drawings.h"

using namespace appframe;
using namespace testsupport;

namespace colapp::test {
namespace {

using enum LoadKind;

// Three segments in metres give four nodes at 0, 2, 3.5 and 6, the x values on which the
// expectations below rely.
const std::vector<double> kLengths{2, 1.5, 2.5};

// Copies no more values than the kind holds, so four may be passed to every kind; places without a
// passed value keep what CreateLoad set. A kind that acts at one node gets from for both nodes and
// ignores to. The defaults reach from node 2 at 2 m to node 4 at 6 m.
std::unique_ptr<ZPLR_Last> LoadOf(LoadKind kind, const std::vector<float>& values, int from = 2, int to = 4) {
    std::unique_ptr<ZPLR_Last> load = CreateLoad(kind);
    std::copy_n(values.begin(), std::min(values.size(), load->Values().size()), load->Values().begin());
    load->SetVonKnoten(from);
    load->SetBisKnoten(load->ActsAtOneNode() ? from : to);
    return load;
}

// One load's row at 1 : 100, from (0, 0) on.
struct Row {
    explicit Row(const std::unique_ptr<ZPLR_Last>& load, const std::vector<double>& lengths = kLengths) {
        ZGraphics graphics = GraphicsAt(100);
        bottom = DrawSymbol(*load, graphics, symbol, 0, 0, lengths);
    }

    ZSymbol symbol;
    // Lower edge of the row in model metres, 0 if nothing was drawn; at 1 : 100 a millimetre on
    // paper is 0.1 m here.
    double bottom;
};

TEST(LoadPicture, LabelsEveryValueOfAllThirteenKindsWithoutOverlap) {
    for (float sign : {1.0f, -1.0f}) {
        ZLoadGroup group;
        for (int kind = 1; kind <= kLoadKindCount; ++kind) {
            group.AddLoad(LoadOf(static_cast<LoadKind>(kind), {sign * 1.5f, sign * 2, sign * 3, sign * 4}));
        }
        ZPLR_SymbolBelastung picture({-1, -1}, 1, "Einwirkung", "Belastung", group, kLengths);
        for (double scale : {20.0, 100.0, 1000.0}) ExpectCleanDrawing(picture, scale);
        // Negative loads are checked for a clean drawing only: the expected texts hold the
        // positive values, and the signs can also change the order of the labels.
        if (sign < 0) continue;
        const Texts expected{"Einwirkung",      "Belastung",     "E = 1.5 kN/m3",   "V = 1.5 kN",      "Hx = 1.5 kN",
                             "Hy = 2 kN",       "Mx = 1.5 kNm",  "My = 2 kNm",      "LX_o = 1.5 kN/m", "LX_u = 2 kN/m",
                             "LY_o = 1.5 kN/m", "LY_u = 2 kN/m", "LZ_o = 1.5 kN/m", "LZ_u = 2 kN/m",   "DTX = 1.5 °C",
                             "DTY = 2 °C",      "ZX_v = 2 m",    "ZX_phi = 1.5",    "ZY_v = 2 m",      "ZY_phi = 1.5",
                             "Vx = 1.5 m/m",    "Vy = 2 m/m",    "Ex = 1.5 m",      "Ey = 2 m",        "Mx = 1.5 kNm",
                             "Mx = 2 kNm",      "My = 3 kNm",    "My = 4 kNm"};
        EXPECT_EQ(TextsOf(picture), expected);
    }
}

TEST(LoadPicture, LaysTheColumnOutAtTheScaleOfItsArea) {
    const ZLoadGroup group;
    ZPLR_SymbolBelastung picture({-1, -1}, 1, "Einwirkung", "Belastung", group, kLengths);
    Drawn(picture, 50);
    ExpectNear(PositionOf(picture, "Einwirkung"), {0, 0.1});
    std::vector<double> nodes;
    for (const auto* node : ElementsOf<ZPLR_ElementKnoten>(picture)) nodes.push_back(node->GetPosition().x);
    // The first node stands 10 mm from the left, which is 0.5 m at 1 : 50; the lengths 2, 1.5 and
    // 2.5 lead on to 2.5, 4 and 6.5.
    EXPECT_EQ(nodes, (std::vector{0.5, 2.5, 4.0, 6.5}));
}

TEST(LoadPicture, NodeLinesStrikeThroughNoLabel) {
    ZLoadGroup group;
    group.AddLoad(LoadOf(VertikalLast, {1500}));
    ZPLR_SymbolBelastung picture({-1, -1}, 1, "Einwirkung", "Belastung", group, kLengths);
    const Picture drawn = Drawn(picture);
    const ZDRECT label = InkOf(drawn.texts.back());
    int nodeLines = 0;
    for (const PathMark& path : drawn.paths) {
        if (!path.pen || path.pen->style != PenStyle::Dot) continue;
        const ZDRECT line = path.Bounds();
        // The line has to lie wholly left, right, above or below; the strict comparisons count
        // touching as a hit.
        EXPECT_TRUE(line.x1 < label.x1 || line.x1 > label.x2 || line.y2 < label.y1 || line.y1 > label.y2);
        ++nodeLines;
    }
    EXPECT_GE(nodeLines, 4);
}

TEST(LoadRow, ArrowsPointInTheDirectionOfTheirSignAtTheirNode) {
    const double diagonal = 1 / std::sqrt(2);
    // A positive load in X points up the paper, one in Y down to the right at 45 degrees, and one
    // along the column to the right.
    const ZDPOINT alongX{0, -1}, alongY{diagonal, diagonal}, alongZ{1, 0};
    const struct {
        LoadKind kind;
        std::vector<float> values;
        ZDPOINT direction;
        bool isMoment;
        double x = 2;
    } cases[] = {{VertikalLast, {1}, alongZ, false},          {HorizontalLast, {1, 0}, alongX, false},
                 {HorizontalLast, {0, 1}, alongY, false},     {EinzelMoment, {1, 0}, alongX, true},
                 {EinzelMoment, {0, 1}, alongY, true},        {Zwangsverformung_X, {0, 1e-6f}, alongX, false},
                 {Zwangsverformung_Y, {1, 0}, alongY, true},  {EndeMomente, {1, 0, 0, 0}, alongX, true, 0},
                 {EndeMomente, {0, 0, 0, 1}, alongY, true, 6}};
    // Taken by copy, since the values are negated between the two passes.
    for (auto [kind, values, direction, isMoment, x] : cases) {
        for (int sign : {1, -1}) {
            Row row(LoadOf(kind, values));
            const Picture picture = Drawn(row.symbol);
            ASSERT_EQ(picture.paths.size(), isMoment ? 2u : 1u);
            const std::vector<ZDPOINT>& arrow = picture.paths[0].points;
            // Drawn points count in tenths of a millimetre: the arrow is 6 mm long, and a node at
            // 2 m comes out as 200 at 1 : 100.
            ExpectNear(arrow.front() - arrow.back(), direction * (60 * sign));
            EXPECT_NEAR(arrow.front().x, 100 * x, kTolerance);
            EXPECT_LE(picture.Bounds().y2, 100 * row.bottom);
            for (float& value : values) value = -value;
        }
    }
}

// In millimetres at 1 : 100, as a load picture measures its labels.
ZDRECT LabelExtent(const std::string& label) {
    ZSymbol scratch;
    ZGraphics graphics = GraphicsAt(100);
    const ZDRECT extent = Drafter(scratch, graphics).Measure(label);
    return {extent.x1 / kMm, extent.y1 / kMm, extent.x2 / kMm, extent.y2 / kMm};
}

double LabelHeight(const std::string& label) { return LabelExtent(label).Height(); }

// A part either adds its figure to the label or takes the larger of the two. Arrows in X need 9 mm
// and those in Y 7 mm, so HorizontalLast takes at least 16 mm, which is 1.6 m in the model.
TEST(LoadRow, EachPartTakesTheRoomOfItsLabelAndFigure) {
    const auto ht = [](const char* label) { return LabelHeight(label); };
    const struct {
        LoadKind kind;
        std::vector<float> values;
        double bottom;  // [mm]
    } cases[] = {
        {VertikalLast, {10}, ht("V = 10 kN") + 1.5 + 1.5},
        {HorizontalLast, {5, 3}, std::max(9.0, ht("Hx = 5 kN")) + std::max(7.0, ht("Hy = 3 kN"))},
        {EinzelMoment, {-5, -3}, std::max(9.0, ht("Mx = -5 kNm")) + std::max(7.0, ht("My = -3 kNm"))},
        {Temperature, {1, 2}, ht("DTX = 1 °C") + 2.5 + ht("DTY = 2 °C") + 2.5},
        {Zwangsverformung_X, {1e-6f, 1e-6f}, std::max(9.0, ht("ZX_v = 1e-06 m")) + std::max(9.0, ht("ZX_phi = 1e-06"))},
        {Zwangsverformung_Y, {1e-6f, 1e-6f}, std::max(7.0, ht("ZY_v = 1e-06 m")) + std::max(7.0, ht("ZY_phi = 1e-06"))},
        {Schiefstellung, {0.01f, -0.02f}, ht("Vx = 0.01 m/m") + 3.5 + ht("Vy = -0.02 m/m") + 3.5},
        {Vorverformung, {-0.01f, 0.02f}, ht("Ex = -0.01 m") + 3.5 + ht("Ey = 0.02 m") + 3.5},
        {EndeMomente, {1, 2, 3, 4}, 2 * std::max(9.0, ht("Mx = 1 kNm")) + 2 * std::max(7.0, ht("My = 3 kNm"))},
        {Eigengewicht, {25}, ht("E = 25 kN/m3") + 1.5},
    };
    for (const auto& [kind, values, bottom] : cases) {
        EXPECT_NEAR(Row(LoadOf(kind, values)).bottom, bottom * kMm, kTolerance) << static_cast<int>(kind);
    }
}

TEST(LoadRow, ASelfWeightLabelWiderThanTheColumnMovesTheBandBelowIt) {
    const ZDRECT label = LabelExtent("E = 25 kN/m3");
    const auto upperLine = [](const Row& row) { return *ElementsOf<ZGraphicsElementLine>(row.symbol).at(0); };

    // The 60 mm of the column leave room beside the label, whose line the band's upper edge continues.
    const Row wide(LoadOf(Eigengewicht, {25}));
    ExpectNear(upperLine(wide).GetStart(), ZDPOINT{2 + label.Width(), label.Height() - 1.5} * kMm);
    ExpectNear(upperLine(wide).GetEnd(), ZDPOINT{60, label.Height() - 1.5} * kMm);

    // A column of 0.01 m is 0.1 mm wide on paper. With a label of height h the band now runs from
    // h to h + 3 instead of from h - 1.5 to h + 1.5, so the row ends 1.5 mm lower.
    const Row narrow(LoadOf(Eigengewicht, {25}), {0.01});
    ExpectNear(upperLine(narrow).GetStart(), ZDPOINT{0, label.Height()} * kMm);
    ExpectNear(upperLine(narrow).GetEnd(), ZDPOINT{0.1, label.Height()} * kMm);
    EXPECT_NEAR(narrow.bottom - wide.bottom, 1.5 * kMm, kTolerance);
}

// Positive ordinates point up in X but downwards in Y, so of 3 and -2 the first is labelled on top
// for X and the second for Y. The first value belongs to node 2 at x = 2, the second to node 4 at
// x = 6, and the upper label begins 1 mm to the right of its node.
TEST(LoadRow, LabelsALineLoadOnTheSideOfItsOrdinates) {
    const Row inX(LoadOf(LinienLast_X, {3, -2}));
    const Row inY(LoadOf(LinienLast_Y, {3, -2}));
    EXPECT_EQ(TextsOf(inX.symbol), (Texts{"LX_o = 3 kN/m", "LX_u = -2 kN/m"}));
    EXPECT_EQ(TextsOf(inY.symbol), (Texts{"LY_u = -2 kN/m", "LY_o = 3 kN/m"}));
    ExpectNear(PositionOf(inX.symbol, "LX_o = 3 kN/m"), {2 + kMm, 0});
    ExpectNear(PositionOf(inY.symbol, "LY_u = -2 kN/m"), {6 + kMm, 0});
    const double figureTop = ElementsOf<ZPLR_ElementLinienLast_X>(inX.symbol).at(0)->GetPosition().y;
    EXPECT_NEAR(PositionOf(inX.symbol, "LX_u = -2 kN/m").y, figureTop + 5.5 * kMm, kTolerance);
}

TEST(LoadRow, ImperfectionsMoveTheAxisInTheDirectionOfTheirSign) {
    for (float sign : {1.0f, -1.0f}) {
        for (const auto& [values, shift] : {std::pair{std::vector{sign, 0.0f}, ZDPOINT{0, -3 * kMm}},
                                            std::pair{std::vector{0.0f, sign}, ZDPOINT{3 * kMm, 3 * kMm}}}) {
            const Row inclination(LoadOf(Schiefstellung, values));
            const auto* atHead = ElementsOf<ZGraphicsElementLine>(inclination.symbol).at(0);
            ExpectNear(atHead->GetEnd() - atHead->GetStart(), shift * sign);

            const Row bow(LoadOf(Vorverformung, values));
            const auto& half = ElementsOf<ZPLR_ElementVorverformung>(bow.symbol).at(0)->GetPoints();
            // The first element is one half of the bow: the load reaches from 2 to 6 m, so the
            // half is 2 m long.
            ExpectNear(half.back() - half.front(), ZDPOINT{2, 0} + shift * sign);
        }
    }
}

// Forced deformations of 1e-6 are still drawn in the tests above, while 3e-7 leaves nothing.
// Forces, moments and temperatures are dropped up to and including 0.0005. Nodes 0 and 5 are off
// the column, and it is enough that a line load ends there.
TEST(LoadRow, TakesNoRoomForALoadThatIsNegligibleOrOffTheColumn) {
    const std::unique_ptr<ZPLR_Last> loads[] = {
        LoadOf(HorizontalLast, {0.0004f, 0}),
        LoadOf(Zwangsverformung_X, {0, 3e-7f}),
        LoadOf(Vorverformung, {4e-6f, 0}),
        LoadOf(VertikalLast, {1}, 5),
        LoadOf(VertikalLast, {1}, 0),
        LoadOf(LinienLast_X, {1, 1}, 2, 5),
        LoadOf(VertikalLast, {NAN}),
        // As much as the table of the loads leaves out.
        LoadOf(HorizontalLast, {0.0005f, -0.0005f}),
        LoadOf(EinzelMoment, {0.0005f, 0}),
        LoadOf(Temperature, {0, 0.0005f}),
        LoadOf(EndeMomente, {0.0005f, 0, 0, -0.0005f}),
    };
    for (const auto& load : loads) {
        const Row row(load);
        EXPECT_TRUE(row.symbol.GetElements().empty());
        EXPECT_EQ(row.bottom, 0);
    }
}

}  // namespace
}  // namespace colapp::test
