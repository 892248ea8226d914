/*
 * Turns a figure, with its values and marks, into graphic elements on the sheet. The constructor
 * checks that the counts match and fixes the band; MinMax then discards the old elements and
 * builds lines, texts, labels and values anew, because run widths are known only once a ZGraphics
 * can measure them. Figures are laid out in centimetres from the block's top, and AddBox, AddLine
 * and AddText pass each point through OnSheet to move it to the block's place.
 */
#include "warm/forms/FormSymbol.h"

#include <algorithm>
#include <stdexcept>

#include "appframe/page/Elements.h"

using namespace appframe;

namespace warm {
namespace {

// Centimetres.
constexpr double kPieceGap = 0.02;
constexpr double kLeaderGap = 0.1;
constexpr double kValueIndent = 0.2;

// An alignment is a horizontal and a vertical part, added up.
constexpr int kHorizontalPart = static_cast<int>(TextAlign::CentreTop);

// Clears the horizontal bits and keeps the vertical ones, so CentreBaseline becomes LeftBaseline.
// This relies on left being the zero value of the horizontal part.
TextAlign LeftAligned(TextAlign align) { return static_cast<TextAlign>(static_cast<int>(align) & ~kHorizontalPart); }

// The share of a run's width that lies left of its place.
double ShareOnTheLeft(TextAlign align) {
    switch (static_cast<TextAlign>(static_cast<int>(align) & kHorizontalPart)) {
        case TextAlign::RightTop: return 1;
        case TextAlign::CentreTop: return 0.5;
        default: return 0;
    }
}

// Blanks at the end that lies away from a value's place push nothing aside.
std::string_view WithoutPadding(std::string_view value, TextAlign align) {
    // For a value of blanks only, npos + 1 wraps to 0 and the result is empty.
    if (align == LeftAligned(align)) return value.substr(0, value.find_last_not_of(' ') + 1);
    // Without the min, a value of blanks only would pass npos to substr, which throws.
    return value.substr(std::min(value.find_first_not_of(' '), value.size()));
}

TextMetrics InCentimetres(const ZGraphics& graphics, std::string_view text, const FormFont& font) {
    return graphics.MeasureText(text, font).Scaled(1 / kLengthFactor);
}

}  // namespace

CVodeFormSymbol::CVodeFormSymbol(const Band& band, Figure figure, std::span<const std::string> values,
                                 std::vector<bool> marks)
    : band_{0, band.top, band.width, band.top + band.height},
      figure_(std::move(figure)),
      values_(values.begin(), values.end()),
      marks_(std::move(marks)) {
    // Reads the member, since the parameter has been moved from by now.
    const std::size_t onLeaders =
        std::ranges::count_if(figure_.labels, [](const Label& label) { return label.value.has_value(); });
    // Compares counts only. Slots take the values from index 0 on, so the indices held by labels
    // must point behind them; with two slots and one such label, the label needs index 2.
    if (figure_.slots.size() + onLeaders != values_.size() || figure_.checkBoxes.size() != marks_.size()) {
        throw std::invalid_argument("A figure needs a place for every value and every mark");
    }
    SetExtent(band_);
}

void CVodeFormSymbol::MinMax(ZGraphics& graphics) {
    // Without this, measuring again would add every element a second time.
    Delete_GrafikElemente();
    AddLines();
    AddTexts(graphics);
    for (const Label& label : figure_.labels) AddLabel(graphics, label);
    for (std::size_t i = 0; i < figure_.slots.size(); ++i) AddValue(graphics, figure_.slots[i], values_[i]);

    ZSymbol::MinMax(graphics);
    // Comes after the base call so that the block keeps its fixed band, whatever its elements
    // cover.
    SetExtent(band_);
}

void CVodeFormSymbol::AddLines() {
    for (const Box& box : figure_.boxes) AddBox(box);
    for (const Rules& rules : figure_.horizontals) {
        for (const double y : rules.places) AddLine({rules.from, y}, {rules.to, y}, rules.pen);
    }
    for (const Rules& rules : figure_.verticals) {
        for (const double x : rules.places) AddLine({x, rules.from}, {x, rules.to}, rules.pen);
    }
    for (const auto& stroke : figure_.strokes) {
        // Joins neighbouring points, so a stroke of n points gives n - 1 lines and an empty one
        // gives none.
        for (std::size_t i = 1; i < stroke.size(); ++i) AddLine(stroke[i - 1], stroke[i], kThin);
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const Box& box = figure_.checkBoxes[i];
        AddBox(box);
        // An unset mark still leaves its empty box on the form.
        if (!marks_[i]) continue;
        AddLine({box.left, box.top}, {box.right, box.bottom}, kThick);
        AddLine({box.left, box.bottom}, {box.right, box.top}, kThick);
    }
}

void CVodeFormSymbol::AddTexts(const ZGraphics& graphics) {
    for (const Texts& group : figure_.texts) {
        for (const Text& text : group.items) AddRun(graphics, text, group.font, group.align, group.spacedAsRuns);
    }
    for (const Paragraph& paragraph : figure_.paragraphs) {
        for (int line = 0; const Run& run : paragraph.lines) {
            AddRun(graphics, {paragraph.x, paragraph.y, run, line++}, paragraph.font, paragraph.align);
        }
    }
}

void CVodeFormSymbol::AddLabel(const ZGraphics& graphics, const Label& label) {
    double end = label.x + AddRun(graphics, {label.x, label.y, label.run}, label.font, TextAlign::LeftBaseline);
    // AddRun leaves out the gap behind the last piece; a run of several pieces gets it back here.
    // If a single piece ends at 10.1, its leader starts at 10.2 and its value at 10.3; with
    // several pieces, all of this moves on by 0.02.
    if (label.run.pieces.size() > 1) end += kPieceGap;
    AddLine({end + kLeaderGap, label.y}, {label.leaderEnd, label.y}, kDotted);
    if (label.value) AddValue(graphics, {end + kValueIndent, label.y, TextAlign::LeftBottom}, values_.at(*label.value));
}

// Measures the whole run first, then sets its pieces one after another from the left. Centring or
// right alignment therefore only shifts the start, and each piece is drawn left-aligned.
double CVodeFormSymbol::AddRun(const ZGraphics& graphics, const Text& text, const FormFont& font, TextAlign align,
                               bool spacedAsRun) {
    const auto step = [&](const Piece& piece) {
        return piece.overhangs ? 0 : InCentimetres(graphics, piece.text, piece.font.value_or(font)).width + kPieceGap;
    };
    // Starts one gap below zero because each step adds one: pieces 1.0 and 0.5 wide give -0.02 +
    // 1.02 + 0.52 = 1.52. Right-aligned at 10, that run starts at 8.48.
    double width = -kPieceGap;
    for (const Piece& piece : text.run.pieces) width += step(piece);

    const double share = ShareOnTheLeft(align);
    const bool gapBehind = share == 0.5 && (spacedAsRun || text.run.pieces.size() > 1);
    double x = text.x - share * (gapBehind ? width + kPieceGap : width);
    // The line height comes from the run's font, so a piece with a font of its own doesn't change
    // the spacing.
    const double y = text.y + text.linesDown * InCentimetres(graphics, " ", font).Height();
    for (const Piece& piece : text.run.pieces) {
        const TextAlign edge = piece.perched ? TextAlign::LeftBottom : LeftAligned(align);
        AddText({x, y + piece.drop}, piece.text, piece.font.value_or(font), edge);
        x += step(piece);
    }
    return width;
}

void CVodeFormSymbol::AddValue(const ZGraphics& graphics, const Slot& slot, const std::string& value) {
    FormFont font = kFont7;
    if (slot.room) {
        const double width = InCentimetres(graphics, WithoutPadding(value, slot.align), font).width;
        // A value 2.0 wide in a room of 1.5 has its stretch multiplied by 0.75, from 0.94 to
        // 0.705. The height stays.
        if (width > *slot.room) font.stretch *= *slot.room / width;
    }
    AddText({slot.x, slot.y}, value, font, slot.align);
}

void CVodeFormSymbol::AddBox(const Box& box) {
    Append<ZGraphicsElementPolyline>(
        std::vector{OnSheet({box.left, box.top}), OnSheet({box.right, box.top}), OnSheet({box.right, box.bottom}),
                    OnSheet({box.left, box.bottom}), OnSheet({box.left, box.top})},
        kThick);
}

void CVodeFormSymbol::AddLine(ZDPOINT from, ZDPOINT to, const Pen& pen) {
    const ZDPOINT start = OnSheet(from);
    const ZDPOINT end = OnSheet(to);
    Append<ZGraphicsElementLine>(start.x, start.y, end.x, end.y, pen);
}

void CVodeFormSymbol::AddText(ZDPOINT place, std::string_view text, const FormFont& font, TextAlign align) {
    // An empty value still needs its slot for the constructor's count, but leaves no element.
    if (text.empty()) return;
    const ZDPOINT position = OnSheet(place);
    Append<ZGraphicsElementTextU>(position.x, position.y, std::string(text), font, align);
}

// The band is kept in sheet units and places are in centimetres, so only the top is converted. x
// passes through because the band starts at the left edge.
ZDPOINT CVodeFormSymbol::OnSheet(ZDPOINT place) const { return {place.x, place.y + band_.y1 / kLengthFactor}; }

}  // namespace warm
