/*
 * Draws the proof for normal interior temperatures below the shared upper part, as a balance:
 * losses, solar gains, internal gains, the resulting heating demand and its comparison with the
 * allowed value. The terms of the balance stand in the right-hand column with their printed plus
 * or minus sign, so the sheet reads like a sum from top to bottom. Each step is a Figure with its
 * own slots, and the first constructor joins them in the order in which the record lists its
 * values. No arithmetic takes place; the formulas are printed text and the results arrive as
 * strings. The note on ventilation systems is a separate symbol without any values.
 */
#include "warm/forms/Notation.h"
#include "warm/forms/ProofSymbols.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// The two ground rows share one printed factor of 0.5, centred over both, so unlike the sheet for
// low temperatures this figure adds no slots. The thick lines close sections 4 to 7; the frame's
// height must agree with the height given in the constructor.
Figure FrameAndGroundRows() {
    return {
        .boxes = {{0, 0, 17, 22.1}},
        .horizontals = {{kThick, 0, 17, {15.8, 18.425, 20.0, 21.05}}},
        .texts =
            {
                {kFont4, LeftTop, {{1.2, 10.69, "Wände gegen Erdreich"}}},
                {kFont4, CentreTop, {{13.6, 10.575, "0.5"}}},
            },
    };
}

// Only the ventilation result gets a slot here. The transmission result above it already has one
// as the last slot of the upper part, and this figure merely adds its formula and plus sign.
Figure Losses() {
    // The closing 0.9 is part of the printed result, so the balance in section 6 can add the
    // figure as it stands. A sum of 200 W/K gives 84 × 200 × 0.9 = 15120 kWh/a.
    const Run transmission = {"0.9",   Times(), "Q",      Index("T"), " = 84", Times(),  Sum(),   "f",     IndexI(),
                              Times(), "k",     IndexI(), Times(),    "A",     IndexI(), Times(), "0.9 = "};
    const Run ventilation = {"0.9", Times(), "Q", Index("L"), " = 18.28", Times(),
                             "V",   Times(), "f", Index("L"), Times(),    "0.9 = "};
    // For class III the 0.80 is scaled by 65 / η: a recovery rate of 80 gives 0.80 × 65 / 80 =
    // 0.65, while a rate of 65 leaves 0.80 unchanged.
    const Run ventilationFactor = {"f",
                                   Index("L"),
                                   " = 1.0 ohne Lüftungsanlage; 0.95 / 0.80 / 0.80 ",
                                   Times(),
                                   "65 / ",
                                   In(kFont6, "η"),
                                   Index("W"),
                                   " mit Lüftungsanlage I / II / III (siehe unten)"};
    // The fourth number of a slot limits its width. From the right edge 16.0 the value may reach
    // back 1.53 to 14.47, which keeps it clear of the sign at 14.3.
    return {
        .boxes = {{14.2, 14.7, 17, 15.2}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 14.8, "3. Lüftungswärmebedarf:"}}},
                {kFont4, RightBottom, {{14.1, 14.6, transmission}, {14.1, 15.1, ventilation}}},
                {kFont4, LeftTop, {{14.3, 14.3, "+"}, {14.3, 14.8, "+"}}},
                {kFont4, RightTop, {{16.9, 14.8, "kWh/a"}}},
                {kFont4, LeftBottom, {{1.2, 15.7, ventilationFactor}}},
            },
        .slots = {{16.0, 14.8, RightTop, 1.53}},
    };
}

// Builds one line of the solar formula. The lead carries the plus sign from the second line on,
// and the radiation is text because it is only printed. With g = 0.6 and 10 m² the north line
// stands for 0.46 × 0.6 × 160 × 10 = 441.6 kWh/a.
Run SolarGain(const char* lead, const char* radiation, const char* window, const char* orientation) {
    return {lead, Times(), "g", Index(" F"), Times(), radiation, Times(), "A", Index(window), orientation, " = "};
}

