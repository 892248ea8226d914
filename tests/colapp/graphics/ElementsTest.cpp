/*
 * Checks the symbols for supports, members and loads by their extent and by the paths and texts
 * they draw. ExtentOf asks an element for its own bounds, while PictureOf draws it and reads the
 * result; both give millimetres of paper, with y downwards. Some tests use both, because the
 * extent may be larger than what is drawn.
 */
#include <cmath>
#include <limits>

#include "colapp/graphics/elements/LoadElements.h"
#include "colapp/graphics/elements/Members.h"
#include "colapp/graphics/elements/Supports.h"
#include "tests/colapp/graphics/Drawings.h"

using namespace appframe;
using namespace testsupport;

namespace colapp::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// In millimetres of paper.
ZDRECT ExtentOf(ZGraphicsElement&& element, double scale = kDefaultScale) {
    // The factor 10 / scale takes the drawing scale out again: 0.5 at 1 : 20 and 0.02 at 1 : 500,
    // so one set of millimetres fits both. The rvalue parameter admits temporaries; nothing is
    // moved out of the element.
    ZGraphics graphics = GraphicsAt(scale);
    return element.MinMax(graphics).Placed({}, 10 / scale);
}

Picture PictureOf(ZGraphicsElement&& element, double scale = kDefaultScale) {
    Picture millimetres;
    millimetres.Append(Drawn(element, scale), {}, 0.1);
    return millimetres;
}

TEST(Elements, KeepTheirSizeOnPaperAtEveryScale) {
    for (double scale : {20.0, 500.0}) {
        ExpectNear(ExtentOf(ZPLR_ElementEinspannung(0, 0, 180), scale), {-2, -2, 2, 0});
        ExpectNear(ExtentOf(ZPLR_ElementFestlager(0, 0, 0), scale), {-2, 0, 2, 4});
        ExpectNear(ExtentOf(ZPLR_ElementGelenk(0, 0, 90), scale), {0, -2, 4.8, 2});
        ExpectNear(ExtentOf(ZPLR_ElementEinspannungVerschieblich(0, 0, 0), scale), {-2, 0, 2, 2.8});
        ExpectNear(ExtentOf(ZPLR_ElementDrehfeder(0, 0, 0), scale), {-6, -2, 0, 2});
        ExpectNear(ExtentOf(ZPLR_ElementWegfeder(0, 0, 90), scale), {0, -2, 6.8, 2});
        ExpectNear(ExtentOf(ZPLR_ElementKnoten(0, 0), scale), {-1.5, -1.5, 1.5, 1.5});
        ExpectNear(ExtentOf(ZPLR_ElementMomentPfeil(0, 0, 0.6, 90), scale), {-6, -1, 0, 1});
        ExpectNear(PictureOf(ZPLR_ElementLager(0, 0, 45), scale).Bounds(), {-3, -3, 3, 3});
    }
}

TEST(Elements, ASpringsValueStandsOnTheTurnedSpringAndItsLabelBeyondBoth) {
    using enum SupportLabel::Level;
    ZPLR_ElementWegfeder spring(0, 0, 90, {}, {.text = "1500", .level = Top, .align = TextAlign::LeftBottom},
                                {.text = "A", .side = SupportLabel::Side::Right, .level = Middle, .align = {}});
    const std::unique_ptr<ZGraphicsElement> clone = spring.Clone();
    const Picture picture = PictureOf(std::move(spring));

    ASSERT_EQ(TextsOf(picture), (Texts{"1500", "A"}));
    const ZDRECT value = picture.texts[0].Bounds();
    ExpectNear(ZDPOINT{value.x1, value.y2}, ZDPOINT{3.4, -2});
    // The value's text reaches past the end of the spring, so the outer label starts at the text's
    // right edge and not at the spring's.
    EXPECT_NEAR(picture.texts[1].Bounds().x1, value.x2, kTolerance);
    EXPECT_EQ(picture.texts[0].color, ZGraphics::GetColor(ColorIndex::Support));
    EXPECT_TRUE(PictureOf(std::move(*clone)).paths == picture.paths);
}

TEST(Elements, MovingAndTurningShiftASupportButKeepItsAngle) {
    ZPLR_ElementFestlager pin(1, 0, 0);
    pin.Rotate({0, 0}, 90);
    pin.Move({2, 0});
    // Turning takes the anchor from (1, 0) to (0, -1), and moving takes it to (2, -1), which is
    // (20, -10) mm. The box around it is still that of an unturned pin, {-2, 0, 2, 4}.
    ExpectNear(ExtentOf(std::move(pin)), {18, -10, 22, -6});
}

