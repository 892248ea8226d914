/*
 * Draws the symbols of the simplified proof and of the page with optional details. Each
 * constructor joins fixed figures and, where the form has values, passes the record's texts, which
 * fill the slots in their order. The summary table is split into grid, heads and body, and these
 * share coordinates without sharing constants. A line moved in the grid therefore has to be moved
 * in the slots and texts as well.
 */
#include "warm/forms/SimplifiedSymbols.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

Figure SimplifiedStatement() {
    const std::vector<Run> lines = {
        "Für das Gebäude wurde aufgrund von §  3 Abs. 1 Satz 2 der Wärmeschutzverordnung der vereinfachte",
        "Nachweis nach Anlage 1 Ziffer 7 geführt:",
    };
    return {.paragraphs = {{0, 0, kFont2, LeftTop, lines}}};
}

// Above 7.4 the table has three groups of four lines, below 9.6 four orientations of three lines.
// The column from 12 to 14.5 stays free of inner lines, because one limit applies to a whole
// group.
Figure SummaryGrid() {
    const std::vector<double> betweenOrientations = {10.95, 12.3, 13.65};
    // Steps of 0.45 that skip the heights of the thick lines: after 3.35 comes 4.25, since 3.8 is
    // already drawn thick.
    const std::vector<double> betweenLines = {2.45,  2.9,  3.35, 4.25,  4.7,   5.15, 6.05, 6.5,  6.95,
                                              10.05, 10.5, 11.4, 11.85, 12.75, 13.2, 14.1, 14.55};
    return {
        .boxes = {{0, 0, 17, 16.2}},
        .horizontals =
            {
                {kThick, 0, 17, {2.0, 3.8, 5.6, 7.4}},
                {kThick, 8, 17, {9.6, 15}},
                {kThick, 8, 12, betweenOrientations},
                {kThick, 14.5, 17, betweenOrientations},
                {kThin, 8, 12, betweenLines},
                {kThin, 14.5, 17, betweenLines},
            },
        .verticals =
            {
                {kThick, 0, 16.2, {8, 12}},
                {kThick, 7.4, 15, {10.5}},
                // Broken where the headings run over both k columns.
                {kThick, 0, 0.9, {14.5}},
                {kThick, 2.0, 8.3, {14.5}},
                {kThick, 9.6, 16.2, {14.5}},
            },
    };
}

// The summary centres each of its fixed texts by the layout of runs, single words too.
constexpr bool kSpacedAsRuns = true;

// The unit and the k columns appear in both halves of the table, so the heads of the lower half
// repeat those of the upper half with "äquivalenter" added. The column heads are underlined and
// placed by their bottom edge, the others by their baseline.
Figure SummaryHeads() {
    const Run unit = {"[ W / (m", Perched("2", kFont5), "K) ]"};
    const std::vector<Text> headings = {
        {10, 1.2, "Benennung / Orientierung"},
        {10, 1.65, "der Teilflächen"},
        {14.5, 1.25, {"Wärmedurchgangskoeffizient k", Sub("i", kFont3)}},
        {14.5, 1.65, unit},
        {9.25, 8.65, "Benennung /"},
        {9.25, 9.05, "Orientierung"},
        {9.25, 9.4, "der Teilflächen"},
        {11.25, 8.9, "Fläche"},
        {11.25, 9.35, {"[ m", Perched("2", kFont5), " ]"}},
        {14.5, 8.7, "äquivalenter"},
        {14.5, 9.05, {"Wärmedurchgangskoeffizient k", Sub("Feq", kFont3)}},
        {14.5, 9.4, unit},
        {10, 15.45, "mittlerer äquivalenter Wärme-"},
        {10, 15.85, {"durchgangskoeffizient k", Sub("m,Feq", kFont3)}},
    };
    const std::vector<Text> columns = {
        {13.25, 0.45, "maximal"}, {13.25, 0.9, "zulässiger"}, {15.75, 0.65, "vorhandener"},
        {13.25, 7.85, "maximal"}, {13.25, 8.3, "zulässiger"}, {15.75, 8.1, "vorhandener"},
    };
    return {.texts = {{kFont3, CentreBaseline, headings, kSpacedAsRuns},
                      {Underlined(kFont3), CentreBottom, columns, kSpacedAsRuns}}};
}