Figure SolarGains() {
    const std::vector<Text> notes = {
        {1.2, 16.3, {"g", Index("F"), " = Gesamtenergiedurchlaßgrad"}},
        {1.2, 16.7, "des Fensters;"},
        {1.2, 17.1, {"Ansetzbare Fensterfläche (A", Index("F"), ") bis zu"}},
        {1.2, 17.5, {"2/3 der Fassadenfläche (A", Index("F"), " + A", Index("W"), ")"}},
    };
    // The baselines are 0.525 apart and lie 0.1 above the thin lines drawn below. Moving a row
    // means moving its formula, line, unit and slot together.
    const std::vector<Text> formulas = {
        {11.0, 16.225, SolarGain("0.46", "160", " F1", ", N")},
        {11.0, 16.75, SolarGain("+ 0.46", "275", " F2", ",W")},
        {11.0, 17.275, SolarGain("+ 0.46", "275", " F3", ", O")},
        {11.0, 17.8, SolarGain("+ 0.46", "400", " F4", ", S")},
        {14.1, 18.325, {Sum(), "Q", Index("S"), " = "}},
    };
    const std::vector<Text> units = {
        {14.1, 15.9, "kWh/a"},   {14.1, 16.425, "kWh/a"}, {14.1, 16.95, "kWh/a"},
        {14.1, 17.475, "kWh/a"}, {16.9, 18.0, "kWh/a"},
    };
    // The four single gains stay in the middle column between 11.1 and 14.2. Only their sum goes
    // into the right-hand column with a minus sign, so that no gain is counted twice in the
    // balance.
    return {
        .boxes = {{14.2, 17.9, 17, 18.425}},
        .horizontals = {{kThin, 6.6, 14.2, {16.325, 16.85, 17.375, 17.9}}},
        .verticals = {{kThin, 15.8, 17.9, {11.1, 14.2}}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 15.9, "4. Solare Wärmegewinne:"}}},
                {kFont4, LeftTop, notes},
                {kFont4, LeftBottom, {{6.6, 16.225, {"Q", Index("S"), " = "}}}},
                {kFont4, RightBottom, formulas},
                {kFont4, LeftTop, {{14.3, 18.0, "-"}}},
                {kFont4, RightTop, units},
            },
        .slots =
            {
                {13.2, 15.9, RightTop},        // north
                {13.2, 16.425, RightTop},      // west
                {13.2, 16.95, RightTop},       // east
                {13.2, 17.475, RightTop},      // south
                {16.0, 18.0, RightTop, 1.53},  // their sum
            },
    };
}

// Both kinds of use have a row and a slot, and the record decides what appears in each. For V =
// 500 m³ the general rule gives 8 × 500 = 4000 kWh/a and the office rule 10 × 500 = 5000 kWh/a.
Figure InternalGains() {
    const std::vector<Text> uses = {
        {3.3, 18.85, {"Q", Index("I")}},
        {1.2, 19.375, "Gebäude allgemein:"},
        {1.2, 19.9, "Gebäude mit nachgewiesener büroähnlicher Nutzung:"},
    };
    const std::vector<Text> formulas = {
        {14.1, 19.375, {"Q", Index("I"), " =  8", Times(), "V = "}},
        {14.1, 19.9, {"Q", Index("I"), " = 10", Times(), "V = "}},
    };
    return {
        .boxes = {{14.2, 18.95, 17, 19.475}, {14.2, 19.475, 17, 20.0}},
        .horizontals = {{kThin, 0, 14.2, {18.95, 19.475}}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 18.525, "5. Interne Wärmegewinne:"}}},
                {kFont4, LeftBottom, uses},
                {kFont4, RightBottom, formulas},
                {kFont4, LeftTop, {{14.3, 19.05, "-"}, {14.3, 19.575, "-"}}},
                {kFont4, RightTop, {{16.9, 19.05, "kWh/a"}, {16.9, 19.575, "kWh/a"}}},
            },
        .slots = {{16.0, 19.05, RightTop, 1.53}, {16.0, 19.575, RightTop, 1.53}},
    };
}

