/*
 * Builds the second page's component list, the measures with their tick boxes, and the footnotes.
 * The list rests on 24 lines of equal height: LineTops gives their top edges, and grid, texts and
 * slots have to agree with it, though several heights are written out as plain numbers. Grid, head
 * and body are separate figures that the constructor adds up into one symbol. Strings and flags
 * meet slots and tick boxes by position, so the order within a figure matters.
 */
#include "warm/forms/CertificateSymbols.h"
#include "warm/forms/Notation.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// The top edges of the component list's lines first to last, counted from 1.
std::vector<double> LineTops(int first, int last) {
    // 24 lines of 0.4625 make 11.1, which is just the room from the lower edge of the head at 3.4
    // to that of the box at 14.5. Another height would push the list out of its frame.
    constexpr double kLineHeight = 0.4625;
    return Spaced(3.4 + kLineHeight * (first - 1), kLineHeight, last - first + 1);
}

Figure ComponentGrid() {
    const std::vector<double> betweenGroups = {5.25, 7.1, 8.95, 9.875};
    const std::vector<double> betweenOrientations = {11.725, 12.65, 13.575};
    // The column from 13.9 to 15.5 gets no row lines above the windows, as only they have a g
    // value. Above the windows, the last column has thin lines just for the first group, whose
    // factors are filled in line by line.
    return {
        .boxes = {{0, 0, 17, 14.5}},
        .horizontals =
            {
                {kThick, 0, 17, {3.4, 10.8}},
                {kThin, 0, 1.05, LineTops(2, 24)},
                {kThin, 6.75, 13.9, LineTops(2, 16)},
                {kThin, 15.5, 17, LineTops(2, 4)},
                {kThin, 6.75, 17, {11.2625, 12.1875, 13.1125, 14.0375}},
                {kThick, 6.75, 17, betweenOrientations},
                {kThick, 0, 1.05, betweenOrientations},
                {kThick, 0, 13.9, betweenGroups},
                {kThick, 15.5, 17, betweenGroups},
            },
        .verticals = {{kThick, 0, 14.5, {1.05, 6.75, 10.7, 12.3, 13.9, 15.5}}},
    };
}

Figure ComponentHead() {
    // The first number is the middle of a column of the grid, for example (1.05 + 6.75) / 2 = 3.9,
    // so it has to move with the grid's vertical lines.
    const std::vector<Text> headings = {
        {0.525, 1.45, "Lfd."},
        {0.525, 1.9, "Nr."},
        {3.9, 1.45, "Teilfläche"},
        {8.725, 1.35, "Benennung / Orientierung"},
        {8.725, 1.75, "der Teilflächen"},
        {11.5, 1.45, WithIndexI("Fläche A")},
        {11.5, 2.7, Squared("[m", "]")},
        {13.1, 0.6, "Wärme-"},
        {13.1, 1.05, "durch-"},
        {13.1, 1.5, "gangskoeffi-"},
        {13.1, 1.95, WithIndexI("zient k")},
        {13.1, 2.7, Squared("[W/(m", "K)]")},
        {14.7, 0.6, "Gesamt-"},
        {14.7, 1.05, "energie-"},
        {14.7, 1.5, "durchlaß-"},
        {14.7, 1.95, WithIndexI("grad g")},
        {14.7, 2.7, "[-]"},
        {16.25, 0.4, "Faktor zur"},
        {16.25, 0.825, "Berück-"},
        {16.25, 1.25, "sichtigung"},
        {16.25, 1.675, "bauteilspe-"},
        {16.25, 2.1, "zif. Tempe-"},
        {16.25, 2.525, "raturdiffe-"},
        {16.25, 2.925, {"renzen", Sup("1", kFont3), ")"}},
    };
    return {.texts = {{kFont3, CentreTop, headings}}};
}

Figure ComponentBody() {
    const std::vector<Text> groups = {
        {1.25, 3.9625, AreaOf("W")},
        {2.15, 3.9625, "Außenwände"},
        {1.25, 5.8125, AreaOf("D")},
        {2.15, 5.8125, "Dach- und"},
        {2.15, 6.275, "Dachdeckenfläche"},
        {1.25, 7.6625, AreaOf("G")},
        {2.15, 7.6625, "unterer Gebäudeabschluß"},
        {2.15, 8.125, "einschl. erdberührter Flächen"},
        {1.25, 9.05, AreaOf("DL")},
        {2.15, 9.05, "Decken nach unten"},
        {2.15, 9.5125, "gegen Außenluft"},
        {1.25, 9.975, AreaOf("AB")},
        {2.15, 9.975, "abgr. Flächen zu Gebäude-"},
        {2.15, 10.4375, "teilen mit niedr. Innentemp."},
        {1.25, 12.2875, AreaOf("F")},
        {2.15, 12.2875, "Fenster,"},
        {2.15, 12.75, "Fenstertüren und Außentüren"},
    };
    const std::vector<Text> orientations = {
        {6.85, 10.9, "Nord"}, {6.85, 11.825, "Ost"}, {6.85, 12.75, "West"}, {6.85, 13.675, "Süd"}};
    const std::vector<Text> factors = {
        {16.25, 5.8125, "0.8"}, {16.25, 7.6625, "0.5"}, {16.25, 9.05, "1.0"}, {16.25, 9.975, "0.5"}};

    constexpr Slot number{0.95, 0.1, RightTop}, name{10.6, 0.1, RightTop}, area{12.2, 0.1, RightTop};
    constexpr Slot k{13.8, 0.1, RightTop}, g{15.4, 0.1, RightTop}, factor{16.9, 0.1, RightTop};
    // This makes 4 * 5 + 12 * 4 + 8 * 6 = 116 slots, and m_strBauteil has to match them although
    // the rows differ in length.
    return {
        .texts = {{kFont3, LeftTop, groups}, {kFont3, LeftTop, orientations}, {kFont3, CentreTop, factors}},
        .slots = Joined({
            SlotRows(LineTops(1, 4), {number, name, area, k, factor}),
            SlotRows(LineTops(5, 16), {number, name, area, k}),
            SlotRows(LineTops(17, 24), {number, name, area, k, g, factor}),
        }),
    };
}

