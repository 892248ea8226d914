/*
 * Makes the blocks that need no page record: title, subtitle, building data, section headings,
 * notes and signature. Functions in the unnamed namespace turn the wanted variant into a Figure,
 * and the constructors pair it with a place, a size and, for building and signature, the strings
 * to fill in. The sizes are fixed numbers, the same for every variant of a block, so a longer text
 * has to be checked against them.
 */
#include "warm/forms/CommonSymbols.h"

#include <map>

namespace warm {
namespace {

using enum appframe::TextAlign;

// Half of 17.2, the right edge that the labels of the building reach.
constexpr double kPageCentre = 8.6;

Figure Title() {
    return {.texts = {{kFont0, CentreTop, {{kPageCentre, 0, "Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung"}}}}};
}

Figure Subtitle(CVodeUntertitel::Type type) {
    using enum CVodeUntertitel::Type;
    const Run normal = "für ein Gebäude mit normalen Innentemperaturen";
    // A run is one printed line, so two variants have two lines and the one for low temperatures
    // has one; they still take the same height of 110.
    const std::map<CVodeUntertitel::Type, std::vector<Run>> lines = {
        {NormalTemperatures, {normal, "bei Nachweis nach Anlage 1 Ziffer 1 und 6 Wärmeschutzverordnung"}},
        {SimplifiedProof, {normal, "bei vereinfachtem Nachweis nach Anlage 1 Ziffer 7 Wärmeschutzverordnung"}},
        {LowTemperatures, {"für ein Gebäude mit niedrigen Innentemperaturen"}},
    };
    // A type without an entry makes at() throw std::out_of_range, so a new enumerator needs its
    // lines in the map. SectionHeading works alike.
    return {.paragraphs = {{kPageCentre, 0, kFont2, CentreTop, lines.at(type)}}};
}

Figure Building() {
    // There are no slots here: the last number of a label, 0 to 4, picks its string from the
    // building fields. A label may change its place in the list as long as it keeps its number.
    return {.labels = {
                {0, 0.5, 17.2, "Bezeichnung des Gebäudes oder des Gebäudeteiles", kFont3, 0},
                {0, 0.92, 8.2, "Ort", kFont3, 1},
                {8.3, 0.92, 17.2, "Straße u. Hausnummer", kFont3, 2},
                {0, 1.34, 8.2, "Gemarkung", kFont3, 3},
                {8.3, 1.34, 17.2, "Flurstücknummer", kFont3, 4},
            }};
}

Figure SectionHeading(CVodeUeberschrift::Type type) {
    using enum CVodeUeberschrift::Type;
    // The numeral is part of the text and is not counted: three headings carry "I." and two carry
    // "II.", so whoever puts a page together has to pick headings that fit each other.
    const std::map<CVodeUeberschrift::Type, const char*> headings = {
        {HeatingDemand, "I. Jahres-Heizwärmebedarf"},
        {FurtherFeatures, "II. Weitere energiebezogene Merkmale"},
        {Coefficients, "I. Wärmedurchgangskoeffizienten der Außenbauteile"},
        {TransmissionDemand, "I. Jahres-Transmissionswärmebedarf"},
        {OptionalHeatingDemand, "II. Jahres-Heizwärmebedarf"},
    };
    return {.texts = {{kFont1, LeftTop, {{0, 0, headings.at(type)}}}}};
}

// Commas, not source lines, end a printed line, and the empty string makes the blank one. A comma
// lost between two entries still compiles, but runs two printed lines together.
std::vector<Run> HeatingDemandNotes() {
    return {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): a printed line longer than a source line is split
        "Die vorstehenden Werte des Jahres-Heizwärmebedarfs geben vorrrangig Anhaltspunkte für die vergleichende "
        "Beurteilung der",
        "energetischen Qualität von Gebäuden. Diese Werte werden unter einheitlichen Randbedingungen ermittelt, die "
        "durch die Wärmeschutzver-",
        "ordnung vorgegeben sind (z.B. meteorologische Daten, bestimmte Annahmen über nutzbare interne Wärmegewinne "
        "und den Luftwechsel).",
        "Insoweit, wegen des nicht einbezogenen Wirkungsgrades der Heizungsanlage und wegen der im Einzelfall "
        "unterschiedlichen",
        "Nutzergewohnheiten kann der tatsächliche Heizenergieverbrauch aus dem Jahres-Heizwärmebedarf nur bedingt "
        "abgeleitet werden.",
        "",
        "Die vorstehenden Werte des Jahres-Heizwärmebedarfs können darüberhinaus nur dann zutreffen, wenn die "
        "Dichtheitsanforderungen und",
        "die übrigen Anforderungen der Wärmeschutzverordnung erfüllt werden.",
    };
}

// Eight entries like the notes on the heating demand, so both variants need the same height. Words
// are divided by hand at the line ends, as in "vor-" and "gegeben", so new wording may shift the
// breaks that follow.
std::vector<Run> TransmissionDemandNotes() {
    return {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): a printed line longer than a source line is split
        "Die vorstehenden Werte des Jahres-Transmissionswärmebedarfs geben vorrrangig Anhaltspunkte für die "
        "vergleichende Beurteilung des Wär-",
        "meschutzes von Gebäuden. Diese Werte werden unter einheitlichen Randbedingungen ermittelt, die durch die "
        "Wärmeschutzverordnung vor-",
        "gegeben sind (z.B. meteorologische Daten). Insoweit, wegen der nicht einbezogenen weiteren energetischen "
        "Einflußgrößen und wegen der",
        "im Einzelfall unterschiedlichen Nutzergewohnheiten kann der tatsächlich eintretende Heizenergieverbrauch aus "
        "dem Jahres-Transmissions-",
        "wärmebedarf nur bedingt abgeleitet werden.",
        "",
        "Die vorstehenden Werte des Jahres-Transmissionswärmebedarfs können darüberhinaus nur dann zutreffen, wenn die "
        "Dichtheitsanforderun-",
        "gen und die übrigen Anforderungen der Wärmeschutzverordnung erfüllt werden.",
    };
}

