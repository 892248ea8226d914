/*
 * Checks the size and place of page elements in two ways: ExtentOf asks an element for its extent,
 * while Drawn draws it and the picture is read back. The two answers differ in unit. An extent is
 * in hundredths of a drawing unit, a picture in tenths of a millimetre on paper, and the numbers
 * agree only at 1 : 100. The y axis points down the page, so a counterclockwise turn leads from
 * the right to smaller y.
 */
#include <cmath>
#include <limits>

#include "appframe/page/ZGraphicsElementDimension.h"
#include "tests/appframe/page/Helpers.h"

namespace {

using namespace appframe;
using namespace testsupport;
using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The scale still matters for an extent, because text keeps its size on paper and so covers more
// of the drawing at a smaller scale.
ZDRECT ExtentOf(ZGraphicsElement&& element, double scale = 100) {
    ZGraphics graphics(PlainMeasurer::Instance());
    graphics.SetScale(scale);
    return element.MinMax(graphics);
}

void ExpectNear(const ZDRECT& actual, const ZDRECT& expected, double tolerance = kRounding) {
    EXPECT_NEAR(actual.x1, expected.x1, tolerance);
    EXPECT_NEAR(actual.y1, expected.y1, tolerance);
    EXPECT_NEAR(actual.x2, expected.x2, tolerance);
    EXPECT_NEAR(actual.y2, expected.y2, tolerance);
}

TEST(Elements, PositiveAnglesTurnCounterClockwiseOnThePage) {
    // The point lies two units to the right of the centre and ends two units above it, at y = 1 -
    // 2 = -1.
    EXPECT_EQ(ZGraphicsElement::Rotate_intern({3, 1}, {1, 1}, 90), (ZDPOINT{1, -1}));
    const ZDPOINT turned = Rotated({2, 0}, {}, 30);
    EXPECT_NEAR(turned.x, std::sqrt(3.0), kRounding);
    EXPECT_NEAR(turned.y, -1, kRounding);
}

TEST(Elements, EachAlignmentPutsItsPointOfTheTextAtThePosition) {
    // Five characters of 0.6 em, with the blanks; ascent 0.833 em, descent 0.3 em.
    const Font font{.face = FontFace::Mono, .height = 100};
    const double w = 300, ascent = 83.3, h = 113.3;
    using enum TextAlign;
    const std::pair<TextAlign, ZDPOINT> topLeftCorners[] = {{LeftTop, {0, 0}},
                                                            {RightTop, {-w, 0}},
                                                            {CentreTop, {-w / 2, 0}},
                                                            {LeftBottom, {0, -h}},
                                                            {RightBottom, {-w, -h}},
                                                            {CentreBottom, {-w / 2, -h}},
                                                            {LeftBaseline, {0, -ascent}},
                                                            {CentreBaseline, {-w / 2, -ascent}}};
    for (const auto& [align, corner] : topLeftCorners) {
        SCOPED_TRACE(static_cast<int>(align));
        // The position (5, 2) is (500, 200) on the page; the corner is measured from there.
        const ZDRECT expected = ZDRECT{0, 0, w, h}.Placed(corner + ZDPOINT{500, 200});
        ZGraphicsElementTextU text(5, 2, " abc ", font, align);
        ExpectNear(Drawn(text).Bounds(), expected);
        ExpectNear(ExtentOf(std::move(text)), expected);
    }
}

TEST(Elements, TextKeepsItsPaperSizeAtItsScaleAndTurnsAboutItsAnchor) {
    // "00" in the number font: 2 x 0.556 x 2.5 mm wide, which is 0.0695 m at 1 : 25.
    ZGraphicsElementTextU text(1, 1, "00", 25, FontIndex::Number, TextAlign::CentreTop);
    // In tenths of a millimetre: 2 · 0.556 · 25 = 27.8.
    EXPECT_NEAR(Drawn(text, 25).Bounds().Width(), 27.8, kRounding);
    text.Rotate({1, 1}, 90);
    // At 1 : 25 a drawing unit is 400 on paper but 100 in an extent, hence the division by 4,
    // which also turns 27.8 into 6.95. After the quarter turn the width runs along y, centred on
    // the anchor, and the line height extends to the right.
    const double height = 25 * 1.117 / 4;
    ExpectNear(ExtentOf(std::move(text), 25), {100, 100 - 6.95 / 2, 100 + height, 100 + 6.95 / 2});
}

TEST(Elements, ShapesReportTheirExtentInHundredths) {
    ExpectNear(ExtentOf(ZGraphicsElementLine(2, 1, -1, 3)), {-100, 100, 200, 300});
    ExpectNear(ExtentOf(ZGraphicsElementPolyline({{0, 0}, {1, -2}, {3, 1}})), {0, -200, 300, 100});
    ExpectNear(ExtentOf(ZGraphicsElementCircle(1, 2, 0.5)), {50, 150, 150, 250});
    // A symmetric cubic reaches three quarters of the way to its control points.
    ExpectNear(ExtentOf(ZGraphicsElementBezier({{0, 0}, {0, 4}, {2, 4}, {2, 0}})), {0, 0, 200, 300});
}

TEST(Elements, ArcRunsCounterClockwiseBetweenTwoDirections) {
    // The last two points give directions only; their distances 7 and 0.1 do not matter beside the
    // radius 2. From right to left counterclockwise is the upper half, and the next line, with the
    // directions swapped, gets the lower one.
    ExpectNear(ExtentOf(ZGraphicsElementArc({0, 0}, 2, {7, 0}, {-0.1, 0})), {-200, -200, 200, 0});
    ExpectNear(ExtentOf(ZGraphicsElementArc({0, 0}, 2, {-7, 0}, {9, 0})), {-200, 0, 200, 200});
    // Seen from the centre (1, 1), the end (3, -1) lies up and to the right at 45°, so this is an
    // eighth of a circle.
    ExpectNear(ExtentOf(ZGraphicsElementArc({1, 1}, 1, {5, 1}, {3, -1})),
               {100 + 100 / std::sqrt(2.0), 100 - 100 / std::sqrt(2.0), 200, 100});
    // Equal directions mean the full circle, not an empty arc.
    ExpectNear(ExtentOf(ZGraphicsElementArc({0, 0}, 1, {-5, 0}, {-5, 0})), {-100, -100, 100, 100});

    ZGraphicsElementArc upperHalf({0, 0}, 1, {1, 0}, {-1, 0});
    upperHalf.Rotate({}, 90);
    ExpectNear(Drawn(upperHalf).Bounds(), {-100, -100, 0, 100});
}

TEST(Elements, TurnedDimensionChainRunsUpThePageWithItsFiguresOnTheLeft) {
    ZGraphicsElementDimension chain({0, 1.5, 4.125}, {1, 5}, 50);
    chain.Rotate({1, 5}, 90);
    const Picture picture = Drawn(chain, 50);
    // The figures are the differences of neighbouring values: 1.5 - 0 and 4.125 - 1.5.
    ASSERT_THAT(TextsOf(picture), ElementsAre("1.50", "2.625"));

    // At 1 : 50 the line stands at x = 2 cm and starts at y = 10 cm.
    const double middles[] = {1000 - 150, 1000 - 300 - 262.5};
    for (int i : {0, 1}) {
        const ZDRECT figure = picture.texts[i].Bounds();
        EXPECT_NEAR((figure.y1 + figure.y2) / 2, middles[i], kRounding);
        EXPECT_LT(figure.x2, 200);
    }
    // Halved because a unit is 200 in the picture but 100 in the extent.
    ExpectNear(ExtentOf(std::move(chain), 50), picture.Bounds().Placed({}, 0.5));
}

TEST(Elements, FiguresOfShortIntervalsDoNotTouch) {
    // At 1 : 100 an interval of 0.1 is 1 mm long on paper. All six figures must still appear,
    // since leaving some out would also avoid the overlaps.
    ZGraphicsElementDimension chain({0, 0.1, 0.2, 0.3, 0.4, 0.5, 3}, {}, 100);
    const Picture picture = Drawn(chain);
    EXPECT_EQ(picture.texts.size(), 6u);
    EXPECT_THAT(OverlappingTexts(picture), testing::IsEmpty());
}

TEST(Elements, UnsoundValuesDrawNothingAndLeaveTheRestOfTheSymbol) {
    ZSymbol symbol;
    // The faults in turn: a coordinate that is no number, an infinite radius, a direction that is
    // no number, two points where a cubic needs four, and scales of 0 and -1. The sound line comes
    // last, so a fault that stopped the drawing would lose it.
    symbol.Append<ZGraphicsElementLine>(kNaN, 0, 1, 1);
    symbol.Append<ZGraphicsElementCircle>(0, 0, kInfinity);
    symbol.Append<ZGraphicsElementArc>(ZDPOINT{}, 1, ZDPOINT{kNaN, 0}, ZDPOINT{1, 0});
    symbol.Append<ZGraphicsElementBezier>(std::vector<ZDPOINT>{{0, 0}, {1, 1}});
    symbol.Append<ZGraphicsElementTextU>(0, 0, "x", 0.0, FontIndex::Number);
    symbol.Append<ZGraphicsElementDimension>(std::vector{0.0, 1.0}, ZDPOINT{}, -1);
    symbol.Append<ZGraphicsElementLine>(0, 0, 2, 3);

    const Picture picture = Drawn(symbol);
    EXPECT_EQ(picture.paths.size(), 1u);
    EXPECT_TRUE(picture.texts.empty());
    // The extent has to skip the unsound elements as well; an infinite radius would otherwise
    // swallow the line.
    ExpectNear(symbol.GetExtent(), {0, 0, 200, 300});
}

TEST(Elements, CopiedSymbolMovesAndTurnsApartFromItsSource) {
    const auto source = Diagonal(2, 0);
    ZSymbol copy;
    copy.CopySymbol(*source);
    copy.Move({1, 1});
    // Turns about the symbol's own origin, which Move has taken to (1, 1). The line from (1, 1) to
    // (3, 1) therefore ends at (1, -1); about the page's origin it would run from (1, -1) to (1,
    // -3).
    copy.Rotate(90);
    ExpectNear(Drawn(copy).Bounds(), {100, -100, 100, 100});
    ExpectNear(Drawn(*source).Bounds(), {0, 0, 200, 0});
}

}  // namespace