// Prints the component groups, their limits and the orientations, and adds the slots for the
// values. The windows have no limit of their own; 0.7 belongs to the mean coefficient in the last
// row.
Figure SummaryBody() {
    const std::vector<Text> groups = {
        {4, 1.2, "Teilfläche"},
        {4, 2.8, "Außenwände"},
        {4, 4.2, "Decken unter nicht ausgebauten Dachräumen"},
        {4, 4.6, "und Decken (einschließlich Dachschrägen),"},
        {4, 5.0, "die Räume nach oben und unten"},
        {4, 5.4, "gegen Außenluft abgrenzen"},
        {4, 6.0, "Kellerdecken, Wände und Decken"},
        {4, 6.4, "gegen unbeheizte Räume"},
        {4, 6.8, "sowie Decken und Wände,"},
        {4, 7.2, "die an das Erdreich grenzen"},
        {4, 11.8, "Außenliegende Fenster,"},
        {4, 12.25, "Fenstertüren"},
        {4, 12.7, "sowie Dachfenster"},
    };
    const std::vector<Text> limits = {
        {13.25, 2.8, "0.50"}, {13.25, 4.6, "0.22"}, {13.25, 6.45, "0.35"}, {13.25, 15.7, "0.7"}};
    const std::vector<Text> orientations = {
        {8.2, 10.4, "Nord"}, {8.2, 11.75, "Ost"}, {8.2, 13.1, "West"}, {8.2, 14.45, "Süd"}};

    // Templates for the columns; their y of 0 means that the text stands directly on the line of
    // its row.
    constexpr Slot name{8.1, 0, LeftBottom}, area{11.8, 0, RightBottom}, k{16.4, 0, RightBottom};
    return {
        .texts = {{kFont2, CentreBaseline, groups, kSpacedAsRuns},
                  {kFont2, CentreBaseline, limits, kSpacedAsRuns},
                  {kFont2, LeftBaseline, orientations}},
        .slots = Joined({
            SlotRows(Spaced(2.45, 0.45, 12), {name, k}),
            SlotRows(Spaced(10.05, 0.45, 12), {area, k}),
            SlotRows({15.7}, {k}),
        }),
    };
}

Figure OptionalStatement() {
    return {.texts = {{Italic(kFont2), LeftTop, {{0, 0, "Die folgenden Angaben sind freigestellt:"}}}}};
}

// The left cell shows how A/V is obtained, the right one the two allowed values, per volume and
// per area, joined by "oder". An area of 400 m² and a volume of 500 m³ give A/V = 0.8. The grid
// ends at 4.15 and leaves the rest of the box to the note.
Figure AllowedDemand() {
    // The argument is the power of the metre: "3" gives the unit per cubic metre for Q', "2" the
    // one per square metre for Q''. The raised full stop serves as the multiplication dot.
    const auto unit = [](const char* power) -> Run {
        return {"kWh/(m", Sup(power, kFont3, 0.07), Sup(".", kFont2, 0.05), "a)"};
    };
    const Piece allowed = Sub("Hzul", kFont3, 0.18);
    return {
        .boxes = {{0, 0, 17, 8.9}},
        .horizontals =
            {
                {kThick, 0, 17, {1.35, 4.15}},
                {kDotted, 0.7, 2.4, {2.39, 3.19}},
                {kDotted, 2.8, 4.4, {3.89}},
                {kDotted, 9.2, 13.6, {2.05, 3.95}},
            },
        .verticals = {{kThick, 0, 4.15, {6.2}}},
        .texts =
            {
                {kFont2,
                 CentreTop,
                 {
                     {3.1, 0.3, {"A/V", Sub("vorh", kFont3, 0.15)}},
                     {11.6, 0.3, "Maximal zulässiger Jahres-Heizwärmebedarf"},
                     {11.6, 0.7, "entsprechend Anlage 1 Tabelle 1 der Wärmeschutzverordnung"},
                     {11.6, 2.75, "oder"},
                 }},
                {kFont3,
                 LeftTop,
                 {
                     {0.2, 1.75, "( Wärmeübertragende Umfassungsfläche"},
                     {0.2, 2.15, "A = "},
                     {2.6, 2.15, {"m", Sup("2", kFont3)}},
                     {0.2, 2.55, "Beheiztes Bauwerksvolumen"},
                     {0.2, 2.95, "V = "},
                     {2.6, 2.95, {"m", Sup("3", kFont3), ")"}},
                 }},
                {kFont2,
                 LeftTop,
                 {
                     {1.8, 3.55, "A/V = "},
                     {4.6, 3.55, {"m", Sup("-1", kFont3)}},
                     {7.8, 1.65, {"Q'", allowed, " = "}},
                     {13.8, 1.65, unit("3")},
                     {7.8, 3.55, {"Q''", allowed, " = "}},
                     {13.8, 3.55, unit("2")},
                 }},
            },
        .slots =
            {
                {2.4, 2.02, RightTop},    // A
                {2.4, 2.82, RightTop},    // V
                {4.3, 3.56, RightTop},    // A/V
                {11.6, 1.67, CentreTop},  // Q'_Hzul
                {11.6, 3.6, CentreTop},   // Q''_Hzul
            },
    };
}

