/*
 * Draws the upper part that both proof sheets share: the title with the building and its volume,
 * the table of components, and the sums below it. UpperPart joins the pieces and lets the variant
 * choose only the word in the title and the names of the wall rows. Head, Rows and Sums contribute
 * the slots, in that order, while the other pieces are fixed text and lines. Both constructors put
 * this figure first, so its slot count decides where their own values begin.
 */
#include "warm/forms/Notation.h"
#include "warm/forms/ProofSymbols.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// The word goes into the middle of the sentence and needs its German ending, as in "normalen". The
// three slots are two lines for the building and then the volume.
Figure Head(const char* temperatures) {
    const Run subject = {"Energiesparender Wärmeschutz von Gebäuden mit ", temperatures, " Innentemperaturen"};
    return {
        .horizontals = {{kThick, 0, 17, {0.975, 1.85, 2.38, 2.9}}},
        .texts =
            {
                {kFont2, CentreTop, {{8.5, 0.1, subject}}},
                {kFont1, CentreTop, {{8.5, 0.5, "Wärmeschutz-Nachweis nach WSchV'95"}}},
                {kFont3, LeftTop, {{0.1, 1.125, "Objekt:"}}},
                {kFont3,
                 LeftBottom,
                 {{0.1, 2.28, "1. Beheiztes Bauwerkvolumen V:"}, {0.1, 2.8, "2. Transmissionswärmebedarf:"}}},
                {kFont4, LeftBottom, {{6.9, 2.28, {"m", Power("3")}}}},
            },
        .slots = {{1.2, 1.075, LeftTop, 15.7}, {1.2, 1.475, LeftTop, 15.7}, {6.6, 1.95, RightTop}},
    };
}

// The numbers in the column heads give the calculation: an area of 20 with k = 0.5 yields 10 in
// column 5, and a factor of 0.8 makes it 8 in column 7. Columns without a unit carry a short dash
// in the unit line.
Figure TableHead() {
    const std::vector<Text> columns = {
        {1.2, 3.0, "1"},
        {1.2, 3.45, "Bauteil"},
        {5.5, 3.0, "2"},
        {5.5, 3.45, "Kurzbe-"},
        {5.5, 3.8, "zeichnung"},
        {7.4, 3.0, "3"},
        {7.4, 3.45, "Fläche A"},
        {7.4, 4.6, {"m", Power("2")}},
        {9.3, 3.0, "4"},
        {9.3, 3.45, "Wärme-"},
        {9.3, 3.8, "durchgangs-"},
        {9.3, 4.2, "koeffizient k"},
        {9.3, 4.6, {"W/(m", Power("2"), "K)"}},
        {11.2, 3.0, {"5 = 3", Times(), "4"}},
        {11.2, 3.45, {"k", Times(), "A"}},
        {11.2, 4.6, "W/K"},
        {13.1, 3.0, "6"},
        {13.1, 3.45, "Faktor"},
        {14.3, 3.0, {"7 = 5", Times(), "6"}},
        {14.3, 3.4, "Wärme-"},
        {14.3, 3.8, "verlust"},
        {14.3, 4.1, {"f", IndexI(), Times(), "A", IndexI(), Times(), "k", IndexI()}},
        {14.3, 4.6, "W/K"},
    };
    return {
        .horizontals = {{kThin, 0, 17, {3.3, 4.5}}},
        .texts =
            {
                {kFont4, LeftTop, columns},
                {kFont5, LeftTop, {{0.1, 3.0, "Spalte"}, {0.1, 3.5, "Zeile"}}},
                {kFont5, LeftBottom, {{0.1, 4.75, "_"}, {1.2, 4.75, "_"}, {5.5, 4.75, "_"}, {13.1, 4.75, "_"}}},
            },
    };
}

// Expects the names in the order north, west, east, south, which is the order of the window rows
// too. Each baseline lies 0.1 below the top of its row in Rows.
Figure WallNames(const std::array<const char*, 4>& names) {
    return {.texts = {{kFont4,
                       LeftTop,
                       {{5.5, 5.0, names[0]}, {5.5, 5.525, names[1]}, {5.5, 6.05, names[2]}, {5.5, 6.575, names[3]}}}}};
}