Figure Measures() {
    const Piece ventilation = "mechanisch betriebene Lüftungsanlage ";
    const std::vector<Run> glassAnnex = {
        "geschlossener, nicht beheizter Glasvorbau mit",
        "Einfachverglasung / Isolier- oder Doppel-",
        {"verglasung / Wärmeschutzverglasung ", Sup("2", kFont3, 0.05), ") bei"},
        "den Flächen",
    };
    const std::vector<Run> withRecovery = {
        {ventilation, In(Underlined(kFont2), "mit")},
        "Wärmerückgewinnung (mit oder ohne Wärme-",
        "pumpe), Wärmerückgewinnungsgrad der",
        "Anlage",
    };
    const std::vector<Run> office = {
        "erhöhte Werte für die nutzbare interne Wärme",
        "wegen auschließlicher Nutzung als Büro- oder",
        "Verwaltungsgebäude",
    };
    const std::vector<Run> withoutRecovery = {{ventilation, In(Underlined(kFont2), "ohne")}, "Wärmerückgewinnung"};
    return {
        .texts =
            {
                {kFont2, LeftTop, {{0, 0, "Bei der Ermittlung des Jahres-Heizwärmebedarf wurden berücksichtigt:"}}},
                {kFont2, LeftBaseline, {{16.5, 2.7, "%"}}},
            },
        .paragraphs =
            {
                {1, 1, kFont2, LeftTop, glassAnnex},
                {9.6, 1, kFont2, LeftTop, withRecovery},
                {1, 2.9, kFont2, LeftTop, office},
                {9.6, 2.9, kFont2, LeftTop, withoutRecovery},
            },
        .labels =
            {
                {3.6, 2.7, 8.2, "(lfd.Nr.):"},
                {12.1, 2.7, 16.4, {In(WithHeight(kFont6, 35), "η"), Sub("w", kFont3), "="}},
            },
        .checkBoxes = {TickBox(0.2, 1.0), TickBox(8.8, 1.0), TickBox(0.2, 2.9), TickBox(8.8, 2.9)},
        .slots = {{8.1, 2.7, RightBottom, 3.1}, {16.3, 2.7, RightBottom}},
    };
}

Figure Footnotes() {
    // Mark 1 is set in the head of the factor column, mark 2 in the text on the glass annex, so
    // renumbering a note means changing both places.
    const std::vector<Text> notes = {
        {0,
         0.3,
         {Sup("1", kFont5),
          ") Bei geschlossenen, nicht beheizten Glasvorbauten sind für die Außenbauteile im Bereich dieser Vorbauten "
          "auch die angesetzten Abminderungsfaktoren anzugeben"}},
        {0, 0.7, {Sup("2", kFont5), ") Nichtzutreffendes bitte streichen"}},
    };
    return {.horizontals = {{kThick, 0, 5, {0}}}, .texts = {{kFont5, LeftTop, notes}}};
}

}  // namespace

CVodeBauteilListe::CVodeBauteilListe(double y, const CVodeBedarfsausweisSeite2& record)
    : CVodeFormSymbol({y, kTableWidth, 1450}, ComponentGrid() + ComponentHead() + ComponentBody(),
                      record.m_strBauteil) {}

// The flags follow the tick boxes from left to right and then down: glass annex, ventilation with
// recovery, office, ventilation without recovery. The area numbers fill the left slot, the
// recovery rate the one before "%".
CVodeMassnahmen::CVodeMassnahmen(double y, const CVodeBedarfsausweisSeite2& record)
    : CVodeFormSymbol({y, kTextWidth, 650}, Measures(), Fields<2>{record.m_strGlasvorbauFlaechen, record.m_strWRGGrad},
                      {record.m_bGlasvorbau, record.m_bLueftungMitWRG, record.m_bBuero, record.m_bLueftungOhneWRG}) {}

CVodeFussnoten::CVodeFussnoten(double y) : CVodeFormSymbol({y, kTextWidth, 140}, Footnotes()) {}

}  // namespace warm