TEST(Elements, TheDashedFibreLiesToTheRightOfAMembersDirection) {
    const struct {
        ZDPOINT end;
        ZDPOINT fibre;
    } cases[] = {{{5, 0}, {0, 0.4}}, {{0, 5}, {-0.4, 0}}, {{-3, -4}, {0.32, -0.24}}};
    // For the end (-3, -4) the direction is (-0.6, -0.8); its right-hand normal (0.8, -0.6) times
    // 0.4 mm gives the fibre. The solid line is shifted as far to the other side.
    for (const auto& [end, fibre] : cases) {
        const Picture picture = PictureOf(ZPLR_ElementStab(0, 0, end.x, end.y));
        ASSERT_EQ(picture.paths.size(), 2u);
        ExpectNear(picture.paths[0].points.back(), end * 10 - fibre);
        ExpectNear(picture.paths[1].points.back(), end * 10 + fibre);
        EXPECT_EQ(picture.paths[1].pen->style, PenStyle::Dash);
    }
}

TEST(Elements, ALineLoadHangsFromItsPositionWithAnOrdinateOfThreeMillimetres) {
    // The larger amount, 10, gets the full 3 mm, so -5 gets 1.5 mm on the other side. The base
    // line therefore lies at y = 3, with the ends at 3 + 1.5 and 3 - 3.
    const std::vector<ZDPOINT> outline = PictureOf(ZPLR_ElementLinienLast_X(0, 0, 2, -5, 10)).paths[0].points;
    ExpectNear(outline[0], {0, 3});
    ExpectNear(outline[1], {0, 4.5});
    ExpectNear(outline[2], {20, 0});
    ExpectNear(ExtentOf(ZPLR_ElementLinienLast_Y(0, 0, 2, 5, 10)), {0, 0, 23, 3});
    for (float q : {4.0f, -4.0f}) {
        ExpectNear(ExtentOf(ZPLR_ElementLinienLast_Z(0, 0, 2, q, q)), {0, 0, 20, 5});
        const ZDRECT drawn = PictureOf(ZPLR_ElementLinienLast_Z(0, 0, 2, q, q)).Bounds();
        ExpectNear(drawn, q > 0 ? ZDRECT{0, 0, 20, 4.7} : ZDRECT{0, 0.3, 20, 5});
    }
}

TEST(Elements, TheArrowsOfALineLoadPointInTheDirectionOfItsSign) {
    // Path 0 is the outline and the arrows follow it. A failed ASSERT leaves just this lambda, so
    // the other pictures are still checked.
    const auto expectArrows = [](const Picture& picture, std::size_t count, ZDPOINT shaft) {
        ASSERT_EQ(picture.paths.size(), 1 + count);
        for (std::size_t i = 1; i <= count; ++i) {
            ExpectNear(picture.paths[i].points[1] - picture.paths[i].points[0], shaft);
        }
    };
    for (float sign : {1.0f, -1.0f}) {
        expectArrows(PictureOf(ZPLR_ElementLinienLast_X(0, 0, 2.05, sign, sign)), 10, ZDPOINT{0, -3} * sign);
        expectArrows(PictureOf(ZPLR_ElementLinienLast_Y(0, 0, 2.05, sign, sign)), 10, ZDPOINT{3, 3} * sign);
        expectArrows(PictureOf(ZPLR_ElementLinienLast_Z(0, 0, 2.05, sign, sign)), 5, ZDPOINT{3, 0} * sign);
    }
}

TEST(Elements, DegenerateOnesHaveAFiniteExtent) {
    ExpectNear(ExtentOf(ZPLR_ElementStab(1, 2, 0.0)), {10, 20, 10, 20});
    ExpectNear(ExtentOf(ZPLR_ElementLinienLast_X(0, 0, 2, 0, 0)), {0, 0, 20, 0});
    ExpectNear(ExtentOf(ZPLR_ElementLinienLast_Y(0, 0, 0, 1, 1)), {0, 0, 3, 3});
    ExpectNear(ExtentOf(ZPLR_ElementVorverformung({})), {});
    // At this scale the load is so long on paper that arrows at a fixed spacing would be
    // countless; the outline alone remains.
    EXPECT_EQ(PictureOf(ZPLR_ElementLinienLast_X(0, 0, 6, 1, 1), 1e-9).paths.size(), 1u);
}

TEST(Elements, AValueThatIsNotFiniteDrawsNothing) {
    const auto expectNothing = [](ZGraphicsElement&& element) {
        EXPECT_TRUE(Drawn(element).IsEmpty());
        // The element is still intact after Drawn, and its extent must be finite even though
        // nothing is drawn.
        EXPECT_TRUE(IsFinite(ExtentOf(std::move(element))));
    };
    expectNothing(ZPLR_ElementLinienLast_X(0, 0, 2, 1, kNaN));
    expectNothing(ZPLR_ElementLinienLast_Y(0, 0, 2, INFINITY, 1));
    expectNothing(ZPLR_ElementLinienLast_Z(0, 0, INFINITY, 1, 1));
    expectNothing(ZPLR_ElementStab(0, 0, kNaN));
    expectNothing(ZPLR_ElementDrehfeder(0, 0, kNaN, {}, {.text = "1"}));
}

}  // namespace
}  // namespace colapp::test
