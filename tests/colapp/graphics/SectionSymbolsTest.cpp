/*
 * Checks the drawings that CreateSymbol makes of column sections: their texts in order, the places
 * of the bars, the directions of the axes and the named limits of reinforcement. DrawingOf creates
 * a symbol and passes it through ExpectCleanDrawing, after which its elements can be read. A
 * symbol follows later changes of its section when it is drawn again, so the section has to
 * outlive it.
 */
#include "colapp/graphics/sketches/SectionSymbols.h"

#include <cmath>

#include "tests/colapp/graphics/Drawings.h"

using namespace appframe;
using namespace testsupport;

namespace colapp::test {
namespace {

constexpr double kScale = 10;

// Dereferences the result of CreateSymbol, so it may be called only for sections that have a
// drawing, which ZPLRAllgemein has not.
std::unique_ptr<ZSymbol> DrawingOf(const ZPLRQuerschnitt& section) {
    std::unique_ptr<ZSymbol> symbol = CreateSymbol(section, kScale);
    ExpectCleanDrawing(*symbol, kScale);
    return symbol;
}

// From where the axes cross, which is 1.5 mm to the left of the "y" and 8 mm above it.
void ExpectBars(const ZSymbol& symbol, const std::vector<ZDPOINT>& expected) {
    // At 1 : 10 a millimetre on paper is 0.01 m, so the letter is moved back by 0.015 and 0.08 m.
    const ZDPOINT centre = PositionOf(symbol, "y") - ZDPOINT{1.5, 8} * (kScale / 1000);
    const auto bars = ElementsOf<ZGraphicsElementCircle>(symbol);
    ASSERT_EQ(bars.size(), expected.size());
    for (std::size_t i = 0; i < bars.size(); ++i) ExpectNear(bars[i]->GetCentre() - centre, expected[i]);
}

TEST(SectionDrawing, ARectangleShowsItsBarsDimensionsAndLimits) {
    ZPLRRechteck section;
    section.SetName("Stütze");
    section.SetNummer(2);
    section.b = 0.30f;
    section.h = 0.50f;
    section.edgeY = 0.045f;
    section.barsX = 3;
    section.limits.minRatio = 0.8f;
    const auto symbol = DrawingOf(section);

    EXPECT_EQ(TextsOf(*symbol),
              (Texts{"Stütze", "Typ: Rechteck,   Nummer: 2", "x", "y", "20", "5", "5", "41", "4.5", "4.5", "30", "50",
                     "Minimaler Bewehrungsgehalt = 0.80%", "Maximaler Bewehrungsgehalt = 8.00%"}));
    // Half the width less the edge is 0.15 - 0.05 = 0.1, half the height less its edge 0.25 -
    // 0.045 = 0.205.
    ExpectBars(*symbol, {{-0.1, -0.205}, {-0.1, 0.205}, {0, -0.205}, {0, 0.205}, {0.1, -0.205}, {0.1, 0.205}});

    // A single bar in x stands in the middle of each row. Of the three in y only the inner one
    // adds bars, one on either side, and the corners stay empty.
    section.barsX = 1;
    section.barsY = 3;
    Drawn(*symbol, kScale);
    ExpectBars(*symbol, {{0, -0.205}, {0, 0.205}, {-0.1, 0}, {0.1, 0}});

    // In floats 0.21 - 2 * 0.10 is 0.00999999 m: the chain shows what was entered, not the noise of its difference.
    section.b = 0.21f;
    section.edgeX = 0.10f;
    Drawn(*symbol, kScale);
    EXPECT_EQ(TextsOf(*symbol).at(4), "1");
}

TEST(SectionDrawing, RoundSectionsShowEightBarsAndTheirDiameters) {
    const double d = 0.15 / std::sqrt(2);
    const std::vector<ZDPOINT> ring{{0.15, 0}, {d, d}, {0, 0.15}, {-d, d}, {-0.15, 0}, {-d, -d}, {0, -0.15}, {d, -d}};
    const auto figuresOf = [](const ZSymbol& symbol) {
        const Texts texts = TextsOf(symbol);
        // Leaves out the name, the type line and the two axis letters in front, and the two limits
        // at the end.
        return Texts(texts.begin() + 4, texts.end() - 2);
    };
    const ZPLRKreis circle;
    const ZPLRKreisring annulus;
    ExpectBars(*DrawingOf(circle), ring);
    ExpectBars(*DrawingOf(annulus), ring);
    EXPECT_EQ(figuresOf(*DrawingOf(circle)), (Texts{"30", "5", "5", "40"}));
    EXPECT_EQ(figuresOf(*DrawingOf(annulus)), (Texts{"30", "5", "5", "15", "40"}));
}

TEST(SectionDrawing, APolygonHasItsAxesAtTheCentroid) {
    ZPLRPolygon section;
    section.points = {{-1, 2}, {-0.4f, 2}, {-1, 2.3f}, {-1, 2}};
    section.bars = {{-0.95f, 2.05f}};
    // The centroid of the triangle is (-0.8, 2.1), so the bar at (-0.95, 2.05) lies at (-0.15,
    // -0.05) from it.
    ExpectBars(*DrawingOf(section), {{-0.15, -0.05}});

    section.points.clear();
    EXPECT_TRUE(Drawn(*DrawingOf(section), kScale).paths.empty());
}

TEST(SectionDrawing, APolygonLiesAsItsAxesSay) {
    ZPLRPolygon section;
    section.points = {{0, 0}, {0.6f, 0}, {0, 0.3f}, {0, 0}};
    const auto symbol = DrawingOf(section);

    // Each axis is its shaft and then the two strokes of its head, which end at the tip.
    const auto lines = ElementsOf<ZGraphicsElementLine>(*symbol);
    ASSERT_EQ(lines.size(), 6u);
    const auto& outline = ElementsOf<ZGraphicsElementPolyline>(*symbol).at(0)->GetPoints();
    const auto length = [](ZDPOINT vector) { return std::hypot(vector.x, vector.y); };
    const struct {
        std::string letter;
        const ZGraphicsElementLine* shaft;
        ZDPOINT edge;
    } axes[] = {{"x", lines[0], outline[1] - outline[0]}, {"y", lines[3], outline[2] - outline[0]}};
    for (const auto& [letter, shaft, edge] : axes) {
        const ZDPOINT arrow = shaft->GetEnd() - shaft->GetStart();
        ExpectNear(arrow / length(arrow), edge / length(edge));
        EXPECT_LT(length(PositionOf(*symbol, letter) - shaft->GetEnd()), length(arrow) / 4);
    }
    // The comparison with the outline would also hold if figure and axes were mirrored together;
    // these two lines fix x to the right and y downwards.
    EXPECT_GT(axes[0].edge.x, 0);
    EXPECT_GT(axes[1].edge.y, 0);
}

TEST(SectionDrawing, NamesTheRuleOfTheMinimumReinforcement) {
    ZPLRRechteck rectangle;
    ZPLRKreis circle;
    const struct {
        MinReinfRule rule;
        // The two differ for Wall alone, where a circle names the rule of the compression member.
        std::string ofRectangle, ofCircle;
    } cases[] = {
        {MinReinfRule::Beam, "nach EC2   5.4.2.1.1.(Balken)", "nach EC2   5.4.2.1.1.(Balken)"},
        {MinReinfRule::CompressionMember, "nach EC2   5.4.1.2.1.(Druckglied)", "nach EC2   5.4.1.2.1.(Druckglied)"},
        {MinReinfRule::Wall, "nach EC2 5.4.7.2(Stahlbetonwände)", "nach EC2   5.4.1.2.1.(Druckglied)"},
    };
    for (const auto& [rule, ofRectangle, ofCircle] : cases) {
        rectangle.limits.rule = circle.limits.rule = rule;
        EXPECT_TRUE(Shows(*DrawingOf(rectangle), "Mindestbewehrung:"));
        EXPECT_TRUE(Shows(*DrawingOf(rectangle), ofRectangle));
        EXPECT_TRUE(Shows(*DrawingOf(circle), ofCircle));
    }
}

TEST(SectionDrawing, ASectionGivenByItsValuesHasNone) { EXPECT_EQ(CreateSymbol(ZPLRAllgemein(), kScale), nullptr); }

}  // namespace
}  // namespace colapp::test
