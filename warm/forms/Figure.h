#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "appframe/page/Geometry.h"
#include "warm/forms/FormStyle.h"

// A figure describes a block of a form as data. Positions are centimetres from the block's left and top edge, with y
// growing downward. Nothing here depends on the width of a text: CVodeFormSymbol works that out when it is measured.

namespace warm {

// One text of a run. A plain string is set in the run's font and on the run's line.
struct Piece {
    Piece(const char* wording) : text(wording) {}

    std::string_view text;
    std::optional<FormFont> font;
    double drop = 0;         // below the run's line
    bool perched = false;    // stands on its place with its bottom edge, however the run is aligned
    bool overhangs = false;  // takes no room: the next piece starts at the same x
};

constexpr double kIndexShift = 0.1;

Piece In(const FormFont& font, const char* text);
Piece Sub(const char* text, const FormFont& font, double drop = kIndexShift);
Piece Sup(const char* text, const FormFont& font, double rise = kIndexShift);
Piece Perched(const char* text, const FormFont& font);
Piece Overhanging(Piece piece);

// Pieces that stand side by side, in reading order: a letter with its index, a unit, a formula.
struct Run {
    Run(const char* text) : pieces{text} {}
    Run(std::initializer_list<Piece> list) : pieces(list) {}

    std::vector<Piece> pieces;
};

struct Text {
    double x = 0;
    double y = 0;
    Run run;
    int linesDown = 0;  // further down by so many line heights of the font
};

// The alignment holds for each run as a whole. A centred run of several pieces counts the gap behind its last piece
// as part of its width, as it does the gaps between them, and so stands half a gap left of its place; a single text is
// centred on its place exactly, unless it is spaced as a run too.
struct Texts {
    FormFont font;
    appframe::TextAlign align;
    std::vector<Text> items;
    bool spacedAsRuns = false;
};

// Lines that follow each other at the line height of the font. (x, y) is the place of the first.
struct Paragraph {
    double x;
    double y;
    FormFont font;
    appframe::TextAlign align;
    std::vector<Run> lines;
};

// A run on the baseline y and a dotted leader from its end to leaderEnd.
struct Label {
    double x = 0;
    double y = 0;
    double leaderEnd = 0;
    Run run;
    FormFont font = kFont2;
    std::optional<std::size_t> value;  // the index of a value that follows the label on the leader
};

// Parallel lines that all run from `from` to `to`, one at each of the places.
struct Rules {
    appframe::Pen pen;
    double from;
    double to;
    std::vector<double> places;
};

struct Box {
    double left;
    double top;
    double right;
    double bottom;
};

constexpr Box TickBox(double left, double top) { return {left, top, left + 0.5, top + 0.5}; }

// The place of a value of the record.
struct Slot {
    double x = 0;
    double y = 0;
    appframe::TextAlign align{};
    std::optional<double> room;  // the width up to the next rule or text; a wider value is condensed to it
};

// The slots of table rows: those of one row, repeated further down by each of the offsets.
std::vector<Slot> SlotRows(const std::vector<double>& offsets, const std::vector<Slot>& row);

// count places from first on, pitch apart.
std::vector<double> Spaced(double first, double pitch, int count);

template <class Item>
std::vector<Item> Joined(std::initializer_list<std::vector<Item>> lists) {
    std::vector<Item> items;
    for (const auto& list : lists) items.insert(items.end(), list.begin(), list.end());
    return items;
}

struct Figure {
    std::vector<Box> boxes;  // thick
    std::vector<Rules> horizontals;
    std::vector<Rules> verticals;
    std::vector<std::vector<appframe::ZDPOINT>> strokes;  // thin
    std::vector<Texts> texts;
    std::vector<Paragraph> paragraphs;
    std::vector<Label> labels;
    std::vector<Box> checkBoxes;  // one for each mark of the symbol, in order
    std::vector<Slot> slots;      // one for each value of the symbol, in order
};

// Both figures in one. The check boxes and slots of the second follow those of the first.
Figure operator+(const Figure& first, const Figure& second);

}  // namespace warm
