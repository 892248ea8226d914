/*
 * Builds the pieces, slots and places from which the blocks put a figure together, and joins two
 * figures into one. The functions work on values and share no state. What callers must respect is
 * order, since a symbol pairs slots and check boxes with values and marks by their index.
 */
#include "warm/forms/Figure.h"

#include <algorithm>

namespace warm {

// Passes 0 because Sub would otherwise lower the piece by kIndexShift.
Piece In(const FormFont& font, const char* text) { return Sub(text, font, 0); }

// The piece only views the text, which must outlive the figure; string literals do.
Piece Sub(const char* text, const FormFont& font, double drop) {
    Piece piece(text);
    piece.font = font;
    piece.drop = drop;
    return piece;
}

Piece Sup(const char* text, const FormFont& font, double rise) { return Sub(text, font, -rise); }

Piece Perched(const char* text, const FormFont& font) {
    Piece piece = Sup(text, font);
    piece.perched = true;
    return piece;
}

Piece Overhanging(Piece piece) {
    piece.overhangs = true;
    return piece;
}

// Goes row by row: offsets {1, 2} with slots at x 5 and 8 give (5, 1), (8, 1), (5, 2), (8, 2). The
// values must come in the same order.
std::vector<Slot> SlotRows(const std::vector<double>& offsets, const std::vector<Slot>& row) {
    std::vector<Slot> slots;
    for (const double offset : offsets) {
        for (const Slot& slot : row) slots.push_back({slot.x, offset + slot.y, slot.align, slot.room});
    }
    return slots;
}

std::vector<double> Spaced(double first, double pitch, int count) {
    std::vector<double> places;
    // A negative count cast to size_t would ask for a huge reserve; it gives an empty list
    // instead.
    places.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) places.push_back(first + i * pitch);
    return places;
}

// A label's value index is copied unchanged, so in the second figure it must already count within
// the joined value list.
Figure operator+(const Figure& first, const Figure& second) {
    return {
        .boxes = Joined({first.boxes, second.boxes}),
        .horizontals = Joined({first.horizontals, second.horizontals}),
        .verticals = Joined({first.verticals, second.verticals}),
        .strokes = Joined({first.strokes, second.strokes}),
        .texts = Joined({first.texts, second.texts}),
        .paragraphs = Joined({first.paragraphs, second.paragraphs}),
        .labels = Joined({first.labels, second.labels}),
        .checkBoxes = Joined({first.checkBoxes, second.checkBoxes}),
        .slots = Joined({first.slots, second.slots}),
    };
}

}  // namespace warm