// The first row closes the balance of the column above; the second prepares A/V for the proof. The
// values of the ratio come after Q_H in the record, in the order A, V, A/V.
Figure HeatingDemand() {
    const Run balance = {"vorh. Q", Index("H"), " = 0.9", Times(),    "Q",    Index("T"), " + 0.9", Times(),
                         "Q",       Index("L"), " - Q",   Index("S"), " - Q", Index("I"), " = "};
    const std::vector<Text> ratio = {
        {1.2, 20.625, "A/V ="}, {3.5, 20.625, "/"}, {5.0, 20.625, " = "}, {6.6, 20.625, {"m", Power("-1")}}};
    return {
        .boxes = {{14.2, 20.0, 17, 20.525}},
        .horizontals = {{kThin, 0, 14.2, {20.525}}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 20.1, "6. Jahresheizwärmebedarf:"}}},
                {kFont4, RightBottom, {{14.1, 20.425, balance}}},
                {kFont4, RightTop, {{16.9, 20.1, "kWh/a"}}},
                {kFont4, LeftTop, ratio},
            },
        .slots =
            {
                {16.0, 20.1, RightTop},           // Q_H
                {3.4, 20.95, RightBottom, 1.53},  // A
                {5.0, 20.95, RightBottom, 1.4},   // V
                {6.5, 20.95, RightBottom},        // A/V
            },
    };
}

// With A/V = 0.5 the allowed demand is (13.82 + 17.32 × 0.5) / 0.32 = 70.25. A building with Q_H =
// 12000 and V = 500 reaches 12000 / 500 / 0.32 = 75 and exceeds it. The sign between the two
// results is fixed text, so a failed proof shows only by the crossed-out check box.
Figure Proof() {
    const std::vector<Text> formulas = {
        {2.2, 21.475, {"vorh. Q''", Index("H"), " = Q", Index("H"), " / V / 0.32"}},
        {9.1, 21.475, "/"},
        {2.2, 22.0, {"zul. Q'' = (13.82 + 17.32", Times(), "A / V ) / 0.32"}},
        {7.2, 22.0, {"(13.82 + 17.32", Times()}},
    };
    return {
        .boxes = {{11.55, 21.05, 13.37, 22.1}},
        .horizontals = {{kThin, 2.1, 11.55, {21.575}},
                        {kThick, 11.55, 13.37, {21.575}},
                        {kThin, 13.47, 14.1, {21.575}}},
        .verticals = {{kThin, 21.05, 22.1, {2.1, 7.1}}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 21.15, "7. Nachweis:"}}},
                {kFont4, LeftBottom, formulas},
                {kFont4, RightBottom, {{11.45, 21.475, "/ 0.32"}, {11.45, 22.0, ") / 0.32"}}},
                {kFont4,
                 LeftTop,
                 {{11.65, 21.675, "<"}, {13.47, 21.15, "kWh"}, {13.47, 21.675, {"m", Sup("2", kFont5, 0.07), "a"}}}},
                {kFont3, CentreTop, {{15.6, 21.25, "Nachweis"}, {15.6, 21.65, "erbracht"}}},
            },
        .checkBoxes = {{14.2, 21.05, 17, 22.1}},
        .slots =
            {
                {9.0, 21.15, RightTop},        // Q_H
                {10.6, 21.15, RightTop, 1.4},  // V
                {13.27, 21.15, RightTop},      // existing demand
                {10.0, 21.675, RightTop},      // A/V
                {13.27, 21.675, RightTop},     // allowed demand
            },
    };
}