// The factor of the ground rows is left to the variants.
Figure RowNames() {
    // These count groups, not rows: number 1 covers four wall rows. Row 7 gets a number but no
    // printed name or factor.
    const std::vector<Text> numbers = {
        {0.1, 5.05, "1"},  {0.1, 7.15, "2"},  {0.1, 9.25, "3"},  {0.1, 10.34, "4"},
        {0.1, 11.36, "5"}, {0.1, 12.44, "6"}, {0.1, 12.95, "7"},
    };
    const std::vector<Text> components = {
        {1.2, 5.0, "Wand"},
        {1.2, 7.1, "Fenster"},
        {1.2, 9.2, "Dach, Decke zum nicht aus-"},
        {1.2, 9.6, "gebauten Dachgeschoß"},
        {1.2, 10.29, "Grundfläche, Kellerdecke,"},
        {1.2, 11.31, "Bauteile zwischen beheizten"},
        {1.2, 11.71, "und unbeheizten Räumen"},
        {1.2, 12.39, "Decken gegen Außenluft unt."},
    };
    const std::vector<Text> shortNames = {
        {5.5, 7.1, "F 1 (Nord)"}, {5.5, 7.625, "F 2 (West)"}, {5.5, 8.15, "F 3 (Ost)"}, {5.5, 8.675, "F 4 (Süd)"},
        {5.5, 9.2, "D 1"},        {5.5, 9.75, "D 2"},         {5.5, 10.29, "G 1"},      {5.5, 10.8, "G 2"},
        {5.5, 11.31, "AB 1"},     {5.5, 11.85, "AB 2"},       {5.5, 12.39, "DL"},
    };
    const std::vector<Text> factors = {
        {13.6, 5.825, "1.0"}, {13.6, 7.925, "1.0"}, {13.6, 9.52, "0.8"}, {13.6, 11.625, "0.5"}, {13.6, 12.42, "1.0"},
    };
    return {.texts = {
                {kFont5, LeftTop, numbers},
                {kFont4, LeftTop, components},
                {kFont4, LeftTop, shortNames},
                {kFont4, CentreTop, factors},
            }};
}

// Repeats six slots in 16 rows, which makes 96 values. The y of a slot in the row is an offset
// from the row's top, so the first area stands at 4.9 + 0.1 = 5.0.
Figure Rows() {
    const std::vector<double> rowTops = {4.9, 5.425, 5.95,  6.475, 7.0,   7.525, 8.05,  8.575,
                                         9.1, 9.65,  10.19, 10.7,  11.21, 11.75, 12.29, 12.8};
    // These are the row tops without a thick line. Together with the thick lines from 4.9 to 12.8
    // they give every entry of rowTops, so the lists must change together.
    const std::vector<double> withinGroups = {5.425, 5.95, 6.475, 7.525, 8.05, 8.575, 9.65, 10.7, 11.75};
    const std::vector<Slot> row = {
        {9.1, 0.1, RightTop},   // A
        {9.3, 0, LeftTop},      // the mark of k
        {11.0, 0.1, RightTop},  // k
        {12.9, 0.1, RightTop},  // k · A
        {14.1, 0, RightTop},    // the mark of the factor
        {16.9, 0.1, RightTop},  // heat loss
    };
    // The thin lines leave out the component names and the factor column, because a name or a
    // factor there can apply to a whole group.
    return {
        .horizontals =
            {
                {kThick, 0, 17, {4.9, 7.0, 9.1, 10.19, 11.21, 12.29, 12.8, 13.3}},
                {kThin, 5.4, 13.0, withinGroups},
                {kThin, 14.2, 17, withinGroups},
            },
        .verticals = {{kThick, 2.9, 13.3, {1.1, 5.4, 7.3, 9.2, 11.1, 13.0, 14.2}}},
        .slots = SlotRows(rowTops, row),
    };
}

// The last slot takes the transmission heat demand. Its formula is missing here on purpose, since
// each variant prints its own to the left of this box.
Figure Sums() {
    return {
        .boxes = {{7.3, 13.3, 9.2, 13.82}, {14.2, 13.3, 17, 13.82}, {14.2, 14.2, 17, 14.7}},
        .horizontals = {{kThick, 0, 17, {14.7}}},
        .texts =
            {
                {kFont4, LeftTop, {{6.5, 13.4, {Sum(), "A = "}}}},
                {kFont4,
                 RightTop,
                 {
                     {14.1, 13.4, {Sum(), "f", IndexI(), Times(), "k", IndexI(), Times(), "A = "}},
                     {16.9, 14.3, "kWh/a"},
                 }},
            },
        .slots =
            {
                {9.1, 13.4, RightTop},         // sum of the areas
                {16.9, 13.4, RightTop},        // sum of the heat losses
                {0.1, 14.3, LeftTop, 9.9},     // a line of text
                {16.0, 14.3, RightTop, 1.53},  // transmission heat demand
            },
    };
}

}  // namespace

// The slots add up to 3 + 96 + 4 = 103. A slot added or removed here shifts every later value on
// both sheets.
Figure CVodeNachweisBlatt::UpperPart(Variant variant) {
    const bool normal = variant == Variant::NormalTemperatures;
    const Figure walls = normal ? WallNames({"W 1 (Nord)", "W 2 (West)", "W 3 (Ost)", "W 4 (Süd)"})
                                : WallNames({"W 1", "W 2", "W 3", "W 4"});
    return Head(normal ? "normalen" : "niedrigen") + TableHead() + walls + RowNames() + Rows() + Sums();
}

}  // namespace warm
