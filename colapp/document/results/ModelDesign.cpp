/*
 * Writes the design of the model column as a series of tables with the same columns: the headings,
 * then one table for each of head, extreme moment and foot, then the footnotes. Each location
 * shows either the slenderness check, with its eccentricities and limits, or the regular design.
 * While the cells are written they raise footnotes in one shared DesignFootnotes object, so its
 * lines can be fetched only after the last location.
 */
#include <algorithm>

#include "colapp/document/Tables.h"
#include "colapp/document/results/DesignFootnotes.h"
#include "colapp/document/results/ModelColumnTables.h"
#include "colapp/document/results/ResultCells.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

using Location = ZPLR_ModelErgebnisse::Location;

// The moment of the XZ plane comes first, as that plane does in every other table.
enum Column { kPlace = 1, kDistance, kOrigin, kNsd, kMsdY, kMsdX, kSteel };

constexpr std::array kLocations{Location::kHead, Location::kExtreme, Location::kFoot};
// Indexed by Location, so the order must follow the values of the enumerators, from the head at 0
// to the foot at 2.
constexpr std::array kLocationNames{text::PlaceHead, text::PlaceExtreme, text::PlaceFoot};

constexpr float kLargestEccentricity = 9e9f;  // beyond it lies the mark of a point without axial force
constexpr double kNoteSpacing = 0.1;

std::string TwoDecimals(double value) { return Format("%.2f", value); }

// A number is printed only for the status Computed, which leaves the switch. The other cases name
// the reason instead and do not read the value; both cases of lacking compression share one
// sentence.
std::string CriticalSlendernessLine(const CriticalSlenderness& critical, Axis axis) {
    switch (critical.status) {
        case SlendernessStatus::Sway: return Format(text::LambdaCritSway, LetterOf(axis));
        case SlendernessStatus::LaterallyLoaded: return Format(text::LambdaCritLateralLoad, LetterOf(axis));
        case SlendernessStatus::NoCompressionAtEnd:
        case SlendernessStatus::TooLittleCompression: return Format(text::LambdaCritNoCompression, LetterOf(axis));
        case SlendernessStatus::Computed: break;
    }
    return Format(text::LambdaCrit, LetterOf(axis), critical.value);
}

// Meant for one Write: the raised footnotes stay in the object, and the section and the results
// are held by reference.
class DesignWriter {
public:
    DesignWriter(const Composition& section, const ZPLR_ModelErgebnisse& results)
        : section_(section), results_(results) {}

    void Write() {
        // Must be known before the first row, because a single location with the slenderness check
        // is enough for the headings to explain the eccentricities.
        const bool anySlendernessCheck =
            std::ranges::any_of(kLocations, [this](Location at) { return SlendernessCheckGoverns(at); });
        WriteHeadings(anySlendernessCheck);
        for (Location at : kLocations) {
            if (SlendernessCheckGoverns(at)) {
                WriteSlendernessCheck(at);
                WriteSlendernessLimits(results_.bucklingDesign[at]);
            } else {
                WriteRegularDesign(at);
            }
        }
        // The creep eccentricity appears only in the slenderness check, so without one a warning
        // would refer to nothing on the page. The warnings must be raised before the lines are
        // fetched below.
        if (anySlendernessCheck && results_.ecWarningX) footnotes_.WarnOfCreep(Axis::X);
        if (anySlendernessCheck && results_.ecWarningY) footnotes_.WarnOfCreep(Axis::Y);
        if (!footnotes_.IsEmpty()) AddNotes(footnotes_.GetLines(section_.Document()));
    }

private:
    bool SlendernessCheckGoverns(Location at) const { return results_.ShowsBucklingCheck(at); }

    // Every part of the design uses these columns, which is what makes the separate tables line
    // up. The first three take 2.2 + 2.0 + 1.8 = 6 and the other four share the rest: a width of
    // 18 leaves 3 for each.
    ZTableArea& NewTable(TableKind kind) const {
        ZTableArea& table = section_.NewTable();
        table.SetTableTyp(kind);
        AddColumns(table, {{2.2, "00", Left}, {2.0, "00 unten", Centre}, {1.8, "000/00", Centre}});
        AddColumns(table, 4, {(section_.Width() - 6) / 4, "0000.00", Right});
        return table;
    }

    void AddNotes(const std::vector<std::string>& lines) const {
        WriteNotes(section_.NewTable(), section_.Width(), kNoteSpacing, lines);
    }