// Every run is one printed line, and words are divided by hand at the line ends. Both columns have
// ten lines and must fit the box height of 3.25, so an added line needs a larger box and symbol
// height.
Figure VentilationNote() {
    constexpr FormFont kHeading = Italic(kFont3);
    constexpr FormFont kBody = Italic(kFont4);
    // Text without a wrapper takes the paragraph's font kBody. Headings, stressed words and
    // indices bring their own font, which is why a line is put together from several pieces.
    const auto heading = [&](const char* text) { return In(kHeading, text); };
    const auto stressed = [&](const char* text) { return In(Underlined(kBody), text); };
    const Piece indexL = Sub("L", Bold(Italic(kFont5)));
    const Piece indexW = Sub("w", Bold(Italic(kFont5)));
    const Piece eta = In(WithHeight(kFont6, 25), "η");

    const std::vector<Run> conditions = {
        {heading("Lüftungsanlagen:")},
        "",
        "Die Abminderungsfaktoren dürfen nur berücktsichtigt werden, wenn",
        "die in Ziffer 2.1 bzw 2.2 der Anl. 1 zur WSchV und die in Ziffer 1.1",
        "der Anl. 4 zur WSchV genannten Anforderungen erfüllt werden und",
        {"in diesen Lüftungsanlagen die Zuluft ", stressed("nicht"), " unter Einsatz von"},
        "elektrischer oder aus fossilen Brennstoffen gewonnener Energie",
        "gekühlt wird.",
        "Für ein Gebäude mit erhöhten nutzbaren internen Wärmegewinnen",
        {"dürfen diese Faktoren ", stressed("nicht"), " angewendet werden."},
    };
    const std::vector<Run> classes = {
        {heading("Lüftungsanlagen I: f"), indexL, heading(" = 0,95"), " für mechanisch betriebene Anlagen"},
        "nach Ziffer 2.2 der Anl. 1 zur WSchV (Abluftanlage).",
        {heading("Lüftungsanlagen II: f"), indexL, heading(" = 0,80"), " für mechanisch betriebene Anlagen"},
        {"nach Ziffer 2.1 der Anl. 1 zur WSchV ", stressed("mit"), " Wärmerück-"},
        {"gewinnung, ", stressed("ohne"), " Wärmepumpe, mit mind. 5,0 kWh nutzbarer"},
        {"Wärme je kWh aufgewendeter elektrischer Arbeit, bzw. ", stressed("mit")},
        "Wärmepumpe, mit mind. 4,0 kWh nutzbarer Wärme je kWh",
        "aufgewendeter elektrischer Arbeit.",
        {heading("Lüftungsanlagen III: f"), indexL, heading(" = 0,80"), " . (65/", eta, indexW,
         ") wie II, jedoch für Anlagen"},
        {"mit einem Wärmerückgewinnungsgrad ", eta, indexW, " > 65 %."},
    };
    return {
        .boxes = {{0, 0, 17, 3.25}},
        .paragraphs = {{0.1, 0.1, kBody, LeftTop, conditions}, {8.6, 0.1, kBody, LeftTop, classes}},
    };
}

}  // namespace

// After the 103 values of the upper part come one for ventilation, five for solar gains, two for
// internal gains, four for the heating demand and five for the proof, 120 in all. Changing the
// order of the figures would print values in the wrong places. The single flag belongs to the only
// check box, the one in Proof.
CVodeNachweisBlatt::CVodeNachweisBlatt(double y, const CVodeNachweisNormal& record)
    : CVodeFormSymbol({y, kTableWidth, 2210},
                      UpperPart(Variant::NormalTemperatures) + FrameAndGroundRows() + Losses() + SolarGains() +
                          InternalGains() + HeatingDemand() + Proof(),
                      record.m_strNachweis, {record.m_bStreichen}) {}

CVodeLueftung::CVodeLueftung(double y) : CVodeFormSymbol({y, kTableWidth, 325}, VentilationNote()) {}

}  // namespace warm