Figure Notes(CVodeHinweise::Type type) {
    const std::vector<Run> heading = {"Hinweise zu den Grundlagen dieses Wärmebedarfsausweises", ""};
    const auto notes = type == CVodeHinweise::Type::HeatingDemand ? HeatingDemandNotes() : TransmissionDemandNotes();
    // Heading, blank line and notes become one paragraph of ten lines, which keeps their spacing
    // even.
    return {.paragraphs = {{0, 0, kFont3, LeftTop, Joined({heading, notes})}}};
}

Figure Signature(CVodeUnterschrift::Heading heading) {
    const char* dateHeading = heading == CVodeUnterschrift::Heading::Short ? "Datum und Unterschrift"
                                                                           : "Datum der Ausfertigung und Unterschrift";
    // These heights serve both the dotted lines and the slots, so that a filled-in text stands on
    // its line; change them here and both move.
    const std::vector<double> addressLines = {1.0, 1.4, 1.8, 2.2};
    const std::vector<double> signatureLines = {1.4, 2.4};
    // The slots begin with the four address lines and end with the two signature lines, and the
    // SignatureFields must come in that order.
    return {
        .boxes = {{0, 0, 17, 2.6}},
        .horizontals = {{kThin, 0, 17, {0.5}}, {kDotted, 0.2, 8, addressLines}, {kDotted, 8.7, 16.5, signatureLines}},
        .verticals = {{kThin, 0, 2.6, {8.5}}},
        .texts = {{kFont2, LeftBottom, {{0.2, 0.48, "Name und Anschrift des Aufstellers"}, {8.7, 0.48, dateHeading}}}},
        .slots =
            Joined({SlotRows(addressLines, {{0.2, 0, LeftBottom}}), SlotRows(signatureLines, {{8.7, 0, LeftBottom}})}),
    };
}

}  // namespace

CVodeTitel::CVodeTitel(double y) : CVodeFormSymbol({y, kTextWidth, 65}, Title()) {}

CVodeUntertitel::CVodeUntertitel(double y, Type type) : CVodeFormSymbol({y, kTextWidth, 110}, Subtitle(type)) {}

CVodeGebaeude::CVodeGebaeude(double y, const BuildingFields& building)
    : CVodeFormSymbol({y, kTextWidth, 160}, Building(), building) {}

CVodeUeberschrift::CVodeUeberschrift(double y, Type type)
    : CVodeFormSymbol({y, kTextWidth, 90}, SectionHeading(type)) {}

CVodeHinweise::CVodeHinweise(double y, Type type) : CVodeFormSymbol({y, kTextWidth, 335}, Notes(type)) {}

CVodeUnterschrift::CVodeUnterschrift(double y, const SignatureFields& lines, Heading heading)
    : CVodeFormSymbol({y, kTableWidth, 260}, Signature(heading), lines) {}

}  // namespace warm
