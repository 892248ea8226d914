/*
 * Checks the diagrams drawn by three plotters and the result symbols by reading the finished
 * elements back. Plotted draws in its constructor, and small readers then pull labels, ticks and
 * axis pieces out of the symbol. The ordinate grows downwards, so a negative value lies at a
 * larger y than zero. For the result symbols, Number gives each array its own value at the foot,
 * ContentOf turns a symbol into short strings, and BothOrders and OneOrder build the strings
 * expected.
 */
#include <cmath>

#include "appframe/core/Format.h"
#include "colapp/graphics/diagrams/Plotters.h"
#include "colapp/graphics/diagrams/ResultSymbols.h"
#include "resources/colprint/Texts.h"
#include "tests/colapp/graphics/Drawings.h"

using namespace appframe;
using namespace testsupport;

namespace colapp::test {
namespace {

enum class Plotter { Envelope, Curve, Reinforcement };
constexpr Plotter kPlotters[] = {Plotter::Envelope, Plotter::Curve, Plotter::Reinforcement};

constexpr DiagramSegment kOneDivision[] = {{6, 1}};

// The value scale is in centimetres of paper for each unit of the result, so 0.1 draws 10 kN as 10
// mm. One division has two points, so a test that replaces the segments must check the point count
// too.
DiagramSetting Setting(double valueScale, Decimals decimals = Decimals::Two) {
    return {.valueScale = valueScale,
            .unit = text::UnitKn,
            .decimals = decimals,
            .segments = kOneDivision,
            .pointCount = 2};
}

ExtremeValues ValuesOf(const std::vector<float>& values) {
    ExtremeValues extremes;
    for (float value : values) extremes.push_back({.value = value});
    return extremes;
}

// A diagram in which every curve has the same values.
struct Plotted : ZSymbol {
    Plotted(Plotter plotter, const std::vector<float>& values, const DiagramSetting& setting) {
        ZGraphics graphics = GraphicsAt(100);
        const ExtremeValues extremes = ValuesOf(values);
        const Envelope envelope{extremes, extremes};
        std::vector<ZPLR_BewehrungII> second(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) second[i].area = values[i];
        const std::vector<ZPLR_BewehrungI> first(second.begin(), second.end());

        if (plotter == Plotter::Envelope) DrawEnvelopeDiagram(envelope, envelope, setting, *this, graphics);
        if (plotter == Plotter::Curve) DrawCurveDiagram(envelope, CurveOrder::Second, setting, *this, graphics);
        if (plotter == Plotter::Reinforcement) DrawBewehrungDiagram(first, second, setting, *this, graphics);
    }
};

// From the bottom up.
Texts ValueLabelsOf(const ZSymbol& symbol) {
    // The value labels come before the unit in the list, so cutting from the unit onwards leaves
    // them alone. The literal must match the unit in Setting; if it is absent, nothing is cut.
    Texts texts = TextsOf(symbol);
    texts.erase(std::ranges::find(texts, "[kN]"), texts.end());
    return texts;
}

TEST(ValueScale, LabelsRoundStepsZeroAndTheExtremes) {
    using enum Plotter;
    // Labels are compared as exact strings in order, so leading spaces count. For example, 2.01 at
    // 0.81 mm a unit is rounded up to a step of 5, not 2; that step takes 4.05 mm, just over the 4
    // mm at which ticks are dropped. For 19.6 at 1 mm a unit, the tick at 20 is 0.4 mm from the
    // extreme, so the envelope omits its label.
    const struct {
        Plotter plotter;
        std::vector<float> values;
        double valueScale;
        Texts labels;
        Decimals decimals = Decimals::Two;
    } cases[] = {
        {Envelope, {0, -23.4f}, 2.3 / 23.4, {"-30", "min. -23.40", "-20", "-10", "0"}},
        {Curve, {0, -23.4f}, 2.3 / 23.4, {" -30", "min. -23.40", " -20", " -10", "0"}},
        // A tick near the extreme gives up its label, except among areas.
        {Envelope, {0, -19.6f}, 0.1, {"min. -19.60", "-10", "0"}},
        {Envelope, {0, 19.6f}, 0.1, {" 0", "10", "max. 19.60"}},
        {Reinforcement, {0, 19.6f}, 0.1, {"0", "10", "max. 19.60", "20"}},
        {Reinforcement, {0, 20}, 0.09, {"0", "10", "max. 20.00"}},
        {Reinforcement, {0, 2.01f}, 0.081, {"0", "max. 2.01", "5"}},
        // Steps below 1 have decimals.
        {Curve, {0, 1.3f}, 2, {"0", "0.50", "1.00", "max. 1.30", "1.50"}},
        {Curve, {0, 0.003f}, 500, {"0", "0.002", "max. 0.003", "0.004"}, Decimals::Three},
        // No ticks where a step is 4 mm or less.
        {Envelope, {0, -150}, 0.002, {"min. -150.00", " 0"}},
        {Curve, {0, -150}, 0.001, {"min. -150.00", "0"}},
        {Envelope, {0, 150}, 0.001, {"0", "max. 150.00"}},
        // Sides of like size share the larger step: 50, not 20.
        {Envelope, {-39, 120}, 0.03, {"-50", "min. -39.00", "0", "50", "100", "max. 120.00", "150"}},
        {Curve, {-120, 39}, 0.03, {"-150", "min. -120.00", "-100", "-50", "0", "max. 39.00", "50"}},
        // A much smaller side has its extreme only, and a negative side in a mixed diagram is ticked past its extreme.
        {Envelope, {-0.5f, 300}, 0.01, {"min. -0.50", "0", "100", "200", "max. 300.00"}},
        {Curve, {-30, 0.4f}, 0.08, {"-40", "min. -30.00", "-20", "-10", "0", "max. 0.40"}},
        // A step of exactly 4 mm: ticks at -2 and 2 in one plotter, but labels on neither.
        {Envelope, {-1.2f, 1.2f}, 0.2, {"min. -1.20", "0", "max. 1.20"}},
        {Curve, {-1.2f, 1.2f}, 0.2, {"min. -1.20", "0", "max. 1.20"}},
    };
    for (const auto& [plotter, values, valueScale, labels, decimals] : cases) {
        Plotted diagram(plotter, values, Setting(valueScale, decimals));
        EXPECT_EQ(ValueLabelsOf(diagram), labels);
        ExpectCleanDrawing(diagram);
    }
}

struct Ticks {
    std::vector<double> major;  // ordinates on the left value axis [mm of paper], in the order drawn
    int minor = 0;
};

Ticks TicksOf(const ZSymbol& diagram) {
    Ticks ticks;
    for (const auto* line : ElementsOf<ZGraphicsElementLine>(diagram)) {
        const ZDRECT box = ZDRECT::Around(line->GetPoints()).Placed({}, 1 / kMm);
        if (box.x2 < 0 && std::lround(box.Width()) == 4) ticks.major.push_back(std::round(box.y1 * 100) / 100);
        if (box.x2 < 0 && std::lround(box.Width()) == 2) ++ticks.minor;
    }
    return ticks;
}

TEST(ValueScale, TicksAndLabelsStandAtTheirValuesUnlessALabelHasToGiveWay) {
    const Plotted diagram(Plotter::Envelope, {0, -22.5f}, Setting(0.1));  // a millimetre for each unit
    EXPECT_EQ(TicksOf(diagram).major, (std::vector<double>{0, 10, 20, 30}));
    EXPECT_EQ(TicksOf(diagram).minor, 12);

    // The label of zero is centred on ordinate 0, so its top lies half a text height above, and
    // doubling that gives the height.
    const double height = -2 * PositionOf(diagram, "0").y;
    ExpectNear(PositionOf(diagram, "min. -22.50"), {6 + 8 * kMm, 22.5 * kMm - height / 2});
    // Centred on its own value, this label would stand only 2.5 mm from that of the extreme. It is
    // pushed up until the two labels touch, which puts its top 1.5 heights above the extreme.
    EXPECT_NEAR(PositionOf(diagram, "-20").y, 22.5 * kMm - 1.5 * height, kTolerance);
    EXPECT_NEAR(PositionOf(diagram, "-10").y, 10 * kMm - height / 2, kTolerance);
}

TEST(ValueScale, OnlyTheEnvelopeTicksBothSidesAtASpacingOfExactlyFourMillimetres) {
    // +-1.2 at 2 mm a unit: one centimetre at most, so the raw step 1.2 rounds to 2, which is 4 mm. The zero line lies
    // 2.4 mm below the origin.
    const Plotted envelope(Plotter::Envelope, {-1.2f, 1.2f}, Setting(0.2));
    // In drawing order: zero first, then 2.4 + 4 for the tick at -2, then 2.4 - 4 for the tick at
    // 2.
    EXPECT_EQ(TicksOf(envelope).major, (std::vector<double>{2.4, 6.4, -1.6}));
    EXPECT_EQ(TicksOf(envelope).minor, 0);
    const Plotted curve(Plotter::Curve, {-1.2f, 1.2f}, Setting(0.2));
    EXPECT_EQ(TicksOf(curve).major, (std::vector<double>{2.4}));
}

// The pieces of the left value axis, from top to bottom [mm of paper].
std::vector<std::pair<double, double>> LeftAxisOf(const ZSymbol& diagram) {
    std::vector<std::pair<double, double>> pieces;
    for (const auto* line : ElementsOf<ZGraphicsElementLine>(diagram)) {
        const ZDRECT box = ZDRECT::Around(line->GetPoints()).Placed({}, 1 / kMm);
        const auto rounded = [](double mm) { return std::round(mm * 100) / 100; };
        if (std::abs(box.x1 + 5) < kTolerance && box.Width() < kTolerance) {
            pieces.emplace_back(rounded(box.y1), rounded(box.y2));
        }
    }
    return pieces;
}

// Of the marks across the left value axis at this ordinate [mm of paper].
std::vector<double> MarkLengthsAt(const ZSymbol& diagram, double y) {
    std::vector<double> lengths;
    for (const auto* line : ElementsOf<ZGraphicsElementLine>(diagram)) {
        const ZDRECT box = ZDRECT::Around(line->GetPoints()).Placed({}, 1 / kMm);
        if (box.x2 < 0 && box.Height() < kTolerance && std::abs(box.y1 - y) < kTolerance) {
            lengths.push_back(std::round(box.Width() * 10) / 10);
        }
    }
    return lengths;
}

TEST(ValueScale, EnvelopeAndCurveDifferInTheEndsOfANegativeScale) {
    // -22.5 at 1 mm a unit: ticks every 10 mm down to 30 mm. The envelope's axis passes its ends by 1.5 mm, the curve's
    // by 2 mm.
    EXPECT_EQ(LeftAxisOf(Plotted(Plotter::Envelope, {0, -22.5f}, Setting(0.1))),
              (std::vector<std::pair<double, double>>{{-1.5, 31.5}}));
    EXPECT_EQ(LeftAxisOf(Plotted(Plotter::Curve, {0, -22.5f}, Setting(0.1))),
              (std::vector<std::pair<double, double>>{{-2, 32}}));

    // -150 at 0.02 mm a unit reaches 3 mm down; its step of 200 would be 4 mm, so there are no ticks. The envelope
    // marks the extreme 4 mm wide, the curve 3 mm.
    for (const auto& [plotter, mark] : {std::pair{Plotter::Envelope, 4.0}, std::pair{Plotter::Curve, 3.0}}) {
        const Plotted diagram(plotter, {0, -150}, Setting(0.002));
        // The extreme lies 150 * 0.02 = 3 mm below zero; both plotters carry the axis 1 mm above
        // zero and 2 mm past the extreme.
        EXPECT_EQ(LeftAxisOf(diagram), (std::vector<std::pair<double, double>>{{-1, 5}}));
        EXPECT_EQ(MarkLengthsAt(diagram, 3), std::vector<double>{mark});
    }
}

TEST(Diagram, NoTextCoversAnotherWhateverTheSignsAndSizes) {
    for (Plotter plotter : kPlotters) {
        for (float least : {0.0f, -0.02f, -1.7f, -4.2f, -10.0f, -21.0f, -77.0f}) {
            for (float greatest : {0.0f, 0.02f, 1.7f, 4.2f, 10.0f, 21.0f, 77.0f}) {
                SCOPED_TRACE(Format("%d: %g to %g", static_cast<int>(plotter), least, greatest));
                constexpr DiagramSegment kShortColumn[] = {{1, 1}};
                DiagramSetting setting = Setting(0.1);
                setting.segments = kShortColumn;
                Plotted diagram(plotter, {least, greatest}, setting);
                ExpectCleanDrawing(diagram);
            }
        }
    }
}

// With two decimals the limit is 0.01. The curve plotter still draws -0.01f, while the
// reinforcement plotter does not draw 0.01f, so one shared comparison would fail this table. A
// scale of 100 makes 0.01 a whole centimetre, so a missing curve is not due to its size on paper.
TEST(Diagram, ValuesWithinTheLastDecimalGiveNoCurve) {
    using enum Plotter;
    const struct {
        Plotter plotter;
        float value;
        Decimals decimals;
        bool hasCurve;
    } cases[] = {
        {Envelope, -0.009f, Decimals::Two, false},    {Envelope, -0.0101f, Decimals::Two, true},
        {Envelope, 0.009f, Decimals::Three, true},    {Curve, 0.009f, Decimals::Two, false},
        {Curve, -0.01f, Decimals::Two, true},         {Curve, 0.0009f, Decimals::Three, false},
        {Reinforcement, 0.01f, Decimals::Two, false}, {Reinforcement, 0.011f, Decimals::Two, true},
    };
    for (const auto& [plotter, value, decimals, hasCurve] : cases) {
        const Plotted diagram(plotter, {0, value}, Setting(100, decimals));
        EXPECT_EQ(!ElementsOf<ZGraphicsElementPolyline>(diagram).empty(), hasCurve) << value;
        if (hasCurve) continue;
        EXPECT_EQ(TextsOf(diagram), (Texts{"0", "[kN]", "Maßstab  1 : 100", "Stützenfuß"}));
    }
}

TEST(Diagram, CurvesFollowTheSegmentsAndJumpAtAJoint) {
    // Two divisions need three values and one division needs two, which makes the five points. The
    // joint takes two of them, 20 and -10, hence two points with the same x.
    constexpr DiagramSegment kSegments[] = {{2, 2}, {3, 1}};
    DiagramSetting setting = Setting(0.1);
    setting.origin = {1, 2};
    setting.lengthScale = 50;  // so a unit of the result is 0.05 drawing units
    setting.segments = kSegments;
    setting.pointCount = 5;
    // The greatest value stands at the origin's y, so the zero line is at 2 + 20 * 0.05 = 3. From
    // there 10 gives 2.5 and -10 gives 3.5.
    const std::vector<ZDPOINT> expected{{1, 3}, {2, 2.5}, {3, 2}, {3, 3.5}, {6, 2.75}};
    for (Plotter plotter : kPlotters) {
        const Plotted diagram(plotter, {0, 10, 20, -10, 5}, setting);
        const auto& points = ElementsOf<ZGraphicsElementPolyline>(diagram).at(0)->GetPoints();
        ASSERT_EQ(points.size(), expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], expected[i]);
        EXPECT_EQ(ElementsOf<ZGraphicsElementCircle>(diagram).size(), 3u);
    }

