/*
 * Lays out three blocks of the certificate's first page as Figure values, with lines, fixed texts,
 * labels, tick boxes and slots at measured places. The constructors at the end join a figure with
 * the matching strings and flags of the page's record. Slots and tick boxes name no field, so only
 * their order ties them to the values, and moving one means moving its value too.
 */
#include "warm/forms/CertificateSymbols.h"
#include "warm/forms/Notation.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// The three columns are bounded by 0.01, 5.2, 11.1 and 17.19, and the centred texts use their
// middles: (0.01 + 5.2) / 2 = 2.605, then 8.15 and 14.145. Moving a vertical line means working
// these out again.
Figure DemandTable() {
    // Heights follow the same way: 0.68 is the middle of the heading row, where the upper heading
    // line ends and the lower begins, and 2.875 is the middle between 1.35 and 4.4. A value ends
    // just short of its label's end and the unit stands just behind: for A these are 3.2, 3.3 and
    // 3.4.
    return {
        .boxes = {{0.01, 0.01, 17.19, 4.4}},
        .horizontals = {{kThick, 0.01, 17.19, {1.35}}},
        .verticals = {{kThick, 0.01, 4.4, {5.2, 11.1}}},
        .texts =
            {
                {kFont2, CentreBaseline, {{2.605, 0.68, "A/V"}, {8.15, 2.875, "oder"}, {14.145, 2.875, "oder"}}},
                {kFont2, CentreBottom, {{8.15, 0.68, "Maximal zulässiger"}, {14.145, 0.68, "Berechneter"}}},
                {kFont2, CentreTop, {{8.15, 0.68, "Jahres-Heizwärmebedarf"}, {14.145, 0.68, "Jahres-Heizwärmebedarf"}}},
                {kFont2,
                 LeftBottom,
                 {
                     {0.2, 2.1, {"(", In(kFont3, "Wärmeübertr. Umfassungsfläche")}, -1},
                     {0.2, 2.95, {In(kFont3, "Beheiztes Bauwerksvolumen")}, -1},
                 }},
                {kFont2,
                 LeftBaseline,
                 {
                     {3.4, 2.15, {"m", Sup("2", kFont3)}},
                     {3.4, 3.0, {"m", Sup("3", kFont3), ")"}},
                     {3.6, 3.85, {"m", Sup("-1", kFont3)}},
                     {9.1, 2.15, DemandUnit("3.")},
                     {9.1, 3.85, DemandUnit("2.")},
                     {15.2, 2.15, DemandUnit("3.")},
                     {15.2, 3.85, DemandUnit("2.")},
                 }},
            },
        .labels =
            {
                {0.2, 2.15, 3.3, "A="},
                {0.2, 3.0, 3.3, "V="},
                {1.25, 3.85, 3.5, "A/V="},
                {5.4, 2.15, 9.0, SpecificDemand("'", "Hzul")},
                {5.4, 3.85, 9.0, SpecificDemand("''", "Hzul")},
                {11.3, 2.15, 15.1, SpecificDemand("'", "H")},
                {11.3, 3.85, 15.1, SpecificDemand("''", "H")},
            },
        .slots =
            {
                {3.2, 2.15, RightBottom},   // A
                {3.2, 3.0, RightBottom},    // V
                {3.4, 3.85, RightBottom},   // A/V
                {8.9, 2.15, RightBottom},   // Q'_Hzul
                {8.9, 3.85, RightBottom},   // Q''_Hzul
                {15.0, 2.15, RightBottom},  // Q'_H
                {15.0, 3.85, RightBottom},  // Q''_H
            },
    };
}

// The sentence is broken and hyphenated by hand, at "ab-" and "geleitete", so a change of wording
// or font calls for a new break. The two kinds of area stand side by side, 8.6 apart: tick boxes
// at 0.2 and 8.8, captions at 0.8 and 9.4, values at 7.8 and 16.4.
Figure AreaRelatedValue() {
    const Piece star = Perched("*", kFont3);
    const Piece indexH = Sub("H", kFont3);
    // The slots run left area, right area, demand per area, which is the order m_strFreigestellt
    // must have.
    return {
        .boxes = {{0.01, 0.01, 17.19, 4.9}},
        .texts =
            {
                {kFont2,
                 LeftBaseline,
                 {
                     {0.2,
                      0.5,
                      {"Dem flächenbezogenen Wert Q", Overhanging(indexH), Perched("''", kFont3),
                       " des Jahres-Heizwärmebedarfs liegt eine aus dem Gebäudevolumen ab-"}},
                     {0.2, 0.62, {"geleitete Fläche (Gebäudenutzfläche A", Sub("N", kFont3), ") zugrunde."}, 1},
                     {0.2, 1.6, "Folgende Angabe ist freigestellt:"},
                     {0.2, 2.2, "Umgerechnet auf die"},
                     {0.8, 3.4, "- nur bei Wohnnutzung -"},
                     {9.4, 3.4, "- bei anderen Nutzungen -"},
                     {8.0, 3.4, Metres("2")},
                     {16.6, 3.4, Metres("2")},
                     {0.2, 4.0, "ergibt sich ein Jahres-Heizwärmebedarf von"},
                     {10.4, 4.6, {"kWh/(m", Perched("2.", kFont3), "a)"}},
                 }},
                {kFont2,
                 LeftBottom,
                 {{0.8, 2.9, "Wohnfläche nach § 44 Abs. 1 II. BV"}, {9.4, 2.9, "Hauptnutzfläche nach DIN 277"}}},
            },
        .labels =
            {
                {5.8, 3.4, 7.9, {"A", star, "="}},
                {14.3, 3.4, 16.5, {"A", star, "="}},
                {4.5, 4.6, 10.3, {"Q", Overhanging(Perched("**", kFont3)), indexH, "=Q", indexH, "/A", star, "="}},
            },
        .checkBoxes = {TickBox(0.2, 2.4), TickBox(8.8, 2.4)},
        .slots = {{7.8, 3.4, RightBottom}, {16.4, 3.4, RightBottom}, {10.2, 4.6, RightBottom}},
    };
}

