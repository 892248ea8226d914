/*
 * Checks where CVodeFormSymbol puts the runs, labels, paragraphs and values of a figure. A
 * measurer with fixed character widths makes each expected position computable by hand. Draw
 * builds a symbol from a figure and its values, measures and draws it, and hands back the recorded
 * picture, from which the tests read text starts, leader lines and fonts.
 */
#include "warm/forms/FormSymbol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "appframe/page/Elements.h"
#include "tests/support/page/ReadBack.h"

using namespace appframe;

namespace warm {
namespace {

using enum TextAlign;
using testing::DoubleNear;
using testing::Pointwise;

// Positions are sums and quotients of doubles, so they are compared with a tolerance instead of
// exactly.
constexpr double kRounding = 1e-9;

// Every character is 2 mm wide, and a line is as high as its font.
class BlockMeasurer : public TextMeasurer {
public:
    TextMetrics Measure(std::string_view text, const Font& font) const override {
        // The two heights add up to the font's height, so a text's baseline lies 0.8 of that
        // height below its top.
        return {20.0 * text.size(), 0.8 * font.height, 0.2 * font.height};
    }
};

// The figure in a block that begins 1 cm below the top; what it draws is in hundredths of a centimetre.
Picture Draw(Figure figure, std::vector<std::string> values = {}) {
    const BlockMeasurer measurer;
    ZGraphics graphics(measurer);
    CVodeFormSymbol symbol({100, 1700, 300}, std::move(figure), values);
    symbol.MinMax(graphics);
    symbol.Draw({}, graphics);
    return graphics.TakePicture();
}

// The member pointer selects x or y, so one helper serves both directions; the values come in
// drawing order.
std::vector<double> Each(const Picture& picture, double ZDPOINT::*coordinate) {
    std::vector<double> values;
    for (const TextMark& text : picture.texts) values.push_back(text.start.*coordinate);
    return values;
}

auto Are(const std::vector<double>& expected) { return Pointwise(DoubleNear(kRounding), expected); }

// A centred run counts a gap of 2 behind its last piece as well, and so stands 1 left of its middle.
TEST(FormSymbol, ARunIsAlignedAsAWholeAndKeepsItsReadingOrder) {
    const warm::Run run = {"ab", "c", "def"};  // 40 + 2 + 20 + 2 + 60 wide
    // The anchor is 5 cm, or 500. The run is 124 wide, so right alignment starts at 500 - 124 =
    // 376, and centring at 500 - 126 / 2 = 437.
    for (const auto& [align, left] : {std::pair{LeftTop, 500.0}, {RightBottom, 376.0}, {CentreBaseline, 437.0}}) {
        const Picture picture = Draw({.texts = {{kFont2, align, {{5, 0, run}}}}});
        EXPECT_THAT(Each(picture, &ZDPOINT::x), Are({left, left + 42, left + 64}));
    }
}

TEST(FormSymbol, ASingleTextIsCentredExactlyUnlessItIsSpacedAsARun) {
    // "ab" is 40 wide: centred alone it starts at 500 - 20, as a run with its gap at 500 - 21.
    for (const auto& [spacedAsRun, left] : {std::pair{false, 480.0}, {true, 479.0}}) {
        const Picture picture = Draw({.texts = {{kFont2, CentreTop, {{5, 0, "ab"}}, spacedAsRun}}});
        EXPECT_THAT(Each(picture, &ZDPOINT::x), Are({left}));
    }
}

TEST(FormSymbol, IndicesStackAndTheLeaderStartsAfterTheLabel) {
    const warm::Run run = {"Q", Overhanging(Perched("'", kFont3)), Sub("zul", kFont3), "="};
    const Picture picture = Draw({.labels = {{2, 1, 9, run}}});
    // "Q" ends at 220 and the gap leads to 222. The overhanging mark takes no width, so "zul"
    // starts there too; it ends at 282, which puts "=" at 284.
    EXPECT_THAT(Each(picture, &ZDPOINT::x), Are({200, 222, 222, 284}));
    EXPECT_THAT(Each(picture, &ZDPOINT::y), Are({200, 200 - 10 - 5, 210, 200}));

    const PathMark& leader = picture.paths.at(0);
    EXPECT_EQ(leader.pen->style, PenStyle::Dot);
    // "=" ends at 304 and the dots begin 12 further on; they end at the label's 9 cm.
    EXPECT_THAT((std::vector{leader.points[0].x, leader.points[0].y, leader.points[1].x}), Are({316, 200, 900}));
}

TEST(FormSymbol, AValueFollowsItsLabelOnTheLeader) {
    const Picture picture = Draw({.labels = {{0, 1, 9, "Ort", kFont3, 0}}}, {"Bonn"});
    // "Ort" is 60 wide; the leader starts at 70 and the value at 80, so the value stands on the
    // dots.
    EXPECT_THAT(Each(picture, &ZDPOINT::x), Are({0, 80}));
    EXPECT_NEAR(picture.paths.at(0).points[0].x, 70, kRounding);
    EXPECT_EQ(picture.texts.at(1).font.face, FontFace::Mono);
}

TEST(FormSymbol, LinesOfAParagraphFollowAtTheFontsHeight) {
    const Picture picture = Draw({.paragraphs = {{0, 0, kFont3, LeftTop, {"a", "", "b", "c"}}}});
    // The first baseline is 100 + 0.8 * 25 = 120. The empty line leaves no text behind but keeps
    // its height, so "b" follows at 170 and not at 145.
    EXPECT_THAT(Each(picture, &ZDPOINT::y), Are({120, 170, 195}));
}

TEST(FormSymbol, OnlyAValueWiderThanItsRoomIsCondensed) {
    // The room is 1 cm, or five characters. Blanks on the side away from the alignment edge do not
    // count: right-aligned "12.34" fits despite its padding, while blanks before a left-aligned
    // "Haus" make it ten characters wide and halve its stretch.
    const std::tuple<TextAlign, const char*, double> cases[] = {
        {RightTop, "     12.34", 1},
        {RightTop, "1234567.89", 0.5},
        {LeftTop, "Haus      ", 1},
        {LeftTop, "      Haus", 0.5},
    };
    for (const auto& [align, value, factor] : cases) {
        const TextMark mark = Draw({.slots = {{5, 0, align, 1.0}}}, {value}).texts.at(0);
        EXPECT_EQ(mark.text, value);
        EXPECT_NEAR(mark.font.stretch, factor * kFont7.stretch, kRounding) << value;
    }
}

TEST(FormSymbol, AValueWithoutAPlaceIsNeverDroppedSilently) {
    EXPECT_THROW(Draw({.slots = {{0, 0, LeftTop}}}, {"1", "2"}), std::invalid_argument);
}

}  // namespace
}  // namespace warm
