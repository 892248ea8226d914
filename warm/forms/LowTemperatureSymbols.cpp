/*
 * Lays out the blocks of this certificate as constant figures and pairs each with one list of
 * strings from the record. The functions in the unnamed namespace return the geometry and wording,
 * and the constructors pass them to CVodeFormSymbol with a band and the values. The strings are
 * matched to the slots purely by order, so a change to the slots of a figure has to go together
 * with the code that fills the record.
 */
#include "warm/forms/LowTemperatureSymbols.h"

#include "warm/forms/Notation.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// Each row is a text, a label with a leader, and a unit. The labels carry no value index; the
// values stand in slots whose right edge, at 15.6, is 0.1 left of the unit, so they line up
// however long the label is.
Figure AnnualDemand() {
    const std::vector<Text> texts = {
        {0, 0.5, "Wärmeübertragende Umfassungsfläche"},
        {15.7, 0.5, Metres("2")},
        {0, 1.35, "Beheiztes Bauwerksvolumen"},
        {15.7, 1.35, Metres("3")},
        {0, 2.2, "Jahres-Transmissionswärmebedarf (insgesamt)"},
        {15.7, 2.2, "kWh/a"},
    };
    return {
        .texts = {{kFont2, LeftBaseline, texts}},
        .labels = {{9.6, 0.5, 15.7, "A="}, {9.6, 1.35, 15.7, "V="}, {9.6, 2.2, 15.7, Quantity("Q", "T")}},
        .slots = SlotRows({0.5, 1.35, 2.2}, {{15.6, 0, RightBottom}}),
    };
}

// Takes three values from left to right: the ratio A/V, the allowed demand and the calculated one.
// Headings are centred between the rules, as in (2 + 9.6) / 2 = 5.8. The two-line headings share y
// 0.705, the middle of the head row: the upper line stands on it and the lower one hangs from it.
Figure TransmissionTable() {
    const Run demand = "Jahres-Transmissionswärmebedarf";
    return {
        .boxes = {{0.01, 0.01, 17.19, 2.35}},
        .horizontals = {{kThick, 2, 17.19, {1.4}}, {kDotted, 0.2, 1.4, {2}}},
        .verticals = {{kThick, 0.01, 2.35, {2, 9.6}}},
        .texts =
            {
                {kFont2, CentreBaseline, {{1.005, 0.705, "A/V"}}},
                {Underlined(kFont2),
                 CentreBottom,
                 {{5.8, 0.705, "Maximal zulässiger"}, {13.395, 0.705, "berechneter"}}},
                {kFont2, CentreTop, {{5.8, 0.705, demand}, {13.395, 0.705, demand}}},
                {kFont2,
                 LeftBaseline,
                 {{1.4, 2, Metres("-1")}, {6.8, 2, DemandUnit("3.")}, {15.1, 2, DemandUnit("3.")}}},
            },
        .labels = {{2.2, 2, 6.7, SpecificDemand("'", "Tzul")}, {9.8, 2, 15.0, SpecificDemand("'", "T")}},
        .slots = {{1.3, 2, RightBottom}, {6.6, 2, RightBottom}, {14.9, 2, RightBottom}},
    };
}

// Holds only rules and headings. The thick rules bound the groups of CoefficientBody, whose lines
// are 0.45 high: a group of four lines takes 1.8, as from 2.2 to 4.0, and one of two lines takes
// 0.9, as from 7.6 to 8.5. Moving a rule means moving the slots and texts there too.
Figure CoefficientGrid() {
    const std::vector<Text> headings = {
        {3.75, 1, "Teilfläche"},
        {8.25, 0.6, WithIndexI("Fläche A")},
        {8.25, 1.7, Squared("[m", "]")},
        {11.75, 0.4, "Wärmedurchgangskoeffi-"},
        {11.75, 0.8, WithIndexI("zient k")},
        {11.75, 1.7, Squared("[W/(m", "K)]")},
        {15.25, 0.4, "Faktor zur"},
        {15.25, 0.8, "Berücksichtigung"},
        {15.25, 1.2, "bauteilspezifischer"},
        {15.25, 1.6, "Temperaturdifferenzen"},
    };
    return {
        .boxes = {{0, 0, 17, 11.2}},
        .horizontals =
            {
                {kThick, 0, 17, {2.2, 4.0, 5.8, 7.6, 8.5, 9.4}},
                // The factor column is divided only where the record gives a factor for each line.
                {kThin, 6.5, 17, {2.65, 3.1, 3.55, 6.25, 6.7, 7.15}},
                {kThin, 6.5, 13.5, {4.45, 4.9, 5.35, 8.05, 8.95, 9.85, 10.3, 10.75}},
            },
        .verticals = {{kThick, 0, 11.2, {6.5, 10, 13.5}}},
        .texts = {{kFont3, CentreTop, headings}},
    };
}