    void WriteHeadings(bool withEccentricities) const {
        ZTableArea& table = NewTable(TableKind::Ruled);
        WriteHead(table, {{{1, 2}, kPlace, text::HeadPlace, Centre | Middle},
                          {{1, 2}, kDistance, text::HeadDistance},
                          {{1, 2}, kOrigin, text::HeadOrigin, Centre | Middle},
                          {{1, 2}, kNsd, text::HeadNsd, Centre | Middle},
                          {{1, 2}, kMsdY, text::HeadMsdY, Centre | Middle},
                          {{1, 2}, kMsdX, text::HeadMsdX, Centre | Middle},
                          {{1, 2}, kSteel, text::HeadRequiredSteel, Centre | Middle}});
        if (!withEccentricities) return;
        WriteHead(table, {{{3, 6}, kMsdY, text::HeadEccentricities, Right | Middle},
                          {{3, 6}, kMsdX, text::HeadEccentricities, Right | Middle}});
        // The section may be missing, and the heading for the dimensions is written for a
        // rectangle alone.
        const ZPLRQuerschnitt* crossSection = section_.Document().GetModelGeometrie()->section;
        if (crossSection && crossSection->GetTyp() == SectionType::Rechteck) {
            WriteHead(table, {{{3, 6}, kSteel, text::HeadDimensions, Right | Bottom}});
        }
    }

    // A negative area stands for one that was not computed; it prints "---" and raises no
    // footnote. Otherwise the marker precedes the area times 1e4, so 0.00125 prints as 12.50.
    std::string SteelText(float area, ReinforcementNote note) {
        return area < 0 ? kNoValue : footnotes_.Mark(note) + TwoDecimals(area * 1e4);
    }

    // The head is row 1 of its table, the extreme row 2 and the foot row 3.
    void WriteRegularDesign(Location at) {
        const ZPLR_RegularDesignValue& design = results_.regularDesign[at];
        WriteRow(NewTable(TableKind::Continued), static_cast<int>(at) + 1,
                 {LoadText(kLocationNames[at]) + footnotes_.MarkRegularDesign(), TwoDecimals(design.z),
                  OriginText(design.combination, design.variant), TwoDecimals(design.Nsd), TwoDecimals(design.Msd_y),
                  TwoDecimals(design.Msd_x), SteelText(design.As, design.note)});
    }

    void WriteMoment(ZTableArea& table, Location at, const DesignMoment& moment, Axis axis) {
        const int column = axis == Axis::X ? kMsdX : kMsdY;
        // The minimum moment is noted at the head and the foot only; at the extreme moment the
        // flag is ignored.
        const std::string marker = footnotes_.MarkMinimumMoment(moment.minimumMoment && at != Location::kExtreme);
        // Four lines under the moment, in the order e0, ea, e2, ec. The marker of a small e0
        // stands before e2, that of the creep note before ec. An e0 above the limit is a mark and
        // not a length, so it prints "---".
        const std::string eccentricities =
            Format("%s\n%.2f\n%s%.2f\n%s%.2f", moment.e0 > kLargestEccentricity ? kNoValue : TwoDecimals(moment.e0),
                   moment.ea, footnotes_.MarkSmallEccentricity(moment.smallE0), moment.e2,
                   footnotes_.Mark(moment.creepNote, axis), moment.ec);
        // Only the head's breakdown about x reaches down to the last row of the section's dimensions.
        const int lastRow = at == Location::kHead && axis == Axis::X ? 5 : 4;
        WriteHead(table, {{1, column, marker + TwoDecimals(moment.Msd), Right},
                          {{2, lastRow}, column, eccentricities, Right}});
    }

    void WriteSlendernessCheck(Location at) {
        const ZPLR_ModelBewehrungII& design = results_.bucklingDesign[at];
        ZTableArea& table = NewTable(TableKind::Continued);
        WriteHead(table, {{1, kPlace, kLocationNames[at], Left},
                          {1, kDistance, TwoDecimals(design.z)},
                          {1, kOrigin, OriginText(design.combination, design.variant)},
                          {1, kNsd, TwoDecimals(design.Nsd), Right},
                          {1, kSteel, SteelText(design.As, design.note), Right}});
        WriteMoment(table, at, design.aboutY, Axis::Y);
        WriteMoment(table, at, design.aboutX, Axis::X);
        // The dimensions are printed times 100, so 0.3 becomes 30.0, and are left out when no
        // width is set. They share the steel column with the area, which keeps row 1.
        if (design.b > 0) {
            WriteHead(table,
                      {{{2, 5}, kSteel, Format("%.1f\n%.1f", design.b * 100.0, design.h * 100.0), Right | Bottom}});
        }
    }

    // Becomes a table of notes directly below the check it belongs to. A largest slenderness of 0
    // or less is replaced by the sentence about missing compression.
    void WriteSlendernessLimits(const ZPLR_ModelBewehrungII& design) const {
        AddNotes(
            {design.lambdaMax > 0 ? Format(text::LambdaMax, design.lambdaMax) : LoadText(text::LambdaMaxNoCompression),
             CriticalSlendernessLine(design.lambdaCritX, Axis::X),
             CriticalSlendernessLine(design.lambdaCritY, Axis::Y)});
    }

    const Composition& section_;
    const ZPLR_ModelErgebnisse& results_;
    DesignFootnotes footnotes_;
};

}  // namespace

// A new writer for each call, so that the footnotes start empty.
void WriteModelDesign(const Composition& section, const ZPLR_ModelErgebnisse& results) {
    DesignWriter(section, results).Write();
}

}  // namespace colapp