// Each entry is one printed line; the compiler joins the two literals of a long entry. Lines are
// 0.31 apart and paragraphs 0.62, so changed wording has to be divided again by hand and the lines
// after it moved.
Figure AllowedDemandNote() {
    const std::vector<Text> lines = {
        {0.2, 4.65, "Hinweis zu vorstehend angegebenen Werten:"},
        {0.2, 5.27,
         "Die Werte zur Beschreibung der energetischen Qualität eines Gebäudes als Orientierungswerte herangezogen "
         "werden; sie geben"},
        {0.2, 5.58,
         "vorrangig Anhaltspunkte für die vergleichende Beurteilung von Gebäuden. Ihnen liegen einheitliche "
         "Randbedingungen zugrunde, die durch"},
        {0.2, 5.89,
         "die Wärmeschutzverordnung vorgegeben sind (z.B. meteorologische Daten, bestimmte Annahmen über nutzbare "
         "interne Wärmegewinne"},
        {0.2, 6.2,
         "und den Luftwechsel). Insoweit, wegen des nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der "
         "im Einzelfall unter-"},
        {0.2, 6.51,
         "schiedlichen Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus dem Jahres-Heizwärmebedarf "
         "nur bedingt abgeleitet"},
        {0.2, 6.82, "werden."},
        {0.2, 7.44,
         "Die vorstehend angegebenen Werte können darüberhimaus nur dann zutreffen, wenn die Dichtheitsanforderungen "
         "und die übrigen Anforde-"},
        {0.2, 7.75, "rungen der Wärmeschutzverordnung erfüllt werden."},
    };
    return {.texts = {{kFont3, LeftTop, lines}}};
}

}  // namespace

CVodeVereinfachtText::CVodeVereinfachtText(double y) : CVodeFormSymbol({y, kTextWidth, 140}, SimplifiedStatement()) {}

// The cells must follow the slot order of SummaryBody, as it is the only figure here with slots.
// The height 1620 matches the grid's box of 16.2.
CVodeKWertUebersicht::CVodeKWertUebersicht(double y, const SummaryFields& cells)
    : CVodeFormSymbol({y, kTableWidth, 1620}, SummaryGrid() + SummaryHeads() + SummaryBody(), cells) {}

CVodeFreigestelltText::CVodeFreigestelltText(double y) : CVodeFormSymbol({y, kTextWidth, 100}, OptionalStatement()) {}

// Takes five texts in the order A, V, A/V, Q' and Q''. The note has no slots, so it does not
// affect this order.
CVodeHoechstwert::CVodeHoechstwert(double y, const CVodeFreigestellt& record)
    : CVodeFormSymbol({y, kTableWidth, 890}, AllowedDemand() + AllowedDemandNote(), record.m_strHoechstwert) {}

}  // namespace warm