Figure CoefficientBody() {
    const std::vector<Text> groups = {
        {0.3, 2.75, AreaOf("W")},
        {1.1, 2.75, "Außenwände"},
        {0.3, 4.55, AreaOf("D")},
        {1.1, 4.55, "Dach- und"},
        {1.1, 5.0, "Dachdeckenfläche"},
        {0.3, 6.35, AreaOf("G")},
        {1.1, 6.35, "unterer Gebäudeabschluß"},
        {1.1, 6.8, "einschl. erdberührter Flächen"},
        {0.3, 7.7, AreaOf("DL")},
        {1.1, 7.7, "Decken nach unten"},
        {1.1, 8.15, "gegen Außenluft"},
        {0.3, 8.6, AreaOf("AB")},
        {1.1, 8.6, "abgr. Flächen zu Gebäude-"},
        {1.1, 9.05, "teilen mit niedr. Innentemp."},
        {0.3, 9.95, AreaOf("F")},
        {1.1, 9.95, "Fenster,"},
        {1.1, 10.4, "Fenstertüren und Außentüren"},
    };
    // These factors are printed as fixed text for the groups whose lines have no factor slot
    // below.
    const std::vector<Text> factors = {
        {15.25, 4.55, "0.8"}, {15.25, 7.7, "1.0"}, {15.25, 8.6, "0.5"}, {15.25, 9.95, "1.0"}};

    constexpr double kLineHeight = 0.45;
    // Offsets within a line: values hang 0.1 below its top and end 0.3 before the column's right
    // rule. The second line of the first group starts at 2.65, so its values stand at 2.75, level
    // with the group's name.
    constexpr Slot area{9.7, 0.1, RightTop}, k{13.2, 0.1, RightTop}, factor{16.7, 0.1, RightTop};
    // The record must list its values line by line, as area, k and, where there is one, factor.
    // That makes 12 + 8 + 12 + 16 = 48 strings, and the second group starts at index 12. The last
    // call covers three groups at once, of two, two and four lines.
    return {
        .texts = {{kFont3, LeftTop, groups}, {kFont3, CentreTop, factors}},
        .slots = Joined({
            SlotRows(Spaced(2.2, kLineHeight, 4), {area, k, factor}),
            SlotRows(Spaced(4.0, kLineHeight, 4), {area, k}),
            SlotRows(Spaced(5.8, kLineHeight, 4), {area, k, factor}),
            SlotRows(Spaced(7.6, kLineHeight, 8), {area, k}),
        }),
    };
}

}  // namespace

// The base class throws unless the record supplies exactly one string for each slot, here three.
CVodeJahresbedarf::CVodeJahresbedarf(double y, const CVodeNiedrigSeite1& record)
    : CVodeFormSymbol({y, kTextWidth, 260}, AnnualDemand(), record.m_strJahresbedarf) {}

CVodeTransmission::CVodeTransmission(double y, const CVodeNiedrigSeite1& record)
    : CVodeFormSymbol({y, kTextWidth, 490}, TransmissionTable(), record.m_strTransmission) {}

// The grid has no slots, so the body's slots keep their indices in the joined figure. The height
// of 1120 matches the outer box, which ends at 11.2 cm.
CVodeKWertTabelle::CVodeKWertTabelle(double y, const CVodeNiedrigSeite2& record)
    : CVodeFormSymbol({y, kTableWidth, 1120}, CoefficientGrid() + CoefficientBody(), record.m_strKWert) {}

}  // namespace warm