    const Plotted areas(Plotter::Reinforcement, {0, 10, 20, -10, 5}, setting);
    const auto lines = ElementsOf<ZGraphicsElementLine>(areas);
    // The staircase comes last, so counting from the end keeps the indices independent of the axis
    // lines before it. The span only views the vector, which therefore needs a name. Index 1 holds
    // the value 10 from x = 2 to 3; index 6 is the jump at the joint.
    const auto staircase = std::span(lines).last(8);
    ExpectNear(ZDRECT::Around(staircase[1]->GetPoints()), {2, 2.5, 3, 2.5});
    ExpectNear(ZDRECT::Around(staircase[6]->GetPoints()), {3, 2, 3, 3.5});
}

TEST(Diagram, StopsAtThePointCountAndAtTheEndOfItsValues) {
    constexpr DiagramSegment kFiveDivisions[] = {{6, 5}};
    for (Plotter plotter : kPlotters) {
        // Five divisions have six points. A count of 2 stops before the third value, and a count
        // of 6 runs out after three values. The label of 30 shows that the extremes, too, come
        // from the drawn points alone.
        for (const auto& [pointCount, drawn] : {std::pair{2, 2u}, std::pair{6, 3u}}) {
            DiagramSetting setting = Setting(0.1);
            setting.segments = kFiveDivisions;
            setting.pointCount = pointCount;
            const Plotted diagram(plotter, {1, 2, 30}, setting);
            EXPECT_EQ(ElementsOf<ZGraphicsElementPolyline>(diagram).at(0)->GetPoints().size(), drawn);
            EXPECT_EQ(Shows(diagram, "max. 30.00"), drawn == 3);
        }
    }
}

TEST(Diagram, DrawsNothingForAScaleOrValueThatCannotBeDrawn) {
    for (Plotter plotter : kPlotters) {
        for (double scale : {0.0, -1.0, double{NAN}, double{INFINITY}}) {
            DiagramSetting setting = Setting(1);
            setting.lengthScale = scale;
            EXPECT_TRUE(Plotted(plotter, {0, 5}, setting).GetElements().empty());
            EXPECT_TRUE(Plotted(plotter, {0, 5}, Setting(scale)).GetElements().empty());
        }
        EXPECT_TRUE(Plotted(plotter, {5, NAN}, Setting(1)).GetElements().empty());
        EXPECT_TRUE(Plotted(plotter, {INFINITY, 5}, Setting(1)).GetElements().empty());
        EXPECT_TRUE(Plotted(plotter, {}, Setting(1)).GetElements().empty());
    }
}

TEST(Diagram, HasABoundedNumberOfTicksAtAnyValueScale) {
    // At about one tick a centimetre, 1e30 units of 1e6 cm would need some 1e36 ticks, so the
    // count has to be capped. With values on both sides of zero the bound is doubled.
    EXPECT_LE(ValueLabelsOf(Plotted(Plotter::Envelope, {0, 1e30f}, Setting(1e6))).size(), 1002u);
    EXPECT_LE(ValueLabelsOf(Plotted(Plotter::Curve, {-1e5f, 9e5f}, Setting(1e9))).size(), 2004u);
}

// Each curve of the diagram as its pen and its value at the foot, as "dotted 3", and then the texts below the labels.
Texts ContentOf(ResultQuantity quantity, DiagramResults results) {
    ResultSymbol symbol(quantity, {{6, 1}}, results, 100, 0.1);
    if (Drawn(symbol).IsEmpty()) return {};
    ExpectCleanDrawing(symbol);

    Texts content;
    for (const auto* curve : ElementsOf<ZGraphicsElementPolyline>(symbol)) {
        // The curve runs from head to foot, is 0 at the head and rises towards smaller y, so front
        // minus back is the value at the foot, at one millimetre a unit.
        const double value = (curve->GetPoints().front().y - curve->GetPoints().back().y) / kMm;
        content.push_back(Format("%s %.0f", curve->GetPen().style == PenStyle::Dot ? "dotted" : "solid", value));
    }
    const Texts texts = TextsOf(symbol);
    const auto scale = std::ranges::find(texts, "Maßstab  1 : 100");
    // The unit stands just before the scale, and the legend follows it up to the last text, the
    // name of the foot, which is left out. The scale text must be present and match the 100 passed
    // to the symbol.
    content.push_back(*(scale - 1));
    content.insert(content.end(), scale + 1, texts.end() - 1);
    return content;
}

// The arrays rise from 0 at the head to 1, 2, 3 and so on at the foot.
void Number(std::initializer_list<ExtremeValues*> arrays) {
    // Distinct numbers reveal which array a curve was drawn from, so swapped arrays are noticed.
    // The order of the list fixes the numbers the tests expect, and no array may be empty.
    for (float value = 1; ExtremeValues * array : arrays) array->back().value = value++;
}

Texts BothOrders(int first, const std::string& unit, const std::string& second = "II. Ordnung") {
    // Arrays are numbered min I, max I, min II, max II, but the curves come as max II, min II, min
    // I, max I. For first = 1 that is solid 4, solid 3, dotted 1, dotted 2.
    return {Format("solid %d", first + 3),
            Format("solid %d", first + 2),
            Format("dotted %d", first),
            Format("dotted %d", first + 1),
            unit,
            "I. Ordnung",
            second};
}

Texts OneOrder(int first, const std::string& pen, const std::string& unit, const std::string& legend) {
    return {Format("%s %d", pen, first + 1), Format("%s %d", pen, first), unit, legend};
}

TEST(ResultSymbols, ShowTheArraysOfTheGeneralMethod) {
    using enum ResultQuantity;
    ZPLR_Ergebnisse r(2);
    // Seven quantities with four arrays each take 1 to 28, and four with two arrays each take 29
    // to 36, which is why the second loop starts at 29. Inserting an array shifts the numbers
    // after it.
    Number({&r.minN_I,  &r.maxN_I,  &r.minN_II,  &r.maxN_II,  &r.minMx_I, &r.maxMx_I, &r.minMx_II, &r.maxMx_II,
            &r.minMy_I, &r.maxMy_I, &r.minMy_II, &r.maxMy_II, &r.minQx_I, &r.maxQx_I, &r.minQx_II, &r.maxQx_II,
            &r.minQy_I, &r.maxQy_I, &r.minQy_II, &r.maxQy_II, &r.minWx_I, &r.maxWx_I, &r.minWx_II, &r.maxWx_II,
            &r.minWy_I, &r.maxWy_I, &r.minWy_II, &r.maxWy_II, &r.minWvx,  &r.maxWvx,  &r.minWvy,   &r.maxWvy,
            &r.minWkx,  &r.maxWkx,  &r.minWky,   &r.maxWky});
    r.reinfI.back().area = 7;
    r.reinfII.back().area = 9;

    for (int first = 1;
         const auto& [quantity, unit] :
         {std::pair{N, "[kN]"}, {Mx, "[kNm]"}, {My, "[kNm]"}, {Qx, "[kN]"}, {Qy, "[kN]"}, {Wx, "[mm]"}, {Wy, "[mm]"}}) {
        EXPECT_EQ(ContentOf(quantity, &r), BothOrders(first, unit));
        first += 4;
    }
    for (int first = 29; ResultQuantity quantity : {Wvx, Wvy, Wkx, Wky}) {
        EXPECT_EQ(ContentOf(quantity, &r), OneOrder(first, "solid", "[mm]", "II. Ordnung"));
        first += 2;
    }
    // The 9 of the second order is absent because ContentOf reads polylines, and those areas are
    // not drawn as one. A dotted 9 would mean that the orders were swapped.
    EXPECT_EQ(ContentOf(Bewehrung, &r), (Texts{"dotted 7", "[cm2]", "I. Ordnung", "II. Ordnung"}));
}

TEST(ResultSymbols, ShowTheArraysOfAModelColumn) {
    using enum ResultQuantity;
    ZPLR_ModelErgebnisse r(2);
    // The pairs from minEoX on have the numbers 11 to 18 and are expected under Wx, Wy, Wvx and
    // Wvy, in that order.
    Number({&r.minMx_I, &r.maxMx_I, &r.minMx_II, &r.maxMx_II, &r.minMy_I, &r.maxMy_I, &r.minMy_II, &r.maxMy_II,
            &r.minN_I, &r.maxN_I, &r.minEoX, &r.maxEoX, &r.minEoY, &r.maxEoY, &r.minE2X, &r.maxE2X, &r.minE2Y,
            &r.maxE2Y});

    EXPECT_EQ(ContentOf(Mx, &r), BothOrders(1, "[kNm]", "Modellstütze"));
    EXPECT_EQ(ContentOf(My, &r), BothOrders(5, "[kNm]", "Modellstütze"));
    EXPECT_EQ(ContentOf(N, &r), OneOrder(9, "dotted", "[kN]", "I. Ordnung"));
    EXPECT_EQ(ContentOf(Wx, &r), OneOrder(11, "dotted", "[mm]", "I. Ordnung"));
    EXPECT_EQ(ContentOf(Wy, &r), OneOrder(13, "dotted", "[mm]", "I. Ordnung"));
    EXPECT_EQ(ContentOf(Wvx, &r), OneOrder(15, "solid", "[mm]", "Modellstütze"));
    EXPECT_EQ(ContentOf(Wvy, &r), OneOrder(17, "solid", "[mm]", "Modellstütze"));
    for (ResultQuantity absent : {Qx, Qy, Wkx, Wky, Bewehrung}) EXPECT_EQ(ContentOf(absent, &r), Texts{});

    ZPLR_SymbolGrosse_Wx symbol({{6, 1}}, &r, 50, 0.1);
    Drawn(symbol, 50);
    EXPECT_TRUE(Shows(symbol, "max. 12.000"));
    EXPECT_TRUE(ElementsOf<ZGraphicsElementCircle>(symbol).empty());
    // The first curve is the maximum. Its foot is 6 beyond the start at x = 1, and as the greatest
    // value it stands at the symbol's origin ordinate, 1.
    ExpectNear(ElementsOf<ZGraphicsElementPolyline>(symbol).at(0)->GetPoints().back(), {7, 1});
}

}  // namespace
}  // namespace colapp::test