// The label for Q_S starts at 9.9 and not at 9.3 like the one for Q_I above it, which leaves room
// for the tick box at 9.3. The second box, at 13.8, belongs to the words "in Q_T enthalten" that
// follow at 14.4.
Figure EnergyBalance() {
    // Labels and slots list the same seven quantities in the same order, Q_H to V_L, so a new one
    // goes into both at the same place and into m_strBilanz as well.
    return {
        .texts =
            {
                {kFont2, LeftTop, {{5.1, 0, "Jahres-Heizwärmebedarf (insgesamt)"}}},
                {kFont2,
                 LeftBaseline,
                 {
                     {11.2, 0.9, "kWh/a"},
                     {0, 1.5, "Darin sind berücksichtigt:"},
                     {0, 2.2, "Transmissionswärmebedarf"},
                     {7.3, 2.75, "kWh/a"},
                     {9.3, 2.2, "Nutzbare interne Wärmegewinne"},
                     {15.9, 2.75, "kWh/a"},
                     {0, 3.7, "Lüftungswärmebedarf"},
                     {7.3, 4.35, "kWh/a"},
                     {9.3, 3.7, "Nutzbare solare Wärmegewinne"},
                     {12.2, 4.35, "kWh/a"},
                     {14.4, 4.35, {"in Q", Sub("T", kFont3), " enthalten"}},
                     {0, 5.2, "Gebäudenutzfläche"},
                     {0, 5.6, "nach Wärmeschutzverordnung"},
                     {7.8, 5.6, Metres("2")},
                     {9.3, 5.6, "Anrechenbares Luftvolumen"},
                     {16.2, 5.6, Metres("3")},
                 }},
            },
        .labels =
            {
                {5.1, 0.9, 11.1, Quantity("Q", "H")},
                {0, 2.75, 7.2, Quantity("Q", "T")},
                {9.3, 2.75, 15.8, Quantity("Q", "I")},
                {0, 4.35, 7.2, Quantity("Q", "L")},
                {9.9, 4.35, 12.1, Quantity("Q", "S")},
                {5.0, 5.6, 7.7, Quantity("A", "N")},
                {13.9, 5.6, 16.1, Quantity("V", "L")},
            },
        .checkBoxes = {TickBox(9.3, 3.85), TickBox(13.8, 3.85)},
        .slots =
            {
                {11.0, 0.9, RightBottom},   // Q_H
                {7.1, 2.75, RightBottom},   // Q_T
                {15.7, 2.75, RightBottom},  // Q_I
                {7.1, 4.35, RightBottom},   // Q_L
                {12.0, 4.35, RightBottom},  // Q_S
                {7.7, 5.6, RightBottom},    // A_N
                {16.1, 5.6, RightBottom},   // V_L
            },
    };
}

}  // namespace

// The height of 490 is a fixed number and not worked out from the figure, so a taller table needs
// a new one here.
CVodeBedarfTabelle::CVodeBedarfTabelle(double y, const CVodeBedarfsausweisSeite1& record)
    : CVodeFormSymbol({y, kTextWidth, 490}, DemandTable(), record.m_strBedarf) {}

// The flags follow the tick boxes of the figure: the living area is the left one, the main usable
// area the right one.
CVodeFlaechenwert::CVodeFlaechenwert(double y, const CVodeBedarfsausweisSeite1& record)
    : CVodeFormSymbol({y, kTextWidth, 525}, AreaRelatedValue(), record.m_strFreigestellt,
                      {record.m_bWohnflaeche, record.m_bHauptnutzflaeche}) {}

// m_bBilanz1 ticks the box in front of Q_S, m_bBilanz2 the one that says the solar gains are
// contained in Q_T.
CVodeEnergieBilanz::CVodeEnergieBilanz(double y, const CVodeBedarfsausweisSeite1& record)
    : CVodeFormSymbol({y, kTextWidth, 600}, EnergyBalance(), record.m_strBilanz,
                      {record.m_bBilanz1, record.m_bBilanz2}) {}

}  // namespace warm
